#pragma once

#include "platform/gpu/gl_context.h"

#include <memory>

// HeadlessEGLContext is an EGLContext (eglCreateContext, no config, no surface) on the one EGLDisplay
// of Mesa's surfaceless platform (eglGetPlatformDisplayEXT with EGL_PLATFORM_SURFACELESS_MESA).

namespace lumivane::gpu {

// An OpenGL 4.3 core context without any window or display server: EGL on Mesa's surfaceless
// platform. Offscreen work and the GPU tests draw with it.
class HeadlessEGLContext final : public GLContext {
 public:
  static constexpr int kMajorVersion = 4;
  static constexpr int kMinorVersion = 3;

  // Creates the context and makes it current on the calling thread. Throws GPUError when the
  // surfaceless platform or such a context is unavailable.
  static std::shared_ptr<HeadlessEGLContext> create();

  ~HeadlessEGLContext() override;
  HeadlessEGLContext(const HeadlessEGLContext&) = delete;
  HeadlessEGLContext& operator=(const HeadlessEGLContext&) = delete;

  bool makeCurrent() override;
  bool isCurrent() const override;
  // Leaves the calling thread without a current context, when this one is current there.
  void doneCurrent();

 private:
  HeadlessEGLContext(void* display, void* context) : display_(display), context_(context) {}

  void* display_;  // EGLDisplay, shared by every headless context of the process
  void* context_;  // EGLContext
};

}  // namespace lumivane::gpu
