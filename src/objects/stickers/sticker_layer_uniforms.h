#pragma once

#include "stickers/assets/sticker_evaluation.h"
#include "stickers/svg/sticker_view_box.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace lumivane {

// The inverse of a layer's affine: maps a point p of view-box space back into the layer's own
// space, x = a·pₓ + c·p_y + tx, y = b·pₓ + d·p_y + ty.
struct StickerInverseAffine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // The identity when the affine cannot be inverted (a determinant of exactly zero), so the
  // layer is drawn untransformed; also when the determinant or the inverse is not finite,
  // which would hand the shader NaN positions.
  static StickerInverseAffine of(const StickerAffine& affine);

  friend bool operator==(const StickerInverseAffine&, const StickerInverseAffine&) = default;
};

// The per-layer block of the sticker flatten shaders, a std140 uniform block of 80 bytes.
struct StickerLayerUniforms {
  std::array<float, 2> viewBoxOrigin{};       // the view box's minimum x and y
  std::array<float, 2> viewBoxSize{};         // its width and height
  std::array<float, 4> color{1, 1, 1, 1};     // the layer's solid paint; white for rainbow or none
  std::array<float, 2> inverseRow0{1, 0};     // a, c of the inverse affine
  std::array<float, 2> inverseRow1{0, 1};     // b, d
  std::array<float, 2> inverseTranslation{};  // tx, ty
  float opacity = 1;
  float intensity = 1;  // the layer's intensity times its palette intensity
  std::uint32_t rainbow = 0;
  std::uint32_t gridColumns = 0;  // 0 for vector layers
  std::uint32_t gridRows = 0;
  std::uint32_t reserved = 0;

  // From the asset's view box (standardized) and one evaluated layer; the grid size is the
  // caller's, for indexed layers.
  static StickerLayerUniforms make(const StickerViewBox& viewBox, const StickerLayerEvaluation& layer);
};
static_assert(sizeof(StickerLayerUniforms) == 80);
static_assert(offsetof(StickerLayerUniforms, viewBoxSize) == 8);
static_assert(offsetof(StickerLayerUniforms, color) == 16);
static_assert(offsetof(StickerLayerUniforms, inverseRow0) == 32);
static_assert(offsetof(StickerLayerUniforms, inverseRow1) == 40);
static_assert(offsetof(StickerLayerUniforms, inverseTranslation) == 48);
static_assert(offsetof(StickerLayerUniforms, opacity) == 56);
static_assert(offsetof(StickerLayerUniforms, intensity) == 60);
static_assert(offsetof(StickerLayerUniforms, rainbow) == 64);
static_assert(offsetof(StickerLayerUniforms, gridColumns) == 68);
static_assert(offsetof(StickerLayerUniforms, gridRows) == 72);
static_assert(offsetof(StickerLayerUniforms, reserved) == 76);

// One evaluated palette slot in the indexed layers' slot table (std430, 32 bytes a slot).
struct StickerSlotEntry {
  std::array<float, 4> paint{1, 1, 1, 1};  // the solid paint; white for rainbow
  float paletteIntensity = 1;
  std::uint32_t flags = 0;  // kRainbowFlag for a rainbow paint
  std::array<float, 2> reserved{};

  static constexpr std::uint32_t kRainbowFlag = 1;

  static StickerSlotEntry make(const StickerSlotEvaluation& slot);
};
static_assert(sizeof(StickerSlotEntry) == 32);
static_assert(offsetof(StickerSlotEntry, paletteIntensity) == 16);
static_assert(offsetof(StickerSlotEntry, flags) == 20);
static_assert(offsetof(StickerSlotEntry, reserved) == 24);

}  // namespace lumivane
