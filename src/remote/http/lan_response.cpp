#include "remote/http/lan_response.h"

namespace lumivane {

LANResponse LANResponse::plainText(const char* status, const char* body) {
  return {QByteArray(status), {{"Content-Type", "text/plain"}}, QByteArray(body)};
}

LANResponse LANResponse::redirect(const QByteArray& location) {
  return {"303 See Other", {{"Location", location}}, {}};
}

QByteArray serializedResponse(const LANResponse& response) {
  QByteArray bytes;
  bytes.reserve(128 + response.body.size());
  bytes += "HTTP/1.1 " + response.status + "\r\n";
  for (const auto& [name, value] : response.headers) bytes += name + ": " + value + "\r\n";
  bytes += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
  bytes += "Connection: close\r\n\r\n";
  bytes += response.body;
  return bytes;
}

}  // namespace lumivane
