#pragma once

#include "effects/lanes/stage_effect_frame.h"
#include "model/look/glyph_color.h"
#include "model/stage/fireworks_show.h"

#include <QRectF>

#include <cstddef>
#include <cstdint>

namespace lumivane {

// The fireworks kernel's uniform block: a std140 block of five vec4 / uvec4, set as bytes.
struct FireworksUniforms {
  Float4 canvas{};    // canvas width and height in pixels, LED pitch, 0
  Float4 show{};      // show time in seconds, waterline, 0, 0
  Float4 textRect{};  // message rectangle as fractions of the canvas: x, y, width, height
  Float4 tint{};      // message colour red, green, blue, 0
  UInt4 counts{};     // live shells, setting (0 river, 1 moonlit sea), 0, 1 when flashing is dimmed

  // The block of one frame; the rectangle in canvas pixels, the canvas unrounded.
  static FireworksUniforms make(const FireworksShow::LiveShells& live, const QRectF& messageRectPixels,
                                const Float3& tint, float ledPitchPixels, bool dimFlashing, double canvasWidthPixels,
                                double canvasHeightPixels);

  friend bool operator==(const FireworksUniforms&, const FireworksUniforms&) = default;
};
static_assert(sizeof(FireworksUniforms) == 80, "the fireworks kernel's uniform block is 80 bytes");
static_assert(offsetof(FireworksUniforms, show) == 16);
static_assert(offsetof(FireworksUniforms, textRect) == 32);
static_assert(offsetof(FireworksUniforms, tint) == 48);
static_assert(offsetof(FireworksUniforms, counts) == 64);

}  // namespace lumivane
