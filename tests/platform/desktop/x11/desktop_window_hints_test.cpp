#include "platform/desktop/desktop_window_hints.h"
#include "platform/desktop/compositing_manager.h"

#include "support/native_stacking.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumivane {
namespace {

// Reads a window's properties back from the X server, as a window manager would on mapping.
class X11Properties {
 public:
  X11Properties() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    connection_ = x11 != nullptr ? x11->connection() : nullptr;
  }
  bool connected() const { return connection_ != nullptr; }

  xcb_atom_t atom(const char* name) const {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  // The 32-bit values of a property, empty when it is missing.
  std::vector<std::uint32_t> values(WId window, const char* property) const {
    const auto cookie = xcb_get_property(connection_, 0, static_cast<xcb_window_t>(window), atom(property),
                                         XCB_GET_PROPERTY_TYPE_ANY, 0, 64);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection_, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32) return {};
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
  }

  // The rectangles of a window's input shape: the part of it that takes pointer events.
  std::optional<int> inputRectangles(WId window) const {
    const std::unique_ptr<xcb_shape_get_rectangles_reply_t, decltype(&std::free)> reply(
        xcb_shape_get_rectangles_reply(
            connection_, xcb_shape_get_rectangles(connection_, static_cast<xcb_window_t>(window), XCB_SHAPE_SK_INPUT),
            nullptr),
        &std::free);
    if (!reply) return std::nullopt;
    return reply->rectangles_len;
  }

  bool overrideRedirect(WId window) const {
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
        xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, static_cast<xcb_window_t>(window)), nullptr),
        &std::free);
    return reply && reply->override_redirect != 0;
  }

  std::vector<std::uint32_t> atoms(std::initializer_list<const char*> names) const {
    std::vector<std::uint32_t> result;
    for (const char* name : names) result.push_back(atom(name));
    return result;
  }

 private:
  xcb_connection_t* connection_ = nullptr;
};

// One kind of special window: how it is made and the hints it must carry.
struct HintsCase {
  const char* what;
  void (*apply)(QWidget&);
  Qt::WindowType stacking;
  const char* type;
  const char* layer;
  // Kept from the window manager, whose frame would take the window's clicks.
  bool overrideRedirect;
};

void expectHints(const X11Properties& x11, WId window, const HintsCase& c, const char* when) {
  using ::testing::IsSupersetOf;
  EXPECT_EQ(x11.values(window, "_NET_WM_WINDOW_TYPE"), x11.atoms({c.type})) << when;
  // Qt adds states of its own for the stacking flags (an older name of "above").
  EXPECT_THAT(x11.values(window, "_NET_WM_STATE"),
              IsSupersetOf(x11.atoms(
                  {"_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", c.layer})))
      << when;
  EXPECT_EQ(x11.values(window, "_NET_WM_DESKTOP"), std::vector<std::uint32_t>{0xFFFFFFFFu}) << when;
  EXPECT_EQ(x11.inputRectangles(window), 0) << when << ": the pointer passes through";
  EXPECT_EQ(x11.overrideRedirect(window), c.overrideRedirect) << when;
}

// Qt writes the window type and state itself whenever it makes a native window or its flags
// change; the hints must be what the window carries each time it is mapped.
TEST(DesktopWindowHintsTest, TheWindowIsMappedWithItsHintsOnEveryWorkspace) {
  const X11Properties x11;
  ASSERT_TRUE(x11.connected()) << "not on X11: " << QGuiApplication::platformName().toStdString();
  const HintsCase cases[] = {
      {"desktop window", &applyDesktopWindowHints, Qt::WindowStaysOnBottomHint, "_NET_WM_WINDOW_TYPE_DESKTOP",
       "_NET_WM_STATE_BELOW", false},
      {"overlay window", &applyOverlayWindowHints, Qt::WindowStaysOnTopHint, "_NET_WM_WINDOW_TYPE_NOTIFICATION",
       "_NET_WM_STATE_ABOVE", true},
  };
  for (const HintsCase& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget window;
    window.resize(200, 100);
    // Surfaces hand over windows that already hold their content.
    QWidget content(&window);
    c.apply(window);
    c.apply(window);
    EXPECT_FALSE(window.isVisible()) << "the native window is made without showing it";
    ASSERT_NE(window.windowHandle(), nullptr);
    const Qt::WindowFlags flags = window.windowFlags();
    for (const Qt::WindowType flag :
         {Qt::FramelessWindowHint, c.stacking, Qt::WindowTransparentForInput, Qt::WindowDoesNotAcceptFocus}) {
      EXPECT_TRUE(flags.testFlag(flag)) << flag;
    }
    expectHints(x11, window.winId(), c, "before showing");

    const auto showAgain = [&window] {
      window.show();
      return QTest::qWaitForWindowExposed(&window);
    };
    ASSERT_TRUE(showAgain());
    expectHints(x11, window.winId(), c, "shown");

    window.setWindowFlag(Qt::NoDropShadowWindowHint);
    ASSERT_TRUE(showAgain());
    expectHints(x11, window.winId(), c, "shown after a change of flags");
  }
}

// Whether a window manager holds the root window's redirection, which only one client can.
bool windowManagerRuns() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
  const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
      xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask)),
      &std::free);
  xcb_disconnect(connection);
  return error != nullptr;
}

// With no window manager to read the hints, a desktop window shown after an ordinary one must
// still map beneath it, or the wallpaper would cover the windows.
TEST(DesktopWindowHintsTest, WithoutAWindowManagerADesktopWindowMapsBeneathTheOthers) {
  const X11Properties x11;
  ASSERT_TRUE(x11.connected()) << "not on X11: " << QGuiApplication::platformName().toStdString();
  if (windowManagerRuns()) GTEST_SKIP() << "a window manager stacks the windows on this display";
  QWidget ordinary;
  ordinary.resize(200, 100);
  ordinary.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ordinary));
  QWidget desktop;
  desktop.resize(200, 100);
  applyDesktopWindowHints(desktop);
  desktop.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&desktop));
  const auto* x11Application = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  const WId root = xcb_setup_roots_iterator(xcb_get_setup(x11Application->connection())).data->root;
  EXPECT_TRUE(testing::stacksAbove(root, ordinary.winId(), desktop.winId()));
}

TEST(DesktopWindowHintsTest, AnOverlayWindowHasAnAlphaChannel) {
  QWidget window;
  applyOverlayWindowHints(window);
  ASSERT_NE(window.windowHandle(), nullptr);
  EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
  EXPECT_EQ(window.windowHandle()->format().alphaBufferSize(), 8);
}

// A compositing manager announces itself by owning the screen's "_NET_WM_CM_S<n>" selection.
TEST(CompositingManagerTest, FollowsTheOwnerOfTheScreensCompositingSelection) {
  const X11Properties x11;
  ASSERT_TRUE(x11.connected());
  if (compositingManagerRunning()) GTEST_SKIP() << "this display already has a compositing manager";
  const auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = native->connection();
  QWidget owner;
  const auto window = static_cast<xcb_window_t>(owner.winId());
  const char* display = std::getenv("DISPLAY");
  const std::string screen =
      display != nullptr && std::strchr(display, '.') != nullptr ? std::strchr(display, '.') + 1 : "0";
  const xcb_atom_t selection = x11.atom(("_NET_WM_CM_S" + screen).c_str());
  const xcb_atom_t otherScreen = x11.atom("_NET_WM_CM_S7");

  xcb_set_selection_owner(connection, window, otherScreen, XCB_CURRENT_TIME);
  xcb_flush(connection);
  EXPECT_FALSE(compositingManagerRunning()) << "another screen's compositor does not count";

  xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
  xcb_flush(connection);
  EXPECT_TRUE(compositingManagerRunning());

  xcb_set_selection_owner(connection, XCB_WINDOW_NONE, selection, XCB_CURRENT_TIME);
  xcb_set_selection_owner(connection, XCB_WINDOW_NONE, otherScreen, XCB_CURRENT_TIME);
  xcb_flush(connection);
  EXPECT_FALSE(compositingManagerRunning()) << "a compositor that quits gives up its selection";
}

// The X server tells the watch when the selection changes hands; the watch tells its owner
// afterwards, never from inside the event, and stops when it goes.
TEST(CompositingManagerTest, AWatchHearsACompositorStartAndStop) {
  const X11Properties x11;
  ASSERT_TRUE(x11.connected());
  if (compositingManagerRunning()) GTEST_SKIP() << "this display already has a compositing manager";
  xcb_connection_t* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
  const char* display = std::getenv("DISPLAY");
  const std::string screen =
      display != nullptr && std::strchr(display, '.') != nullptr ? std::strchr(display, '.') + 1 : "0";
  const xcb_atom_t selection = x11.atom(("_NET_WM_CM_S" + screen).c_str());
  QWidget owner;
  const auto window = static_cast<xcb_window_t>(owner.winId());

  std::vector<bool> heard;
  auto watch = std::make_unique<CompositingManagerWatch>([&heard] { heard.push_back(compositingManagerRunning()); });
  xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
  xcb_flush(connection);
  ASSERT_TRUE(QTest::qWaitFor([&heard] { return !heard.empty(); }, 5000));
  EXPECT_EQ(heard, std::vector<bool>{true});

  xcb_set_selection_owner(connection, XCB_WINDOW_NONE, selection, XCB_CURRENT_TIME);
  xcb_flush(connection);
  ASSERT_TRUE(QTest::qWaitFor([&heard] { return heard.size() >= 2; }, 5000));
  EXPECT_EQ(heard, (std::vector<bool>{true, false})) << "once per change";

  watch.reset();
  const std::size_t before = heard.size();
  xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
  xcb_set_selection_owner(connection, XCB_WINDOW_NONE, selection, XCB_CURRENT_TIME);
  xcb_flush(connection);
  QTest::qWait(200);
  EXPECT_EQ(heard.size(), before);
}

}  // namespace
}  // namespace lumivane
