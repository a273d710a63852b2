#pragma once

#include "model/look/glyph_color.h"
#include "model/look/material_style.h"

#include <QPointF>
#include <QSizeF>

#include <cstddef>
#include <cstdint>

namespace lumivane {

// The uniform block of the board pass: eleven vectors of four floats, laid out as the std140
// block "BoardUniforms" of the board shaders (vec4 members pack without padding). Positions
// are view points with y down, times seconds, colours 0...1 channels.
struct BoardUniforms {
  Float4 viewportAndGrid{};  // view width, view height, columns, rows
  Float4 textRect{};         // text texture origin x, y, width, height on the view
  Float4 appearance{};       // hue phase (−1: not clock-driven), rainbow flag, shader index, t mod 120
  Float4 spike{};            // ripple origin x, y, progress 0...1, 1 while it runs
  Float4 tint{};             // board tint × tint scale, camera-safe flag
  Float4 ledReserve{};       // cells kept free of text: left, top, right, bottom
  Float4 secondaryTint{};    // tint of the secondary layer; w above 0.5 shows it
  // x: camera mosaic on; y: the host mirrors the board left to right (setMirrored); z: unlit
  // lamps and their housing are transparent (setTransparentHousing). w: 0.
  Float4 camera{};
  Float4 textEffect{};  // brightness, effect number, contrast weight, 0
  Float4 boardField{};  // x = 4 selects the graphic equaliser
  Float4 bannerTint{};  // banner tint × tint scale, its alpha unscaled

  friend bool operator==(const BoardUniforms&, const BoardUniforms&) = default;
};

// The block's size and lane offsets are what the shaders read.
static_assert(sizeof(BoardUniforms) == 176);
static_assert(offsetof(BoardUniforms, viewportAndGrid) == 0);
static_assert(offsetof(BoardUniforms, textRect) == 16);
static_assert(offsetof(BoardUniforms, appearance) == 32);
static_assert(offsetof(BoardUniforms, spike) == 48);
static_assert(offsetof(BoardUniforms, tint) == 64);
static_assert(offsetof(BoardUniforms, ledReserve) == 80);
static_assert(offsetof(BoardUniforms, secondaryTint) == 96);
static_assert(offsetof(BoardUniforms, camera) == 112);
static_assert(offsetof(BoardUniforms, textEffect) == 128);
static_assert(offsetof(BoardUniforms, boardField) == 144);
static_assert(offsetof(BoardUniforms, bannerTint) == 160);

// boardField.x of the graphic equaliser, whose secondary layer carries the spectrum.
inline constexpr float kGraphicEQBoardFieldMode = 4;
// What the secondary tint becomes in the graphic equaliser: the shaders colour the bars.
inline constexpr Float4 kGraphicEQSecondaryTint{0, 0, 0, 1};
// The shader clock wraps so that 32-bit floats keep millisecond precision.
inline constexpr double kShaderClockWrapSeconds = 120;
// Length of a tap ripple.
inline constexpr double kSpikeRippleSeconds = 0.82;

// The values one board frame is drawn with, before they are packed into lanes.
struct BoardUniformValues {
  QSizeF viewSize;  // points
  std::int64_t columns = 1;
  std::int64_t rows = 1;
  QPointF textOrigin;     // points, y down
  QSizeF textSize{1, 1};  // points
  double huePhase = -1;   // fract(0.12 × t) while the hue follows the clock, else −1
  bool isRainbow = false;
  MaterialStyle materialStyle = MaterialStyle::component;
  double shaderTimeSeconds = 0;
  QPointF spikeOrigin;
  double spikeProgress = 1;  // 0...1; 1 when there is no ripple
  Float3 boardTint{1, 1, 1};
  double tintScale = 1;
  bool isCameraSafe = false;
  Float4 ledTextReserve{};
  Float4 secondaryTint{};
  bool cameraMosaic = false;  // enabled and a camera texture present
  Float4 textEffect{1, 0, 0, 0};
  Float4 boardField{};
  Float4 bannerTint{};
};

// Packs the values into the block's lanes: tints scaled, the secondary tint replaced in the
// graphic equaliser, the shader clock wrapped, the ripple running while its progress is below 1.
BoardUniforms composeBoardUniforms(const BoardUniformValues& values);

}  // namespace lumivane
