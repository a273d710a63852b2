#include "platform/desktop/desktop_window_hints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace lumivane {
namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, std::strlen(name), name);
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void replaceProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                     const std::vector<std::uint32_t>& values) {
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                      static_cast<std::uint32_t>(values.size()), values.data());
}

// Writes the EWMH hints of a desktop window on an unmapped X11 window, replacing what Qt wrote.
void writeDesktopHints(xcb_connection_t* connection, xcb_window_t window) {
  const auto atom = [connection](const char* name) { return internAtom(connection, name); };
  replaceProperty(connection, window, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                  {atom("_NET_WM_WINDOW_TYPE_DESKTOP")});
  replaceProperty(connection, window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM,
                  {atom("_NET_WM_STATE_STICKY"), atom("_NET_WM_STATE_SKIP_TASKBAR"), atom("_NET_WM_STATE_SKIP_PAGER"),
                   atom("_NET_WM_STATE_BELOW")});
  // 0xFFFFFFFF is "every workspace".
  replaceProperty(connection, window, atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, {0xFFFFFFFFu});
  xcb_flush(connection);
}

xcb_connection_t* x11Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

// Writes the hints again whenever the widget is about to be shown and whenever it gets a new
// native window: Qt sets the window type and state from the window flags when it makes a native
// window and when the flags change, and a window manager reads them when the window is mapped.
class DesktopHintsKeeper : public QObject {
 public:
  // Found by name: without a meta-object of its own, finding it by type would match any child.
  static constexpr const char* name = "lumivane-desktop-hints-keeper";

  explicit DesktopHintsKeeper(QWidget* window) : QObject(window) { setObjectName(QLatin1String(name)); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange) {
      const WId native = static_cast<QWidget*>(watched)->internalWinId();
      xcb_connection_t* connection = x11Connection();
      if (connection != nullptr && native != 0) writeDesktopHints(connection, static_cast<xcb_window_t>(native));
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void applyDesktopWindowHints(QWidget& window) {
  window.setWindowFlags(window.windowFlags() | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                        Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
  window.setAttribute(Qt::WA_ShowWithoutActivating);
  xcb_connection_t* connection = x11Connection();
  if (connection == nullptr) return;
  const auto native = static_cast<xcb_window_t>(window.winId());
  writeDesktopHints(connection, native);
  if (window.findChild<QObject*>(QLatin1String(DesktopHintsKeeper::name), Qt::FindDirectChildrenOnly) != nullptr)
    return;
  window.installEventFilter(new DesktopHintsKeeper(&window));
}

}  // namespace lumivane
