#pragma once

#include "platform/json.h"

#include <optional>

namespace lumivane {

// The coordinate space of a sticker, as stored: an origin and extents that may be negative.
struct StickerViewBox {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  // The same rectangle with non-negative extents and the origin at its minimum corner.
  StickerViewBox standardized() const {
    StickerViewBox box = *this;
    if (box.width < 0) {
      box.x += box.width;
      box.width = -box.width;
    }
    if (box.height < 0) {
      box.y += box.height;
      box.height = -box.height;
    }
    return box;
  }

  // The object's "viewBox": none when it is absent or not four entries, for the caller to report
  // in its own terms; a wrong type is a decoding error.
  static std::optional<StickerViewBox> fromJsonMember(const Json& object);

  friend bool operator==(const StickerViewBox&, const StickerViewBox&) = default;
};

}  // namespace lumivane
