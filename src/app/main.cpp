#include "app/placeholder_window.h"
#include "platform/localization.h"
#include "platform/log.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char** argv) {
  // Without a display server the window system is Qt's offscreen one: the program still
  // runs (for example on a build machine) and says so.
  const bool headless = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
  if (headless) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::fprintf(stderr, "lumivane: no display found; running with the offscreen window system\n");
  }

  lumivane::installLogFormat();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("lumivane"));
  QApplication::setApplicationDisplayName(QStringLiteral("Lumivane"));
  lumivane::Localization::installApplicationTranslation(QLocale::system());

  lumivane::PlaceholderWindow window;
  window.show();
  return QApplication::exec();
}
