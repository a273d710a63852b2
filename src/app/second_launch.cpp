/*
 * Asks the running copy to show itself and returns the process's exit code: 0 when that worked, 1
 * after reporting why it did not.
 */
#include "app/second_launch.h"

#include "platform/desktop/single_instance.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace lumivane {
namespace {

QString text(const char* source) { return QCoreApplication::translate("SecondLaunch", source); }

}  // namespace

int handOverToRunningCopy(SingleInstance& instance) {
  if (instance.askPrimaryToShow()) return 0;
  // A listen error means this process could not make its own socket, so the message must not claim
  // that another copy is running.
  const bool cannotListen = !instance.listenError().isEmpty();
  const QString message = cannotListen
                              ? text("Lumivane cannot start: it cannot make the socket that keeps one copy running.")
                              : text("Lumivane is already running but does not respond.");
  const QString detail =
      cannotListen ? instance.listenError()
                   : text("Quit the running copy, or end it from a system monitor, then open Lumivane again.");
  std::fprintf(stderr, "lumivane: %s %s\n", qPrintable(message), qPrintable(detail));
  // On the offscreen platform nobody could answer the box and exec() would block, so the text on
  // stderr has to do.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), message);
    box.setInformativeText(detail);
    box.exec();
  }
  return 1;
}

}  // namespace lumivane
