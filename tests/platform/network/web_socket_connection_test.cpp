/*
 * Drives a web-socket connection from the client side against a real server on the loopback
 * interface. The fixture's server keeps the peer it accepted and the texts that peer receives, so
 * a test opens the connection, waits for the peer to appear and then acts from either end.
 * Receives are answered through a callback, and the tests wrap its answer in a second optional to
 * tell "not answered yet" from "answered without a message".
 */
#include "platform/network/web_socket_connection.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace lumivane {
namespace {

// A receive that was answered with a failure.
const std::optional<std::optional<QString>> kFailed{std::in_place};

// A web-socket server on 127.0.0.1 that keeps its one peer.
class WebSocketConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&server_, &QWebSocketServer::newConnection, [this] {
      peer_ = server_.nextPendingConnection();
      QObject::connect(peer_, &QWebSocket::textMessageReceived,
                       [this](const QString& message) { received_.push_back(message); });
    });
  }

  void TearDown() override {
    // The peer is the test's; the connection's socket goes on the next turn of the event loop.
    delete peer_.data();
    // The null receiver takes in all objects of this thread, so deferred deletions are carried out
    // here, before the fixture's server is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QUrl address() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/watch").arg(server_.serverPort())); }

  // Asks for the next message and waits for the answer.
  static std::optional<std::optional<QString>> receiveFrom(WebSocketConnection& connection) {
    // The outer optional stays empty until the callback runs, and the inner one is empty when the
    // receive failed. After a timeout the outer one is still empty, which equals neither kFailed
    // nor a message.
    std::optional<std::optional<QString>> result;
    connection.receive([&result](std::optional<QString> message) { result = std::move(message); });
    if (!QTest::qWaitFor([&result] { return result.has_value(); }, 5000)) ADD_FAILURE() << "no answer";
    return result;
  }

  QWebSocketServer server_{QStringLiteral("test"), QWebSocketServer::NonSecureMode};
  // Becomes null when the socket is deleted, so TearDown may delete it even if no peer ever
  // connected.
  QPointer<QWebSocket> peer_;
  std::vector<QString> received_;
};

TEST_F(WebSocketConnectionTest, TextAndBinaryMessagesArriveAsTextAndSendsGoOut) {
  const auto connection = openWebSocket(address());
  ASSERT_TRUE(QTest::qWaitFor([this] { return peer_ != nullptr; }, 5000));
  peer_->sendTextMessage(QStringLiteral("héllo"));
  // The byte 0xff cannot occur in UTF-8. The five bytes o, k, space, 0xff and ! therefore arrive
  // as "ok ", one U+FFFD and "!".
  peer_->sendBinaryMessage(QByteArray("ok \xff!", 5));
  EXPECT_EQ(receiveFrom(*connection), std::optional<std::optional<QString>>(QStringLiteral("héllo")));
  EXPECT_EQ(receiveFrom(*connection), std::optional<std::optional<QString>>(QStringLiteral("ok \uFFFD!")))
      << "invalid UTF-8 becomes the replacement character";

  bool sent = false;
  connection->send(QStringLiteral("ping"), [&sent](bool ok) { sent = ok; });
  // No event loop turn lies between the call and this check, so the callback has to run inside
  // send().
  EXPECT_TRUE(sent);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !received_.empty(); }, 5000));
  EXPECT_EQ(received_.front(), QStringLiteral("ping"));
}

TEST_F(WebSocketConnectionTest, CancellingFailsTheWaitingReceiveAndClosesAsGoingAway) {
  const auto connection = openWebSocket(address());
  ASSERT_TRUE(QTest::qWaitFor([this] { return peer_ != nullptr; }, 5000));
  std::optional<std::optional<QString>> result;
  connection->receive([&result](std::optional<QString> message) { result = std::move(message); });
  connection->cancel();
  // Checked without running the event loop: cancel() itself must answer the waiting receive.
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(*result);
  ASSERT_TRUE(QTest::qWaitFor([this] { return peer_->state() == QAbstractSocket::UnconnectedState; }, 5000));
  EXPECT_EQ(peer_->closeCode(), QWebSocketProtocol::CloseCodeGoingAway);
  EXPECT_EQ(receiveFrom(*connection), kFailed) << "and every later one";
}

TEST_F(WebSocketConnectionTest, AConnectionThatCannotBeMadeFailsItsFirstReceive) {
  // Port 0 lets the system pick a free port; closing the server again leaves a port number that
  // refuses connections.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  const quint16 port = closed.serverPort();
  closed.close();  // nothing listens there now
  const auto connection = openWebSocket(QUrl(QStringLiteral("ws://127.0.0.1:%1/watch").arg(port)));
  ASSERT_NE(connection, nullptr);
  EXPECT_EQ(receiveFrom(*connection), kFailed);
}

}  // namespace
}  // namespace lumivane
