#include "app/app_scenes.h"
#include "app/application_mover.h"
#include "app/command_line.h"
#include "app/lumivane_app.h"
#include "app/second_launch.h"
#include "app/settings_write_alert.h"
#include "app/startup_report.h"
#include "app/windowless_remote_report.h"
#include "board_view/board_view.h"
#include "board_view/board_widget.h"
#include "board_view/sign_field.h"
#include "platform/allocator_tuning.h"
#include "platform/defaults.h"
#include "platform/descriptor_limit.h"
#include "platform/desktop/single_instance.h"
#include "platform/install/app_launcher.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/termination_signals.h"
#include "remote/lan_base_url.h"
#include "remote/sign_server.h"
#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
  lumivane::keepFreedMemoryForReuse();
  // The LAN remote keeps its connections well below this limit; the higher it is, the more
  // clients it serves at once.
  lumivane::raiseDescriptorLimit();

  // Without a display server the window system is Qt's offscreen one: the program still runs
  // (for example on a server that only offers the LAN remote) and says so.
  const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                         qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
  if (noDisplay) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::fprintf(stderr, "lumivane: no display found; running with the offscreen window system\n");
  }

  lumivane::installLogFormat();
  lumivane::BoardWidget::prepareApplication();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("lumivane"));
  QApplication::setApplicationDisplayName(QStringLiteral("Lumivane"));
  lumivane::Localization::installApplicationTranslation(QLocale::system());
  lumivane::processCommandLine(application);
  // Log-out, shutdown, `kill` and Ctrl-C end the application through its event loop, so that
  // what it was told to keep (a change already answered to a LAN client) is on disk first: the
  // settings store writes at quit and waits for its writer, and every object ends in order.
  // exit() rather than quit(): a window that hides instead of closing must not refuse it.
  lumivane::TerminationSignals termination;
  QObject::connect(&termination, &lumivane::TerminationSignals::terminationRequested, &application,
                   [](int signalNumber) {
                     qCInfo(lcApp) << "ending on signal" << strsignal(signalNumber);
                     QCoreApplication::exit(0);
                   });

  // One process per user: a second launch shows the first one's main window and ends.
  lumivane::SingleInstance instance(lumivane::SingleInstance::standardName());
  if (!instance.tryBecomePrimary()) return lumivane::handOverToRunningCopy(instance);

  // Whether there can be windows is found out while the application's objects are built.
  lumivane::BoardWidget::SupportProbe boardSupportProbe;

  lumivane::Defaults defaults(lumivane::Defaults::standardFilePath());
  lumivane::LumivaneApp app(defaults);

  // A move into ~/Applications starts the installed copy after handing it this process's
  // single-instance socket and LAN port, and takes both back when that copy did not start.
  lumivane::ApplicationMover& mover = lumivane::ApplicationMover::shared();
  mover.defaults = &defaults;
  mover.launcher = std::make_shared<lumivane::DefaultAppLauncher>(lumivane::InstanceHandover{
      .release =
          [&instance, &app] {
            instance.release();
            app.server().stopListening();
          },
      .reclaim =
          [&instance, &app] {
            instance.tryBecomePrimary();
            app.server().refreshListening();
          },
  });

  // Windows need OpenGL views; where the window system offers none (the offscreen one, or a
  // display without OpenGL), the application runs without windows. They are built while the
  // probe still runs, and go again unshown when it answers no.
  std::unique_ptr<lumivane::AppScenes> scenes;
  if (!lumivane::BoardWidget::isSoftwareOnlyWindowSystem()) scenes = std::make_unique<lumivane::AppScenes>(app);
  if (scenes && !lumivane::BoardWidget::isSupported()) scenes.reset();
  if (scenes) {
    QObject::connect(&instance, &lumivane::SingleInstance::showRequested, scenes.get(), &lumivane::AppScenes::reopen);
    lumivane::reportFirstBoardFrameIfAsked(scenes->mainWindow().signField()->boardView());
    lumivane::alertWhenSettingsCannotBeSaved(defaults, scenes->mainWindow());
    scenes->mainWindow().show();
  } else {
    std::fprintf(stderr, "lumivane: no OpenGL windows here; running without windows\n");
    lumivane::reportRemoteWithoutWindows(app.server(), lumivane::lanBaseURL());
  }

  // Launching has finished once the event loop runs: from then on boards may draw, and each
  // shows what it was configured with meanwhile.
  QTimer::singleShot(0, &application, [&app, &scenes] {
    app.appDelegate().launchFinished();
    if (scenes) scenes->mainWindow().signField()->boardView().draw();
  });
  return QApplication::exec();
}
