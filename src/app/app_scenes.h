#pragma once

#include <QObject>

#include <QWidget>

#include <memory>

namespace lumivane {

class AppCommands;
class AppTrayIcon;
class LumivaneApp;
class MainWindow;
class WindowFrameMemory;

// The application's windows over its shared objects: the main window (one, kept when closed
// and shown again on request) with the menu bar, and the tray icon, whose menu shares the
// application's commands and which opens the tray's panel (from the Window menu, as a window of
// its own, where the desktop has no tray). The first time the main window is shown the launch
// task runs, once per launch. The main window opens where the last run left it, the first time
// at a comfortable size; new windows open centred on the main window's screen. Main thread only.
class AppScenes : public QObject {
  Q_OBJECT
 public:
  // The main window's last frame.
  static constexpr const char* kMainWindowFrameKey = "mainWindowFrame";

  explicit AppScenes(LumivaneApp& app, QObject* parent = nullptr);
  ~AppScenes() override;

  MainWindow& mainWindow() { return *mainWindow_; }
  AppCommands& commands() { return *commands_; }
  // Shown in the desktop's tray while there is one.
  AppTrayIcon& trayIcon() { return *trayIcon_; }
  // The panel's own window, once the Window menu has opened it.
  QWidget* panelWindow() { return panelWindow_.get(); }

  // A second launch or the tray asked for the application: a hidden main window opens; a
  // visible one comes to the front.
  void reopen();

 private:
  LumivaneApp& app_;
  std::unique_ptr<AppCommands> commands_;
  std::unique_ptr<MainWindow> mainWindow_;
  std::unique_ptr<WindowFrameMemory> mainWindowFrame_;
  std::unique_ptr<AppTrayIcon> trayIcon_;
  std::unique_ptr<QWidget> panelWindow_;
  bool launchTaskRan_ = false;
};

}  // namespace lumivane
