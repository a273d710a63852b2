/*
 * Appends the application's folder name to an XDG base directory and makes sure the folder is
 * there on each call.
 */
#include "platform/app_paths.h"

#include "platform/private_directory.h"

#include <QStandardPaths>

namespace lumivane {
namespace {

// Takes the generic locations because Qt's application-specific ones would add the organisation
// and application names themselves.
QString ensured(QStandardPaths::StandardLocation base) {
  const QString path = QStandardPaths::writableLocation(base) + QStringLiteral("/lumivane");
  makePrivateDirectory(path);
  return path;
}

}  // namespace

QString AppPaths::applicationSupportDirectory() { return ensured(QStandardPaths::GenericDataLocation); }

QString AppPaths::configDirectory() { return ensured(QStandardPaths::GenericConfigLocation); }

}  // namespace lumivane
