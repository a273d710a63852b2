#pragma once

#include "platform/json.h"
#include "stickers/assets/sticker_paint.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivane {

// Every colour of a sticker: a short list of named slots, each with its paint. Readers check
// the form only; validation checks the counts, lengths and ids.
struct StickerPalette {
  struct Slot {
    std::string id;  // unique within the palette
    // Whether a sticker reference's palette override may replace this slot's paint.
    bool tintable = false;
    StickerPaint paint;
    std::optional<std::string> label;

    // Strict (unknown keys: "palette.slot.<key>"): "id" and "paint" required, "tintable" and
    // "label" optional. Throws StickerError and DecodingError.
    static Slot fromJson(const Json& json);
    // "id", "tintable" only when true, "paint", "label" only when present.
    Json toJson() const;

    friend bool operator==(const Slot&, const Slot&) = default;
  };

  // The slots in order (`slots` itself is one of Qt's keyword macros).
  std::vector<Slot> slotList;
  std::string primarySlot;  // the id of the slot that stands for the sticker's main colour

  // The first slot with this id; null when there is none.
  const Slot* slot(std::string_view id) const;

  // Strict (unknown keys: "palette.<key>"): "primary" (a string) and "slots" (an array of slot
  // objects), both required. Throws StickerError and DecodingError.
  static StickerPalette fromJson(const Json& json);
  // "primary", "slots".
  Json toJson() const;

  friend bool operator==(const StickerPalette&, const StickerPalette&) = default;
};

}  // namespace lumivane
