#pragma once

#include "platform/gpu/gl_context.h"

#include <QPointer>

#include <atomic>

class QOpenGLContext;
class QOpenGLWidget;

namespace lumivane {

// The GL context of an OpenGL widget as a GPU device sees it. Making it current also binds the
// widget's framebuffer, as the widget's own makeCurrent does; the passes bind their own.
//
// Made in the widget's initializeGL and dropped before its context goes (the device must not
// outlive the context). Main thread only, except isCurrent.
class QtWidgetGLContext final : public gpu::GLContext {
 public:
  explicit QtWidgetGLContext(QOpenGLWidget& widget);

  bool makeCurrent() override;
  bool isCurrent() const override;

 private:
  QPointer<QOpenGLWidget> widget_;
  // Read from any thread by isCurrent; compared, never dereferenced there.
  std::atomic<const QOpenGLContext*> context_;
};

}  // namespace lumivane
