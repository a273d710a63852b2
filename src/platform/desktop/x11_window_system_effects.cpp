/*
 * Hands each request on to a desktop helper: window hints, the compositing manager check and
 * watch, the cursor hider, and the session bus for idle inhibition. The cursor hider is the only
 * state held here, so callers keep the cookie from inhibitIdle and pass it back to
 * releaseIdleInhibit.
 */
#include "platform/desktop/x11_window_system_effects.h"

#include "platform/desktop/compositing_manager.h"
#include "platform/desktop/desktop_window_hints.h"
#include "platform/desktop/screen_saver_inhibition.h"

#include <QDBusConnection>

namespace lumivane {

void X11WindowSystemEffects::makeDesktopWindow(QWidget& window) { applyDesktopWindowHints(window); }

void X11WindowSystemEffects::makeOverlayWindow(QWidget& window) { applyOverlayWindowHints(window); }

bool X11WindowSystemEffects::hasCompositingManager() { return compositingManagerRunning(); }

std::unique_ptr<QObject> X11WindowSystemEffects::watchCompositingManager(std::function<void()> onChange) {
  return std::make_unique<CompositingManagerWatch>(std::move(onChange));
}

void X11WindowSystemEffects::setCursorHiddenUntilMouseMoves(bool hidden) { cursorHider_.setHidden(hidden); }

std::uint32_t X11WindowSystemEffects::inhibitIdle(const QString& reason) {
  return inhibitScreenSaver(QDBusConnection::sessionBus(), reason);
}

void X11WindowSystemEffects::releaseIdleInhibit(std::uint32_t cookie) {
  releaseScreenSaverInhibition(QDBusConnection::sessionBus(), cookie);
}

WindowSystemEffects& WindowSystemEffects::shared() {
  // Built on the first call; later calls share it, cursor state included.
  static X11WindowSystemEffects effects;
  return effects;
}

}  // namespace lumivane
