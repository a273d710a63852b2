#include "app/demo_board_window.h"
#include "model/sign/danmaku_model.h"
#include "model/sign/first_launch_message.h"
#include "platform/defaults.h"
#include "platform/gpu/submission_gate.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "ui/window/danmaku_board_view.h"
#include "ui/window/danmaku_board_widget.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <malloc.h>

#include <cstdio>

int main(int argc, char** argv) {
  // A full-screen text mask needs fresh buffers of a few MiB; with glibc's default trimming each
  // one is handed back to the system and faulted in again page by page, which costs more than
  // drawing the text. Keep freed memory for reuse instead.
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
  mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);

  // Without a display server the window system is Qt's offscreen one: the program still
  // runs (for example on a build machine) and says so. It has no OpenGL widgets, so the board
  // is shown as plain text there.
  const bool headless = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
  if (headless) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::fprintf(stderr, "lumivane: no display found; running with the offscreen window system\n");
  }

  lumivane::installLogFormat();
  lumivane::DanmakuBoardWidget::prepareApplication();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("lumivane"));
  QApplication::setApplicationDisplayName(QStringLiteral("Lumivane"));
  lumivane::Localization::installApplicationTranslation(QLocale::system());

  lumivane::Defaults defaults(lumivane::Defaults::standardFilePath());
  lumivane::DanmakuModel model(defaults);
  lumivane::seedFirstLaunchMessage(model, defaults);

  lumivane::DemoBoardWindow window(model);
  window.show();
  // Launching has finished once the event loop runs: from then on boards may draw, and the
  // board shows what it was configured with meanwhile.
  QTimer::singleShot(0, &window, [&window] {
    lumivane::gpu::SubmissionGate::shared().markLaunched();
    if (lumivane::DanmakuBoardView* board = window.board()) board->draw();
  });
  return QApplication::exec();
}
