#include "app/app_scenes.h"

#include "app/app_tray_icon.h"
#include "app/application_mover.h"
#include "app/launch_task.h"
#include "app/lumivane_app.h"
#include "app/panel_window.h"
#include "app/tray_panel_popup.h"
#include "platform/desktop/window_frame_memory.h"
#include "platform/desktop/window_placement.h"
#include "shell/app_objects.h"
#include "shell/menu_services.h"
#include "surfaces/share_window.h"
#include "ui/main_window/main_window.h"
#include "ui/menus/app_commands.h"
#include "ui/menus/menu_bar.h"
#include "ui/tray_panel/tray_panel.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>

namespace lumivane {

AppScenes::AppScenes(LumivaneApp& app, QObject* parent) : QObject(parent), app_(app) {
  const AppObjects objects{
      .model = app.danmaku(),
      .look = app.look(),
      .transport = app.transport(),
      .plane = app.plane(),
      .comments = app.comments(),
      .balls = app.balls(),
      .qr = app.qr(),
      .recents = app.recents(),
      .commentOverlay = app.commentOverlay(),
      .editing = app.editing(),
      .saved = app.saved(),
      .windows = app.windows(),
      .fontManager = app.fontManager(),
      .fontPanel = app.fontPanel(),
      .server = app.server(),
      .relay = app.relay(),
      .share = app.share(),
      .presentation = app.presentation(),
      .appDelegate = app.appDelegate(),
      .navigation = app.paneNavigation(),
      .audienceConnection = app.audienceConnection(),
      .accessibility = app.accessibility(),
      .thumbnails = app.thumbnails(),
  };
  commands_ = std::make_unique<AppCommands>(objects, MenuServices::desktop(), BuildLinks::ofThisBuild());
  commands_->canMoveToApplications = [] { return ApplicationMover::shared().canMove(); };
  commands_->moveToApplications = [] { ApplicationMover::shared().moveFromMenu(); };
  mainWindow_ = std::make_unique<MainWindow>(objects);
  installMenuBar(*mainWindow_, objects, MenuServices::desktop(), *commands_, *mainWindow_->undoStack());
  // Once per launch: the window is shown again after a restore from the taskbar or a close, and
  // none of that should offer the move again, lay out the surfaces or bring the share window
  // forward.
  connect(mainWindow_.get(), &MainWindow::shown, this, [this] {
    if (launchTaskRan_) return;
    launchTaskRan_ = true;
    runLaunchTask(app_);
  });
  mainWindowFrame_ =
      std::make_unique<WindowFrameMemory>(*mainWindow_, app.defaults(), QString::fromLatin1(kMainWindowFrameKey));
  if (!mainWindowFrame_->restore()) {
    // A comfortable first size on the screen at hand, centred in its available area; never below
    // the window's minimum.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QSize available = screen->availableSize();
      mainWindow_->resize(std::max(mainWindow_->minimumWidth(), std::min(1280, available.width() * 9 / 10)),
                          std::max(mainWindow_->minimumHeight(), std::min(760, available.height() * 9 / 10)));
    }
    placeNewWindow(*mainWindow_, nullptr);
  }
  // Windows that belong with the main window open on its screen.
  app.share().setPlacementAnchor(mainWindow_.get());

  const auto makePanel = [this, objects] {
    return new TrayPanel(
        objects, MenuServices::desktop(),
        [this] {
          // The main window takes over from the panel.
          if (TrayPanelPopup* popup = trayIcon_ ? trayIcon_->panelPopup() : nullptr) popup->hide();
          if (panelWindow_) panelWindow_->hide();
          commands_->openMainWindow();
        },
        commands_->quitAction());
  };
  // Where there is no tray, or while it is gone, the Window menu offers the panel as a window;
  // a tool window never keeps the application running.
  commands_->lacksTray = [] { return !AppTrayIcon::isAvailable(); };
  commands_->openPanel = [this, makePanel] {
    if (!panelWindow_) {
      panelWindow_.reset(makePanelWindow(makePanel()));
      panelWindow_->adjustSize();
      placeNewWindow(*panelWindow_, mainWindow_.get());
    }
    panelWindow_->show();
    panelWindow_->raise();
    panelWindow_->activateWindow();
  };
  // Closing the last window leaves the application running in the tray; the icon quits it
  // instead where there is no tray to come back from.
  trayIcon_ =
      std::make_unique<AppTrayIcon>([this] { commands_->openMainWindow(); }, commands_->quitAction(), makePanel);
  QApplication::setQuitOnLastWindowClosed(false);
}

// The tray's menu and the main window hold the commands' actions: they go first.
AppScenes::~AppScenes() {
  panelWindow_.reset();
  trayIcon_.reset();
  mainWindowFrame_.reset();
  mainWindow_.reset();
}

void AppScenes::reopen() {
  const bool hasVisibleWindows = mainWindow_->isVisible() && !mainWindow_->isMinimized();
  if (app_.appDelegate().applicationShouldHandleReopen(hasVisibleWindows)) {
    mainWindow_->raise();
    mainWindow_->activateWindow();
  }
}

}  // namespace lumivane
