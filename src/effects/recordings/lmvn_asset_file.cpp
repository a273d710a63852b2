#include "effects/recordings/lmvn_asset_file.h"

#include "effects/recordings/lmvn_runtime_decoder.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace lumivane {
namespace {

// Closes the descriptor however reading ends.
struct FileDescriptor {
  int fd = -1;
  explicit FileDescriptor(int descriptor) : fd(descriptor) {}
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
};

}  // namespace

std::optional<QByteArray> readLmvnAssetFile(const QString& path, std::int64_t maxBytes) {
  const std::int64_t limit = std::clamp<std::int64_t>(maxBytes, 0, LmvnRuntimeDecoder::kMaxFileBytes + 1);
  // Non-blocking, so that opening a pipe returns at once; the type is checked on what was
  // opened, so nothing can swap the file in between.
  const FileDescriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.fd < 0) return std::nullopt;
  struct stat status {};
  if (::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

  QByteArray bytes(static_cast<qsizetype>(std::min<std::int64_t>(limit, status.st_size)), Qt::Uninitialized);
  qsizetype filled = 0;
  // The size may change while reading: read to the end or the limit, whichever comes first.
  for (;;) {
    if (filled == bytes.size()) {
      if (filled >= limit) break;
      bytes.resize(static_cast<qsizetype>(std::min<std::int64_t>(limit, filled + 64 * 1024)));
    }
    const ssize_t read = ::read(file.fd, bytes.data() + filled, static_cast<std::size_t>(bytes.size() - filled));
    if (read < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (read == 0) break;
    filled += read;
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace lumivane
