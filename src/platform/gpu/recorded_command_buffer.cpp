/*
 * Records passes and carries a command buffer from recording to its outcome. Encoders append to
 * the last pass, commit() either fails the buffer or hands it to the subclass's submit(), and
 * finish() sets the final state. Status queries refresh a committed buffer first. Handlers wait in
 * handlers_ until a poll of the completion queue or waitUntilCompleted() delivers them.
 */
#include "platform/gpu/recorded_command_buffer.h"

#include "platform/gpu/gpu_log.h"

#include <utility>

namespace lumivane::gpu {

std::unique_ptr<RenderCommandEncoder> RecordedCommandBuffer::makeRenderCommandEncoder(
    const RenderPassDescriptor& descriptor) {
  if (status_ != CommandBufferStatus::notCommitted || encoderOpen_ || !descriptor.colorAttachment.texture) {
    return nullptr;
  }
  if (const auto& second = descriptor.secondColorAttachment) {
    const Texture& first = *descriptor.colorAttachment.texture;
    if (!second->texture || second->texture->width() != first.width() || second->texture->height() != first.height()) {
      return nullptr;
    }
  }
  // The open flag allows one encoder at a time, which is what lets record() use the last pass as
  // the current one.
  passes_.push_back(EncodedPass{descriptor, {}, PassKind::render});
  encoderOpen_ = true;
  return std::unique_ptr<RenderCommandEncoder>(new RenderCommandEncoder(*this));
}

std::unique_ptr<ComputeCommandEncoder> RecordedCommandBuffer::makeComputeCommandEncoder() {
  if (status_ != CommandBufferStatus::notCommitted || encoderOpen_) return nullptr;
  passes_.push_back(EncodedPass{std::nullopt, {}, PassKind::compute});
  encoderOpen_ = true;
  return std::unique_ptr<ComputeCommandEncoder>(new ComputeCommandEncoder(*this));
}

std::unique_ptr<BlitCommandEncoder> RecordedCommandBuffer::makeBlitCommandEncoder() {
  if (status_ != CommandBufferStatus::notCommitted || encoderOpen_) return nullptr;
  passes_.push_back(EncodedPass{std::nullopt, {}, PassKind::blit});
  encoderOpen_ = true;
  return std::unique_ptr<BlitCommandEncoder>(new BlitCommandEncoder(*this));
}

void RecordedCommandBuffer::record(PassCommand command) {
  // An encoder kept past commit() records nothing more.
  if (status_ != CommandBufferStatus::notCommitted) return;
  passes_.back().commands.push_back(std::move(command));
}

void RecordedCommandBuffer::failRecording(const std::string& error) {
  if (recordingError_.empty()) recordingError_ = error;
}

void RecordedCommandBuffer::commit() {
  if (status_ != CommandBufferStatus::notCommitted) {
    qCWarning(lcGPU) << "A command buffer was committed twice";
    return;
  }
  if (encoderOpen_) failRecording("A command buffer was committed while a pass was still being encoded");
  // A misused buffer never reaches submit(), so none of its passes run. It still counts as
  // finished, and its handlers are delivered like those of a successful one.
  if (!recordingError_.empty()) {
    finish(CommandBufferStatus::error, recordingError_);
  } else {
    status_ = CommandBufferStatus::committed;
    submit();
  }
  // Reads status_ without refreshing, so only failures known by the end of submit() are logged
  // here.
  if (status_ == CommandBufferStatus::error) qCWarning(lcGPU) << "GPU work failed:" << error_.c_str();
  // Registered even with no handlers yet, so that one added while the work is running is found by
  // the same queue entry.
  trackUntilDelivered();
}

bool RecordedCommandBuffer::isCompleted() const {
  if (status_ == CommandBufferStatus::committed) refresh();
  return isFinished();
}

CommandBufferStatus RecordedCommandBuffer::status() const {
  if (status_ == CommandBufferStatus::committed) refresh();
  return status_;
}

void RecordedCommandBuffer::waitUntilCompleted() {
  if (status_ == CommandBufferStatus::committed) wait();
  deliverHandlers();
}

void RecordedCommandBuffer::addCompletedHandler(std::function<void()> handler) {
  handlers_.push_back(std::move(handler));
  // A buffer that has finished is no longer polled; poll it once more for this handler.
  if (isFinished()) trackUntilDelivered();
}

// Const because refresh() is const and must be able to record the outcome; status_ and error_ are
// mutable for this.
void RecordedCommandBuffer::finish(CommandBufferStatus outcome, std::string error) const {
  status_ = outcome;
  error_ = std::move(error);
}

void RecordedCommandBuffer::deliverHandlers() {
  if (!isFinished()) return;
  // Handlers may add handlers; those run at the next delivery.
  std::vector<std::function<void()>> handlers = std::move(handlers_);
  // A moved-from vector has no guaranteed contents, so it is emptied before handlers can add to
  // it.
  handlers_.clear();
  for (auto& handler : handlers) handler();
}

void RecordedCommandBuffer::trackUntilDelivered() {
  const auto completions = completions_.lock();
  if (!completions) return;  // the device is gone; nothing will poll
  // The entry holds a shared pointer, keeping the buffer alive until delivery even if the caller
  // drops it. The buffer's own link to the queue is weak, which avoids an ownership cycle.
  completions->add([self = shared_from_this()] {
    if (!self->isCompleted()) return false;
    self->deliverHandlers();
    return true;
  });
}

}  // namespace lumivane::gpu
