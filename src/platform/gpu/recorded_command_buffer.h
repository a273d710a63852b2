#pragma once

#include "platform/gpu/command_buffer.h"
#include "platform/gpu/command_encoders.h"
#include "platform/gpu/completion_queue.h"
#include "platform/gpu/encoded_pass.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// RecordedCommandBuffer owns no GL object: it holds the encoded passes that GLCommandBuffer turns
// into GL calls and a fence sync object (glFenceSync) at commit.

namespace lumivane::gpu {

enum class CommandBufferStatus {
  notCommitted,
  committed,  // handed to the GPU, not finished yet
  completed,  // the GPU ran all of it
  error,      // it failed; errorDescription() says why
};

// One frame's GPU work: passes recorded by encoders, run at commit() in recording order.
// The gate's CommandBuffer, with what the renderer needs beside it: encoders, the encoded
// passes (a null device's buffer keeps them for tests to read) and the outcome.
//
// isCompleted() is true once the work is over, whether it succeeded or failed; status() tells
// which. Completion handlers never run inside commit() (the gate commits under its lock):
// they run in waitUntilCompleted() or in the device's pollCompletions(), on that thread.
// waitUntilCompleted() on a buffer that was never committed returns at once.
//
// Context thread only. Made by a Device with makeCommandBuffer(), always in a shared_ptr.
class RecordedCommandBuffer : public CommandBuffer, public std::enable_shared_from_this<RecordedCommandBuffer> {
 public:
  ~RecordedCommandBuffer() override = default;
  RecordedCommandBuffer(const RecordedCommandBuffer&) = delete;
  RecordedCommandBuffer& operator=(const RecordedCommandBuffer&) = delete;

  // A new render pass; null when the buffer is committed, another encoder is still open, the
  // descriptor has no attachment texture, or its second attachment has no texture or one of
  // another size than the first.
  std::unique_ptr<RenderCommandEncoder> makeRenderCommandEncoder(const RenderPassDescriptor& descriptor);
  // A new compute pass; null when committed or another encoder is still open.
  std::unique_ptr<ComputeCommandEncoder> makeComputeCommandEncoder();
  // A new blit pass, which copies textures; null when committed or another encoder is open.
  std::unique_ptr<BlitCommandEncoder> makeBlitCommandEncoder();
  const std::vector<EncodedPass>& passes() const { return passes_; }

  void commit() final;
  bool isCompleted() const final;
  void waitUntilCompleted() final;
  void addCompletedHandler(std::function<void()> handler) final;

  CommandBufferStatus status() const;
  const std::string& errorDescription() const { return error_; }

 protected:
  explicit RecordedCommandBuffer(std::weak_ptr<CompletionQueue> completions) : completions_(std::move(completions)) {}

  // Runs passes() on the GPU and then either calls finish() or leaves the buffer committed.
  virtual void submit() = 0;
  // While committed: notices whether the GPU has finished and if so calls finish().
  virtual void refresh() const = 0;
  // While committed: blocks until the GPU has finished, then calls finish().
  virtual void wait() = 0;
  void finish(CommandBufferStatus outcome, std::string error = {}) const;

 private:
  friend class RenderCommandEncoder;
  friend class ComputeCommandEncoder;
  friend class BlitCommandEncoder;

  void record(PassCommand command);
  void failRecording(const std::string& error);
  void endEncoding() { encoderOpen_ = false; }
  bool isFinished() const { return status_ == CommandBufferStatus::completed || status_ == CommandBufferStatus::error; }
  void deliverHandlers();
  // Lets the device's polls run the handlers once the work is over.
  void trackUntilDelivered();

  std::weak_ptr<CompletionQueue> completions_;
  std::vector<EncodedPass> passes_;
  bool encoderOpen_ = false;
  std::string recordingError_;  // the first misuse of an encoder; the buffer fails at commit
  mutable CommandBufferStatus status_ = CommandBufferStatus::notCommitted;
  mutable std::string error_;
  std::vector<std::function<void()>> handlers_;
};

}  // namespace lumivane::gpu
