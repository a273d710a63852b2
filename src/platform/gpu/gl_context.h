#pragma once

// GLContext is one OpenGL context made current on a thread: an EGLContext (HeadlessEGLContext) or
// a view's QOpenGLContext (through the view layer's adapter).

namespace lumivane::gpu {

// An OpenGL context a GLDevice draws with: a headless EGL context, or an adapter over a
// view's context that the view layer provides.
class GLContext {
 public:
  virtual ~GLContext() = default;

  // Binds the context to the calling thread. False when it cannot (it is lost, or current on
  // another thread).
  virtual bool makeCurrent() = 0;
  // Whether the context is current on the calling thread. Safe from any thread.
  virtual bool isCurrent() const = 0;
};

}  // namespace lumivane::gpu
