#include "platform/desktop/compositing_manager.h"

#include "platform/desktop/x11_connection.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <string>

namespace lumivane {
namespace {

// The screen of the display the application connected to (":1.2" is screen 2; none is 0).
int x11ScreenNumber() {
  int screen = 0;
  char* host = nullptr;
  int display = 0;
  if (xcb_parse_display(nullptr, &host, &display, &screen) == 0) screen = 0;
  std::free(host);
  return screen;
}

std::string compositingSelectionName() { return "_NET_WM_CM_S" + std::to_string(x11ScreenNumber()); }

bool x11SelectionHasOwner(xcb_connection_t* connection, const std::string& selection) {
  // Only existing atoms: nobody can own a selection whose name was never interned.
  const xcb_atom_t atom = internAtom(connection, selection, /*onlyIfExists=*/true);
  if (atom == XCB_ATOM_NONE) return false;
  const auto owner =
      takeX11Reply(xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom), nullptr));
  return owner && owner->owner != XCB_WINDOW_NONE;
}

xcb_window_t rootWindow(xcb_connection_t* connection, int screenNumber) {
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; screens.rem > 0; xcb_screen_next(&screens), ++i) {
    if (i == screenNumber) return screens.data->root;
  }
  return XCB_WINDOW_NONE;
}

}  // namespace

bool compositingManagerRunning() {
  const QString platform = QGuiApplication::platformName();
  if (platform.startsWith(QLatin1String("wayland"))) return true;
  xcb_connection_t* connection = x11Connection();
  if (connection == nullptr) return false;
  return x11SelectionHasOwner(connection, compositingSelectionName());
}

CompositingManagerWatch::CompositingManagerWatch(std::function<void()> onChange, QObject* parent)
    : QObject(parent), onChange_(std::move(onChange)) {
  xcb_connection_t* connection = x11Connection();
  if (connection == nullptr) return;
  const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
  if (xfixes == nullptr || !xfixes->present) return;
  // A client must announce the XFixes version it speaks before its first request.
  std::free(xcb_xfixes_query_version_reply(
      connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION), nullptr));
  const int screen = x11ScreenNumber();
  const xcb_window_t root = rootWindow(connection, screen);
  // Interned even when no compositor ever ran, so that the first one to start is seen.
  selection_ = internAtom(connection, compositingSelectionName(), /*onlyIfExists=*/false);
  if (root == XCB_WINDOW_NONE || selection_ == XCB_ATOM_NONE) return;
  // The same events Qt asks for on this connection for the same selection; the mask is per
  // client, so the watch never turns it off again, lest Qt stop hearing of its compositor.
  xcb_xfixes_select_selection_input(connection, root, selection_,
                                    XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                        XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                        XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
  xcb_flush(connection);
  root_ = root;
  selectionNotifyType_ = static_cast<std::uint8_t>(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
  QCoreApplication::instance()->installNativeEventFilter(this);
  // The owner is also asked once a second: a change the X server's events did not bring (a
  // compositor killed while its notification was lost) must not leave the screen black for long.
  running_ = compositingManagerRunning();
  auto* poll = new QTimer(this);
  connect(poll, &QTimer::timeout, this, &CompositingManagerWatch::recheck);
  poll->start(1000);
}

CompositingManagerWatch::~CompositingManagerWatch() {
  if (selectionNotifyType_ != 0 && QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
  }
}

bool CompositingManagerWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7F) != selectionNotifyType_) return false;
  const auto* notify = static_cast<const xcb_xfixes_selection_notify_event_t*>(message);
  // Qt may watch the selection through another window; each change is reported once.
  if (notify->selection != selection_ || notify->window != root_) return false;
  // Inside Qt's delivery of the event: the owner of the callback may close windows, so it runs
  // afterwards. Qt handles the event too.
  QMetaObject::invokeMethod(this, &CompositingManagerWatch::recheck, Qt::QueuedConnection);
  return false;
}

void CompositingManagerWatch::recheck() {
  const bool running = compositingManagerRunning();
  if (running == running_) return;
  running_ = running;
  if (onChange_) onChange_();
}

}  // namespace lumivane
