/*
 * Follows the top-level window around a zero-size child widget and turns that window's events into
 * visibility reports. Event filters on the ancestors and on the native window lead to
 * scheduleReport, which queues one callback; the state is worked out by windowIsVisible when that
 * callback runs. A change of parent anywhere up the chain makes watchCurrentWindow rebuild the
 * filters, while a native window that appears later is picked up by watchWindowHandle.
 */
#include "board_view/window_visibility_probe.h"

#include "platform/desktop/window_cover_watch.h"

#include <QEvent>
#include <QWindow>

namespace lumivane {
namespace {

bool changesWindowVisibility(QEvent::Type type) {
  switch (type) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::Expose:
      return true;
    default:
      return false;
  }
}

}  // namespace

WindowVisibilityProbe::WindowVisibilityProbe(std::function<void(bool visible)> onVisibility, QWidget* parent)
    : QWidget(parent), onVisibility_(std::move(onVisibility)) {
  setFixedSize(0, 0);
  // This also queues the first report, so the owner hears the starting state without asking.
  watchCurrentWindow();
}

// Defined here because destroying the unique_ptr member needs the complete WindowCoverWatch type.
WindowVisibilityProbe::~WindowVisibilityProbe() = default;

void WindowVisibilityProbe::setOnVisibility(std::function<void(bool visible)> onVisibility) {
  onVisibility_ = std::move(onVisibility);
}

bool WindowVisibilityProbe::event(QEvent* event) {
  if (event->type() == QEvent::ParentChange) watchCurrentWindow();
  return QWidget::event(event);
}

bool WindowVisibilityProbe::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ParentChange) {
    watchCurrentWindow();
  } else if ((watched == window_ || watched == windowHandle_) && changesWindowVisibility(event->type())) {
    // The native window comes with the first show.
    if (watched == window_) watchWindowHandle();
    scheduleReport();
  }
  return QWidget::eventFilter(watched, event);
}

void WindowVisibilityProbe::watchCurrentWindow() {
  // An ancestor destroyed in the meantime has left a null QPointer, which is skipped.
  for (const QPointer<QWidget>& ancestor : std::as_const(ancestors_)) {
    if (ancestor) ancestor->removeEventFilter(this);
  }
  ancestors_.clear();
  if (windowHandle_) windowHandle_->removeEventFilter(this);
  windowHandle_ = nullptr;
  coverWatch_.reset();

  // Without a parent it is its own window, which is no window to report on.
  window_ = parentWidget() != nullptr ? window() : nullptr;
  for (QWidget* ancestor = parentWidget(); ancestor != nullptr; ancestor = ancestor->parentWidget()) {
    ancestor->installEventFilter(this);
    ancestors_.append(ancestor);
    if (ancestor == window_) break;
  }
  watchWindowHandle();
  scheduleReport();
}

void WindowVisibilityProbe::watchWindowHandle() {
  QWindow* handle = window_ ? window_->windowHandle() : nullptr;
  // An unchanged handle keeps its filter and cover watch, so repeated shows do not rebuild them.
  if (handle == windowHandle_) return;
  if (windowHandle_) windowHandle_->removeEventFilter(this);
  coverWatch_.reset();
  windowHandle_ = handle;
  if (!windowHandle_) return;
  windowHandle_->installEventFilter(this);
  coverWatch_ = std::make_unique<WindowCoverWatch>(*windowHandle_, [this] { scheduleReport(); });
}

void WindowVisibilityProbe::scheduleReport() {
  // One window change raises several events (the widget's and its native window's); they make
  // one report, which reads the state they leave.
  if (reportPending_) return;
  reportPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before the callback, so a change the callback itself causes can queue another
        // report.
        reportPending_ = false;
        if (onVisibility_) onVisibility_(windowIsVisible());
      },
      Qt::QueuedConnection);
}

bool WindowVisibilityProbe::windowIsVisible() const {
  if (!window_ || !window_->isVisible() || window_->isMinimized()) return false;
  // Without a cover watch the window counts as uncovered.
  return windowHandle_ && windowHandle_->isExposed() && !(coverWatch_ && coverWatch_->isCoveredWhole());
}

}  // namespace lumivane
