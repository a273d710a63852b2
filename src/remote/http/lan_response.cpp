/*
 * Builds the LAN server's answers as plain values and turns them into bytes in one place. The
 * factories set only their own headers; serializedResponse adds Content-Length and Connection, so
 * a response that already held these would send them twice.
 */
#include "remote/http/lan_response.h"

namespace lumivane {

LANResponse LANResponse::plainText(const char* status, const char* body) {
  return {QByteArray(status), {{"Content-Type", "text/plain"}}, QByteArray(body)};
}

LANResponse LANResponse::htmlPage(const QString& html) {
  // No other site may show a page in a frame of its own and trick a visitor's clicks.
  return {"200 OK",
          {{"Content-Type", "text/html; charset=utf-8"},
           {"Content-Security-Policy", "frame-ancestors 'none'"},
           {"X-Frame-Options", "DENY"}},
          html.toUtf8()};
}

LANResponse LANResponse::redirect(const QByteArray& location) {
  // A browser follows a 303 with a GET, so reloading the page it lands on does not repeat a form
  // post.
  return {"303 See Other", {{"Location", location}}, {}};
}

QByteArray serializedResponse(const LANResponse& response) {
  QByteArray bytes;
  bytes.reserve(128 + response.body.size());
  bytes += "HTTP/1.1 " + response.status + "\r\n";
  for (const auto& [name, value] : response.headers) bytes += name + ": " + value + "\r\n";
  // This counts bytes, not characters: an "é" in a UTF-8 page adds 2.
  bytes += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
  bytes += "Connection: close\r\n\r\n";
  bytes += response.body;
  return bytes;
}

}  // namespace lumivane
