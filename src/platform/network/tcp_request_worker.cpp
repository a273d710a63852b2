/*
 * Runs the listening socket and its connections on the listener's thread. A notifier announces
 * waiting clients, the accept loop turns each into a connection under a fresh id, and answers and
 * drops find the connection again by that id. When the limit is reached or descriptors run out,
 * the loop cuts a connection that waits only for its client; failing that it pauses, until a
 * connection ends or a timer fires. Results are posted to the owner's thread, while the counters
 * it reads directly are atomic.
 */
#include "platform/network/tcp_request_worker.h"

#include "platform/network/tcp_request_connection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace lumivane {
namespace {

// Repeated failures wait 50, 100, 200, 400, 800 and then 1000 ms each time; a successful accept
// starts the series again.
constexpr int kFirstBackoffMs = 50;
constexpr int kLongestBackoffMs = 1000;

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// These are shortages that closing a connection may relieve, unlike other accept errors.
bool outOfDescriptors(int error) { return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM; }

// A listening socket for `address` and `port`: "any" listens on IPv6 and IPv4 alike where the
// system has IPv6. -1 with `error` set when it cannot be made.
int listeningSocket(const QHostAddress& address, quint16 port, int& error) {
  sockaddr_storage storage{};
  socklen_t length = 0;
  int family = AF_INET;
  // Both wildcard addresses open a dual-stack socket, but only `Any` may fall back to IPv4 alone.
  const bool dualStack = address == QHostAddress::Any || address == QHostAddress::AnyIPv6;
  if (dualStack) {
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    v6->sin6_family = AF_INET6;
    v6->sin6_addr = in6addr_any;
    v6->sin6_port = htons(port);
    family = AF_INET6;
    length = sizeof *v6;
  } else if (address.protocol() == QAbstractSocket::IPv6Protocol) {
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    v6->sin6_family = AF_INET6;
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    std::memcpy(&v6->sin6_addr, &bytes, sizeof bytes);
    v6->sin6_port = htons(port);
    // A link-local address needs its interface: scope 3 selects interface 3, and an address
    // without a scope gives 0, no particular one.
    v6->sin6_scope_id = address.scopeId().toUInt();
    family = AF_INET6;
    length = sizeof *v6;
  } else {
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    v4->sin_family = AF_INET;
    // `toIPv4Address` returns host byte order and needs converting; the IPv6 bytes above are in
    // network order already.
    v4->sin_addr.s_addr = htonl(address.toIPv4Address());
    v4->sin_port = htons(port);
    length = sizeof *v4;
  }
  int descriptor = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor < 0 && dualStack && address == QHostAddress::Any && errno == EAFNOSUPPORT) {
    // No IPv6 here: IPv4 alone.
    storage = {};
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    v4->sin_family = AF_INET;
    v4->sin_addr.s_addr = htonl(INADDR_ANY);
    v4->sin_port = htons(port);
    length = sizeof *v4;
    family = AF_INET;
    descriptor = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  }
  if (descriptor < 0) {
    error = errno;
    return -1;
  }
  // SO_REUSEADDR lets a restarted listener bind while earlier connections on the port are still in
  // TIME_WAIT.
  const int on = 1;
  const int off = 0;
  ::setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  // Set explicitly both ways because the system's default is configurable: off admits IPv4 clients
  // to a wildcard socket, on keeps a specific IPv6 address to IPv6.
  if (family == AF_INET6) ::setsockopt(descriptor, IPPROTO_IPV6, IPV6_V6ONLY, dualStack ? &off : &on, sizeof on);
  if (::bind(descriptor, reinterpret_cast<sockaddr*>(&storage), length) != 0 || ::listen(descriptor, SOMAXCONN) != 0) {
    // Saved before the close, which may overwrite errno.
    error = errno;
    ::close(descriptor);
    return -1;
  }
  return descriptor;
}

// Asks the socket itself, since a requested port of 0 leaves the choice to the system. Returns 0
// when the query fails.
quint16 boundPort(int descriptor) {
  sockaddr_storage storage{};
  socklen_t length = sizeof storage;
  if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&storage), &length) != 0) return 0;
  if (storage.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port);
  return ntohs(reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
}

}  // namespace

TcpRequestWorker::TcpRequestWorker(TcpRequestListener& owner, TcpRequestListener::Judge judge, int connectionLifetimeMs)
    : owner_(owner), judge_(std::move(judge)), connectionLifetimeMs_(connectionLifetimeMs) {
  acceptBackoff_.setSingleShot(true);
  connect(&acceptBackoff_, &QTimer::timeout, this, [this] { resumeAccepting(); });
}

// The connections' destructors do not call `forget`, so nothing reaches back into the map when
// QObject deletes the children after this body.
TcpRequestWorker::~TcpRequestWorker() {
  closeListeningSocket();
  // Connections are children of this object; they close their sockets as they go.
  connections_.clear();
}

// Ends accepting only; open connections carry on. The timer and notifier go before the descriptor,
// so neither can act on a number that has been closed. Calling it with nothing open is harmless.
void TcpRequestWorker::closeListeningSocket() {
  acceptBackoff_.stop();
  acceptNotifier_.reset();
  if (listeningDescriptor_ >= 0) ::close(listeningDescriptor_);
  listeningDescriptor_ = -1;
  pausedAtCapacity_ = false;
  backoffMs_ = 0;
}

void TcpRequestWorker::startListening(const QHostAddress& address, quint16 port, std::uint64_t generation) {
  // The old socket is released first so that a restart on the same port can bind. If the new one
  // then fails, nothing is listening.
  closeListeningSocket();
  TcpRequestListener* owner = &owner_;
  int error = 0;
  listeningDescriptor_ = listeningSocket(address, port, error);
  if (listeningDescriptor_ < 0) {
    const QString reason = systemError(error);
    QMetaObject::invokeMethod(owner, [owner, reason, generation] { owner->reportFailure(reason, generation); });
    return;
  }
  acceptNotifier_ = std::make_unique<QSocketNotifier>(listeningDescriptor_, QSocketNotifier::Read);
  connect(acceptNotifier_.get(), &QSocketNotifier::activated, this, [this] { acceptPending(); });
  const quint16 bound = boundPort(listeningDescriptor_);
  QMetaObject::invokeMethod(owner, [owner, bound, generation] { owner->reportListening(bound, generation); });
}

void TcpRequestWorker::stopListening() { closeListeningSocket(); }

// Takes clients until the queue is empty, since one notification may stand for several. The
// descriptor is checked again on each round.
void TcpRequestWorker::acceptPending() {
  // Read once per run, so a changed maximum takes effect from the next notification or resume.
  const int maximum = owner_.maximumConnections();
  while (listeningDescriptor_ >= 0) {
    if (std::ssize(connections_) >= maximum) {
      // Room is made only for a client that is actually waiting.
      if (!connectionIsWaiting()) return;
      // With a maximum of 8 and 8 open, cutting one leaves 7, and the waiting client makes it 8
      // again. Nothing can be cut while every connection has a request with the owner or an answer
      // going out.
      if (!shedOldestIdleConnection()) {
        pausedAtCapacity_ = true;
        // A negative wait starts no timer: `forget` resumes accepting when a connection ends.
        pauseAccepting(-1);
        return;
      }
    }
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    owner_.acceptCalls_.fetch_add(1, std::memory_order_relaxed);
    const int descriptor =
        ::accept4(listeningDescriptor_, reinterpret_cast<sockaddr*>(&storage), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (descriptor < 0) {
      const int error = errno;
      if (error == EAGAIN || error == EWOULDBLOCK) return;
      // These concern a signal or one lost client, not the listening socket, so the next client is
      // tried.
      if (error == EINTR || error == ECONNABORTED || error == EPROTO) continue;
      // The system takes a descriptor before it looks for a client: with none left, accepting
      // fails whether or not anyone waits, and then there is nothing to make room for.
      if (outOfDescriptors(error) && !connectionIsWaiting()) return;
      // Out of descriptors (or some lasting failure): make room by cutting a connection that
      // only waits for its client, or wait before trying again; never try again at once.
      if (outOfDescriptors(error) && shedOldestIdleConnection()) continue;
      backoffMs_ = backoffMs_ == 0 ? kFirstBackoffMs : std::min(backoffMs_ * 2, kLongestBackoffMs);
      pauseAccepting(backoffMs_);
      return;
    }
    backoffMs_ = 0;
    const QHostAddress peer(reinterpret_cast<const sockaddr*>(&storage));
    // Ids rise with each accept, so a lower id means an older connection, and a late answer cannot
    // reach a newer client.
    const std::uint64_t id = nextConnection_++;
    auto* connection = new TcpRequestConnection(descriptor, id, peer, *this);
    connection->setParent(this);
    connections_[id] = connection;
    owner_.openConnections_.store(static_cast<int>(connections_.size()), std::memory_order_relaxed);
  }
}

bool TcpRequestWorker::connectionIsWaiting() const {
  pollfd poller{listeningDescriptor_, POLLIN, 0};
  // A timeout of 0 makes this a check, not a wait. POLLIN is tested because poll also returns for
  // error conditions.
  return ::poll(&poller, 1, 0) > 0 && (poller.revents & POLLIN) != 0;
}

// Passes over connections whose request is being answered. It must return right after the close,
// which erases the map entry the loop is standing on.
bool TcpRequestWorker::shedOldestIdleConnection() {
  for (const auto& [id, connection] : connections_) {
    if (connection->waitsOnlyForClient()) {
      connection->close();  // forgets itself
      return true;
    }
  }
  return false;
}

void TcpRequestWorker::pauseAccepting(int waitMs) {
  // Waiting clients keep the listening socket readable, so an enabled notifier would fire again
  // and again during the pause.
  if (acceptNotifier_) acceptNotifier_->setEnabled(false);
  if (waitMs >= 0) acceptBackoff_.start(waitMs);
}

void TcpRequestWorker::resumeAccepting() {
  pausedAtCapacity_ = false;
  // A resume queued before a stop can arrive after it, when the notifier is gone.
  if (!acceptNotifier_) return;
  acceptNotifier_->setEnabled(true);
  // Connections that queued while paused are taken now, not on the next arrival.
  acceptPending();
}

void TcpRequestWorker::handOver(std::uint64_t connection, const QByteArray& bytes, bool tooLarge,
                                const QHostAddress& peer) {
  TcpRequestListener* owner = &owner_;
  // The lambda holds its own copies, as the connection clears its buffer right after this call and
  // may be gone when the owner's turn comes.
  QMetaObject::invokeMethod(owner, [owner, connection, bytes, tooLarge, peer] {
    emit owner->requestReceived(connection, bytes, tooLarge, peer);
  });
}

void TcpRequestWorker::respond(std::uint64_t connection, const QByteArray& bytes) {
  // An id no longer in the map means the connection has ended, for example by its timer while the
  // owner was working, and the answer is discarded.
  if (auto it = connections_.find(connection); it != connections_.end()) it->second->send(bytes);
}

void TcpRequestWorker::drop(std::uint64_t connection) {
  if (auto it = connections_.find(connection); it != connections_.end()) it->second->close();
}

// Called by a connection as it closes; the object itself lives on until its deferred deletion.
void TcpRequestWorker::forget(std::uint64_t connection) {
  connections_.erase(connection);
  owner_.openConnections_.store(static_cast<int>(connections_.size()), std::memory_order_relaxed);
  // A connection that ends makes room: resume at once, on a later turn (this may run inside
  // the accept loop's own shedding).
  if (pausedAtCapacity_) {
    // Cleared before queuing, so that several connections ending in the same turn cause one
    // resume.
    pausedAtCapacity_ = false;
    QMetaObject::invokeMethod(
        this, [this] { resumeAccepting(); }, Qt::QueuedConnection);
  }
}

}  // namespace lumivane
