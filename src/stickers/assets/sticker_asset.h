#pragma once

#include "platform/json.h"
#include "stickers/assets/sticker_animation.h"
#include "stickers/assets/sticker_layer.h"
#include "stickers/assets/sticker_palette.h"
#include "stickers/assets/sticker_provenance.h"
#include "stickers/svg/sticker_view_box.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumivane {

// One sticker as authored: its coordinate space, palette, stack of layers (first at the bottom),
// and optionally an animation and where it was imported from. Reading does not validate it.
struct StickerAsset {
  std::string stickerID;
  std::int64_t version = 1;  // always 1 once read
  StickerViewBox viewBox;    // as stored, not standardized
  StickerPalette palette;
  std::vector<StickerLayer> layers;
  std::optional<StickerAnimation> animation;
  std::optional<StickerProvenance> provenance;

  // Strict (unknown keys: "sticker.<key>"), in this order: "id"; "version" (null or absent is
  // 1, 2 and more unsupported "sticker.version.<n>", 0 and less invalid "sticker.version");
  // "viewBox", exactly four numbers, else (absent too) invalid "sticker.viewBox"; "palette";
  // "layers"; "animation" and "provenance" optional. Errors of the nested readers pass on
  // unchanged. Throws StickerError and DecodingError.
  static StickerAsset fromJson(const Json& json);
  // "id", "version", "viewBox" standardized, "palette", "layers", then "animation" and
  // "provenance" when present.
  Json toJson() const;

  // The SHA-256 of the canonical encoding (StickerContentHash) as 64 lower-case hexadecimal
  // digits; none when the asset cannot be encoded. Computed afresh on every call.
  std::optional<std::string> contentHash() const;

  // Checks every bound that drawing and evaluating the sticker rely on, in a fixed order: the
  // id and view box, the palette, the layers (then the total of path ops), the animation and
  // its tracks, and last the size of the canonical encoding. Throws StickerError::invalid
  // with the code of the first failed check; never changes the asset.
  void validate() const;

  friend bool operator==(const StickerAsset&, const StickerAsset&) = default;
};

}  // namespace lumivane
