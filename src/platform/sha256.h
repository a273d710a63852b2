#pragma once

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace lumivane {

// Content digests name bytes by their SHA-256 written as 64 lower-case hexadecimal digits
// (installed font files, sticker and symbol content hashes, baked recordings).

// One "%02x" string per byte of `digest`, in byte order; callers join them without a
// separator into the 64-digit form.
QStringList sha256HexByteStrings(QByteArrayView digest);

// Feeds every byte of `data`, in order and exactly once, into a running SHA-256 `hash`,
// which the caller finishes itself. `data` may be empty or a slice of a larger buffer.
void sha256UpdateWithData(QCryptographicHash& hash, QByteArrayView data);

// The 64-digit text of the digest `hash` has computed so far.
QString sha256HexText(const QCryptographicHash& hash);

// The 64-digit text of the digest of `data`.
QString sha256HexDigest(QByteArrayView data);

// The 64-digit text of the digest of a file's contents, read in pieces so that a large
// file is never held whole. No value when the file cannot be read or holds more than
// `maxByteCount` bytes; the size is checked before reading and again while reading, so a
// file that grows meanwhile is refused too.
std::optional<QString> sha256HexDigestOfFile(const QString& path, std::int64_t maxByteCount);

}  // namespace lumivane
