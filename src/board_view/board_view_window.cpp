#include "board_view/board_view_window.h"

#include <QEvent>
#include <QPlatformSurfaceEvent>
#include <QSurfaceFormat>

namespace lumivane {

BoardViewWindow::BoardViewWindow() {
  setSurfaceType(QSurface::OpenGLSurface);
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  // Frames are paced by the view's own timer. A swap that waited for the display's refresh
  // would hold up the main thread once per board on screen.
  format.setSwapInterval(0);
  setFormat(format);
  setFlag(Qt::WindowTransparentForInput);
}

void BoardViewWindow::exposeEvent(QExposeEvent*) {
  if (isExposed() && onExpose) onExpose();
}

bool BoardViewWindow::event(QEvent* event) {
  if (event->type() == QEvent::PlatformSurface &&
      static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
          QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed &&
      onSurfaceAboutToBeDestroyed) {
    onSurfaceAboutToBeDestroyed();
  }
  return QWindow::event(event);
}

}  // namespace lumivane
