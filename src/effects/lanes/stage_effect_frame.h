#pragma once

#include "model/look/color_mode.h"
#include "model/look/glyph_color.h"
#include "model/look/text_paint.h"
#include "model/stage/stage_effect.h"

#include <QRectF>
#include <QSizeF>

#include <array>
#include <cstddef>
#include <cstdint>

namespace lumivane {

using UInt4 = std::array<std::uint32_t, 4>;

// One glyph cluster as the cluster kernel reads it: an element of a std430 array of two vec4.
struct StageEffectCluster {
  Float4 bounds{};        // ink rectangle as fractions of the mask (min x, min y, max x, max y)
  float index = 0;        // the cluster's info lane 0: its place in the list
  float infoLane1 = 0;    // the cluster's info lane 1
  float colorNumber = 0;  // the message colour as the number R × 65536 + G × 256 + B
  float colorMode = 1;    // 2 rainbow, 1 any other colour

  // The record of `cluster` in the message colour `color`, whose channels count in whole
  // steps of 1/255 rounded half away from zero.
  static StageEffectCluster make(const TextPaintCluster& cluster, const ColorMode& color);

  friend bool operator==(const StageEffectCluster&, const StageEffectCluster&) = default;
};
static_assert(sizeof(StageEffectCluster) == 32, "the cluster kernel reads 32-byte cluster records");
static_assert(offsetof(StageEffectCluster, index) == 16);
static_assert(offsetof(StageEffectCluster, colorNumber) == 24);

// The cluster kernel's uniform block: a std140 block of eight vec4 / uvec4, set as bytes.
struct StageEffectUniforms {
  Float4 timing{};         // 0, surround cycle time (−1 without a surround), chase speed, 0
  UInt4 pattern{};         // 0, surround bulbs, seed, flags (kFlag… below)
  Float4 surroundShape{};  // ring inset, lit share of a bulb, glow falloff, bulb radius
  Float4 canvas{};         // canvas width and height in pixels, LED pitch, 0
  Float4 textRect{};       // message rectangle as fractions of the canvas: x, y, width, height
  Float4 message{};        // message brightness 1, 0, 0, −1
  Float4 hop{};            // hop height in pixels (0: no hop), phase (−1: still), window, 0
  Float4 accent{};         // accent red, green, blue (−1 each without an accent), 0

  static constexpr std::uint32_t kFlagDimFlashing = 1u << 0;
  static constexpr std::uint32_t kFlagReduceMotion = 1u << 1;
  static constexpr std::uint32_t kFlagAlwaysSet = 1u << 2;
  static constexpr std::uint32_t kFlagChristmas = 1u << 3;
  static constexpr std::uint32_t kFlagAccent = 1u << 4;

  friend bool operator==(const StageEffectUniforms&, const StageEffectUniforms&) = default;
};
static_assert(sizeof(StageEffectUniforms) == 128, "the cluster kernel's uniform block is 128 bytes");
static_assert(offsetof(StageEffectUniforms, pattern) == 16);
static_assert(offsetof(StageEffectUniforms, canvas) == 48);
static_assert(offsetof(StageEffectUniforms, textRect) == 64);
static_assert(offsetof(StageEffectUniforms, hop) == 96);
static_assert(offsetof(StageEffectUniforms, accent) == 112);

// What the cluster lane draws in one frame: the effect and where its surround and hop cycles
// stand.
struct StageEffectFrame {
  // The surround cycles every 12 seconds; a still frame stands 3 seconds into it.
  static constexpr double kSurroundCycleSeconds = 12;
  static constexpr double kStillSurroundSeconds = 3;
  // One hop takes this long per cluster, and the relay rests this long before it starts over.
  static constexpr double kHopSecondsPerCluster = 0.288;
  static constexpr double kHopRestSeconds = 0.72;

  StageEffect effect;
  double effectTimeSeconds = -1;  // within the surround's cycle; −1 without a surround
  double presentationPhase = -1;  // 0...1 within the hop cycle; −1 when clusters do not hop
  double hopWindow = 0;           // share of the hop cycle given to one cluster
  bool reduceMotion = false;
  bool dimFlashing = false;

  // The frame of `effect` at `timeSeconds` for a message of `clusterCount` clusters (at least
  // one is assumed). Throws StageEffect::Failure (invalidTime) for a time that is negative
  // or not finite.
  static StageEffectFrame at(const StageEffect& effect, std::uint32_t clusterCount, double timeSeconds,
                             bool reduceMotion, bool dimFlashing);

  // The uniform block with the canvas and the message rectangle (vectors 3 and 4) left zero.
  StageEffectUniforms uniforms() const;

  friend bool operator==(const StageEffectFrame&, const StageEffectFrame&) = default;
};

// Where a stage-effect lane sets its message on the canvas, in canvas pixels: centred, at most
// 84 % of the canvas wide and 24 % of it tall, keeping the mask's proportions.
QRectF stageEffectMessageRect(QSizeF maskSize, QSizeF canvasSize);

// A 0xRRGGBB accent as three channels in 0...1.
Float3 stageEffectAccentChannels(std::uint32_t accentRGB);

}  // namespace lumivane
