#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace lumivane {

// Damaged files are not deleted but moved aside, next to where they were, as
// "<name>.corrupt-<UTC time>", e.g. "defaults.json.corrupt-20261214T095500Z"; a counter
// ("…Z-1", "…Z-2") keeps copies set aside within one second apart. Only the newest few are
// kept, so a file that keeps breaking cannot fill the disk.

// Moves the file at `path` aside with owner-only permissions (0600), then removes the oldest
// aside copies of `path` beyond `maxCopies` (never the one just made). Returns the copy's
// path, or an empty string when the file could not be moved (it is then left as it was).
QString moveFileAside(const QString& path, int maxCopies, const QDateTime& now = QDateTime::currentDateTimeUtc());

// Writes `bytes` as a new aside copy of `path` (which need not exist), for damaged data that
// lives inside another file; prunes as moveFileAside does. Returns the copy's path, or an
// empty string when it could not be written.
QString keepBytesAside(const QString& path, const QByteArray& bytes, int maxCopies,
                       const QDateTime& now = QDateTime::currentDateTimeUtc());

// The aside copies of `path`, oldest first, as full paths.
QStringList asideCopies(const QString& path);

}  // namespace lumivane
