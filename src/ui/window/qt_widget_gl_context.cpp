/*
 * Lets a GPU device use a widget's GL context, remembered at construction, so the widget must
 * already have its context by then.
 */
#include "ui/window/qt_widget_gl_context.h"

#include <QOpenGLContext>
#include <QOpenGLWidget>

namespace lumivane {

QtWidgetGLContext::QtWidgetGLContext(QOpenGLWidget& widget) : widget_(&widget), context_(widget.context()) {}

bool QtWidgetGLContext::makeCurrent() {
  if (isCurrent()) return true;
  // Refuses when the widget is gone or has moved to another context.
  if (!widget_ || !widget_->context() || widget_->context() != context_.load()) return false;
  widget_->makeCurrent();
  return isCurrent();
}

bool QtWidgetGLContext::isCurrent() const {
  const QOpenGLContext* context = context_.load();
  return context != nullptr && QOpenGLContext::currentContext() == context;
}

}  // namespace lumivane
