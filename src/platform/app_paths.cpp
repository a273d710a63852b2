#include "platform/app_paths.h"

#include <QDir>
#include <QStandardPaths>

namespace lumivane {
namespace {

QString ensured(QStandardPaths::StandardLocation base) {
  const QString path = QStandardPaths::writableLocation(base) + QStringLiteral("/lumivane");
  QDir().mkpath(path);
  return path;
}

}  // namespace

QString AppPaths::applicationSupportDirectory() { return ensured(QStandardPaths::GenericDataLocation); }

QString AppPaths::configDirectory() { return ensured(QStandardPaths::GenericConfigLocation); }

}  // namespace lumivane
