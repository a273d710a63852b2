#pragma once

#include "platform/json.h"
#include "stickers/assets/sticker_color.h"

namespace lumivane {

// What a palette slot paints with: one solid colour, or the board's running rainbow. Also the
// value of palette animation keys.
struct StickerPaint {
  enum class Kind { solid, rainbow };

  Kind kind = Kind::solid;
  StickerColor color;  // meaningful only for a solid paint

  static StickerPaint solid(StickerColor color) { return {Kind::solid, color}; }
  static StickerPaint rainbow() { return {Kind::rainbow, {}}; }

  // Strict (unknown keys: "paint.<key>"). "kind" "solid" with "color" in hexadecimal, or
  // "kind" "rainbow" (a "color" is then ignored). A solid paint without a readable colour is
  // invalid "paint.solid.color"; another kind is unsupported "paint.<kind>". Throws
  // StickerError and DecodingError.
  static StickerPaint fromJson(const Json& json);
  // "kind", then for a solid paint "color".
  Json toJson() const;

  friend bool operator==(const StickerPaint& a, const StickerPaint& b) {
    return a.kind == b.kind && (a.kind == Kind::rainbow || a.color == b.color);
  }
};

}  // namespace lumivane
