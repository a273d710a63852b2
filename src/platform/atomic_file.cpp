#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <system_error>
#include <utility>

namespace lumivane {
namespace {

// Temporaries are named "<name>.tmp-" plus the six characters mkstemp chooses, so that the
// ones a killed write leaves behind can be told from anything else in the folder.
constexpr auto kTemporaryInfix = ".tmp-";
constexpr auto kTemporaryTemplate = "XXXXXX";
constexpr int kMaxLinkDepth = 16;

// The file a write of `path` replaces: the end of its chain of symbolic links.
QString resolvedTarget(const QString& path) {
  QString target = QFileInfo(path).absoluteFilePath();
  for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
    const QFileInfo info(target);
    if (!info.isSymLink()) break;
    target = info.symLinkTarget();
  }
  return target;
}

mode_t modeOf(QFileDevice::Permissions permissions) {
  struct Bit {
    QFileDevice::Permissions permissions;
    mode_t mode;
  };
  static constexpr Bit kBits[] = {
      {QFileDevice::ReadOwner | QFileDevice::ReadUser, S_IRUSR},
      {QFileDevice::WriteOwner | QFileDevice::WriteUser, S_IWUSR},
      {QFileDevice::ExeOwner | QFileDevice::ExeUser, S_IXUSR},
      {QFileDevice::ReadGroup, S_IRGRP},
      {QFileDevice::WriteGroup, S_IWGRP},
      {QFileDevice::ExeGroup, S_IXGRP},
      {QFileDevice::ReadOther, S_IROTH},
      {QFileDevice::WriteOther, S_IWOTH},
      {QFileDevice::ExeOther, S_IXOTH},
  };
  mode_t mode = 0;
  for (const auto& bit : kBits) {
    if (permissions & bit.permissions) mode |= bit.mode;
  }
  return mode;
}

// The temporary of one write: closed and removed when the write gives up before the rename.
class Temporary {
 public:
  Temporary(int descriptor, QByteArray name) : descriptor_(descriptor), name_(std::move(name)) {}
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!renamed_) ::unlink(name_.constData());
  }

  int descriptor() const { return descriptor_; }
  const QByteArray& name() const { return name_; }

  // Closes the file, reporting the error a delayed write may only show here (on network file
  // systems, for instance). The descriptor is released either way.
  bool close() {
    const int descriptor = std::exchange(descriptor_, -1);
    return ::close(descriptor) == 0;
  }
  void markRenamed() { renamed_ = true; }

 private:
  int descriptor_;
  QByteArray name_;
  bool renamed_ = false;
};

bool writeAll(int descriptor, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(descriptor, data, static_cast<size_t>(std::min<qsizetype>(left, SSIZE_MAX)));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= written;
  }
  return true;
}

// Makes the rename itself durable. Some file systems cannot sync a folder; the new contents
// are in place by then, so a failure here is not the write's.
void syncFolderOf(const QString& target) {
  const int folder =
      ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  ::fsync(folder);
  ::close(folder);
}

}  // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions,
                         QString* error) {
  const QString target = resolvedTarget(path);
  const auto fail = [&](const char* step, const QString& file) {
    const int code = errno;
    if (error) {
      *error = QStringLiteral("cannot %1 %2: %3")
                   .arg(QLatin1String(step), file, QString::fromStdString(std::system_category().message(code)));
    }
    return false;
  };

  QByteArray name = QFile::encodeName(target + QLatin1String(kTemporaryInfix) + QLatin1String(kTemporaryTemplate));
  const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
  if (descriptor < 0) return fail("create a temporary file for", target);
  Temporary temporary(descriptor, name);
  const QString temporaryPath = QFile::decodeName(name);

  // Every step is checked: a failed write, sync or close means the data may not be on disk,
  // and renaming the temporary would then replace good contents with a short or empty file.
  if (::fchmod(temporary.descriptor(), modeOf(permissions)) != 0) return fail("set the permissions of", temporaryPath);
  if (!writeAll(temporary.descriptor(), bytes)) return fail("write", temporaryPath);
  if (::fsync(temporary.descriptor()) != 0) return fail("sync", temporaryPath);
  if (!temporary.close()) return fail("close", temporaryPath);
  if (::rename(temporary.name().constData(), QFile::encodeName(target).constData()) != 0) {
    return fail("replace", target);
  }
  temporary.markRenamed();
  syncFolderOf(target);
  return true;
}

int removeStaleTemporaryFiles(const QString& path) {
  const QFileInfo target(resolvedTarget(path));
  const QRegularExpression temporaryName(QRegularExpression::anchoredPattern(
      QRegularExpression::escape(target.fileName() + QLatin1String(kTemporaryInfix)) +
      QStringLiteral("[A-Za-z0-9]{6}")));
  QDir folder = target.dir();
  int removed = 0;
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
    if (temporaryName.match(name).hasMatch() && folder.remove(name)) ++removed;
  }
  return removed;
}

}  // namespace lumivane
