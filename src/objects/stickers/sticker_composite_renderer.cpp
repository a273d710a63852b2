/*
 * Flattens a sticker in two stages: first each visible layer is checked and its mask or grid is
 * fetched from a cache or uploaded, then one render pass draws the prepared layers into the
 * object's target. The target map remembers the descriptor behind each texture, which is how an
 * unchanged sticker skips both stages. The caches are shared between objects, while targets belong
 * to one object id. Targets stay until pruneTargets is called with the ids still in use.
 */
#include "objects/stickers/sticker_composite_renderer.h"

#include "objects/object_render_error.h"
#include "objects/object_shader_function.h"
#include "objects/stickers/sticker_layer_uniforms.h"
#include "platform/gpu/render_pass_descriptor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <variant>

namespace lumivane {
namespace {

// A raster side truncated to whole pixels; none outside 1...kMaxRasterSide (NaN included).
std::optional<int> rasterSide(double side) {
  // The range is tested before the cast, since converting an out-of-range double to int is
  // undefined. The negated form also rejects NaN, for which both comparisons are false. A side of
  // 16384.9 passes and becomes 16384; 0.9 is refused.
  if (!(side >= 1 && side < StickerCompositeRenderer::kMaxRasterSide + 1)) return std::nullopt;
  return static_cast<int>(side);
}

// The span only views the value and owns nothing, so the value must outlive the use of the span.
template <typename T>
std::span<const std::byte> bytesOf(const T& value) {
  return std::as_bytes(std::span<const T>(&value, 1));
}

}  // namespace

// One visible layer, checked and with its texture uploaded, ready to draw.
struct StickerCompositeRenderer::PreparedLayer {
  bool indexed = false;
  std::shared_ptr<gpu::Texture> texture;
  StickerLayerUniforms uniforms;
};

StickerCompositeRenderer::StickerCompositeRenderer(std::shared_ptr<gpu::Device> device,
                                                   const gpu::ShaderLibrary& library)
    : device_(std::move(device)) {
  if (!device_) throw ObjectRenderError::unavailableGPU();
  auto vertex = requireObjectShaderFunction(library, QStringLiteral("ledStickerFlattenVertex"));
  auto vectorFragment = requireObjectShaderFunction(library, QStringLiteral("ledStickerVectorLayerFragment"));
  auto indexedFragment = requireObjectShaderFunction(library, QStringLiteral("ledStickerIndexedLayerFragment"));
  // Both pipelines come from this one descriptor with just the fragment function swapped, so they
  // share the vertex stage, the blending and the target format. That format must match the
  // textures composite() creates.
  auto descriptor = gpu::makePremultipliedPipelineDescriptor(std::move(vertex), std::move(vectorFragment),
                                                             gpu::PixelFormat::bgra8Unorm);
  vectorPipeline_ = device_->makeRenderPipelineState(descriptor);
  descriptor.fragmentFunction = std::move(indexedFragment);
  indexedPipeline_ = device_->makeRenderPipelineState(descriptor);
  gpu::SamplerDescriptor sampler;
  sampler.minFilter = gpu::SamplerFilter::linear;
  sampler.magFilter = gpu::SamplerFilter::linear;
  maskSampler_ = device_->makeSamplerState(sampler);
  if (!maskSampler_) throw ObjectRenderError::cannotAllocateTexture();
}

std::shared_ptr<gpu::Texture> StickerCompositeRenderer::composite(const StickerCompositeDescriptor& descriptor,
                                                                  const QUuid& objectID,
                                                                  gpu::RecordedCommandBuffer& commandBuffer) {
  const auto width = rasterSide(descriptor.rasterSize.width());
  const auto height = rasterSide(descriptor.rasterSize.height());
  if (!width || !height) throw ObjectRenderError::invalidSource();

  const auto existing = targets_.constFind(objectID);
  // The whole descriptor is compared, not just the sticker id, so a new frame, paint or raster
  // size leads to a new pass. The sizes are validated before this lookup.
  if (existing != targets_.constEnd() && existing->descriptor == descriptor) return existing->texture;

  // Everything that can fail is checked and uploaded before the pass opens, so a failure
  // leaves the command buffer and the object's target untouched.
  const std::vector<PreparedLayer> layers = prepareLayers(descriptor, *width, *height);

  // The texture is reused when the whole-pixel size is unchanged, even if the descriptor differs:
  // widths 200.2 and 200.7 both truncate to 200. Holders of the earlier pointer then see the new
  // content once the pass has run.
  std::shared_ptr<gpu::Texture> texture;
  if (existing != targets_.constEnd() && existing->texture->width() == *width &&
      existing->texture->height() == *height) {
    texture = existing->texture;
  } else {
    texture = device_->makeTexture({*width, *height, gpu::PixelFormat::bgra8Unorm});
    if (!texture) throw ObjectRenderError::cannotAllocateTexture();
  }
  std::vector<StickerSlotEntry> slotTable;
  slotTable.reserve(descriptor.evaluation.slotList.size());
  for (const auto& slot : descriptor.evaluation.slotList) slotTable.push_back(StickerSlotEntry::make(slot));
  encodeFlatten(layers, slotTable, texture, commandBuffer);
  // Stored only after encoding succeeded. Were it stored earlier, a throw from encodeFlatten would
  // leave a descriptor that matches on the next call and returns a texture without that content.
  targets_.insert(objectID, Target{descriptor, texture});
  ++recompositeCount_;
  return texture;
}

void StickerCompositeRenderer::pruneTargets(const QSet<QUuid>& liveIDs) {
  // Erasing yields the iterator to the next entry, so the loop advances by exactly one of the two
  // branches and never steps from an erased entry.
  for (auto it = targets_.begin(); it != targets_.end();) {
    it = targetIsLive(it.key(), liveIDs) ? std::next(it) : targets_.erase(it);
  }
}

std::vector<StickerCompositeRenderer::PreparedLayer> StickerCompositeRenderer::prepareLayers(
    const StickerCompositeDescriptor& descriptor, int width, int height) {
  const StickerAsset& asset = descriptor.asset;
  const auto& evaluated = descriptor.evaluation.layers;
  // An evaluation of another asset (or another version of this one) would index past the
  // asset's layers or pair a layer with the wrong frames.
  if (evaluated.size() != asset.layers.size()) throw ObjectRenderError::invalidSource();
  // Ids are compared position by position, so the same layers in another order are refused too.
  // This runs before the first upload.
  for (std::size_t i = 0; i < evaluated.size(); ++i) {
    if (evaluated[i].layerID != asset.layers[i].id) throw ObjectRenderError::invalidSource();
  }

  std::string assetRef;
  std::vector<PreparedLayer> prepared;
  for (std::size_t i = 0; i < evaluated.size(); ++i) {
    const StickerLayerEvaluation& evaluation = evaluated[i];
    // A hidden layer is skipped before its frame index is checked, so an index out of range there
    // does not fail the sticker.
    if (!evaluation.isVisible) continue;
    // Computed at the first visible layer and reused for the rest, because each call hashes the
    // asset again. A sticker with no visible layer needs no hash.
    if (assetRef.empty()) assetRef = ledStickerAssetRef(asset);
    // The position in the asset, not among the visible layers, so hiding one layer does not change
    // the cache keys of the others.
    const auto layerIndex = static_cast<std::int64_t>(i);
    const std::int64_t frameIndex = evaluation.frameIndex;
    PreparedLayer layer;
    layer.uniforms = StickerLayerUniforms::make(asset.viewBox, evaluation);
    if (const auto* indexed = std::get_if<StickerLayer::Indexed>(&asset.layers[i].content)) {
      // The size is cast to signed for the comparison, and negative indexes are refused first; the
      // later cast to size_t would turn -1 into a huge index.
      if (frameIndex < 0 || frameIndex >= static_cast<std::int64_t>(indexed->frames.size())) {
        throw ObjectRenderError::invalidSource();
      }
      const StickerIndexedFrame& frame = indexed->frames[static_cast<std::size_t>(frameIndex)];
      layer.indexed = true;
      // The grid key has no raster size, since a grid holds one texel per cell at any output size.
      // A mask is rasterized for the target's pixels, so its key below includes width and height.
      layer.texture = indexGrid({assetRef, layerIndex, frameIndex}, frame);
      layer.uniforms.gridColumns = static_cast<std::uint32_t>(frame.cols);
      layer.uniforms.gridRows = static_cast<std::uint32_t>(frame.rows);
    } else {
      const auto& vector = std::get<StickerLayer::Vector>(asset.layers[i].content);
      if (frameIndex < 0 || frameIndex >= static_cast<std::int64_t>(vector.frames.size())) {
        throw ObjectRenderError::invalidSource();
      }
      layer.texture = vectorMask({assetRef, layerIndex, frameIndex, width, height},
                                 vector.frames[static_cast<std::size_t>(frameIndex)], asset.viewBox);
    }
    prepared.push_back(std::move(layer));
  }
  return prepared;
}

std::shared_ptr<gpu::Texture> StickerCompositeRenderer::vectorMask(const StickerMaskKey& key,
                                                                   std::span<const SymbolDefinitionPath> paths,
                                                                   const StickerViewBox& viewBox) {
  // A hit returns before the paths are rasterized, so the key must cover everything the mask
  // depends on: the asset reference stands for paths and view box, the rest for layer, frame and
  // size.
  if (auto cached = masks_.find(key)) return cached;
  const auto coverage = StickerLayer::vectorMask(paths, viewBox, key.width, key.height);
  if (!coverage) throw ObjectRenderError::invalidSource();
  const int width = static_cast<int>(key.width);
  const int height = static_cast<int>(key.height);
  auto texture = device_->makeTexture({width, height, gpu::PixelFormat::r8Unorm});
  // The mask has one byte per pixel, so the row stride equals the width.
  if (!texture || !texture->replaceRegion({0, 0, width, height}, *coverage, static_cast<std::size_t>(width))) {
    throw ObjectRenderError::cannotAllocateTexture();
  }
  // Cached only after the upload succeeded, with its byte count charged to the budget. The
  // returned pointer keeps the texture alive for the coming pass even if the cache drops its
  // entry.
  masks_.insert(key, texture, coverage->size());
  ++maskUploadCount_;
  return texture;
}

std::shared_ptr<gpu::Texture> StickerCompositeRenderer::indexGrid(const StickerGridKey& key,
                                                                  const StickerIndexedFrame& frame) {
  if (auto cached = grids_.find(key)) return cached;
  // A frame no validated asset holds: refused rather than read past its cells.
  if (frame.cols < 1 || frame.cols > kMaxRasterSide || frame.rows < 1 || frame.rows > kMaxRasterSide) {
    throw ObjectRenderError::invalidSource();
  }
  // With both sides at most 16384 the product is at most 268435456, so it cannot overflow. Cells
  // beyond this count are ignored.
  const auto cellCount = static_cast<std::size_t>(frame.cols * frame.rows);
  if (frame.cells.size() < cellCount) throw ObjectRenderError::invalidSource();
  std::vector<std::uint8_t> cells(cellCount);
  for (std::size_t i = 0; i < cellCount; ++i) {
    // Clamping comes before narrowing to a byte, where 256 would wrap to 0: here 300 becomes 255
    // and -1 becomes 0.
    cells[i] = static_cast<std::uint8_t>(std::clamp<std::int64_t>(frame.cells[i], 0, 255));
  }
  const int columns = static_cast<int>(frame.cols);
  const int rows = static_cast<int>(frame.rows);
  auto texture = device_->makeTexture({columns, rows, gpu::PixelFormat::r8Uint});
  if (!texture || !texture->replaceRegion({0, 0, columns, rows}, cells, static_cast<std::size_t>(columns))) {
    throw ObjectRenderError::cannotAllocateTexture();
  }
  grids_.insert(key, texture, cellCount);
  ++gridUploadCount_;
  return texture;
}

void StickerCompositeRenderer::encodeFlatten(const std::vector<PreparedLayer>& layers,
                                             const std::vector<StickerSlotEntry>& slotTable,
                                             const std::shared_ptr<gpu::Texture>& target,
                                             gpu::RecordedCommandBuffer& commandBuffer) {
  // Clearing to transparent removes the old picture from a reused target, and an empty layer list
  // still yields a fully transparent texture.
  auto encoder = commandBuffer.makeRenderCommandEncoder(gpu::clearingRenderPass(target, {0, 0, 0, 0}));
  if (!encoder) throw ObjectRenderError::cannotEncode();
  // Vector order is drawing order, so later layers blend over earlier ones. Pipeline and sampler
  // are set for each layer because the two kinds may alternate.
  for (const PreparedLayer& layer : layers) {
    if (layer.indexed) {
      encoder->setRenderPipelineState(indexedPipeline_);
      // An integer texture is read unfiltered, with no sampler on its unit.
      encoder->setFragmentSamplerState(nullptr, 0);
    } else {
      encoder->setRenderPipelineState(vectorPipeline_);
      encoder->setFragmentSamplerState(maskSampler_, 0);
    }
    encoder->setFragmentTexture(layer.texture, 0);
    encoder->setFragmentBytes(bytesOf(layer.uniforms), 0);
    // The slot table goes to index 1 for indexed layers only; index 0 holds the layer uniforms for
    // both kinds.
    if (layer.indexed) encoder->setFragmentBytes(std::as_bytes(std::span(slotTable)), 1);
    encoder->drawTriangles(0, 6);
  }
  encoder->endEncoding();
}

}  // namespace lumivane
