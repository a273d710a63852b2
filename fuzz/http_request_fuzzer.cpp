// The LAN server's request parser, request text functions and form decoder on any bytes: they never crash and
// agree with each other.
#include "fuzz_support.h"
#include "remote/http/form_encoding.h"
#include "remote/http/http_request_text.h"
#include "remote/http/lan_request.h"

#include <QStringDecoder>

// Feeds the raw bytes to the length and completeness functions, and their UTF-8 decoding to the
// request parser, the comparison and the form decoder. Results are checked against each other or
// the input, and a mismatch aborts through fuzz::finding. Calls with a discarded result only look
// for crashes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumivane;
  const QByteArray bytes = fuzz::bytesOf(data, size);

  const auto length = requestContentLength(bytes);
  const bool complete = isRequestComplete(bytes);
  if (complete && !length) fuzz::finding("a request is complete before its head has ended");
  // Checked both ways: a head that ended without a Content-Length must still give a value, not
  // none.
  if (length.has_value() != bytes.contains("\r\n\r\n"))
    fuzz::finding("the length is known exactly when the head ended");

  // Malformed UTF-8 becomes U+FFFD here, so later checks compare with text, not bytes.
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString text = decoder(bytes);
  if (const auto request = parseLANRequest(text)) {
    if (request->method.isEmpty()) fuzz::finding("a request without a method");
    if (request->path.contains(QLatin1Char('?'))) fuzz::finding("a path that holds the query's question mark");
    // An empty body passes, since every string contains the empty one.
    if (!text.contains(request->body)) fuzz::finding("a body that is not in the text");
    (void)request->header(QStringLiteral("Accept-Language"));
    (void)request->isCrossSite();
    if (const auto password = request->basicAuthPassword()) {
      if (!constantTimeEquals(*password, *password)) fuzz::finding("a password differs from itself");
    }
  }
  if (constantTimeEquals(text, text + QLatin1Char('x'))) fuzz::finding("a prefix equals the longer text");

  const FormFields fields = parseFormEncoded(text);
  for (const auto& [key, value] : fields) {
    // A bare ampersand separates fields, so only an escaped one, as in a%26b=1, may end up inside
    // a key.
    if (key.contains(QLatin1Char('&')) && !text.contains(QStringLiteral("%26"), Qt::CaseInsensitive)) {
      fuzz::finding("a key holds an ampersand that was not encoded");
    }
  }
  (void)decodeFormComponent(text);
  return 0;
}
