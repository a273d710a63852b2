#pragma once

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
