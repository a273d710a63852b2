#pragma once

#include "shell/app_objects.h"
#include "shell/menu_services.h"
#include "ui/menus/build_links.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;

namespace lumivane {

class SettingsWindow;

// The application's own commands, each one operation whichever menu offers it: the menu bar and
// the tray icon's menu call these, and share the one Quit action, since two actions on one
// shortcut would leave the key to neither. Main thread only.
class AppCommands : public QObject {
  Q_OBJECT
 public:
  AppCommands(AppObjects objects, MenuServices services, BuildLinks links, QObject* parent = nullptr);
  ~AppCommands() override;

  // "Quit" on Ctrl+Q, in the application menu and in the tray's menu.
  QAction& quitAction() const { return *quit_; }

  // Brings the main window up once it has been shown (it installs the way back itself).
  void openMainWindow();
  // The settings window: made on first use, brought to the front afterwards.
  void openSettings();
  // The build's release page; without one, where updates come from.
  void checkForUpdates();
  // The build's help address; without one, the bundled README.
  void showHelp();
  // The application's name and version.
  void showAbout();

  // The settings window while one has been made.
  SettingsWindow* settingsWindow() const;

  // Whether the desktop has no tray to open the panel from, asked each time the Window menu
  // opens (a tray can go away while the application runs), and the panel as a window of its
  // own. The Window menu offers "Tray Panel" while both are set and the first says so.
  std::function<bool()> lacksTray;
  std::function<void()> openPanel;
  // Whether the running copy could move into ~/Applications (a portable copy outside it), asked
  // each time the application menu opens, and the move's prompt. The application menu offers
  // "Move to Applications Folder…" while both are set and the first says so.
  std::function<bool()> canMoveToApplications;
  std::function<void()> moveToApplications;
  // Ends the application; tests replace it.
  std::function<void()> quitApplication;
  // Shows a short notice with a title; tests replace it.
  std::function<void(const QString& title, const QString& text)> inform;

 private:
  AppObjects objects_;
  MenuServices services_;
  BuildLinks links_;
  QAction* quit_ = nullptr;
  QPointer<SettingsWindow> settings_;
};

}  // namespace lumivane
