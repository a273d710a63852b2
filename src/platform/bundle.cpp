/*
 * Finds the resource directory from an environment override or from where the executable lies,
 * then looks files up in it. Nothing is cached, so each lookup works out the directory again.
 */
#include "platform/bundle.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace lumivane {
namespace {

QString executableDirectory() {
  std::error_code error;
  // The kernel's link names the running program whatever the working directory or argv[0]; if it
  // cannot be read, the working directory stands in.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return QDir::currentPath();
  return QString::fromStdString(exe.parent_path().string());
}

}  // namespace

QString Bundle::resourceDirectory() {
  const QByteArray overridden = qgetenv(kResourceDirVariable);
  if (!overridden.isEmpty()) return QString::fromLocal8Bit(overridden);
  const QString exeDir = executableDirectory();
  const QString beside = exeDir + QStringLiteral("/resources");
  if (QFileInfo(beside).isDir()) return beside;
  // Removes the ".." textually: "/usr/bin" gives "/usr/share/lumivane". This last candidate is
  // returned without checking that it exists.
  return QDir::cleanPath(exeDir + QStringLiteral("/../share/lumivane"));
}

std::optional<QString> Bundle::resourcePath(const QString& name, const QString& extension,
                                            const QString& subdirectory) {
  const QString root = resourceDirectory();
  const QString fileName = extension.isEmpty() ? name : name + QLatin1Char('.') + extension;
  if (!subdirectory.isEmpty()) {
    const QString inFolder = root + QLatin1Char('/') + subdirectory + QLatin1Char('/') + fileName;
    if (QFileInfo(inFolder).isFile()) return inFolder;
  }
  const QString atRoot = root + QLatin1Char('/') + fileName;
  if (QFileInfo(atRoot).isFile()) return atRoot;
  return std::nullopt;
}

}  // namespace lumivane
