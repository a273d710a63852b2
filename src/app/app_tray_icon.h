#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>

namespace lumivane {

// The application's icon in the desktop's tray, present for the whole run where the desktop
// has a tray. A click asks for the main window; its menu can quit the application, which
// otherwise keeps running when its last window closes. The quit action is the application
// menu's own, so its shortcut has one owner.
class AppTrayIcon : public QObject {
  Q_OBJECT
 public:
  // `openMainWindow` runs on a click and on the menu's first item; `quit` (which outlives the
  // icon) is the menu's last.
  AppTrayIcon(std::function<void()> openMainWindow, QAction& quit, QObject* parent = nullptr);

  // Whether the desktop shows tray icons at all.
  static bool isAvailable();
  // The tray's picture: a square grid of lamps.
  static QIcon icon();

  QSystemTrayIcon& trayIcon() { return tray_; }
  QMenu& menu() { return menu_; }

 private:
  std::function<void()> openMainWindow_;
  QSystemTrayIcon tray_;
  QMenu menu_;
};

}  // namespace lumivane
