/*
 * Drives a real window manager over X to close a board display, and checks that everything the
 * presentation held is released with it. The desktop helper waits for the window manager and sends
 * the request on Qt's own X connection, while the sign windows under test create a plain widget
 * and report to fake effects. The final steps show the same display again, so the teardown must
 * leave the windows object reusable.
 */
#include "model/sign/sign_model.h"
#include "platform/defaults.h"
#include "support/fake_window_system_effects.h"
#include "support/temp_dir.h"
#include "surfaces/board_display_presentation.h"
#include "surfaces/sign_windows.h"
#include "x11_desktop.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace lumivane {
namespace {

// A Board Display on a real X server, closed by its window manager the way `wmctrl -c` asks it to.
class SignWindowsWindowManagerTest : public testing::TempDirTest {};

TEST_F(SignWindowsWindowManagerTest, ABoardDisplayClosedByTheWindowManagerEndsThePresentation) {
  testing::X11Desktop desktop;
  ASSERT_TRUE(desktop.connected());
  if (!desktop.waitForWindowManager()) GTEST_SKIP() << "no window manager runs on this display (openbox)";
  Defaults defaults(path(QStringLiteral("defaults.json")));
  SignModel model(defaults);
  model.submit(QStringLiteral("Hello"));
  // Declared before the windows object, which keeps its address, so it is destroyed after it.
  testing::FakeWindowSystemEffects effects;
  SignWindows windows(defaults, {.effects = &effects,
                                 .makeWindow = [](const SurfaceDependencies&) { return std::make_unique<QWidget>(); }});
  windows.setDependencies({.model = &model});
  windows.reconcile();
  ASSERT_FALSE(windows.screenRows().empty());
  const std::uint32_t display = windows.screenRows().front().id;

  windows.setRole(DisplayRole::sign, display);
  ASSERT_EQ(windows.boardDisplayWindows().size(), 1U);
  // Becomes null when the widget is destroyed, so the later check can tell deletion from mere
  // hiding.
  QPointer<QWidget> window = windows.boardDisplayWindows().at(display).get();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
  // Managed: the window manager has put the window into a frame of its own.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return desktop.topLevelOf(static_cast<xcb_window_t>(window->winId())) != window->winId(); }, 5000));
  ASSERT_TRUE(windows.presentation().filtersEscape());

  // _NET_CLOSE_WINDOW, from a pager; the window manager answers with WM_DELETE_WINDOW.
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = static_cast<xcb_window_t>(window->winId());
  request.type = desktop.atom("_NET_CLOSE_WINDOW");
  request.data.data32[0] = XCB_CURRENT_TIME;
  // Source indication 2 marks the request as a pager's, a direct user action.
  request.data.data32[1] = 2;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(desktop.connection())).data->root;
  // Sent to the root window with the substructure masks, the request reaches the window manager,
  // which selects redirection there. The board's own window is only named inside the event.
  xcb_send_event(desktop.connection(), 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&request));
  // xcb buffers requests; without the flush the wait below could expire with the event unsent.
  xcb_flush(desktop.connection());

  ASSERT_TRUE(QTest::qWaitFor([&] { return windows.boardDisplayWindows().empty(); }, 5000));
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(windows.role(display), DisplayRole::off);
  EXPECT_FALSE(windows.presentation().filtersEscape());
  EXPECT_EQ(windows.presentation().idleCookie(), 0U);
  EXPECT_TRUE(effects.heldCookies.empty());
  EXPECT_FALSE(effects.cursorHidden);
  EXPECT_FALSE(model.isPlaying());

  windows.setRole(DisplayRole::sign, display);
  ASSERT_EQ(windows.boardDisplayWindows().size(), 1U);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(windows.boardDisplayWindows().at(display).get()));
  EXPECT_TRUE(windows.presentation().filtersEscape());
}

}  // namespace
}  // namespace lumivane
