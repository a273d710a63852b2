/*
 * Records the GPU pass that reduces an image to one texel per LED cell. The constructor builds the
 * pipeline once, with a threadgroup size chosen for the device, and each quantize call reuses it.
 * The work goes into the caller's command buffer, which is not submitted here.
 */
#include "objects/images/generated_image_rasterizer.h"

#include "objects/object_render_error.h"
#include "objects/object_shader_function.h"
#include "platform/gpu/compute_grid.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace lumivane {

GeneratedImageRasterizer::GeneratedImageRasterizer(std::shared_ptr<gpu::Device> device,
                                                   const gpu::ShaderLibrary& library)
    : device_(std::move(device)) {
  // Must come before the next statement, which dereferences the device.
  if (!device_) throw ObjectRenderError::unavailableGPU();
  const auto groupSize = gpu::gridThreadgroupSize(device_->maxComputeWorkGroupInvocations());
  pipeline_ = device_->makeComputePipelineState(requireObjectShaderFunction(
      [&] { return gpu::makeGridComputeFunction(library, QStringLiteral("ledPixelObjectQuantize"), groupSize); }));
}

std::shared_ptr<gpu::Texture> GeneratedImageRasterizer::quantize(const std::shared_ptr<gpu::Texture>& source,
                                                                 ImageLEDSampling sampling,
                                                                 gpu::RecordedCommandBuffer& commandBuffer,
                                                                 double width, double height) {
  // The negated form also refuses NaN.
  if (!(width >= 1 && width <= kMaxGridSide && height >= 1 && height <= kMaxGridSide) || !source) {
    throw ObjectRenderError::invalidSource();
  }
  // The range check above makes the casts well defined and keeps each side at 1 or more; 12.9
  // becomes 12.
  const int columns = static_cast<int>(width);
  const int rows = static_cast<int>(height);
  auto cells = device_->makeTexture({columns, rows, gpu::PixelFormat::bgra8Unorm});
  if (!cells) throw ObjectRenderError::cannotAllocateTexture();
  // Opened after the texture exists, so a failed allocation leaves no pass in the buffer.
  auto pass = commandBuffer.makeComputeCommandEncoder();
  if (!pass) throw ObjectRenderError::cannotAllocateTexture();
  const std::uint32_t nearestSample = sampling == ImageLEDSampling::nearest ? 1 : 0;
  pass->setComputePipelineState(pipeline_);
  pass->setTexture(source, 0);
  pass->setTexture(cells, 1);
  pass->setBytes(std::as_bytes(std::span(&nearestSample, 1)), 0);
  // The group count uses the pipeline's own threadgroup size, so the two agree on how the grid is
  // divided.
  const auto groups = gpu::gridThreadgroups(columns, rows, pipeline_->threadgroupSize());
  pass->dispatchThreadgroups(groups.x, groups.y, groups.z);
  pass->endEncoding();
  return cells;
}

}  // namespace lumivane
