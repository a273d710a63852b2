#pragma once

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace lumivane::testing {

// The private X display of these suites as a test drives it: who owns the window manager's and the
// compositing manager's selections, the stacking of top-level windows, and real pointer clicks
// (through the XTEST extension, by xdotool), which the X server routes as it routes the user's.
class X11Desktop {
 public:
  X11Desktop() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    connection_ = x11 != nullptr ? x11->connection() : nullptr;
    if (connection_ != nullptr) root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  }
  bool connected() const { return connection_ != nullptr; }
  xcb_connection_t* connection() const { return connection_; }

  xcb_atom_t atom(const std::string& name) const {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, name.size(), name.data()), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  xcb_window_t selectionOwner(const std::string& selection) const {
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
        xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, atom(selection)), nullptr),
        &std::free);
    return reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
  }

  // The suites run on screen 0 of their own display.
  bool waitForWindowManager() const {
    return QTest::qWaitFor([this] { return selectionOwner("WM_S0") != XCB_WINDOW_NONE; }, 5000);
  }
  bool waitForCompositingManager(bool running) const {
    return QTest::qWaitFor([this, running] { return (selectionOwner("_NET_WM_CM_S0") != XCB_WINDOW_NONE) == running; },
                           5000);
  }

  // Disconnects the running compositing manager from the X server, which ends it.
  void killCompositingManager() const {
    const xcb_window_t owner = selectionOwner("_NET_WM_CM_S0");
    if (owner == XCB_WINDOW_NONE) return;
    xcb_kill_client(connection_, owner);
    xcb_flush(connection_);
  }

  // The top-level window (a child of the root: a frame, or an unmanaged window) holding `window`.
  xcb_window_t topLevelOf(xcb_window_t window) const {
    for (;;) {
      const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
          xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr), &std::free);
      if (!tree || tree->parent == root_ || tree->parent == XCB_WINDOW_NONE) return window;
      window = tree->parent;
    }
  }

  // Whether the top-level window holding `upper` is stacked above the one holding `lower`.
  bool stackedAbove(xcb_window_t upper, xcb_window_t lower) const {
    const xcb_window_t upperTop = topLevelOf(upper);
    const xcb_window_t lowerTop = topLevelOf(lower);
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr), &std::free);
    if (!tree) return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    int upperIndex = -1;
    int lowerIndex = -1;
    // Bottom to top.
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
      if (children[i] == upperTop) upperIndex = i;
      if (children[i] == lowerTop) lowerIndex = i;
    }
    return upperIndex >= 0 && lowerIndex >= 0 && upperIndex > lowerIndex;
  }

  bool viewable(xcb_window_t window) const {
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr),
        &std::free);
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
  }

  static bool canClick() { return !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(); }
  // A press and release of the left button at a point of the screen.
  static bool click(QPoint at) {
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                              QStringLiteral("click"), QStringLiteral("1")}) == 0;
  }

 private:
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_WINDOW_NONE;
};

}  // namespace lumivane::testing
