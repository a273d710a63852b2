#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace lumivane {

// One client web socket as a stream of text messages: receives are asked for one at a time,
// sends may overlap them. Main thread only.
class WebSocketConnection {
 public:
  virtual ~WebSocketConnection() = default;

  // The next message: a text message as it is, a binary one read as UTF-8 (invalid sequences
  // become U+FFFD). None once the connection failed, dropped or was closed; a message that
  // arrived but not yet read is dropped with the connection.
  virtual void receive(std::function<void(std::optional<QString> message)> done) = 0;
  // Sends one text message; `done` tells whether it went out.
  virtual void send(const QString& text, std::function<void(bool sent)> done) = 0;
  // Closes with code 1001 (going away) and no reason; a waiting receive then fails.
  virtual void cancel() = 0;
};

// Opens a web socket to `url` ("ws" or "wss") in the background; a connection that cannot be
// made shows as a failed first receive.
std::shared_ptr<WebSocketConnection> openWebSocket(const QUrl& url);

}  // namespace lumivane
