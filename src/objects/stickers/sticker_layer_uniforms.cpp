/*
 * Converts evaluated layers and palette slots from double-precision values into the float blocks
 * the flatten shaders read. The layer's affine is inverted in double precision first and narrowed
 * afterwards.
 */
#include "objects/stickers/sticker_layer_uniforms.h"

#include <cmath>

namespace lumivane {
namespace {

std::array<float, 4> components(const StickerColor& color) {
  return {static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b),
          static_cast<float>(color.a)};
}

}  // namespace

StickerInverseAffine StickerInverseAffine::of(const StickerAffine& m) {
  const double determinant = m.a * m.d - m.c * m.b;
  // Returning here avoids dividing by zero below.
  if (determinant == 0 || !std::isfinite(determinant)) return {};
  StickerInverseAffine inverse;
  inverse.a = m.d / determinant;
  inverse.c = -m.c / determinant;
  inverse.b = -m.b / determinant;
  inverse.d = m.a / determinant;
  // The translation is undone after the linear part. A scale of 2 with tx = 10 has determinant 4,
  // so a = 2 / 4 = 0.5 and tx = -(0.5 · 10) = -5; view-box x 30 maps back to 10.
  inverse.tx = -(inverse.a * m.tx + inverse.c * m.ty);
  inverse.ty = -(inverse.b * m.tx + inverse.d * m.ty);
  // A non-zero determinant can still overflow the division: a = 1e-310 with d = 1 makes 1 / 1e-310
  // infinite.
  for (double value : {inverse.a, inverse.b, inverse.c, inverse.d, inverse.tx, inverse.ty}) {
    if (!std::isfinite(value)) return {};
  }
  return inverse;
}

StickerLayerUniforms StickerLayerUniforms::make(const StickerViewBox& viewBox, const StickerLayerEvaluation& layer) {
  const StickerViewBox box = viewBox.standardized();
  StickerLayerUniforms uniforms;
  uniforms.viewBoxOrigin = {static_cast<float>(box.x), static_cast<float>(box.y)};
  uniforms.viewBoxSize = {static_cast<float>(box.width), static_cast<float>(box.height)};
  if (layer.paint && layer.paint->kind == StickerPaint::Kind::solid) uniforms.color = components(layer.paint->color);
  uniforms.rainbow = layer.paint && layer.paint->kind == StickerPaint::Kind::rainbow ? 1 : 0;
  const auto inverse = StickerInverseAffine::of(layer.affine);
  uniforms.inverseRow0 = {static_cast<float>(inverse.a), static_cast<float>(inverse.c)};
  uniforms.inverseRow1 = {static_cast<float>(inverse.b), static_cast<float>(inverse.d)};
  uniforms.inverseTranslation = {static_cast<float>(inverse.tx), static_cast<float>(inverse.ty)};
  uniforms.opacity = static_cast<float>(layer.opacity);
  // A missing palette intensity counts as 1; 0.5 with 0.8 gives 0.4.
  uniforms.intensity = static_cast<float>(layer.intensity * layer.paletteIntensity.value_or(1));
  return uniforms;
}

StickerSlotEntry StickerSlotEntry::make(const StickerSlotEvaluation& slot) {
  StickerSlotEntry entry;
  // The paint keeps its white default here; the flag alone marks the rainbow.
  if (slot.paint.kind == StickerPaint::Kind::rainbow) {
    entry.flags = kRainbowFlag;
  } else {
    entry.paint = components(slot.paint.color);
  }
  entry.paletteIntensity = static_cast<float>(slot.paletteIntensity);
  return entry;
}

}  // namespace lumivane
