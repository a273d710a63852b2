#include "platform/desktop/desktop_window_hints.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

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

  std::vector<std::uint32_t> atoms(std::initializer_list<const char*> names) const {
    std::vector<std::uint32_t> result;
    for (const char* name : names) result.push_back(atom(name));
    return result;
  }

 private:
  xcb_connection_t* connection_ = nullptr;
};

void expectDesktopHints(const X11Properties& x11, WId window, const char* when) {
  using ::testing::UnorderedElementsAreArray;
  EXPECT_EQ(x11.values(window, "_NET_WM_WINDOW_TYPE"), x11.atoms({"_NET_WM_WINDOW_TYPE_DESKTOP"})) << when;
  EXPECT_THAT(x11.values(window, "_NET_WM_STATE"),
              UnorderedElementsAreArray(x11.atoms({"_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR",
                                                   "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_BELOW"})))
      << when;
  EXPECT_EQ(x11.values(window, "_NET_WM_DESKTOP"), std::vector<std::uint32_t>{0xFFFFFFFFu}) << when;
}

// Qt writes the window type and state itself whenever it makes a native window or its flags
// change; the hints must be what the window carries each time it is mapped.
TEST(DesktopWindowHintsTest, TheWindowIsMappedAsADesktopWindowOnEveryWorkspace) {
  const X11Properties x11;
  ASSERT_TRUE(x11.connected()) << "not on X11: " << QGuiApplication::platformName().toStdString();

  QWidget window;
  window.resize(200, 100);
  // Surfaces hand over windows that already hold their content.
  QWidget content(&window);
  applyDesktopWindowHints(window);
  applyDesktopWindowHints(window);
  EXPECT_FALSE(window.isVisible()) << "the native window is made without showing it";
  ASSERT_NE(window.windowHandle(), nullptr);
  const Qt::WindowFlags flags = window.windowFlags();
  for (const Qt::WindowType flag : {Qt::FramelessWindowHint, Qt::WindowStaysOnBottomHint, Qt::WindowTransparentForInput,
                                    Qt::WindowDoesNotAcceptFocus}) {
    EXPECT_TRUE(flags.testFlag(flag)) << flag;
  }
  expectDesktopHints(x11, window.winId(), "before showing");

  const auto showAgain = [&window] {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
  };
  ASSERT_TRUE(showAgain());
  expectDesktopHints(x11, window.winId(), "shown");

  window.setWindowFlag(Qt::NoDropShadowWindowHint);
  ASSERT_TRUE(showAgain());
  expectDesktopHints(x11, window.winId(), "shown after a change of flags");
}

}  // namespace
}  // namespace lumivane
