#pragma once

// GLBuffer: a buffer object; GLTexture: a texture object (glTexStorage2D) and its framebuffer object, or a
// view's framebuffer; GLSamplerState: a sampler object; the pipeline states: linked program objects.
// The GL device's objects; only the GL device's own files use this header.

#include "platform/gpu/buffer.h"
#include "platform/gpu/gl_device_core.h"
#include "platform/gpu/gl_handle.h"
#include "platform/gpu/render_pipeline.h"
#include "platform/gpu/sampler_state.h"
#include "platform/gpu/texture.h"

#include <memory>
#include <optional>

namespace lumivane::gpu {

class GLBuffer final : public Buffer {
 public:
  // Null when GL refuses. GL context current.
  static std::shared_ptr<GLBuffer> make(std::shared_ptr<GLDeviceCore> core, std::size_t lengthBytes);
  GLBuffer(std::shared_ptr<GLDeviceCore> core, std::size_t lengthBytes, GLBufferHandle handle)
      : Buffer(lengthBytes), core_(std::move(core)), handle_(handle) {}
  ~GLBuffer() override { core_->release(handle_); }

  GLBufferHandle handle() const { return handle_; }
  const GLDeviceCore* core() const { return core_.get(); }

 protected:
  bool uploadCheckedRange(std::size_t offsetBytes, std::size_t lengthBytes) override;

 private:
  std::shared_ptr<GLDeviceCore> core_;
  GLBufferHandle handle_;
};

// A texture of ours, or a framebuffer someone else owns wrapped as a render target.
class GLTexture final : public Texture {
 public:
  // Null when GL refuses. GL context current.
  static std::shared_ptr<GLTexture> make(std::shared_ptr<GLDeviceCore> core, const TextureDescriptor& descriptor);
  static std::shared_ptr<GLTexture> wrapFramebuffer(std::shared_ptr<GLDeviceCore> core,
                                                    const TextureDescriptor& descriptor,
                                                    GLFramebufferHandle framebuffer);
  ~GLTexture() override;

  // No texture for a wrapped framebuffer.
  GLTextureHandle handle() const { return handle_; }
  bool isFramebufferTarget() const { return isFramebufferTarget_; }
  const GLDeviceCore* core() const { return core_.get(); }
  // The framebuffer a pass draws into, made on first use; none when GL calls it incomplete.
  // GL context current.
  std::optional<GLFramebufferHandle> renderFramebuffer(std::string& error);

 protected:
  bool replaceCheckedRegion(const PixelRegion& region, const std::uint8_t* bytes, std::size_t bytesPerRow) override;
  std::vector<std::uint8_t> readPixels() const override;
  std::vector<std::uint32_t> readIntegers() const override;

 private:
  GLTexture(std::shared_ptr<GLDeviceCore> core, const TextureDescriptor& descriptor, GLTextureHandle handle,
            GLFramebufferHandle framebuffer, bool isFramebufferTarget);

  std::shared_ptr<GLDeviceCore> core_;
  GLTextureHandle handle_;
  GLFramebufferHandle framebuffer_;  // ours for a texture (made lazily), borrowed when wrapped
  bool isFramebufferTarget_;
};

class GLSamplerState final : public SamplerState {
 public:
  // Null when GL refuses. GL context current.
  static std::shared_ptr<GLSamplerState> make(std::shared_ptr<GLDeviceCore> core, const SamplerDescriptor& descriptor);
  GLSamplerState(std::shared_ptr<GLDeviceCore> core, const SamplerDescriptor& descriptor, GLSamplerHandle handle)
      : SamplerState(descriptor), core_(std::move(core)), handle_(handle) {}
  ~GLSamplerState() override { core_->release(handle_); }

  GLSamplerHandle handle() const { return handle_; }
  const GLDeviceCore* core() const { return core_.get(); }

 private:
  std::shared_ptr<GLDeviceCore> core_;
  GLSamplerHandle handle_;
};

class GLRenderPipelineState final : public RenderPipelineState {
 public:
  GLRenderPipelineState(std::shared_ptr<GLDeviceCore> core, const RenderPipelineDescriptor& descriptor,
                        GLProgramHandle program)
      : RenderPipelineState(descriptor.colorAttachment, descriptor.secondColorAttachment),
        core_(std::move(core)),
        program_(program) {}
  ~GLRenderPipelineState() override { core_->release(program_); }

  GLProgramHandle program() const { return program_; }
  const GLDeviceCore* core() const { return core_.get(); }

 private:
  std::shared_ptr<GLDeviceCore> core_;
  GLProgramHandle program_;
};

class GLComputePipelineState final : public ComputePipelineState {
 public:
  GLComputePipelineState(std::shared_ptr<GLDeviceCore> core, ThreadgroupSize threadgroupSize, GLProgramHandle program)
      : ComputePipelineState(threadgroupSize), core_(std::move(core)), program_(program) {}
  ~GLComputePipelineState() override { core_->release(program_); }

  GLProgramHandle program() const { return program_; }
  const GLDeviceCore* core() const { return core_.get(); }

 private:
  std::shared_ptr<GLDeviceCore> core_;
  GLProgramHandle program_;
};

// How GL stores and transfers a pixel format (GLenum values).
struct GLPixelFormat {
  unsigned int internalFormat;
  unsigned int transferFormat;
  unsigned int transferType;
};
GLPixelFormat glPixelFormat(PixelFormat format);

}  // namespace lumivane::gpu
