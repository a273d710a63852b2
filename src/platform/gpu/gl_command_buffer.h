#pragma once

#include "platform/gpu/gl_device_core.h"
#include "platform/gpu/recorded_command_buffer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// GLCommandBuffer makes each pass's GL calls at commit, then a fence sync object (glFenceSync) and
// glFlush; it owns the buffer objects of inline bytes and the framebuffer objects of two-attachment passes.

namespace lumivane::gpu {

class GLTexture;
class GLRenderPipelineState;

// Runs its passes as GL calls at commit, then places a fence the device polls or waits on.
// The GL state it changes for its passes and that a view's own drawing relies on (draw
// framebuffer, program, vertex array, clip control, no scissor) is put back afterwards.
class GLCommandBuffer final : public RecordedCommandBuffer {
 public:
  GLCommandBuffer(std::shared_ptr<GLDeviceCore> core, std::weak_ptr<CompletionQueue> completions)
      : RecordedCommandBuffer(std::move(completions)), core_(std::move(core)) {}
  ~GLCommandBuffer() override;

 private:
  struct PassState;

  void submit() override;
  void refresh() const override;
  void wait() override;

  // Each returns false with `error` set when the pass cannot run. GL context current.
  bool runPasses(std::string& error);
  bool runRenderPass(const EncodedPass& pass, std::string& error);
  bool runComputePass(const EncodedPass& pass, std::string& error);
  bool runBlitPass(const EncodedPass& pass, std::string& error);
  // A framebuffer drawing into both textures, bound for drawing; freed with this buffer.
  std::optional<unsigned int> twoAttachmentFramebuffer(GLTexture& first, const GLTexture& second, std::string& error);
  bool runCommand(const PassCommand& command, PassState& state, std::string& error);

  std::shared_ptr<GLDeviceCore> core_;
  mutable void* fence_ = nullptr;                      // GLsync placed at commit
  std::vector<GLBufferHandle> bytesBuffers_;           // the blocks of setBytes, freed with this buffer
  std::vector<GLFramebufferHandle> passFramebuffers_;  // of the two-attachment passes, freed with this buffer
};

}  // namespace lumivane::gpu
