/*
 * Records the GPU pass that turns a text mask's glyph clusters and identifier map into a texture
 * of paint coordinates. The pipeline is built once in the constructor; each call then checks the
 * mask, creates and fills its own textures and buffer, and encodes the pass. Nothing is cached
 * between calls, so a caller that wants to reuse a result has to keep it.
 */
#include "objects/text/text_paint_coordinate_map.h"

#include "objects/object_render_error.h"
#include "objects/object_shader_function.h"
#include "platform/gpu/compute_grid.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace lumivane {

TextPaintCoordinateMap::TextPaintCoordinateMap(std::shared_ptr<gpu::Device> device, const gpu::ShaderLibrary& library)
    : device_(std::move(device)) {
  // Tested before the next line asks the device for its limits.
  if (!device_) throw ObjectRenderError::unavailableGPU();
  const auto groupSize = gpu::gridThreadgroupSize(device_->maxComputeWorkGroupInvocations());
  pipeline_ = device_->makeComputePipelineState(requireObjectShaderFunction(
      [&] { return gpu::makeGridComputeFunction(library, QStringLiteral("ledTextPaintCoordinates"), groupSize); }));
}

std::shared_ptr<gpu::Texture> TextPaintCoordinateMap::makeCoordinateTexture(
    const TextMask& mask, const std::shared_ptr<gpu::Texture>& textTexture, gpu::RecordedCommandBuffer& commandBuffer) {
  // Returning here also keeps the cluster buffer below from being made with zero bytes.
  if (mask.paintClusters.empty()) return nullptr;
  const int width = mask.size.width();
  const int height = mask.size.height();
  if (width < 1 || height < 1) throw ObjectRenderError::invalidSource();
  // An identifier map of another size would be read past its end or misplaced.
  const auto identifierBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  // A mask of 64 × 16 pixels needs exactly 4096 bytes. Both sides are known to be positive by now,
  // so the casts to an unsigned type cannot wrap.
  if (static_cast<std::size_t>(mask.paintIdentifiers.size()) != identifierBytes) {
    throw ObjectRenderError::invalidSource();
  }

  auto coordinates = device_->makeTexture({width, height, gpu::PixelFormat::rgba16Float});
  if (!coordinates) throw ObjectRenderError::cannotEncode();
  const std::size_t clusterBytes = mask.paintClusters.size() * sizeof(TextPaintCluster);
  auto clusters = device_->makeBuffer(clusterBytes);
  if (!clusters) throw ObjectRenderError::cannotEncode();
  // The clusters are copied as raw memory, so the layout of TextPaintCluster must agree with what
  // the shader reads. The upload has to come after this copy.
  std::memcpy(clusters->contents().data(), mask.paintClusters.data(), clusterBytes);
  if (!clusters->upload()) throw ObjectRenderError::cannotEncode();
  auto identifiers = device_->makeTexture({width, height, gpu::PixelFormat::bgra8Unorm});
  const auto* identifierData = reinterpret_cast<const std::uint8_t*>(mask.paintIdentifiers.constData());
  // The last argument is the length of a row, 256 bytes for a width of 64: rows follow each other
  // without padding.
  if (!identifiers || !identifiers->replaceRegion({0, 0, width, height}, std::span(identifierData, identifierBytes),
                                                  static_cast<std::size_t>(width) * 4)) {
    throw ObjectRenderError::cannotAllocateTexture();
  }

  // Opened last: every failure above leaves the command buffer as it was.
  auto pass = commandBuffer.makeComputeCommandEncoder();
  if (!pass) throw ObjectRenderError::cannotEncode();
  // Given a fixed width because its raw bytes go to the shader, while the size of std::size_t
  // depends on the platform.
  const auto clusterCount = static_cast<std::uint32_t>(mask.paintClusters.size());
  pass->setComputePipelineState(pipeline_);
  // Textures and buffers are numbered separately, and these numbers must match the shader's
  // bindings.
  pass->setTexture(coordinates, 0);
  pass->setTexture(identifiers, 1);
  pass->setTexture(textTexture, 2);
  pass->setBuffer(clusters, 0);
  pass->setBytes(std::as_bytes(std::span(&clusterCount, 1)), 1);
  // Takes the group size from the pipeline, as the constructor chose it by the device's limit.
  const auto groups = gpu::gridThreadgroups(width, height, pipeline_->threadgroupSize());
  pass->dispatchThreadgroups(groups.x, groups.y, groups.z);
  pass->endEncoding();
  return coordinates;
}

}  // namespace lumivane
