#pragma once

#include "objects/stickers/sticker_composite_descriptor.h"
#include "objects/stickers/sticker_composite_keys.h"
#include "objects/stickers/sticker_layer_uniforms.h"
#include "objects/texture_lru_cache.h"
#include "platform/gpu/device.h"

#include <QHash>
#include <QSet>
#include <QUuid>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace lumivane {

// Flattens evaluated stickers into one premultiplied bgra8Unorm texture each (row 0 at the view
// box's minimum y), drawing the visible layers bottom first: vector layers as coverage masks
// filled with their paint, indexed layers as grids of palette indexes coloured by the evaluated
// slots. Keeps the last texture per object and returns it untouched while the object's
// descriptor stays equal; uploaded masks and grids are cached by the asset's content, so an
// animated sticker re-encodes only one small pass per changed frame.
//
// Context thread only (the board renderer's frame encoding); holds no locks.
class StickerCompositeRenderer {
 public:
  // Raster sides accepted, in pixels.
  static constexpr int kMaxRasterSide = 16384;
  // Budgets of the mask and grid caches: enough for the frames of many stickers at board
  // sizes, while a long session of changing stickers cannot grow them without end.
  static constexpr std::size_t kMaskCacheBytes = std::size_t{32} << 20;
  static constexpr std::size_t kGridCacheBytes = std::size_t{32} << 20;

  // Builds both pipelines from "ledStickerFlattenVertex", "ledStickerVectorLayerFragment" and
  // "ledStickerIndexedLayerFragment". Throws ObjectRenderError::unavailableGPU when one is
  // missing; a pipeline build error (gpu::GPUError) passes on unchanged.
  StickerCompositeRenderer(std::shared_ptr<gpu::Device> device, const gpu::ShaderLibrary& library);

  // The object's flattened sticker, encoded into `commandBuffer` unless the object's last
  // descriptor equals this one (then nothing is encoded). Sample it after this buffer's work.
  // Throws ObjectRenderError: invalidSource for a raster side outside 1...kMaxRasterSide
  // (after truncation), evaluated layers that do not match the asset (count or layer ids), a
  // frame index outside its layer, an indexed frame whose sides are outside
  // 1...kMaxRasterSide or whose cells are fewer than columns × rows, or a vector frame without
  // a mask; cannotAllocateTexture and cannotEncode when the GPU refuses. On failure nothing is
  // encoded and the object's previous texture stays as it was.
  std::shared_ptr<gpu::Texture> composite(const StickerCompositeDescriptor& descriptor, const QUuid& objectID,
                                          gpu::RecordedCommandBuffer& commandBuffer);

  // Whether the target of `objectID` belongs to a frame whose sources are `liveIDs`.
  static bool targetIsLive(const QUuid& objectID, const QSet<QUuid>& liveIDs) { return liveIDs.contains(objectID); }
  // Drops the targets of objects that are not in `liveIDs`.
  void pruneTargets(const QSet<QUuid>& liveIDs);

  // Diagnostics and tests.
  std::int64_t recompositeCount() const { return recompositeCount_; }
  std::int64_t maskUploadCount() const { return maskUploadCount_; }
  std::int64_t gridUploadCount() const { return gridUploadCount_; }
  std::size_t targetCount() const { return static_cast<std::size_t>(targets_.size()); }
  const TextureLRUCache<StickerMaskKey>& masks() const { return masks_; }
  const TextureLRUCache<StickerGridKey>& grids() const { return grids_; }

 private:
  struct Target {
    StickerCompositeDescriptor descriptor;
    std::shared_ptr<gpu::Texture> texture;
  };
  struct PreparedLayer;

  std::vector<PreparedLayer> prepareLayers(const StickerCompositeDescriptor& descriptor, int width, int height);
  std::shared_ptr<gpu::Texture> vectorMask(const StickerMaskKey& key, std::span<const SymbolDefinitionPath> paths,
                                           const StickerViewBox& viewBox);
  std::shared_ptr<gpu::Texture> indexGrid(const StickerGridKey& key, const StickerIndexedFrame& frame);
  void encodeFlatten(const std::vector<PreparedLayer>& layers, const std::vector<StickerSlotEntry>& slotTable,
                     const std::shared_ptr<gpu::Texture>& target, gpu::RecordedCommandBuffer& commandBuffer);

  std::shared_ptr<gpu::Device> device_;
  std::shared_ptr<gpu::RenderPipelineState> vectorPipeline_;
  std::shared_ptr<gpu::RenderPipelineState> indexedPipeline_;
  std::shared_ptr<gpu::SamplerState> maskSampler_;
  TextureLRUCache<StickerMaskKey> masks_{kMaskCacheBytes};
  TextureLRUCache<StickerGridKey> grids_{kGridCacheBytes};
  QHash<QUuid, Target> targets_;
  std::int64_t recompositeCount_ = 0;
  std::int64_t maskUploadCount_ = 0;
  std::int64_t gridUploadCount_ = 0;
};

}  // namespace lumivane
