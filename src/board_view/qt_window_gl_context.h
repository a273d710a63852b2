#pragma once

#include "platform/gpu/gl_context.h"

#include <QPointer>

#include <atomic>

class QOffscreenSurface;
class QOpenGLContext;
class QWindow;

namespace lumivane {

// A board view's own GL context as a GPU device sees it. Made current on the view's window
// while that has a native surface, else on an offscreen surface (before the window is made, or
// after its surface went), so GL objects can be made and let go at any time; the passes bind
// the framebuffer they draw into.
//
// The device must not outlive the context. Main thread only, except isCurrent.
class QtWindowGLContext final : public gpu::GLContext {
 public:
  QtWindowGLContext(QOpenGLContext& context, QWindow& window, QOffscreenSurface& offscreen);

  bool makeCurrent() override;
  bool isCurrent() const override;

 private:
  QPointer<QOpenGLContext> context_;
  QPointer<QWindow> window_;
  QPointer<QOffscreenSurface> offscreen_;
  // Read from any thread by isCurrent; compared, never dereferenced there.
  std::atomic<const QOpenGLContext*> contextAddress_;
};

}  // namespace lumivane
