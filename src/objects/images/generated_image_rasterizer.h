#pragma once

#include "objects/images/image_led_sampling.h"
#include "platform/gpu/device.h"

#include <memory>

namespace lumivane {

// Quantises a generated image onto its LED cells on the GPU, one texel per cell: nearest takes
// the source pixel under the cell's centre, areaAverage the cell's mean colour in linear light
// (at most 16 × 16 taps per cell, however large the image). Source and result are premultiplied
// bgra8Unorm.
//
// Context thread only; made once by the object compositor.
class GeneratedImageRasterizer {
 public:
  // Grid sides accepted, in cells.
  static constexpr double kMaxGridSide = 16384;

  // Builds the compute pipeline of "ledPixelObjectQuantize". Throws
  // ObjectRenderError::unavailableGPU when the function is missing; a pipeline build error
  // (gpu::GPUError) passes on unchanged.
  GeneratedImageRasterizer(std::shared_ptr<gpu::Device> device, const gpu::ShaderLibrary& library);

  // A new width × height texture of cells (sides truncated), encoded as one compute pass into
  // `commandBuffer`; its contents are ready when the buffer has run. Throws
  // ObjectRenderError::invalidSource, encoding nothing, unless both sides are finite and
  // within 1...kMaxGridSide; cannotAllocateTexture when the texture or the pass cannot be made.
  std::shared_ptr<gpu::Texture> quantize(const std::shared_ptr<gpu::Texture>& source, ImageLEDSampling sampling,
                                         gpu::RecordedCommandBuffer& commandBuffer, double width, double height);

 private:
  std::shared_ptr<gpu::Device> device_;
  std::shared_ptr<gpu::ComputePipelineState> pipeline_;
};

}  // namespace lumivane
