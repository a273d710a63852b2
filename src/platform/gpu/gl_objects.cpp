/*
 * Creates GL buffers, textures and samplers and moves bytes between them and main memory. The make
 * functions and renderFramebuffer() expect the context to be current, while uploads and reads make
 * it current themselves. Apart from renderFramebuffer(), which checks the framebuffer status, GL
 * work is bracketed by clearGLErrors() and takeGLErrors(), and an error becomes nullptr, false or
 * an empty vector. A texture is either one that owns its GL names or a wrapper around a view's
 * framebuffer, which refuses uploads and reads.
 */
#include "platform/gpu/gl_objects.h"

#include <epoxy/gl.h>

namespace lumivane::gpu {

// Gives the storage format, then the channel order and type of the bytes handed over. For
// bgra8Unorm only the transfer is BGRA; the storage is plain RGBA8. Integer formats need the
// _INTEGER transfer formats, since GL rejects a mix of the two kinds.
GLPixelFormat glPixelFormat(PixelFormat format) {
  switch (format) {
    case PixelFormat::bgra8Unorm:
      return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE};
    case PixelFormat::rgba16Float:
      return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
    case PixelFormat::r32Uint:
      return {GL_R32UI, GL_RED_INTEGER, GL_UNSIGNED_INT};
    case PixelFormat::rgba32Uint:
      return {GL_RGBA32UI, GL_RGBA_INTEGER, GL_UNSIGNED_INT};
    case PixelFormat::r8Unorm:
      return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    case PixelFormat::r8Uint:
      return {GL_R8UI, GL_RED_INTEGER, GL_UNSIGNED_BYTE};
  }
  // Reached only by a value outside the enumeration.
  return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE};
}

std::shared_ptr<GLBuffer> GLBuffer::make(std::shared_ptr<GLDeviceCore> core, std::size_t lengthBytes) {
  clearGLErrors();
  GLuint name = 0;
  glGenBuffers(1, &name);
  auto buffer = std::make_shared<GLBuffer>(std::move(core), lengthBytes, GLBufferHandle(name));
  // Bound to a target no pass uses, so no binding of a caller's drawing changes.
  glBindBuffer(GL_COPY_WRITE_BUFFER, name);
  // Fills the storage from the buffer's own bytes, so both copies agree from the start.
  glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(lengthBytes), buffer->contents().data(), GL_DYNAMIC_DRAW);
  glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
  if (!takeGLErrors().empty()) return nullptr;
  return buffer;
}

// The range must already lie within the buffer. The same offset serves both sides: offset 64 and
// length 16 copy bytes 64 to 79 of contents() to bytes 64 to 79 of the GL buffer.
bool GLBuffer::uploadCheckedRange(std::size_t offsetBytes, std::size_t lengthBytes) {
  if (!core_->makeCurrent()) return false;
  clearGLErrors();
  glBindBuffer(GL_COPY_WRITE_BUFFER, handle_.name());
  glBufferSubData(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(offsetBytes), static_cast<GLsizeiptr>(lengthBytes),
                  contents().data() + offsetBytes);
  glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
  return takeGLErrors().empty();
}

GLTexture::GLTexture(std::shared_ptr<GLDeviceCore> core, const TextureDescriptor& descriptor, GLTextureHandle handle,
                     GLFramebufferHandle framebuffer, bool isFramebufferTarget)
    : Texture(descriptor),
      core_(std::move(core)),
      handle_(handle),
      framebuffer_(framebuffer),
      isFramebufferTarget_(isFramebufferTarget) {}

std::shared_ptr<GLTexture> GLTexture::make(std::shared_ptr<GLDeviceCore> core, const TextureDescriptor& descriptor) {
  clearGLErrors();
  GLuint name = 0;
  glGenTextures(1, &name);
  // Wrapped before anything can fail: on the error return below, the destructor releases the name.
  std::shared_ptr<GLTexture> texture(new GLTexture(std::move(core), descriptor, GLTextureHandle(name), {}, false));
  glBindTexture(GL_TEXTURE_2D, name);
  // Immutable storage with a single level; its size and format cannot change afterwards.
  glTexStorage2D(GL_TEXTURE_2D, 1, glPixelFormat(descriptor.pixelFormat).internalFormat, descriptor.width,
                 descriptor.height);
  // Only for shaders that sample without a sampler bound.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!takeGLErrors().empty()) return nullptr;
  return texture;
}

std::shared_ptr<GLTexture> GLTexture::wrapFramebuffer(std::shared_ptr<GLDeviceCore> core,
                                                      const TextureDescriptor& descriptor,
                                                      GLFramebufferHandle framebuffer) {
  return std::shared_ptr<GLTexture>(new GLTexture(std::move(core), descriptor, {}, framebuffer, true));
}

GLTexture::~GLTexture() {
  if (isFramebufferTarget_) return;  // the framebuffer belongs to its view
  // The framebuffer is empty if the texture was never drawn into, and release() ignores an empty
  // handle.
  core_->release(framebuffer_);
  core_->release(handle_);
}

// Makes the framebuffer on first use and keeps it for later passes. A new one is left bound for
// drawing, a kept one is not bound here, so callers must bind the result themselves. No value
// means failure, which differs from a handle with name 0.
std::optional<GLFramebufferHandle> GLTexture::renderFramebuffer(std::string& error) {
  // The flag is tested on its own because a view's framebuffer may have name 0, which the handle
  // alone would show as missing.
  if (isFramebufferTarget_ || framebuffer_) return framebuffer_;
  GLuint name = 0;
  glGenFramebuffers(1, &name);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, name);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle_.name(), 0);
  const GLenum status = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    glDeleteFramebuffers(1, &name);
    // The status is printed in decimal: GL_FRAMEBUFFER_UNSUPPORTED, 0x8CDD, appears as 36061.
    error = "A texture of this format cannot be drawn into (framebuffer status " + std::to_string(status) + ")";
    return std::nullopt;
  }
  framebuffer_ = GLFramebufferHandle(name);
  return framebuffer_;
}

bool GLTexture::replaceCheckedRegion(const PixelRegion& region, const std::uint8_t* bytes, std::size_t bytesPerRow) {
  if (isFramebufferTarget_ || !core_->makeCurrent()) return false;
  const GLPixelFormat format = glPixelFormat(pixelFormat());
  clearGLErrors();
  // With a buffer bound here, GL would take the bytes pointer as an offset into that buffer.
  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, handle_.name());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // GL counts the row length in pixels: 256 bytes per row at 4 bytes per pixel give 64. The
  // division drops a remainder, so bytesPerRow must be a whole number of pixels.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(bytesPerRow / bytesPerPixel(pixelFormat())));
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  // Our row 0 is GL's row 0: the top row is simply stored first.
  glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, format.transferFormat,
                  format.transferType, bytes);
  // Back to GL's defaults, so that other uploads in this context do not inherit this row layout.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glBindTexture(GL_TEXTURE_2D, 0);
  return takeGLErrors().empty();
}

// Hands out four bytes per pixel in BGRA order, whatever the format. Float textures are converted
// by GL and clamped to 0 to 1, so a stored 2.0 reads as 255. Integer textures go through
// readIntegers() instead.
std::vector<std::uint8_t> GLTexture::readPixels() const {
  if (isFramebufferTarget_ || isIntegerFormat(pixelFormat()) || !core_->makeCurrent()) return {};
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()) * 4);
  clearGLErrors();
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, handle_.name());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glPixelStorei(GL_PACK_SKIP_ROWS, 0);
  glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
  // GL would read a one-channel texture as red; we hand it out as grey.
  const bool grey = pixelFormat() == PixelFormat::r8Unorm;
  // One byte per pixel is enough for the read: a 10 x 10 texture needs 100 bytes, not 400. They
  // are widened to BGRA only after the read has succeeded.
  if (grey) pixels.resize(pixels.size() / 4);
  glGetTexImage(GL_TEXTURE_2D, 0, grey ? GL_RED : GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!takeGLErrors().empty()) return {};
  return grey ? greyToBGRA8(pixels) : pixels;
}

std::vector<std::uint32_t> GLTexture::readIntegers() const {
  if (isFramebufferTarget_ || !core_->makeCurrent()) return {};
  // Every channel becomes one 32-bit value, also for r8Uint. An 8 x 2 texture yields 64 values as
  // rgba32Uint and 16 in a one-channel format. For a format that is not integer GL raises an
  // error, and the result is empty.
  const std::size_t channels = pixelFormat() == PixelFormat::rgba32Uint ? 4 : 1;
  std::vector<std::uint32_t> values(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()) * channels);
  clearGLErrors();
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, handle_.name());
  // The pack alignment is left alone: rows of 32-bit values are multiples of 4 bytes, which suits
  // GL's default of 4.
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glPixelStorei(GL_PACK_SKIP_ROWS, 0);
  glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
  glGetTexImage(GL_TEXTURE_2D, 0, channels == 4 ? GL_RGBA_INTEGER : GL_RED_INTEGER, GL_UNSIGNED_INT, values.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!takeGLErrors().empty()) return {};
  return values;
}

std::shared_ptr<GLSamplerState> GLSamplerState::make(std::shared_ptr<GLDeviceCore> core,
                                                     const SamplerDescriptor& descriptor) {
  const auto filter = [](SamplerFilter f) -> GLint { return f == SamplerFilter::linear ? GL_LINEAR : GL_NEAREST; };
  const auto wrap = [](SamplerAddressMode mode) -> GLint {
    // With clampToZero, samples beyond the edge take the border colour set below, transparent
    // black; any other mode repeats the edge pixel.
    return mode == SamplerAddressMode::clampToZero ? GL_CLAMP_TO_BORDER : GL_CLAMP_TO_EDGE;
  };
  clearGLErrors();
  GLuint name = 0;
  glGenSamplers(1, &name);
  auto sampler = std::make_shared<GLSamplerState>(std::move(core), descriptor, GLSamplerHandle(name));
  // A filter without mipmaps, matching the single level that GLTexture::make() allocates.
  glSamplerParameteri(name, GL_TEXTURE_MIN_FILTER, filter(descriptor.minFilter));
  glSamplerParameteri(name, GL_TEXTURE_MAG_FILTER, filter(descriptor.magFilter));
  glSamplerParameteri(name, GL_TEXTURE_WRAP_S, wrap(descriptor.sAddressMode));
  glSamplerParameteri(name, GL_TEXTURE_WRAP_T, wrap(descriptor.tAddressMode));
  const GLfloat transparent[4] = {0, 0, 0, 0};
  // Set on each sampler, though it takes effect only on an axis that clamps to the border.
  glSamplerParameterfv(name, GL_TEXTURE_BORDER_COLOR, transparent);
  if (!takeGLErrors().empty()) return nullptr;
  return sampler;
}

}  // namespace lumivane::gpu
