#pragma once

#include "platform/desktop/window_system_effects.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace lumivane::testing {

// Window-system effects that only record what was asked, for tests without a window manager.
class FakeWindowSystemEffects final : public WindowSystemEffects {
 public:
  void makeDesktopWindow(QWidget& window) override { desktopWindows.push_back(&window); }
  void makeOverlayWindow(QWidget& window) override { overlayWindows.push_back(&window); }
  bool hasCompositingManager() override { return compositing; }
  std::unique_ptr<QObject> watchCompositingManager(std::function<void()> onChange) override {
    auto watch = std::make_unique<QObject>();
    compositingWatches.emplace_back(watch.get(), std::move(onChange));
    return watch;
  }
  // A compositing manager starts or stops: every live watch hears of it in a later turn of the
  // event loop, as from the X server.
  void setCompositing(bool running) {
    compositing = running;
    for (const auto& [watch, onChange] : compositingWatches) {
      if (watch) QMetaObject::invokeMethod(watch.data(), onChange, Qt::QueuedConnection);
    }
  }
  void setCursorHiddenUntilMouseMoves(bool hidden) override {
    cursorHidden = hidden;
    ++cursorCalls;
  }
  std::uint32_t inhibitIdle(const QString&) override {
    const std::uint32_t cookie = nextCookie++;
    heldCookies.insert(cookie);
    return cookie;
  }
  void releaseIdleInhibit(std::uint32_t cookie) override { heldCookies.erase(cookie); }

  std::vector<QPointer<QWidget>> desktopWindows;
  std::vector<QPointer<QWidget>> overlayWindows;
  bool compositing = true;
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> compositingWatches;
  bool cursorHidden = false;
  int cursorCalls = 0;
  std::uint32_t nextCookie = 1;
  std::set<std::uint32_t> heldCookies;
};

}  // namespace lumivane::testing
