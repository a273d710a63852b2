/*
 * Sets the version before the parser runs, because --version prints the application's version and
 * process() may end the program without returning.
 */
#include "app/command_line.h"

#include "ui/menus/build_links.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace lumivane {

void processCommandLine(QCoreApplication& application) {
  QCoreApplication::setApplicationVersion(BuildLinks::version());
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QCoreApplication::translate("CommandLine", "Turns this computer into a programmable LED sign."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.process(application);
}

}  // namespace lumivane
