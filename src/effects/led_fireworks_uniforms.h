#pragma once

#include "effects/led_stage_effect_frame.h"
#include "model/effects/led_fireworks_show.h"
#include "model/look/led_glyph_color.h"

#include <QRectF>

#include <cstddef>
#include <cstdint>

namespace lumivane {

// The fireworks kernel's uniform block: a std140 block of five vec4 / uvec4, set as bytes.
struct LEDFireworksUniforms {
  Float4 canvas{};    // canvas width and height in pixels, LED pitch, 0
  Float4 show{};      // show time in seconds, waterline, 0, 0
  Float4 textRect{};  // message rectangle as fractions of the canvas: x, y, width, height
  Float4 tint{};      // message colour red, green, blue, 0
  UInt4 counts{};     // live shells, setting (0 river, 1 moonlit sea), 0, 1 when flashing is dimmed

  // The block of one frame; the rectangle in canvas pixels, the canvas unrounded.
  static LEDFireworksUniforms make(const LEDFireworksShow::LiveShells& live, const QRectF& messageRectPixels,
                                   const Float3& tint, float ledPitchPixels, bool dimFlashing, double canvasWidthPixels,
                                   double canvasHeightPixels);

  friend bool operator==(const LEDFireworksUniforms&, const LEDFireworksUniforms&) = default;
};
static_assert(sizeof(LEDFireworksUniforms) == 80, "the fireworks kernel's uniform block is 80 bytes");
static_assert(offsetof(LEDFireworksUniforms, show) == 16);
static_assert(offsetof(LEDFireworksUniforms, textRect) == 32);
static_assert(offsetof(LEDFireworksUniforms, tint) == 48);
static_assert(offsetof(LEDFireworksUniforms, counts) == 64);

}  // namespace lumivane
