#include "platform/desktop/desktop_window_hints.h"

#include "platform/desktop/x11_connection.h"

#include <QEvent>
#include <QWidget>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace lumivane {
namespace {

void replaceProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                     const std::vector<std::uint32_t>& values) {
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                      static_cast<std::uint32_t>(values.size()), values.data());
}

// The EWMH hints of one kind of window that no Qt window flag expresses.
struct WindowHints {
  const char* type;
  std::vector<const char*> states;
  // Put below its siblings before it is mapped: without a window manager to read the hints, a
  // window maps where it stands, and a new one stands above every other.
  bool stacksAtBottom = false;
};

const WindowHints kDesktopHints{
    "_NET_WM_WINDOW_TYPE_DESKTOP",
    {"_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_BELOW"},
    /*stacksAtBottom=*/true};
// A notification-type window is kept above ordinary ones and never given the focus.
const WindowHints kOverlayHints{
    "_NET_WM_WINDOW_TYPE_NOTIFICATION",
    {"_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_ABOVE"}};

// Gives the window an empty input shape: the X server then hands every pointer event over it,
// and over its child windows (the board's GL window), to whatever lies beneath. Qt does the same
// for Qt::WindowTransparentForInput only when the server has a recent XFixes; this asks the
// shape extension itself, once more each time the window is about to be mapped.
void clearInputShape(xcb_connection_t* connection, xcb_window_t window) {
  const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection, &xcb_shape_id);
  if (shape == nullptr || !shape->present) return;
  xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0, 0,
                       nullptr);
}

// Writes the hints on an unmapped X11 window, replacing what Qt wrote.
void writeHints(xcb_connection_t* connection, xcb_window_t window, const WindowHints& hints) {
  const auto atom = [connection](const char* name) { return internAtom(connection, name); };
  replaceProperty(connection, window, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, {atom(hints.type)});
  std::vector<std::uint32_t> states;
  for (const char* state : hints.states) states.push_back(atom(state));
  replaceProperty(connection, window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, states);
  // 0xFFFFFFFF is "every workspace".
  replaceProperty(connection, window, atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, {0xFFFFFFFFu});
  clearInputShape(connection, window);
  if (hints.stacksAtBottom) {
    const std::uint32_t below = XCB_STACK_MODE_BELOW;
    xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &below);
  }
  xcb_flush(connection);
}

// Writes the hints again whenever the widget is about to be shown and whenever it gets a new
// native window: Qt sets the window type and state from the window flags when it makes a native
// window and when the flags change, and a window manager reads them when the window is mapped.
class WindowHintsKeeper : public QObject {
 public:
  // Found by name: without a meta-object of its own, finding it by type would match any child.
  static constexpr const char* name = "lumivane-window-hints-keeper";

  WindowHintsKeeper(QWidget* window, const WindowHints& hints) : QObject(window), hints_(hints) {
    setObjectName(QLatin1String(name));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange) {
      const WId native = static_cast<QWidget*>(watched)->internalWinId();
      xcb_connection_t* connection = x11Connection();
      if (connection != nullptr && native != 0) writeHints(connection, static_cast<xcb_window_t>(native), hints_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const WindowHints& hints_;
};

void applyWindowHints(QWidget& window, Qt::WindowFlags flags, const WindowHints& hints) {
  window.setWindowFlags(window.windowFlags() | flags);
  window.setAttribute(Qt::WA_ShowWithoutActivating);
  xcb_connection_t* connection = x11Connection();
  if (connection == nullptr) return;
  const auto native = static_cast<xcb_window_t>(window.winId());
  writeHints(connection, native, hints);
  if (window.findChild<QObject*>(QLatin1String(WindowHintsKeeper::name), Qt::FindDirectChildrenOnly) != nullptr) return;
  window.installEventFilter(new WindowHintsKeeper(&window, hints));
}

}  // namespace

void applyDesktopWindowHints(QWidget& window) {
  applyWindowHints(window,
                   Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::WindowTransparentForInput |
                       Qt::WindowDoesNotAcceptFocus,
                   kDesktopHints);
}

void applyOverlayWindowHints(QWidget& window) {
  // Translucency is decided when the native window is made, below: it must be set first.
  window.setAttribute(Qt::WA_TranslucentBackground);
  window.setAttribute(Qt::WA_NoSystemBackground);
  // Kept away from the window manager: a reparenting one puts a managed window into a frame of
  // its own, which takes the clicks the window itself lets through, so an overlay
  // covering the screen would lock the pointer out of every window.
  applyWindowHints(window,
                   Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint |
                       Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus,
                   kOverlayHints);
}

}  // namespace lumivane
