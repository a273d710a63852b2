#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace lumivane {

// One answer of the LAN server: the status without the protocol word ("303 See Other"), the
// headers in the order they are sent, and the body.
struct LANResponse {
  QByteArray status;
  std::vector<std::pair<QByteArray, QByteArray>> headers;
  QByteArray body;

  // A status with a single Content-Type "text/plain" header and `body`.
  static LANResponse plainText(const char* status, const char* body = "");
  // "200 OK" with `html` as UTF-8, which no other site may show in a frame.
  static LANResponse htmlPage(const QString& html);
  // "303 See Other" to `location`, with an empty body.
  static LANResponse redirect(const QByteArray& location);

  friend bool operator==(const LANResponse&, const LANResponse&) = default;
};

// The bytes sent for a response: "HTTP/1.1 <status>", the headers in order, then
// "Content-Length" and "Connection: close", a blank line and the body. Nothing else is ever
// added: every connection carries one request and is closed after its answer.
QByteArray serializedResponse(const LANResponse& response);

}  // namespace lumivane
