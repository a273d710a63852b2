#pragma once

// GLHandle is a GL object name (the GLuint of glGen* / glCreate*) tagged with its kind: buffer,
// texture, framebuffer, sampler, program, shader or vertex array object.

namespace lumivane::gpu {

enum class GLObjectKind { buffer, texture, framebuffer, sampler, program, shader, vertexArray };

// A GL object name that carries its kind, so a texture name cannot be passed where a
// framebuffer is expected. Name 0 is no object. The value type is GLuint, spelled out here so
// that this header needs no GL header (epoxy must be included before any other GL header, and
// Qt's widgets include their own).
template <GLObjectKind Kind>
class GLHandle {
 public:
  constexpr GLHandle() = default;
  explicit constexpr GLHandle(unsigned int name) : name_(name) {}

  constexpr unsigned int name() const { return name_; }
  explicit constexpr operator bool() const { return name_ != 0; }
  friend constexpr bool operator==(GLHandle, GLHandle) = default;

 private:
  unsigned int name_ = 0;
};

using GLBufferHandle = GLHandle<GLObjectKind::buffer>;
using GLTextureHandle = GLHandle<GLObjectKind::texture>;
using GLFramebufferHandle = GLHandle<GLObjectKind::framebuffer>;
using GLSamplerHandle = GLHandle<GLObjectKind::sampler>;
using GLProgramHandle = GLHandle<GLObjectKind::program>;
using GLShaderHandle = GLHandle<GLObjectKind::shader>;
using GLVertexArrayHandle = GLHandle<GLObjectKind::vertexArray>;

}  // namespace lumivane::gpu
