#pragma once

#include "platform/gpu/completion_queue.h"
#include "platform/gpu/device.h"
#include "platform/gpu/gl_context.h"
#include "platform/gpu/gl_handle.h"

#include <memory>

// GLDevice is one GL context, its limits checked with glGetIntegerv, making buffer, texture, sampler and
// program objects in it; makeFramebufferTarget wraps a view's framebuffer object (0: the default one).

namespace lumivane::gpu {

class GLDeviceCore;

// The device that draws through an OpenGL context (4.3 core or later, with clip control: GL 4.5
// or GL_ARB_clip_control). GL functions are loaded by libepoxy, so the same device works on a
// view's context and on a headless EGL one.
//
// Context thread only (see Device). GL objects are freed by the objects that own them; one
// let go while the context is not current is freed the next time the device makes it current.
class GLDevice final : public Device {
 public:
  // Makes the context current and checks what it offers. Throws GPUError when it cannot be
  // made current or lacks what the passes need.
  static std::shared_ptr<GLDevice> create(std::shared_ptr<GLContext> context);

  ~GLDevice() override;
  GLDevice(const GLDevice&) = delete;
  GLDevice& operator=(const GLDevice&) = delete;

  // A framebuffer someone else owns (a view's; name 0 is the context's default framebuffer)
  // as a texture a render pass can draw into. A view shows its framebuffer bottom row first,
  // so a pass into it draws clip-space y = +1 at the top of the screen. It cannot be sampled,
  // uploaded or read back, and nothing of it is freed with the wrapper.
  std::shared_ptr<Texture> makeFramebufferTarget(GLFramebufferHandle framebuffer, int width, int height,
                                                 PixelFormat pixelFormat);

  std::shared_ptr<Buffer> makeBuffer(std::size_t lengthBytes) override;
  std::shared_ptr<Texture> makeTexture(const TextureDescriptor& descriptor) override;
  int maxTextureSide() const override;
  std::shared_ptr<SamplerState> makeSamplerState(const SamplerDescriptor& descriptor) override;
  std::shared_ptr<RenderPipelineState> makeRenderPipelineState(const RenderPipelineDescriptor& descriptor) override;
  void makeRenderPipelineState(const RenderPipelineDescriptor& descriptor, RenderPipelineHandler handler) override;
  std::shared_ptr<ComputePipelineState> makeComputePipelineState(const ShaderFunction& function) override;
  int maxComputeWorkGroupInvocations() const override;
  std::shared_ptr<RecordedCommandBuffer> makeCommandBuffer() override;
  void pollCompletions() override;
  bool hasWorkInFlight() const override;

 private:
  explicit GLDevice(std::shared_ptr<GLDeviceCore> core);
  void makeCurrentOrThrow();

  std::shared_ptr<GLDeviceCore> core_;
  // Owned here, not by the core that every object shares, so that work still pending (which
  // holds objects) cannot keep itself alive once the device is gone.
  std::shared_ptr<CompletionQueue> completions_ = std::make_shared<CompletionQueue>();
};

}  // namespace lumivane::gpu
