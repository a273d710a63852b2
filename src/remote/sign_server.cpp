/*
 * Opens and retires the network listener and turns the bytes it receives into text for
 * handleRequest, whose answers return to the same listener and connection. refreshListening
 * chooses between start and stop from the two entrance switches; the switch setters only record
 * the value and notify observers. A set listener_ means that listening has begun or is under way,
 * so start does nothing then. Stopping hands the old listener over to a delayed deletion, which
 * lets it finish the connections it has accepted.
 */
#include "remote/sign_server.h"

#include "platform/defaults.h"
#include "platform/media_clock.h"
#include "platform/network/tcp_request_listener.h"
#include "platform/secret_store.h"
#include "platform/test_run_detection.h"
#include "remote/frames/board_png.h"
#include "remote/http/http_request_text.h"
#include "remote/http/lan_peer_address.h"
#include "remote/lan_base_url.h"
#include "remote/remote_log.h"

#include <QStringDecoder>
#include <QTimer>

namespace lumivane {
namespace {

TcpRequestListener::Verdict judgeLANRequest(const QByteArray& received) {
  if (received.size() > SignServer::kMaximumRequestBytes) return TcpRequestListener::Verdict::tooLarge;
  // Refuses by the announced body length without waiting for the body: a post declaring 70,000
  // bytes is turned away once its head is read. A body of exactly 65,536 bytes passes here, but
  // head and body together then exceed the limit above.
  if (const auto length = requestContentLength(received); length && *length > SignServer::kMaximumRequestBytes) {
    return TcpRequestListener::Verdict::tooLarge;
  }
  return isRequestComplete(received) ? TcpRequestListener::Verdict::complete : TcpRequestListener::Verdict::incomplete;
}

}  // namespace

SignServer::SignServer(Defaults& defaults, std::unique_ptr<SecretStore> secrets, QObject* parent)
    : ObservableObject(parent),
      clock(mediaTimeSeconds),
      defaults_(defaults),
      secrets_(secrets ? std::move(secrets) : std::make_unique<SecretStore>(defaults)),
      boardPNG_(std::make_unique<BoardPNG>()),
      administratorEnabled_(defaults.boolean(QString::fromLatin1(kAdministratorEnabledKey)).value_or(true)),
      listenPort_(static_cast<quint16>(kLANRemotePort)) {}

// Defined here because the header only forward-declares BoardPNG and TcpRequestListener, and
// unique_ptr needs the complete types to delete them.
SignServer::~SignServer() = default;

void SignServer::setAudienceEnabled(bool enabled) {
  emit willChange();
  audienceEnabled_ = enabled;
  emit didChange();
}

void SignServer::setAdministratorEnabled(bool enabled) {
  emit willChange();
  administratorEnabled_ = enabled;
  emit didChange();
}

void SignServer::setConnectionState(LANConnectionState state) {
  // An unchanged state notifies nobody, so stopping a server that is already off is silent.
  if (state == connectionState_) return;
  emit willChange();
  connectionState_ = std::move(state);
  emit didChange();
}

// Takes effect at the next start; a listener already running keeps its address and port.
void SignServer::listenForTesting(const QHostAddress& address, quint16 port) {
  listenAddress_ = address;
  listenPort_ = port;
  listensUnderTests_ = true;
}

void SignServer::refreshListening() {
  if (administratorEnabled_ || audienceEnabled_) {
    start();
  } else {
    stop();
  }
}

void SignServer::stopListening() { stop(); }

void SignServer::start() {
  if (listener_ || (isTestRun() && !listensUnderTests_)) return;
  setConnectionState({LANConnectionState::Kind::starting, {}});
  listener_ = std::make_unique<TcpRequestListener>(judgeLANRequest, connectionLifetimeMs);
  // The signals are connected before the listener is started below, so no early report is missed.
  // With this server as the context object, the handlers run on its thread even when a signal is
  // emitted from another.
  TcpRequestListener* listener = listener_.get();
  connect(listener, &TcpRequestListener::listening, this, [this](quint16 port) {
    // The port actually bound, which differs from listenPort_ when that is 0 and the system picks
    // a free one.
    listeningPort_ = port;
    qCInfo(lcRemote).noquote() << QStringLiteral("The LAN remote is listening on port %1").arg(port);
    setConnectionState({LANConnectionState::Kind::ready, {}});
  });
  // The listener is the sender of this signal, so it is released and deleted later instead of
  // being destroyed during its own emission.
  connect(listener, &TcpRequestListener::failed, this, [this](const QString& reason) {
    qCWarning(lcRemote).noquote() << "The LAN remote cannot listen: " + reason;
    // Nothing listens, so the next refresh tries again.
    listener_.release()->deleteLater();
    listeningPort_ = 0;
    setConnectionState({LANConnectionState::Kind::unavailable, reason});
  });
  connect(listener, &TcpRequestListener::requestReceived, this,
          [this, listener](std::uint64_t connection, const QByteArray& bytes, bool tooLarge, const QHostAddress& peer) {
            // Uses the captured listener, not listener_: after a stop and a new start, listener_
            // is a different object, and the answer must go to the one holding the connection.
            answer(*listener, connection, bytes, tooLarge, peer);
          });
  // Logged as listening only once the socket is bound: the port may be taken.
  listener->start(listenAddress_, listenPort_);
}

void SignServer::stop() {
  // Set before the check for a listener, so an unavailable state left by a failed start also turns
  // to off.
  setConnectionState(LANConnectionState::off());
  listeningPort_ = 0;
  if (!listener_) return;
  listener_->stop();
  // The listener's thread keeps serving connections already accepted; a listener of its own
  // per start keeps their answers apart from the next one's.
  // Its requests keep their connection to this server; its state reports are dropped.
  TcpRequestListener* retiring = listener_.release();
  // A late failure report from the retiring listener would otherwise run the handler that releases
  // listener_, which may by then hold its successor.
  disconnect(retiring, &TcpRequestListener::listening, this, nullptr);
  disconnect(retiring, &TcpRequestListener::failed, this, nullptr);
  // With the server as parent, the listener is still deleted if the server goes before the timer
  // fires.
  retiring->setParent(this);
  // One second more than a connection may live: 15,000 + 1,000 ms by default, so even one accepted
  // just before the stop has run out.
  QTimer::singleShot(connectionLifetimeMs + 1000, retiring, [retiring] { retiring->deleteLater(); });
}

void SignServer::answer(TcpRequestListener& listener, std::uint64_t connection, const QByteArray& bytes, bool tooLarge,
                        const QHostAddress& peer) {
  // The board picture and the control page are answered later, by when this listener may have
  // been retired and gone.
  const Reply reply = [target = QPointer<TcpRequestListener>(&listener), connection](const LANResponse& response) {
    if (target) target->respond(connection, serializedResponse(response));
  };
  if (tooLarge) {
    // A stranger's oversized request is refused like any other of theirs.
    if (isLANPeerAddress(peer, hostNames(clock()).ipv6Networks)) {
      reply(LANResponse::plainText("413 Payload Too Large"));
    } else {
      // The empty text is enough, because handleRequest refuses a peer outside the LAN before it
      // looks at the request.
      handleRequest(QString(), peer, reply);
    }
    return;
  }
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // The conversion happens when the result becomes a QString, so hasError means something only
  // after this line. Stateless decoding also reports a character cut off at the end as an error.
  const QString request = decoder(bytes);
  if (decoder.hasError()) {
    // Bytes that are not valid UTF-8 get no response at all; the connection is just dropped.
    listener.drop(connection);
    return;
  }
  handleRequest(request, peer, reply);
}

}  // namespace lumivane
