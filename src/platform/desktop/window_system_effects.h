#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace lumivane {

// What the display surfaces ask of the window system beyond ordinary windows. The desktop
// implementation speaks EWMH through xcb on X11 and the desktop's screen-saver interface over
// D-Bus; elsewhere each effect does the nearest it can, or nothing. Tests use a fake that
// records the calls. Main thread only.
class WindowSystemEffects {
 public:
  virtual ~WindowSystemEffects() = default;

  // Makes a top-level window, before it is first shown, a desktop-wallpaper window: frameless,
  // below every other window, on every workspace, left out of the taskbar, the pager and window
  // cycling, and transparent for the pointer and the keyboard. Where the window system cannot
  // put a window below the desktop, it stays the bottom-most ordinary window.
  virtual void makeDesktopWindow(QWidget& window) = 0;

  // Makes a top-level window, before it is first shown, a desktop overlay: translucent,
  // frameless, above ordinary windows, on every workspace, left out of the taskbar, the pager and
  // window cycling, and transparent for the pointer and the keyboard: a click anywhere on it
  // reaches the window beneath.
  virtual void makeOverlayWindow(QWidget& window) = 0;
  // Whether translucent windows are blended over what lies beneath them; without a compositing
  // manager their transparent parts show black.
  virtual bool hasCompositingManager() = 0;
  // Calls `onChange`, in a later turn of the event loop, whenever a compositing manager may have
  // started or stopped, for as long as the returned watch exists.
  virtual std::unique_ptr<QObject> watchCompositingManager(std::function<void()> onChange) = 0;

  // Hides the pointer over the application's windows until the mouse next moves; false shows
  // it again and stops hiding it.
  virtual void setCursorHiddenUntilMouseMoves(bool hidden) = 0;

  // Keeps the screen saver and display sleep away while the board is shown full screen; the
  // returned cookie (0 when nothing could be inhibited) releases it again.
  virtual std::uint32_t inhibitIdle(const QString& reason) = 0;
  virtual void releaseIdleInhibit(std::uint32_t cookie) = 0;

  // The desktop's effects, made on first use.
  static WindowSystemEffects& shared();
};

}  // namespace lumivane
