#pragma once

#include "platform/gpu/device.h"
#include "text/text_mask.h"

#include <memory>

namespace lumivane {

// Per-pixel paint coordinates of a text mask for per-character paints, computed on the GPU
// from the mask's glyph clusters and identifier map. The result is an rgba16Float texture of
// the mask's size: r, g the pixel's place within its cluster's ink rectangle (0...1 on each
// axis, origin top-left), b the cluster's index, a 1 on a pixel of a cluster; all 0 elsewhere.
//
// Context thread only; one is owned by the object compositor.
class TextPaintCoordinateMap {
 public:
  // Builds the compute pipeline of "ledTextPaintCoordinates". Throws
  // ObjectRenderError::unavailableGPU when the function is missing; a pipeline build error
  // (gpu::GPUError) passes on unchanged.
  TextPaintCoordinateMap(std::shared_ptr<gpu::Device> device, const gpu::ShaderLibrary& library);

  // The coordinates of `mask`, encoded as one compute pass into `commandBuffer` and valid for
  // the passes after it; none, encoding nothing, for a mask without paint clusters. Throws
  // ObjectRenderError: invalidSource when the identifier bytes are not width × height × 4
  // (or the mask has no pixels); cannotEncode when the result, the cluster buffer or the pass
  // cannot be made; cannotAllocateTexture when the identifier texture cannot. On failure
  // nothing is encoded and the command buffer stays usable.
  std::shared_ptr<gpu::Texture> makeCoordinateTexture(const TextMask& mask,
                                                      const std::shared_ptr<gpu::Texture>& textTexture,
                                                      gpu::RecordedCommandBuffer& commandBuffer);

 private:
  std::shared_ptr<gpu::Device> device_;
  std::shared_ptr<gpu::ComputePipelineState> pipeline_;
};

}  // namespace lumivane
