/*
 * Translates a layer's pose, effect, tint and paint into the plain float blocks the compositor
 * hands to its shaders, and makes the per-layer choices that go with them. The functions keep no
 * state. coverageTint and paintBlock must agree on the tint's fourth lane, and
 * drawsAsPlainCoverage reads the blocks the others built.
 */
#include "objects/object_layer_blocks.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace lumivane {

ObjectQuadBlock quadBlock(const ObjectRenderSnapshot::Layer& layer, QSizeF displaySize, double canvasWidth,
                          double canvasHeight) {
  const TextObjectKeyframe& pose = layer.pose;
  ObjectQuadBlock block;
  // Centres are fractions of the canvas and sizes are pixels: centerX 0.5 on a canvas 800 wide
  // gives 400, and a 100 × 20 source at scale 2 gives 200 × 40.
  block.lanes = {static_cast<float>(pose.centerX * canvasWidth),
                 static_cast<float>(pose.centerY * canvasHeight),
                 static_cast<float>(displaySize.width() * pose.scale),
                 static_cast<float>(displaySize.height() * pose.scale),
                 static_cast<float>(pose.rotation),
                 static_cast<float>(canvasWidth),
                 static_cast<float>(canvasHeight),
                 layer.mirrored ? 1.0f : 0.0f};
  return block;
}

ObjectEffectBlock effectBlock(const ObjectRenderSnapshot::Layer& layer) {
  if (!layer.symbolEffect) return {};
  return {layer.symbolEffect->kind, layer.symbolEffect->phase, layer.symbolEffect->strength, layer.symbolEffect->salt};
}

Float4 coverageTint(const ObjectRenderSnapshot::Layer& layer, float tintScale) {
  Float4 packing = layer.tintPacking;
  // A solid paint replaces the layer's own packing; other paints leave it as it is.
  if (layer.textPaint) {
    if (const auto* solid = std::get_if<TextPaint::Solid>(&layer.textPaint->value)) {
      packing = ObjectRenderSnapshot::tintPacking(solid->color);
    }
  }
  // The fourth lane is a mode that paintBlock compares with 2, so it must not be scaled with the
  // colour.
  return {packing[0] * tintScale, packing[1] * tintScale, packing[2] * tintScale, packing[3]};
}

ObjectPaintBlock paintBlock(const ObjectRenderSnapshot::Layer& layer, Float4 paintBounds, float tintScale) {
  const std::array<Float4, 4> uniform = compositorUniform(layer.textPaint, layer.paintTime, tintScale);
  ObjectPaintBlock block;
  // The fourth uniform vector is dropped and its place taken by the source's paint bounds.
  block.vectors = {uniform[0], uniform[1], uniform[2], paintBounds};
  const bool ownPaint = layer.textPaint && !std::holds_alternative<TextPaint::Solid>(layer.textPaint->value);
  // Without a gradient or rainbow paint of its own, a layer in tint mode 2 still needs the moving
  // phase. A scale of 1 is fine here because only the unscaled lane is read.
  if (!ownPaint && coverageTint(layer, 1)[3] == 2) {
    block.vectors[0][1] = static_cast<float>(rainbowPhase(layer.paintTime));
  }
  return block;
}

bool drawsAsPlainCoverage(const ObjectEffectBlock& effect, const ObjectPaintBlock& paint) {
  // The paint kind is the third vector's first lane: 0 none or solid, 1 gradient, 2 rainbow.
  // Effects 0 to 2 (none, pulse, blink) brighten the whole layer alike.
  return effect.kind <= 2 && paint.vectors[2][0] == 0.0f;
}

bool paintNeedsCoordinates(const std::optional<TextPaint>& paint) {
  if (!paint) return false;
  if (std::holds_alternative<TextPaint::CharacterRainbow>(paint->value)) return true;
  // A gradient needs the map only when it restarts for each character.
  const auto* gradient = std::get_if<TextPaint::Gradient>(&paint->value);
  return gradient && gradient->scope == TextPaint::Scope::character;
}

std::optional<gpu::PixelRegion> layerScissor(const std::optional<QRectF>& clip, int targetWidth, int targetHeight) {
  if (!clip) return gpu::PixelRegion{0, 0, targetWidth, targetHeight};
  // Normalising first lets a clip with negative width or height work. One that misses the target
  // gives no region, and encodePass then skips the layer.
  const QRectF visible = clip->normalized().intersected(QRectF(0, 0, targetWidth, targetHeight));
  if (visible.isEmpty()) return std::nullopt;
  // Edges round outwards so partly covered pixels stay in: 10.4 to 20.2 becomes 10 to 21, a width
  // of 11. The region cannot leave the target, whose own edges are whole numbers.
  const int left = static_cast<int>(std::floor(visible.left()));
  const int top = static_cast<int>(std::floor(visible.top()));
  const int right = static_cast<int>(std::ceil(visible.right()));
  const int bottom = static_cast<int>(std::ceil(visible.bottom()));
  return gpu::PixelRegion{left, top, right - left, bottom - top};
}

}  // namespace lumivane
