#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <functional>

namespace lumivane {

class TcpRequestWorker;

// A TCP listener for protocols of one request and one answer per connection (the LAN remote's
// HTTP). Sockets are accepted and read on a thread of their own; each connection's bytes are
// collected until `judge` calls them complete or too large, or the peer finishes sending, and
// are then handed to the owner's thread. The owner answers with `respond` (the bytes are sent
// and the connection closed) or `drop` (closed without an answer). Every connection is cut
// a fixed time (15 seconds) after it was accepted, whatever it is doing then.
//
// At most `maximumConnections()` are open at once, well below the process's descriptor limit;
// past it, or when no descriptor is left, the oldest connection that only waits for its client
// is cut, or accepting pauses (see TcpRequestWorker).
//
// Owned and called on one thread (the main thread); signals arrive there.
class TcpRequestListener : public QObject {
  Q_OBJECT
 public:
  enum class Verdict { incomplete, complete, tooLarge };
  // Decides from the bytes received so far. Called on the listener's thread: it must be pure.
  using Judge = std::function<Verdict(const QByteArray&)>;

  static constexpr int kDefaultConnectionLifetimeMs = 15'000;
  // At most this many bytes are taken from a socket at a time.
  static constexpr std::int64_t kReceiveChunkBytes = 262'144;

  // The most connections open at once by default: half the descriptors the process may open,
  // at least 8 and at most 1024.
  static int defaultMaximumConnections();

  // `connectionLifetimeMs`: how long after its acceptance a connection is cut.
  explicit TcpRequestListener(Judge judge, int connectionLifetimeMs = kDefaultConnectionLifetimeMs,
                              QObject* parent = nullptr);
  // Stops listening and closes every open connection.
  ~TcpRequestListener() override;
  TcpRequestListener(const TcpRequestListener&) = delete;
  TcpRequestListener& operator=(const TcpRequestListener&) = delete;

  // Starts listening (asynchronously: `listening` or `failed` follows). A listener that is
  // already listening is replaced. Port 0 picks a free port.
  void start(const QHostAddress& address, quint16 port);
  // Stops accepting; connections already accepted run to their end. Reports of a start that
  // had not finished are dropped.
  void stop();

  // Sends `bytes` on the connection and closes it; nothing when it has already been closed.
  void respond(std::uint64_t connection, const QByteArray& bytes);
  // Closes the connection without an answer.
  void drop(std::uint64_t connection);

  int maximumConnections() const { return maximumConnections_.load(std::memory_order_relaxed); }
  void setMaximumConnections(int maximum) { maximumConnections_.store(maximum, std::memory_order_relaxed); }
  // How many times a connection was taken from the system, failures included, and how many are
  // open now (tests watch them).
  std::uint64_t acceptCalls() const { return acceptCalls_.load(std::memory_order_relaxed); }
  int openConnections() const { return openConnections_.load(std::memory_order_relaxed); }

 signals:
  void listening(quint16 port);
  void failed(const QString& reason);
  // A connection's request: its bytes, or `tooLarge` (and no bytes) once `judge` said so; and
  // the client's address.
  void requestReceived(std::uint64_t connection, const QByteArray& bytes, bool tooLarge, const QHostAddress& peer);

 private:
  friend class TcpRequestWorker;
  void reportListening(quint16 port, std::uint64_t generation);
  void reportFailure(const QString& reason, std::uint64_t generation);

  QThread thread_;
  TcpRequestWorker* worker_ = nullptr;  // lives on thread_
  // Starts since construction; reports of an older start are stale.
  std::uint64_t generation_ = 0;
  bool active_ = false;
  std::atomic<int> maximumConnections_;
  std::atomic<std::uint64_t> acceptCalls_ = 0;
  std::atomic<int> openConnections_ = 0;
};

}  // namespace lumivane
