#pragma once

#include "audience/audience_comment_feed.h"
#include "content/qr_board.h"
#include "model/board/grid_layout.h"
#include "platform/defaults.h"
#include "platform/secret_store.h"
#include "relay/audience_live_relay.h"
#include "relay/fake_relay_service.h"
#include "remote/audience_connection.h"
#include "remote/sign_server.h"
#include "support/fake_window_system_effects.h"
#include "surfaces/comment_overlay.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>

#include <memory>

namespace lumivane::testing {

// The shared objects of the participation panel over one settings file: the LAN server listening
// on a free loopback port once an entrance asks it to, a relay client talking to a fake room
// service (its waits fired by the test, never by a clock), and a comment overlay over no
// displays with a desktop that the test says composites or not.
struct RemotePanelRig {
  explicit RemotePanelRig(const QString& settingsFile) : defaults(settingsFile) {
    defaults.set(QString::fromLatin1(AudienceLiveRelay::kServiceKey), service.baseAddress());
    defaults.set(QString::fromLatin1(AudienceConnection::kModeKey), QStringLiteral("off"));
    secrets = std::make_shared<SecretStore>(defaults, nullptr);
    server = std::make_unique<SignServer>(defaults, std::make_unique<SecretStore>(defaults, nullptr));
    server->listenForTesting(QHostAddress::LocalHost, 0);
    AudienceLiveRelay::Environment environment;
    environment.wait = waits.function();
    environment.secrets = secrets;
    relay = std::make_unique<AudienceLiveRelay>(defaults, false, environment);
    relay->feed = &feed;
    qr = std::make_unique<QRBoard>(defaults);
    overlay = std::make_unique<CommentOverlay>(
        defaults, CommentOverlay::Environment{.connectedDisplays = [] { return std::vector<ConnectedDisplay>{}; },
                                              .effects = &effects,
                                              .makeWindow = &makeBoardOverlayWindow,
                                              .mediaClock = {}});
    connection = std::make_unique<AudienceConnection>(*server, *relay, *qr, defaults);
  }

  std::function<GridLayout()> grid() const {
    return [] { return GridLayout::forField(QSizeF(480, 120), 4); };
  }

  bool waitForListener(LANConnectionState::Kind kind) {
    return QTest::qWaitFor([this, kind] { return server->connectionState().kind == kind; }, 5000);
  }

  // The status line of the server's answer to a plain GET of `path`, as a browser on this
  // machine would send it.
  QByteArray statusOf(const QByteArray& path) const {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server->listeningPort());
    const QByteArray host = "127.0.0.1:" + QByteArray::number(server->listeningPort());
    socket.write("GET " + path + " HTTP/1.1\r\nHost: " + host + "\r\n\r\n");
    QByteArray reply;
    const bool answered = QTest::qWaitFor(
        [&] {
          reply += socket.readAll();
          return reply.contains("\r\n") && socket.state() == QAbstractSocket::UnconnectedState;
        },
        5000);
    return answered ? reply.left(reply.indexOf("\r\n")) : QByteArray("no answer");
  }

  FakeRelayService service;
  FakeRelayWaits waits;
  FakeWindowSystemEffects effects;
  Defaults defaults;
  std::shared_ptr<SecretStore> secrets;
  std::unique_ptr<SignServer> server;
  AudienceCommentFeed feed{nullptr};
  std::unique_ptr<AudienceLiveRelay> relay;
  std::unique_ptr<QRBoard> qr;
  std::unique_ptr<CommentOverlay> overlay;
  std::unique_ptr<AudienceConnection> connection;
};

}  // namespace lumivane::testing
