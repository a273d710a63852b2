/*
 * Makes a board's GL context current on whichever surface is at hand and tells whether it is
 * current on the calling thread.
 */
#include "board_view/qt_window_gl_context.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QWindow>

namespace lumivane {

QtWindowGLContext::QtWindowGLContext(QOpenGLContext& context, QWindow& window, QOffscreenSurface& offscreen)
    : context_(&context), window_(&window), offscreen_(&offscreen), contextAddress_(&context) {}

bool QtWindowGLContext::makeCurrent() {
  // Returns before a surface is chosen, so a context that is already current keeps the surface it
  // has.
  if (isCurrent()) return true;
  if (!context_) return false;
  QSurface* surface = nullptr;
  if (window_ && window_->handle()) {
    surface = window_.data();
  } else if (offscreen_) {
    surface = offscreen_.data();
  }
  return surface != nullptr && context_->makeCurrent(surface);
}

bool QtWindowGLContext::isCurrent() const {
  const QOpenGLContext* context = contextAddress_.load();
  return context != nullptr && QOpenGLContext::currentContext() == context;
}

}  // namespace lumivane
