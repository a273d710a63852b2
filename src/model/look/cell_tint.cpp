/*
 * Packs float colours into tagged cell words and converts hue, saturation and brightness to RGB.
 */
#include "model/look/cell_tint.h"

#include <algorithm>
#include <cmath>

namespace lumivane {
namespace {

std::uint32_t channelByte(float value) {
  if (!(value > 0.0f)) return 0;  // also maps NaN to 0
  return static_cast<std::uint32_t>(std::lround(std::min(value, 1.0f) * 255.0f));
}

}  // namespace

CellTint packCellTint(Float3 rgb) {
  // Adding works like joining bits because each byte is at most 255: (1, 0.5, 0) gives 0x01FF8000.
  return kCellTintColorTag + channelByte(rgb[0]) * 65536u + channelByte(rgb[1]) * 256u + channelByte(rgb[2]);
}

Float3 hsbToRGB(float hue, float saturation, float brightness) {
  constexpr float kOffsets[3] = {0.0f, 2.0f / 3.0f, 1.0f / 3.0f};
  Float3 rgb{};
  // Each channel reads one hue ramp at its own offset; hue 0 gives p of 1, 0, 0, pure red.
  for (int k = 0; k < 3; ++k) {
    const float shifted = hue + kOffsets[k];
    const float fract = shifted - std::floor(shifted);
    const float p = std::clamp(std::fabs(fract * 6.0f - 3.0f) - 1.0f, 0.0f, 1.0f);
    rgb[static_cast<std::size_t>(k)] = brightness * (1.0f + saturation * (p - 1.0f));
  }
  return rgb;
}

}  // namespace lumivane
