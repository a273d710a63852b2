/*
 * Turns the socket's signals into receives asked for one at a time. An arriving message goes
 * straight to a waiting receive or else joins a queue, which later receives empty first, so queued
 * messages and a waiting receive never exist together. A disconnect, an error or a cancel ends in
 * the same failed state, which is final: the queue is dropped and later receives get none.
 */
#include "platform/network/web_socket_connection.h"

#include <QPointer>
#include <QStringDecoder>
#include <QWebSocket>

#include <deque>
#include <utility>

namespace lumivane {
namespace {

class QtWebSocketConnection final : public WebSocketConnection {
 public:
  explicit QtWebSocketConnection(const QUrl& url) : socket_(new QWebSocket) {
    QObject::connect(socket_, &QWebSocket::textMessageReceived, socket_,
                     [this](const QString& message) { arrive(message); });
    QObject::connect(socket_, &QWebSocket::binaryMessageReceived, socket_, [this](const QByteArray& message) {
      QStringDecoder decoder(QStringDecoder::Utf8);
      arrive(decoder.decode(message));
    });
    QObject::connect(socket_, &QWebSocket::disconnected, socket_, [this] { fail(); });
    // Qt 6.4 names the error signal after its getter.
    QObject::connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), socket_, [this] { fail(); });
    socket_->open(url);
  }

  ~QtWebSocketConnection() override {
    // Disconnected first, because aborting can emit `disconnected`, which would call into this
    // half-destroyed object. The socket is deleted later since a callback run from one of its own
    // signals may release the last reference.
    QObject::disconnect(socket_, nullptr, nullptr, nullptr);
    socket_->abort();
    socket_->deleteLater();
  }

  void receive(std::function<void(std::optional<QString>)> done) override {
    if (!messages_.empty()) {
      QString message = std::move(messages_.front());
      messages_.pop_front();
      done(std::move(message));
    } else if (failed_) {
      done(std::nullopt);
    } else {
      waiting_ = std::move(done);
    }
  }

  void send(const QString& text, std::function<void(bool)> done) override {
    // The count returned is in UTF-8 bytes, not QString units: "é" has length 1 but must report 2.
    const bool sent = !failed_ && socket_->state() == QAbstractSocket::ConnectedState &&
                      socket_->sendTextMessage(text) == text.toUtf8().size();
    done(sent);
  }

  void cancel() override {
    if (socket_->state() != QAbstractSocket::UnconnectedState) socket_->close(QWebSocketProtocol::CloseCodeGoingAway);
    fail();
  }

 private:
  void arrive(QString message) {
    if (failed_) return;
    if (waiting_) {
      // Cleared before the call, so the callback can ask for the next message at once without its
      // new request being wiped.
      std::exchange(waiting_, nullptr)(std::move(message));
    } else {
      messages_.push_back(std::move(message));
    }
  }

  void fail() {
    failed_ = true;
    messages_.clear();
    if (waiting_) std::exchange(waiting_, nullptr)(std::nullopt);
  }

  QWebSocket* socket_;
  std::deque<QString> messages_;
  std::function<void(std::optional<QString>)> waiting_;
  bool failed_ = false;
};

}  // namespace

std::shared_ptr<WebSocketConnection> openWebSocket(const QUrl& url) {
  return std::make_shared<QtWebSocketConnection>(url);
}

}  // namespace lumivane
