/*
 * Writes digests as lower-case hexadecimal, two digits per byte, for data in memory and for files.
 * Both paths feed a running hash through the same helper and format it the same way, so equal
 * bytes give equal text.
 */
#include "platform/sha256.h"

#include <QFile>

namespace lumivane {
namespace {

// Small enough to keep the memory of a digest flat, large enough to make few reads.
constexpr qint64 kFilePieceBytes = 64 * 1024;

}  // namespace

QStringList sha256HexByteStrings(QByteArrayView digest) {
  QStringList pieces;
  pieces.reserve(digest.size());
  for (char byte : digest) {
    // Unsigned first, since a signed char of 0xe3 would be negative; padding keeps 0x0a as "0a".
    pieces.push_back(QStringLiteral("%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0')));
  }
  return pieces;
}

void sha256UpdateWithData(QCryptographicHash& hash, QByteArrayView data) {
  if (!data.isEmpty()) hash.addData(data);
}

QString sha256HexText(const QCryptographicHash& hash) {
  return sha256HexByteStrings(hash.resultView()).join(QString());
}

QString sha256HexDigest(QByteArrayView data) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  sha256UpdateWithData(hash, data);
  return sha256HexText(hash);
}

std::optional<QString> sha256HexDigestOfFile(const QString& path, std::int64_t maxByteCount) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  if (file.size() > maxByteCount) return std::nullopt;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  QByteArray piece(kFilePieceBytes, Qt::Uninitialized);
  std::int64_t total = 0;
  for (;;) {
    const qint64 read = file.read(piece.data(), piece.size());
    if (read < 0) return std::nullopt;
    if (read == 0) break;
    total += read;
    // Exactly `maxByteCount` bytes still pass. This count also covers a file whose reported size
    // was smaller than what it delivers.
    if (total > maxByteCount) return std::nullopt;
    sha256UpdateWithData(hash, QByteArrayView(piece.constData(), read));
  }
  return sha256HexText(hash);
}

}  // namespace lumivane
