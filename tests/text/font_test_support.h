/*
 * Supplies tests with a filled-in font catalogue entry and with whole-file reads and writes. The
 * helpers share no state: the digest and byte size in an entry are whatever the caller passes, so
 * a test that pairs an entry with a real file must take both from that file's bytes.
 */
#pragma once

#include "model/catalogs/font_catalog.h"
#include "platform/sha256.h"

#include <QFile>
#include <QString>
#include <QUrl>

namespace lumivane::testing {

// A catalogue entry that passes every check, for a font file with the given digest.
inline FontEntry catalogEntry(const QString& id, const QString& sha256, std::int64_t byteSize = 1000,
                              const QString& recommendedVariant = QStringLiteral("700"),
                              bool supportsVertical = false) {
  FontEntry entry;
  entry.id = id;
  entry.displayName = QStringLiteral("Display ") + id;
  entry.scripts = {FontScript::latin};
  entry.category = QStringLiteral("sans-serif");
  entry.recommendedVariant = recommendedVariant;
  entry.fileURL = QUrl(QStringLiteral("https://fonts.example/") + id + QStringLiteral(".ttf"));
  entry.sha256 = sha256;
  entry.byteSize = byteSize;
  entry.license = QStringLiteral("OFL");
  entry.copyright = QStringLiteral("The authors");
  entry.licenseURL = QUrl(QStringLiteral("https://fonts.example/license"));
  entry.previewAsset = id;
  entry.previewText = QStringLiteral("Preview");
  entry.supportsVertical = supportsVertical;
  return entry;
}

inline QByteArray fileBytes(const QString& path) {
  QFile file(path);
  // A file that cannot be opened gives the same empty array as an empty file.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // Opening for writing alone empties an existing file first, and a short write counts as failure.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace lumivane::testing
