/*
 * Recognises an AppDir from its layout on disk and reads its identity from its single desktop
 * entry. The identifier, version and icon lookups all go through desktopEntryOf, so a folder with
 * no entry or several yields none for each. Nothing is cached; each call looks at the disk again.
 */
#include "platform/install/app_dir.h"

#include "platform/install/desktop_entry.h"

#include <QDir>
#include <QFileInfo>

namespace lumivane {

std::optional<QString> AppDir::containing(const QString& executable) {
  const QString cleaned = QDir::cleanPath(executable);
  const QString tail = QLatin1Char('/') + QLatin1String(kProgramPath);
  if (!cleaned.endsWith(tail)) return std::nullopt;
  // "/opt/x/usr/bin/lumivane" leaves "/opt/x"; a program installed at "/usr/bin/lumivane" leaves
  // nothing and so lies in no AppDir.
  const QString dir = cleaned.chopped(tail.size());
  if (dir.isEmpty() || !isAppDir(dir)) return std::nullopt;
  return dir;
}

bool AppDir::isAppDir(const QString& dir) {
  const QFileInfo launcher(dir + QLatin1Char('/') + QLatin1String(kLauncherName));
  // exists() follows links, so a launcher link whose target is missing counts only through
  // isSymLink().
  return (launcher.exists() || launcher.isSymLink()) && desktopEntryOf(dir).has_value();
}

std::optional<QString> AppDir::desktopEntryOf(const QString& dir) {
  const QStringList entries = QDir(dir).entryList({QStringLiteral("*.desktop")}, QDir::Files);
  if (entries.size() != 1) return std::nullopt;
  return QDir(dir).filePath(entries.front());
}

std::optional<QString> AppDir::identifierOf(const QString& dir) {
  const auto entry = desktopEntryOf(dir);
  if (!entry || !readDesktopEntry(*entry)) return std::nullopt;
  // Only the last suffix goes: "app.lumivane.Lumivane.desktop" gives "app.lumivane.Lumivane",
  // where baseName() would stop at "app".
  return QFileInfo(*entry).completeBaseName();
}

std::optional<QString> AppDir::versionOf(const QString& dir) {
  const auto entry = desktopEntryOf(dir);
  if (!entry) return std::nullopt;
  const auto values = readDesktopEntry(*entry);
  if (!values) return std::nullopt;
  const auto version = values->find(QLatin1String(kVersionKey));
  if (version == values->end() || version->second.isEmpty()) return std::nullopt;
  return version->second;
}

std::optional<QString> AppDir::iconOf(const QString& dir) {
  const auto entry = desktopEntryOf(dir);
  const auto values = entry ? readDesktopEntry(*entry) : std::nullopt;
  if (!values || !values->contains(QStringLiteral("Icon"))) return std::nullopt;
  const QString icon = values->at(QStringLiteral("Icon"));
  if (icon.isEmpty()) return std::nullopt;
  // A relative name is tried as written first, then with each extension, so .png wins over .svg.
  const QStringList candidates =
      QDir::isAbsolutePath(icon)
          ? QStringList{icon}
          : QStringList{QDir(dir).filePath(icon), QDir(dir).filePath(icon + ".png"), QDir(dir).filePath(icon + ".svg")};
  for (const QString& candidate : candidates) {
    if (QFileInfo(candidate).isFile()) return candidate;
  }
  return std::nullopt;
}

}  // namespace lumivane
