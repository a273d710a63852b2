/*
 * Parses URL-encoded text in a fixed order: split at "&", then at the first "=", and only then
 * decode each half, so an escaped "%26" or "%3D" ends up as data and not as a separator.
 */
#include "remote/http/form_encoding.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringList>

#include <optional>

namespace lumivane {
namespace {

int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Strict percent decoding: nothing when an escape is malformed or the bytes are not UTF-8.
std::optional<QString> percentDecoded(const QString& text) {
  const QByteArray encoded = text.toUtf8();
  QByteArray bytes;
  bytes.reserve(encoded.size());
  for (qsizetype i = 0; i < encoded.size(); ++i) {
    const char c = encoded[i];
    if (c != '%') {
      bytes.append(c);
      continue;
    }
    // Two more bytes must follow the "%": for "%4", 0 + 2 >= 2 rejects it, while "%41" passes and
    // gives 4 * 16 + 1 = 65, the letter "A".
    if (i + 2 >= encoded.size()) return std::nullopt;
    const int high = hexDigitValue(encoded[i + 1]);
    const int low = hexDigitValue(encoded[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.append(static_cast<char>(high * 16 + low));
    i += 2;
  }
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = decoder(bytes);
  if (decoder.hasError()) return std::nullopt;
  return decoded;
}

}  // namespace

QString decodeFormComponent(const QString& text) {
  QString spaced = text;
  // Plus signs are replaced first, so one that comes from decoding "%2B" stays a plus.
  spaced.replace(QLatin1Char('+'), QLatin1Char(' '));
  return percentDecoded(spaced).value_or(text);
}

FormFields parseFormEncoded(const QString& text) {
  FormFields fields;
  for (const QString& piece : text.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
    const qsizetype equals = piece.indexOf(QLatin1Char('='));
    if (equals < 0) continue;
    fields[decodeFormComponent(piece.left(equals))] = decodeFormComponent(piece.mid(equals + 1));
  }
  return fields;
}

}  // namespace lumivane
