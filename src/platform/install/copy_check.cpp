/*
 * Compares two directory trees from the cheapest test to the dearest: the set of entries with
 * their types and link targets, then file sizes, then a digest of the program file. The first kind
 * of difference found in that order is the answer, and the digests are computed only when all the
 * rest agrees.
 */
#include "platform/install/copy_check.h"

#include "platform/install/app_dir.h"
#include "platform/sha256.h"

#include <QDir>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace lumivane {
namespace {

// Larger than any program this project builds, sanitised or not.
constexpr std::int64_t kLargestProgramBytes = std::int64_t{4} << 30;

// Size stays 0 for anything but a regular file, so directories and links never count as differing
// in size.
struct Entry {
  std::filesystem::file_type type = std::filesystem::file_type::none;
  std::uintmax_t size = 0;
  std::string linkTarget;
};

std::optional<std::map<std::string, Entry>> entriesOf(const QString& root) {
  const std::filesystem::path base(root.toStdString());
  std::map<std::string, Entry> entries;
  std::error_code error;
  std::filesystem::recursive_directory_iterator walk(base, error);
  if (error) return std::nullopt;
  // A failed increment turns the iterator into the end one and leaves the loop, so the error has
  // to be tested again after it.
  for (std::filesystem::recursive_directory_iterator end; walk != end; walk.increment(error)) {
    if (error) return std::nullopt;
    const std::filesystem::directory_entry& item = *walk;
    Entry entry;
    // The link itself is examined, not its target, so a link replaced by a copy of its target
    // shows up as another type.
    entry.type = item.symlink_status(error).type();
    if (entry.type == std::filesystem::file_type::regular) entry.size = item.file_size(error);
    if (entry.type == std::filesystem::file_type::symlink) entry.linkTarget = read_symlink(item.path(), error).string();
    if (error) return std::nullopt;
    // Paths relative to the root make the keys of both trees comparable.
    entries.emplace(item.path().lexically_relative(base).string(), entry);
  }
  if (error) return std::nullopt;
  return entries;
}

}  // namespace

CopyCheckStatus checkCopy(const QString& source, const QString& copy) {
  const auto sourceEntries = entriesOf(source);
  const auto copyEntries = entriesOf(copy);
  // With equal counts, finding each source path in the copy also proves that the copy holds
  // nothing extra.
  if (!sourceEntries || !copyEntries || sourceEntries->size() != copyEntries->size()) {
    return CopyCheckStatus::entriesDiffer;
  }
  bool sizesDiffer = false;
  for (const auto& [path, entry] : *sourceEntries) {
    const auto copied = copyEntries->find(path);
    if (copied == copyEntries->end() || copied->second.type != entry.type ||
        copied->second.linkTarget != entry.linkTarget) {
      return CopyCheckStatus::entriesDiffer;
    }
    // Only noted here, because a later entry may still be missing or of another type, which takes
    // precedence.
    sizesDiffer = sizesDiffer || copied->second.size != entry.size;
  }
  if (sizesDiffer) return CopyCheckStatus::sizesDiffer;
  const QString program = QLatin1String(AppDir::kProgramPath);
  const auto sourceDigest = sha256HexDigestOfFile(QDir(source).filePath(program), kLargestProgramBytes);
  const auto copyDigest = sha256HexDigestOfFile(QDir(copy).filePath(program), kLargestProgramBytes);
  // A digest missing on either side counts as a difference.
  if (!sourceDigest || !copyDigest || *sourceDigest != *copyDigest) return CopyCheckStatus::programDiffers;
  return CopyCheckStatus::matches;
}

}  // namespace lumivane
