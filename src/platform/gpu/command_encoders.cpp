/*
 * Turns encoder calls into command values appended to the owning command buffer, after checking
 * what can be known at recording time. Each encoder passes through checkOpen() first, then
 * validates its arguments, then hands a command to the owner's record(). Mistakes are not returned
 * to the caller but reported through the owner's failRecording(). The render and compute encoders
 * also remember whether a pipeline is set, since draws and dispatches need one. Ending an encoder,
 * explicitly or by destruction, closes it and tells the owner once.
 */
#include "platform/gpu/command_encoders.h"

#include "platform/gpu/recorded_command_buffer.h"

#include <utility>

namespace lumivane::gpu {
namespace {

// Shaders index an empty block by nothing, but GL cannot bind a buffer of no bytes.
constexpr std::size_t kEmptyBytesStandInLength = 16;

std::vector<std::byte> bytesBlock(std::span<const std::byte> bytes) {
  std::vector<std::byte> copy(bytes.begin(), bytes.end());
  if (copy.empty()) copy.resize(kEmptyBytesStandInLength);
  return copy;
}

}  // namespace

// The test keeps an encoder that was already ended from reporting a call after its end. The owner
// is used here, so it must still exist.
RenderCommandEncoder::~RenderCommandEncoder() {
  if (open_) endEncoding();
}

// Reports the failure itself, so callers only need to return when it gives false.
bool RenderCommandEncoder::checkOpen() {
  if (!open_) owner_->failRecording("A render pass was encoded after it ended");
  return open_;
}

// Shared path of the slot setters. `index` is passed again beside the command because PassCommand
// can hold commands of several kinds, and the check should not have to look inside. With N slots,
// 0 and N − 1 pass while −1 and N fail, and a refused command is dropped.
void RenderCommandEncoder::bind(PassCommand command, int index) {
  if (!checkOpen()) return;
  if (index < 0 || index >= kBindingsPerStage) {
    owner_->failRecording("Binding index " + std::to_string(index) + " is out of range");
    return;
  }
  owner_->record(std::move(command));
}

void RenderCommandEncoder::setRenderPipelineState(std::shared_ptr<RenderPipelineState> pipeline) {
  if (!checkOpen()) return;
  // The owner's last pass is taken to be the one this encoder records, which is why the open check
  // must come first. A null pipeline has no formats to compare and skips the test. A mismatch
  // fails the buffer but still counts as a set pipeline, so later draws do not add a
  // missing-pipeline failure.
  if (pipeline && !pipelineFitsPass(*pipeline, *owner_->passes_.back().renderPass)) {
    owner_->failRecording("A render pipeline draws into attachments of other pixel formats than the pass's");
  }
  // Must be read before the pipeline is moved into the command, which leaves the pointer null.
  // Setting a null pipeline makes the next draw fail.
  hasPipeline_ = pipeline != nullptr;
  owner_->record(command::SetRenderPipeline{std::move(pipeline)});
}

void RenderCommandEncoder::setVertexBuffer(std::shared_ptr<Buffer> buffer, int index) {
  bind(command::BindBuffer{BindingStage::vertex, index, std::move(buffer)}, index);
}

void RenderCommandEncoder::setFragmentBuffer(std::shared_ptr<Buffer> buffer, int index) {
  bind(command::BindBuffer{BindingStage::fragment, index, std::move(buffer)}, index);
}

void RenderCommandEncoder::setVertexTexture(std::shared_ptr<Texture> texture, int index) {
  bind(command::BindTexture{BindingStage::vertex, index, std::move(texture)}, index);
}

void RenderCommandEncoder::setFragmentTexture(std::shared_ptr<Texture> texture, int index) {
  bind(command::BindTexture{BindingStage::fragment, index, std::move(texture)}, index);
}

void RenderCommandEncoder::setVertexSamplerState(std::shared_ptr<SamplerState> sampler, int index) {
  bind(command::BindSampler{BindingStage::vertex, index, std::move(sampler)}, index);
}

void RenderCommandEncoder::setFragmentSamplerState(std::shared_ptr<SamplerState> sampler, int index) {
  bind(command::BindSampler{BindingStage::fragment, index, std::move(sampler)}, index);
}

void RenderCommandEncoder::setVertexBytes(std::span<const std::byte> bytes, int index) {
  bind(command::BindBytes{BindingStage::vertex, index, bytesBlock(bytes)}, index);
}

void RenderCommandEncoder::setFragmentBytes(std::span<const std::byte> bytes, int index) {
  bind(command::BindBytes{BindingStage::fragment, index, bytesBlock(bytes)}, index);
}

void RenderCommandEncoder::setScissorRect(const PixelRegion& region) {
  if (!checkOpen()) return;
  // The region is recorded as given, with no range check at this point.
  owner_->record(command::SetScissorRect{region});
}

// Negative values are tested before zeros, so (0, −3, 0) fails the buffer, while (0, 0, 5) or (0,
// 3, 0) records nothing and is no error.
void RenderCommandEncoder::drawTriangles(int vertexStart, int vertexCount, int instanceCount) {
  if (!checkOpen()) return;
  if (!hasPipeline_) {
    owner_->failRecording("A draw has no render pipeline");
  } else if (vertexStart < 0 || vertexCount < 0 || instanceCount < 0) {
    owner_->failRecording("A draw has a negative count");
  } else if (vertexCount > 0 && instanceCount > 0) {
    owner_->record(command::DrawTriangles{vertexStart, vertexCount, instanceCount});
  }
}

void RenderCommandEncoder::endEncoding() {
  if (!checkOpen()) return;
  // Closed before the owner is told, so the destructor will not end the pass a second time. A
  // second explicit call stops at checkOpen() and fails the buffer.
  open_ = false;
  owner_->endEncoding();
}

ComputeCommandEncoder::~ComputeCommandEncoder() {
  if (open_) endEncoding();
}

bool ComputeCommandEncoder::checkOpen() {
  if (!open_) owner_->failRecording("A compute pass was encoded after it ended");
  return open_;
}

// The open check comes first, so a call on an ended encoder reports that one failure and not a bad
// index as well.
void ComputeCommandEncoder::bind(PassCommand command, int index) {
  if (!checkOpen()) return;
  if (index < 0 || index >= kBindingsPerStage) {
    owner_->failRecording("Binding index " + std::to_string(index) + " is out of range");
    return;
  }
  owner_->record(std::move(command));
}

// A compute pass has no attachments, so unlike the render setter there are no formats to compare.
// Null is again recorded and leaves the encoder without a pipeline.
void ComputeCommandEncoder::setComputePipelineState(std::shared_ptr<ComputePipelineState> pipeline) {
  if (!checkOpen()) return;
  hasPipeline_ = pipeline != nullptr;
  owner_->record(command::SetComputePipeline{std::move(pipeline)});
}

void ComputeCommandEncoder::setTexture(std::shared_ptr<Texture> texture, int index) {
  bind(command::BindTexture{BindingStage::compute, index, std::move(texture)}, index);
}

void ComputeCommandEncoder::setSamplerState(std::shared_ptr<SamplerState> sampler, int index) {
  bind(command::BindSampler{BindingStage::compute, index, std::move(sampler)}, index);
}

void ComputeCommandEncoder::setBuffer(std::shared_ptr<Buffer> buffer, int index) {
  bind(command::BindBuffer{BindingStage::compute, index, std::move(buffer)}, index);
}

void ComputeCommandEncoder::setBytes(std::span<const std::byte> bytes, int index) {
  bind(command::BindBytes{BindingStage::compute, index, bytesBlock(bytes)}, index);
}

// An empty grid such as 8 × 0 × 1 is skipped without error, so callers can pass computed counts
// that come out as zero. A negative count fails even beside a zero: −1 × 0 × 1 is reported, not
// skipped.
void ComputeCommandEncoder::dispatchThreadgroups(int x, int y, int z) {
  if (!checkOpen()) return;
  if (!hasPipeline_) {
    owner_->failRecording("A dispatch has no compute pipeline");
  } else if (x < 0 || y < 0 || z < 0) {
    owner_->failRecording("A dispatch has a negative group count");
  } else if (x > 0 && y > 0 && z > 0) {
    owner_->record(command::DispatchThreadgroups{x, y, z});
  }
}

void ComputeCommandEncoder::endEncoding() {
  if (!checkOpen()) return;
  open_ = false;
  owner_->endEncoding();
}

BlitCommandEncoder::~BlitCommandEncoder() {
  if (open_) endEncoding();
}

bool BlitCommandEncoder::checkOpen() {
  if (!open_) owner_->failRecording("A blit pass was encoded after it ended");
  return open_;
}

// Uses no encoder state, so a caller can test a pair before opening a blit pass. Nothing is scaled
// or converted: 64 × 32 into 64 × 16 is refused, as are equal sizes with different formats.
bool BlitCommandEncoder::canCopy(const Texture& source, const Texture& destination) {
  return source.width() == destination.width() && source.height() == destination.height() &&
         source.pixelFormat() == destination.pixelFormat();
}

void BlitCommandEncoder::copyTexture(std::shared_ptr<Texture> source, std::shared_ptr<Texture> destination) {
  if (!checkOpen()) return;
  // Null must be ruled out before canCopy(), which takes references. On success the command takes
  // over both pointers, which keeps the textures alive while it is held.
  if (!source || !destination) {
    owner_->failRecording("A texture copy lacks a texture");
  } else if (!canCopy(*source, *destination)) {
    owner_->failRecording("A texture copy joins textures of different sizes or pixel formats");
  } else {
    owner_->record(command::CopyTexture{std::move(source), std::move(destination)});
  }
}

void BlitCommandEncoder::endEncoding() {
  if (!checkOpen()) return;
  open_ = false;
  owner_->endEncoding();
}

}  // namespace lumivane::gpu
