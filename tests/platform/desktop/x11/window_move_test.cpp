#include "platform/desktop/window_move.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(MoveResizeDirectionTest, CountsClockwiseFromTheTopLeftCorner) {
  const struct {
    Qt::Edges edges;
    std::uint32_t direction;
  } cases[] = {
      {Qt::TopEdge | Qt::LeftEdge, 0},
      {Qt::TopEdge, 1},
      {Qt::TopEdge | Qt::RightEdge, 2},
      {Qt::RightEdge, 3},
      {Qt::BottomEdge | Qt::RightEdge, 4},
      {Qt::BottomEdge, 5},
      {Qt::BottomEdge | Qt::LeftEdge, 6},
      {Qt::LeftEdge, 7},
      {Qt::Edges(), 8},
  };
  for (const auto& c : cases) EXPECT_EQ(moveResizeDirection(c.edges), c.direction) << c.edges.toInt();
}

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// A window manager of the test's own on its own connection: it takes the root window's
// redirection, which only one client can hold, and reads the requests sent to it.
class StandInWindowManager {
 public:
  StandInWindowManager() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_) != 0) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    const ReplyPtr<xcb_generic_error_t> error(
        xcb_request_check(connection_,
                          xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &mask)),
        &std::free);
    redirecting_ = !error;
  }
  ~StandInWindowManager() {
    if (redirecting_) xcb_delete_property(connection_, root_, atom("_NET_SUPPORTED"));
    xcb_flush(connection_);
    xcb_disconnect(connection_);
  }
  StandInWindowManager(const StandInWindowManager&) = delete;
  StandInWindowManager& operator=(const StandInWindowManager&) = delete;

  // False where a real window manager runs on the display.
  bool redirecting() const { return redirecting_; }

  xcb_atom_t atom(const char* name) const {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  void announceMoveResize() {
    const xcb_atom_t supported = atom("_NET_WM_MOVERESIZE");
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, 1,
                        &supported);
    xcb_flush(connection_);
    // The property is set before the application asks for it.
    const ReplyPtr<xcb_get_input_focus_reply_t> sync(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr), &std::free);
  }

  // The next move-or-resize request sent to the root window, waiting a while for it.
  std::optional<xcb_client_message_event_t> nextMoveResizeRequest() {
    const xcb_atom_t moveResize = atom("_NET_WM_MOVERESIZE");
    for (int tries = 0; tries < 200; ++tries) {
      while (const ReplyPtr<xcb_generic_event_t> event{xcb_poll_for_event(connection_), &std::free}) {
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) continue;
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
        if (message->type == moveResize) return *message;
      }
      QTest::qWait(10);
    }
    return std::nullopt;
  }

 private:
  xcb_connection_t* connection_;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  bool redirecting_ = false;
};

TEST(StartWindowMoveOrResizeTest, AsksTheWindowManagerWithThePressItself) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "not on X11";
  StandInWindowManager manager;
  if (!manager.redirecting()) GTEST_SKIP() << "a window manager runs on this display";
  // Mapping it would wait for the stand-in manager; the request only names the window.
  QWindow window;
  window.setGeometry(40, 50, 300, 200);
  window.create();

  // A window manager that does not list the request is not asked.
  EXPECT_FALSE(startWindowMoveOrResize(window, QPoint(100, 120), Qt::Edges()));

  manager.announceMoveResize();
  ASSERT_TRUE(startWindowMoveOrResize(window, QPoint(337, 140), Qt::RightEdge));
  const auto request = manager.nextMoveResizeRequest();
  ASSERT_TRUE(request) << "no request reached the window manager";
  EXPECT_EQ(request->window, static_cast<xcb_window_t>(window.winId()));
  EXPECT_EQ(request->data.data32[0], 337u);
  EXPECT_EQ(request->data.data32[1], 140u);
  EXPECT_EQ(request->data.data32[2], 3u) << "the right edge";
  EXPECT_EQ(request->data.data32[3], 1u) << "the left button";
}

}  // namespace
}  // namespace lumivane
