/*
 * Turns the text of one HTTP request into a value and answers questions about its headers.
 * parseLANRequest cuts head from body at the first blank line and stores header names lower-cased.
 * header() depends on that lowering, and isCrossSite and basicAuthPassword read through it, so of
 * repeated headers the first one counts.
 */
#include "remote/http/lan_request.h"

#include "remote/http/http_request_text.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringList>

namespace lumivane {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");
const QString kHeadEnd = QStringLiteral("\r\n\r\n");

bool isSpaceOrTab(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

}  // namespace

std::optional<LANRequest> parseLANRequest(const QString& text) {
  const qsizetype headEnd = text.indexOf(kHeadEnd);
  const QString head = headEnd < 0 ? text : text.left(headEnd);
  QStringList lines = head.split(kLineEnd);
  // split gives at least one entry even for an empty text, so there is a line to take; what stays
  // in the list is header lines only.
  const QStringList words = lines.takeFirst().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (words.size() < 2) return std::nullopt;

  LANRequest request;
  request.method = words[0];
  const QString& target = words[1];
  const qsizetype question = target.indexOf(QLatin1Char('?'));
  request.path = question < 0 ? target : target.left(question);
  request.query = question < 0 ? QString() : target.mid(question + 1);
  for (const QString& line : lines) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    // A colon at -1 or 0 means there is no name, and this is tested first because line[colon - 1]
    // needs a character there. "Host : x" is dropped for the space before its colon.
    if (colon <= 0 || isSpaceOrTab(line[colon - 1])) continue;
    request.headers.emplace_back(line.left(colon).toLower(), trimmedOfSpacesAndTabs(line.mid(colon + 1)));
  }
  request.body = headEnd < 0 ? QString() : text.mid(headEnd + kHeadEnd.size());
  return request;
}

std::optional<QString> LANRequest::header(const QString& name) const {
  const QString lowered = name.toLower();
  for (const auto& [key, value] : headers) {
    if (key == lowered) return value;
  }
  return std::nullopt;
}

bool LANRequest::isCrossSite() const {
  if (const auto site = header(QStringLiteral("sec-fetch-site"))) {
    // An accepted value does not end the check; the Origin comparison below still runs.
    if (*site != QLatin1String("same-origin") && *site != QLatin1String("none")) return true;
  }
  const auto origin = header(QStringLiteral("origin"));
  if (!origin) return false;
  const auto host = header(QStringLiteral("host"));
  if (!host) return false;
  return *origin != QStringLiteral("http://") + *host;
}

std::optional<QString> LANRequest::basicAuthPassword() const {
  const auto authorization = header(QStringLiteral("authorization"));
  if (!authorization || authorization->size() < 7) return std::nullopt;
  if (authorization->left(6).toLower() != QLatin1String("basic ")) return std::nullopt;
  // Characters outside the Base64 alphabet are dropped before the strict decoding: "dT pw" becomes
  // "dTpw", which decodes to "u:p" and yields "p".
  QByteArray alphabetOnly;
  for (const QChar c : authorization->mid(6)) {
    const char16_t u = c.unicode();
    const bool inAlphabet = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
                            u == u'+' || u == u'/' || u == u'=';
    if (inAlphabet) alphabetOnly.append(static_cast<char>(u));
  }
  const auto decoded = QByteArray::fromBase64Encoding(alphabetOnly, QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  // Stateless makes a UTF-8 sequence cut off at the end an error instead of keeping it for a next
  // call.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString credentials = decoder(*decoded);
  if (decoder.hasError()) return std::nullopt;
  const qsizetype colon = credentials.indexOf(QLatin1Char(':'));
  if (colon < 0) return std::nullopt;
  return credentials.mid(colon + 1);
}

}  // namespace lumivane
