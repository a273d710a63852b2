#include "platform/desktop/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace lumivane {

QRect availableAreaFor(const QWidget* window) {
  const QScreen* screen = nullptr;
  if (window != nullptr) {
    // A window not shown yet has no frame: its geometry is all there is.
    const QRect frame = window->isVisible() ? window->frameGeometry() : window->geometry();
    screen = QGuiApplication::screenAt(frame.center());
    if (screen == nullptr && window->isVisible()) screen = window->screen();
  }
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

QRect centredFrame(QSize size, const QRect& available) {
  if (available.isEmpty()) return QRect(QPoint(), size);
  QRect frame(QPoint(), size.boundedTo(available.size()));
  frame.moveCenter(available.center());
  return frame;
}

QRect frameKeptInside(const QRect& frame, const QRect& available) {
  if (available.isEmpty()) return frame;
  QRect kept(frame.topLeft(), frame.size().boundedTo(available.size()));
  kept.moveLeft(std::clamp(kept.left(), available.left(), available.right() - kept.width() + 1));
  kept.moveTop(std::clamp(kept.top(), available.top(), available.bottom() - kept.height() + 1));
  return kept;
}

void placeNewWindow(QWidget& window, const QWidget* anchor) {
  const QRect available = availableAreaFor(anchor);
  if (available.isEmpty()) return;
  // resize() keeps the minimum size, which may leave the window larger than the area.
  window.resize(window.size().boundedTo(available.size()));
  QRect frame(QPoint(), window.size());
  frame.moveCenter(available.center());
  // Larger than the area: its top-left corner, with the title bar, stays on the screen.
  window.move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

}  // namespace lumivane
