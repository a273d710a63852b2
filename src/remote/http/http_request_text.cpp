/*
 * Decides from the bytes received so far whether a request is whole, and offers two text helpers.
 * isRequestComplete takes the declared length from requestContentLength and compares it with the
 * bytes after the blank line; both scan from the start of the buffer, so they can be called again
 * as it grows.
 */
#include "remote/http/http_request_text.h"

#include "remote/http/signed_decimal.h"

#include <QStringDecoder>
#include <QStringList>

namespace lumivane {
namespace {

const QByteArray kHeadEnd = QByteArrayLiteral("\r\n\r\n");

std::optional<QString> strictUtf8(const QByteArray& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder(bytes);
  if (decoder.hasError()) return std::nullopt;
  return text;
}

}  // namespace

QString trimmedOfSpacesAndTabs(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return text.mid(begin, end - begin);
}

std::optional<std::int64_t> requestContentLength(const QByteArray& received) {
  const qsizetype headEnd = received.indexOf(kHeadEnd);
  if (headEnd < 0) return std::nullopt;
  const auto head = strictUtf8(received.left(headEnd));
  // A head that does not decode counts as length 0, so the request is complete at once instead of
  // waiting for a body.
  if (!head) return 0;
  std::int64_t length = 0;
  const QString prefix = QStringLiteral("content-length:");
  for (const QString& line : head->split(QStringLiteral("\r\n"))) {
    const QString lower = line.toLower();
    if (!lower.startsWith(prefix)) continue;
    length = parseSignedDecimal(trimmedOfSpacesAndTabs(lower.mid(prefix.size()))).value_or(0);
  }
  return length;
}

bool isRequestComplete(const QByteArray& received) {
  const auto length = requestContentLength(received);
  if (!length) return false;
  // The search succeeds here, since a length is present only when the blank line was found. With a
  // 40-byte head and 50 bytes received, 50 - (40 + 4) leaves 6 body bytes.
  const qsizetype bodyBytes = received.size() - (received.indexOf(kHeadEnd) + kHeadEnd.size());
  return static_cast<std::int64_t>(bodyBytes) >= *length;
}

bool constantTimeEquals(const QString& a, const QString& b) {
  const QByteArray left = a.toUtf8();
  const QByteArray right = b.toUtf8();
  const qsizetype count = std::max(left.size(), right.size());
  // Non-zero from the start when the lengths differ, so the zero padding below cannot make a
  // shorter text equal one ending in zero bytes.
  auto difference = static_cast<std::uint64_t>(left.size()) ^ static_cast<std::uint64_t>(right.size());
  for (qsizetype i = 0; i < count; ++i) {
    const auto x = static_cast<std::uint8_t>(i < left.size() ? left[i] : 0);
    const auto y = static_cast<std::uint8_t>(i < right.size() ? right[i] : 0);
    difference |= static_cast<std::uint64_t>(x ^ y);
  }
  return difference == 0;
}

}  // namespace lumivane
