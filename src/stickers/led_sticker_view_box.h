#pragma once

namespace lumivane {

// The coordinate space of a sticker, as stored: an origin and extents that may be negative.
struct LEDStickerViewBox {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  // The same rectangle with non-negative extents and the origin at its minimum corner.
  LEDStickerViewBox standardized() const {
    LEDStickerViewBox box = *this;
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

  friend bool operator==(const LEDStickerViewBox&, const LEDStickerViewBox&) = default;
};

}  // namespace lumivane
