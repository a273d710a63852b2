#include "platform/desktop/window_cover_watch.h"

#include "platform/desktop/x11_connection.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlatformSurfaceEvent>

namespace lumivane {

WindowCoverWatch::WindowCoverWatch(QWindow& window, std::function<void()> onChange, QObject* parent)
    : QObject(parent), window_(&window), onChange_(std::move(onChange)) {
  if (x11Connection() == nullptr) return;
  window.installEventFilter(this);
  QCoreApplication::instance()->installNativeEventFilter(this);
  if (window.handle() != nullptr) watchNativeWindow();
}

WindowCoverWatch::~WindowCoverWatch() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->removeNativeEventFilter(this);
}

bool WindowCoverWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    if (event->type() == QEvent::PlatformSurface && static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                                                        QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
      native_ = 0;
      setCovered(false);
    } else if (event->type() == QEvent::Show) {
      // Before the window is mapped, when the server tells its state. Also a window's new native
      // window, and Qt may set a window's event mask anew when its flags change, which hides and
      // shows it.
      watchNativeWindow();
    } else if (event->type() == QEvent::Hide) {
      // An unmapped window is not told anything until it is mapped again.
      setCovered(false);
    }
  }
  return QObject::eventFilter(watched, event);
}

void WindowCoverWatch::watchNativeWindow() {
  xcb_connection_t* connection = x11Connection();
  if (connection == nullptr || !window_ || window_->handle() == nullptr) return;
  native_ = static_cast<xcb_window_t>(window_->winId());
  const auto attributes = takeX11Reply(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, native_), nullptr));
  if (!attributes) return;
  if ((attributes->your_event_mask & XCB_EVENT_MASK_VISIBILITY_CHANGE) != 0) return;
  const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
  xcb_change_window_attributes(connection, native_, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection);
}

bool WindowCoverWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
  if (native_ == 0 || eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY) return false;
  const auto* visibility = reinterpret_cast<const xcb_visibility_notify_event_t*>(event);
  if (visibility->window == native_) setCovered(visibility->state == XCB_VISIBILITY_FULLY_OBSCURED);
  // Qt has no use for it, but others watching may.
  return false;
}

void WindowCoverWatch::setCovered(bool covered) {
  if (covered == covered_) return;
  covered_ = covered;
  if (onChange_) onChange_();
}

}  // namespace lumivane
