#pragma once

#include "model/catalogs/frame_descriptor.h"

#include <QColor>

#include <algorithm>

namespace lumivane {

// The colour of a frame's chrome: a fixed tint, or a hue that cycles with time.
struct FrameOverlayStyle {
  FrameColor tint{1, 1, 1, 1};
  bool isRainbow = false;  // the chrome takes the rainbow hue of the moment instead of the tint

  friend bool operator==(const FrameOverlayStyle&, const FrameOverlayStyle&) = default;
};

// An sRGB frame colour for painting, its alpha times `opacity` as the opacity. Authored values
// outside 0...1 are clamped.
inline QColor paintColor(const FrameColor& color, double opacity = 1) {
  auto unit = [](double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); };
  return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a * opacity));
}

}  // namespace lumivane
