#pragma once

#include "platform/desktop/cursor_hider.h"
#include "platform/desktop/window_system_effects.h"

namespace lumivane {

// The desktop's window-system effects: EWMH hints through xcb on X11 (window flags alone
// elsewhere), the application's override cursor, and the screen-saver interface on the
// session bus.
class X11WindowSystemEffects final : public WindowSystemEffects {
 public:
  void makeDesktopWindow(QWidget& window) override;
  void makeOverlayWindow(QWidget& window) override;
  bool hasCompositingManager() override;
  std::unique_ptr<QObject> watchCompositingManager(std::function<void()> onChange) override;
  void setCursorHiddenUntilMouseMoves(bool hidden) override;
  std::uint32_t inhibitIdle(const QString& reason) override;
  void releaseIdleInhibit(std::uint32_t cookie) override;

 private:
  CursorHider cursorHider_;
};

}  // namespace lumivane
