#pragma once

#include <QString>

#include <functional>

namespace lumivane {

// The application's answers to the desktop's lifecycle requests. Main thread only.
class AppDelegate {
 public:
  // Opens the main window; the main window installs it each time it is shown, so nothing
  // opens before it has been shown once.
  std::function<void()> openMainWindow;
  // Posts an accessibility announcement in the main window; the main window installs it when it
  // is built. Empty while there is none.
  std::function<void(const QString& words)> announceInMainWindow;

  // Launching has finished: from now on boards may commit GPU work.
  void launchFinished();

  // The user asked for the application again (a second launch, the tray icon). Without a
  // visible window the main window opens and false is answered; with one, true is answered and
  // nothing happens.
  bool applicationShouldHandleReopen(bool hasVisibleWindows);
};

}  // namespace lumivane
