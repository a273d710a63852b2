#include "platform/aside_copies.h"

#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace lumivane {
namespace {

constexpr auto kAsideInfix = ".corrupt-";
constexpr auto kStampFormat = "yyyyMMdd'T'HHmmss'Z'";

struct AsideCopy {
  QString name;
  QString stamp;
  int counter = 0;  // 0: the first copy of its second, which has no counter
};

// The aside copies of `file`, oldest first: by time, then by counter (numerically, so
// "…Z-10" comes after "…Z-9").
std::vector<AsideCopy> listAsideCopies(const QFileInfo& file) {
  const QRegularExpression pattern(
      QRegularExpression::anchoredPattern(QRegularExpression::escape(file.fileName() + QLatin1String(kAsideInfix)) +
                                          QStringLiteral(R"((\d{8}T\d{6}Z)(?:-(\d{1,9}))?)")));
  std::vector<AsideCopy> copies;
  for (const QString& name : file.dir().entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch()) continue;
    copies.push_back({name, match.captured(1), match.captured(2).isEmpty() ? 0 : match.captured(2).toInt()});
  }
  std::sort(copies.begin(), copies.end(), [](const AsideCopy& a, const AsideCopy& b) {
    return a.stamp != b.stamp ? a.stamp < b.stamp : a.counter < b.counter;
  });
  return copies;
}

}  // namespace

namespace {

// The next aside name of `file` at `now`: a second copy within the same second counts on from
// the highest counter of that second, not from the first free one, so it still sorts as the
// newest after older ones are pruned.
QString nextAsideName(const QFileInfo& file, const std::vector<AsideCopy>& older, const QDateTime& now) {
  const QString stamp = now.toUTC().toString(QLatin1String(kStampFormat));
  QString name = file.fileName() + QLatin1String(kAsideInfix) + stamp;
  int highestCounter = -1;
  for (const auto& copy : older) {
    if (copy.stamp == stamp) highestCounter = std::max(highestCounter, copy.counter);
  }
  if (highestCounter >= 0) name += QLatin1Char('-') + QString::number(highestCounter + 1);
  return name;
}

// Removes the oldest of `older` so that, with the copy just made, at most `maxCopies` remain.
void pruneAsideCopies(const QFileInfo& file, const std::vector<AsideCopy>& older, int maxCopies) {
  const auto excess = static_cast<std::ptrdiff_t>(older.size()) - std::max(maxCopies - 1, 0);
  for (std::ptrdiff_t i = 0; i < excess; ++i) file.dir().remove(older[static_cast<size_t>(i)].name);
}

}  // namespace

QString moveFileAside(const QString& path, int maxCopies, const QDateTime& now) {
  const QFileInfo file(QFileInfo(path).absoluteFilePath());
  const std::vector<AsideCopy> older = listAsideCopies(file);
  const QString aside = file.dir().filePath(nextAsideName(file, older, now));
  if (!QFile::rename(file.filePath(), aside)) return {};
  QFile::setPermissions(aside, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  pruneAsideCopies(file, older, maxCopies);
  return aside;
}

QString keepBytesAside(const QString& path, const QByteArray& bytes, int maxCopies, const QDateTime& now) {
  const QFileInfo file(QFileInfo(path).absoluteFilePath());
  const std::vector<AsideCopy> older = listAsideCopies(file);
  const QString aside = file.dir().filePath(nextAsideName(file, older, now));
  if (!writeFileAtomically(aside, bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) return {};
  pruneAsideCopies(file, older, maxCopies);
  return aside;
}

QStringList asideCopies(const QString& path) {
  const QFileInfo file(QFileInfo(path).absoluteFilePath());
  QStringList paths;
  for (const auto& copy : listAsideCopies(file)) paths.push_back(file.dir().filePath(copy.name));
  return paths;
}

}  // namespace lumivane
