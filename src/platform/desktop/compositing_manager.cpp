#include "platform/desktop/compositing_manager.h"

#include <QGuiApplication>
#include <QString>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace lumivane {
namespace {

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

bool x11SelectionHasOwner(xcb_connection_t* connection, const std::string& selection) {
  const ReplyPointer<xcb_intern_atom_reply_t> atom(
      xcb_intern_atom_reply(
          connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(selection.size()), selection.data()),
          nullptr),
      &std::free);
  // Only existing atoms: nobody can own a selection whose name was never interned.
  if (!atom || atom->atom == XCB_ATOM_NONE) return false;
  const ReplyPointer<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr), &std::free);
  return owner && owner->owner != XCB_WINDOW_NONE;
}

// The screen of the display the application connected to (":1.2" is screen 2; none is 0).
int x11ScreenNumber() {
  int screen = 0;
  char* host = nullptr;
  int display = 0;
  if (xcb_parse_display(nullptr, &host, &display, &screen) == 0) screen = 0;
  std::free(host);
  return screen;
}

}  // namespace

bool compositingManagerRunning() {
  const QString platform = QGuiApplication::platformName();
  if (platform.startsWith(QLatin1String("wayland"))) return true;
  if (platform != QLatin1String("xcb")) return false;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return false;
  return x11SelectionHasOwner(x11->connection(), "_NET_WM_CM_S" + std::to_string(x11ScreenNumber()));
}

}  // namespace lumivane
