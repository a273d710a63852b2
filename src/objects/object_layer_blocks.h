#pragma once

#include "model/look/glyph_color.h"
#include "objects/object_render_snapshot.h"
#include "platform/gpu/texture.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>

namespace lumivane {

// The small blocks of bytes the object compositor hands its shaders for each layer, built
// here as plain values so their layout can be checked without a GPU. Each is read in GLSL as
// a std140 block of vec4s (or of four 32-bit scalars), so lanes are never padded.

// Where the layer's quad stands, in canvas pixels: centre x, y and size w, h; then rotation
// (radians), canvas width and height, and 1 when mirrored.
struct ObjectQuadBlock {
  std::array<float, 8> lanes{};
};
static_assert(sizeof(ObjectQuadBlock) == 32);

// A symbol or sticker motion effect: kind, then phase, strength and salt; all zero for none.
struct ObjectEffectBlock {
  std::uint32_t kind = 0;
  float phase = 0;
  float strength = 0;
  float salt = 0;
};
static_assert(sizeof(ObjectEffectBlock) == 16);

// The paint of a text layer: the three vectors of the paint's compositor uniform, then the
// source's paint bounds (minimum x, y, maximum x, y as fractions of its mask).
struct ObjectPaintBlock {
  std::array<Float4, 4> vectors{};
};
static_assert(sizeof(ObjectPaintBlock) == 64);

// The quad of a layer whose raster shows at `displaySize` pixels at scale 1.
ObjectQuadBlock quadBlock(const ObjectRenderSnapshot::Layer& layer, QSizeF displaySize, double canvasWidth,
                          double canvasHeight);

ObjectEffectBlock effectBlock(const ObjectRenderSnapshot::Layer& layer);

// The coverage pass's tint: a solid paint's colour mode packed like a layer tint, else the
// layer's own packing; red, green and blue times the tint scale, the code unchanged.
Float4 coverageTint(const ObjectRenderSnapshot::Layer& layer, float tintScale);

// The paint block. A layer tinted rainbow without a paint of its own takes its hue phase in
// the first vector's second lane (where a character rainbow keeps its phase), so a rainbow
// layer cycles with the board's own rainbow.
ObjectPaintBlock paintBlock(const ObjectRenderSnapshot::Layer& layer, Float4 paintBounds, float tintScale);

// Whether the coverage pass may draw a layer with these blocks through the shader's plain
// specialisation: no gradient or character-rainbow paint, and no effect or one that brightens
// the whole layer alike (pulse, blink), where the full shader takes none of the branches the
// specialisation leaves out.
bool drawsAsPlainCoverage(const ObjectEffectBlock& effect, const ObjectPaintBlock& paint);

// Whether a paint colours each character on its own and so needs per-pixel paint coordinates.
bool paintNeedsCoordinates(const std::optional<TextPaint>& paint);

// The scissor of a layer's clip rectangle on a target of `targetWidth` × `targetHeight`
// pixels: the whole target without a clip, none when the clip misses the target.
std::optional<gpu::PixelRegion> layerScissor(const std::optional<QRectF>& clip, int targetWidth, int targetHeight);

template <typename Block>
std::span<const std::byte> blockBytes(const Block& block) {
  return std::as_bytes(std::span(&block, 1));
}

}  // namespace lumivane
