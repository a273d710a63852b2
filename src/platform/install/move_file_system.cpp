/*
 * Carries out the file steps of a move on Linux, with std::filesystem for copying and removing and
 * renameat2 for moves and exchanges. Failures of the steps that change files become InstallError,
 * whether they arrive as errno, an error code or an exception, whereas the lookups answer with an
 * empty list or false.
 */
#include "platform/install/move_file_system.h"

#include "platform/install/install_error.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace lumivane {
namespace {

std::filesystem::path fsPath(const QString& path) { return std::filesystem::path(path.toStdString()); }

// Takes the error number as an argument because errno may change while the message is built.
[[noreturn]] void throwSystemError(const QString& what, const QString& path, int error) {
  throw InstallError(what + QStringLiteral(" ") + path + QStringLiteral(": ") +
                     QString::fromLocal8Bit(std::strerror(error)));
}

[[noreturn]] void throwFilesystemError(const QString& what, const std::filesystem::filesystem_error& error) {
  throw InstallError(what + QStringLiteral(": ") + QString::fromLocal8Bit(error.what()));
}

}  // namespace

QString DefaultMoveFileSystem::applicationsDirectory() {
  const QString folder = QDir::homePath() + QStringLiteral("/Applications");
  if (!QDir().mkpath(folder)) throwSystemError(QStringLiteral("Cannot make"), folder, errno);
  return folder;
}

QStringList DefaultMoveFileSystem::downloadedApplications() {
  const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  // An empty path would make QDir list the current directory.
  if (downloads.isEmpty()) return {};
  const QDir folder(downloads);
  QStringList result;
  for (const QString& name : folder.entryList({QStringLiteral("*.AppDir")}, QDir::AllEntries | QDir::NoDotAndDotDot)) {
    result << folder.filePath(name);
  }
  return result;
}

bool DefaultMoveFileSystem::fileExists(const QString& path) {
  std::error_code error;
  // Looks at the link itself, so a dangling one counts. The error code keeps a failed lookup from
  // throwing; it gives false.
  return std::filesystem::exists(std::filesystem::symlink_status(fsPath(path), error));
}

void DefaultMoveFileSystem::copyItem(const QString& from, const QString& to) {
  // Without this check, copying a folder onto an existing one would merge the two trees.
  if (fileExists(to)) throwSystemError(QStringLiteral("Cannot copy to"), to, EEXIST);
  try {
    // Files keep their permission bits, folders are made with their source's, links stay links.
    std::filesystem::copy(fsPath(from), fsPath(to),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
  } catch (const std::filesystem::filesystem_error& error) {
    throwFilesystemError(QStringLiteral("Cannot copy"), error);
  }
}

void DefaultMoveFileSystem::moveItem(const QString& from, const QString& to) {
  // The kernel checks the target and renames in one step, so nothing can appear in between. A
  // rename cannot cross file systems; that fails here too.
  if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, QFile::encodeName(to).constData(),
                  RENAME_NOREPLACE) != 0) {
    throwSystemError(QStringLiteral("Cannot move"), from, errno);
  }
}

void DefaultMoveFileSystem::removeItem(const QString& path) {
  std::error_code error;
  // Removes a link but not what it points to, and a path that does not exist is no error.
  std::filesystem::remove_all(fsPath(path), error);
  if (error) throwSystemError(QStringLiteral("Cannot remove"), path, error.value());
}

void DefaultMoveFileSystem::trashItem(const QString& path) {
  QFile file(path);
  if (!file.moveToTrash()) {
    throw InstallError(QStringLiteral("Cannot move ") + path + QStringLiteral(" to the trash: ") + file.errorString());
  }
}

// Both paths must exist and lie on the same file system, or the exchange fails.
void DefaultMoveFileSystem::replaceItem(const QString& destination, const QString& withItem) {
  // One exchange, never a removal followed by a move: whoever looks finds either tree at the
  // destination, and a failure leaves the old one in place.
  if (::renameat2(AT_FDCWD, QFile::encodeName(withItem).constData(), AT_FDCWD,
                  QFile::encodeName(destination).constData(), RENAME_EXCHANGE) != 0) {
    throwSystemError(QStringLiteral("Cannot replace"), destination, errno);
  }
  // After the exchange `withItem` holds the old tree. If this throws, the new tree is already in
  // place and just the cleanup failed.
  removeItem(withItem);
}

}  // namespace lumivane
