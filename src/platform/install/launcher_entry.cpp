/*
 * Builds a menu entry from the one inside an AppDir and writes it to the user's applications
 * folder. Finding and reading the source entry come before the folder is made or written to, so a
 * failure there leaves the menu as it was.
 */
#include "platform/install/launcher_entry.h"

#include "platform/atomic_file.h"
#include "platform/install/app_dir.h"
#include "platform/install/desktop_entry.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace lumivane {

bool installLauncherEntry(const QString& appDir, QString* error) {
  const auto fail = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };
  const auto entryPath = AppDir::desktopEntryOf(appDir);
  const auto identifier = AppDir::identifierOf(appDir);
  if (!entryPath || !identifier) return fail(QStringLiteral("no readable desktop entry in ") + appDir);
  QFile entry(*entryPath);
  if (!entry.open(QIODevice::ReadOnly)) return fail(entry.errorString());
  const QString launcher = QDir(appDir).filePath(QLatin1String(AppDir::kLauncherName));
  const QString icon = AppDir::iconOf(appDir).value_or(QStringLiteral("lumivane"));
  // The launcher's path goes in twice: quoted as a command for Exec, and plain for TryExec, which
  // names a file and takes no quotes.
  const QString text =
      desktopEntryWithPaths(QString::fromUtf8(entry.readAll()), desktopEntryExecValue(launcher), launcher, icon);

  const QString folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
  if (folder.isEmpty() || !QDir().mkpath(folder)) return fail(QStringLiteral("no applications folder"));
  return writeFileAtomically(
      QDir(folder).filePath(*identifier + QStringLiteral(".desktop")), text.toUtf8(),
      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther, error);
}

}  // namespace lumivane
