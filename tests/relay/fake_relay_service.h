#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>

#include <deque>
#include <memory>
#include <vector>

namespace lumivane::testing {

// A comment-room relay service on 127.0.0.1 for the client to talk to: it records every HTTP
// request as it arrived, answers from per-route queues of scripted replies (or with a plain
// success), and takes the watch socket's upgrade on the same port through a web-socket server.
class FakeRelayService : public QObject {
 public:
  struct Request {
    QByteArray method;
    QByteArray path;                       // as sent, percent-encoding included
    QByteArray query;                      // as sent
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
  };
  struct Reply {
    int status = 200;
    QByteArray body;
  };

  FakeRelayService() : sockets_(QStringLiteral("fake relay"), QWebSocketServer::NonSecureMode) {
    http_.listen(QHostAddress::LocalHost, 0);
    connect(&http_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = http_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
      }
    });
    connect(&sockets_, &QWebSocketServer::newConnection, this, [this] {
      while (QWebSocket* socket = sockets_.nextPendingConnection()) {
        watchAddresses.push_back(socket->requestUrl());
        watchers_.push_back(socket);
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this](const QString& message) { received.push_back(message); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
          closeCodes.push_back(socket->closeCode());
          socket->deleteLater();
        });
      }
    });
  }

  QString baseAddress() const { return QStringLiteral("http://127.0.0.1:%1").arg(http_.serverPort()); }

  // Requests whose path ends so ("/c", "/passwd", "/inbox", "/end").
  std::vector<Request> requestsTo(const char* ending) const {
    std::vector<Request> found;
    for (const Request& r : requests) {
      if (r.path.endsWith(ending)) found.push_back(r);
    }
    return found;
  }

  // Sends one message to every open watch socket.
  void push(const QByteArray& message, bool binary = false) {
    for (const QPointer<QWebSocket>& socket : watchers_) {
      if (!socket) continue;
      if (binary) {
        socket->sendBinaryMessage(message);
      } else {
        socket->sendTextMessage(QString::fromUtf8(message));
      }
    }
  }
  // Drops every open watch socket, as a restarting service would.
  void dropWatchers() {
    for (const QPointer<QWebSocket>& socket : watchers_) {
      if (socket) socket->abort();
    }
  }
  int openWatchers() const {
    int open = 0;
    for (const QPointer<QWebSocket>& socket : watchers_) {
      if (socket && socket->state() == QAbstractSocket::ConnectedState) ++open;
    }
    return open;
  }

  std::deque<Reply> createReplies;
  std::deque<Reply> passwordReplies;
  std::deque<Reply> inboxReplies;
  std::vector<Request> requests;
  std::vector<QUrl> watchAddresses;
  std::vector<QString> received;  // text messages from the client
  std::vector<int> closeCodes;    // of the watch sockets the client closed or lost
  int roomsCreated = 0;

 private:
  void readFrom(QTcpSocket* socket) {
    const QByteArray buffered = socket->peek(socket->bytesAvailable());
    const qsizetype headEnd = buffered.indexOf("\r\n\r\n");
    if (headEnd < 0) return;
    const QList<QByteArray> lines = buffered.left(headEnd).split('\n');
    Request request;
    const QList<QByteArray> start = lines.front().trimmed().split(' ');
    request.method = start.value(0);
    const QByteArray target = start.value(1);
    request.path = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
    request.query = target.indexOf('?') < 0 ? QByteArray() : target.mid(target.indexOf('?') + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const qsizetype colon = lines[i].indexOf(':');
      if (colon > 0) request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
    }
    if (request.headers.value("upgrade").toLower() == "websocket") {
      disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
      sockets_.handleConnection(socket);
      return;
    }
    const qsizetype length = request.headers.value("content-length").toLongLong();
    if (buffered.size() < headEnd + 4 + length) return;
    socket->read(headEnd + 4 + length);
    request.body = buffered.mid(headEnd + 4, length);
    requests.push_back(request);
    answer(socket, replyTo(request));
  }

  Reply replyTo(const Request& request) {
    const auto next = [](std::deque<Reply>& queue, Reply fallback) {
      if (queue.empty()) return fallback;
      Reply reply = queue.front();
      queue.pop_front();
      return reply;
    };
    if (request.path.endsWith("/c")) {
      Reply reply = next(createReplies, Reply{200, {}});
      if (reply.status == 200 && reply.body.isEmpty()) {
        ++roomsCreated;
        reply.body = QStringLiteral(R"({"code":"room%1","key":"key%1"})").arg(roomsCreated).toUtf8();
      }
      return reply;
    }
    if (request.path.endsWith("/passwd")) return next(passwordReplies, Reply{200, "{}"});
    if (request.path.endsWith("/inbox")) return next(inboxReplies, Reply{200, R"({"seq":0,"comments":[]})"});
    return Reply{200, "{}"};
  }

  static void answer(QTcpSocket* socket, const Reply& reply) {
    QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n" +
                          "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
                          "\r\nConnection: close\r\n\r\n" + reply.body;
    socket->write(response);
    socket->disconnectFromHost();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }

  QTcpServer http_;
  QWebSocketServer sockets_;
  std::vector<QPointer<QWebSocket>> watchers_;
};

// Waits the relay asks for, fired by the test instead of a clock.
class FakeRelayWaits {
 public:
  struct Wait {
    double seconds;
    std::function<void()> done;
    std::shared_ptr<bool> alive;
  };

  std::function<std::unique_ptr<QObject>(double, std::function<void()>)> function() {
    return [this](double seconds, std::function<void()> done) {
      auto handle = std::make_unique<Handle>();
      pending.push_back({seconds, std::move(done), handle->alive});
      asked.push_back(seconds);
      return handle;
    };
  }

  // The durations of the live waits, oldest first.
  std::vector<double> live() const {
    std::vector<double> seconds;
    for (const Wait& w : pending) {
      if (*w.alive) seconds.push_back(w.seconds);
    }
    return seconds;
  }

  // Ends the oldest live wait of that length; false when there is none.
  bool fire(double seconds) {
    for (auto it = pending.begin(); it != pending.end(); ++it) {
      if (*it->alive && it->seconds == seconds) {
        auto done = std::move(it->done);
        pending.erase(it);
        done();
        return true;
      }
    }
    return false;
  }

  std::vector<Wait> pending;
  std::vector<double> asked;  // every wait asked for, in order

 private:
  struct Handle : QObject {
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    ~Handle() override { *alive = false; }
  };
};

}  // namespace lumivane::testing
