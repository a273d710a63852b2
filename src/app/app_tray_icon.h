#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

namespace lumivane {

class TrayPanelPopup;

// The application's icon in the desktop's tray, present for the whole run: it shows while the
// desktop has a tray, also one that starts or restarts after the application. A click opens or
// closes the tray's panel (without one, asks for the main window); its menu offers the panel too,
// as some trays never report a click, the main window, and quitting the application, which
// otherwise keeps running when its last window closes (unless there is no tray to come back
// from). The quit action is the application menu's own, so its shortcut has one owner.
class AppTrayIcon : public QObject {
  Q_OBJECT
 public:
  // Makes the panel when it first opens; the popup owns it.
  using PanelMaker = std::function<QWidget*()>;

  // `openMainWindow` runs on "Open Lumivane" (and on a click when there is no panel); `quit`
  // (which outlives the icon) is the menu's last item.
  AppTrayIcon(std::function<void()> openMainWindow, QAction& quit, PanelMaker makePanel = {},
              QObject* parent = nullptr);
  ~AppTrayIcon() override;

  // Whether the desktop shows tray icons at all.
  static bool isAvailable();
  // The tray's picture: a square grid of lamps.
  static QIcon icon();

  QSystemTrayIcon& trayIcon() { return tray_; }
  QMenu& menu() { return menu_; }
  // The panel's popup once it has been opened.
  TrayPanelPopup* panelPopup() const { return popup_.get(); }

  // Opens the panel against the icon, or closes it while it is open.
  void togglePanel();

 private:
  TrayPanelPopup& popup();

  std::function<void()> openMainWindow_;
  PanelMaker makePanel_;
  std::unique_ptr<TrayPanelPopup> popup_;
  QSystemTrayIcon tray_;
  QMenu menu_;
};

}  // namespace lumivane
