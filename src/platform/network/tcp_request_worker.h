#pragma once

#include "platform/network/tcp_request_listener.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>

namespace lumivane {

class TcpRequestConnection;

// The listener's half on its own thread: the listening socket and every open connection.
//
// It accepts at most `maximumConnections` at once: at that number, or when the process or the
// system has no descriptor left for a new socket, the oldest connection that is only waiting
// for its client (still receiving, or draining after its answer) is cut to make room; with
// none to cut, accepting pauses, until a connection ends or, for a lack of descriptors, for a
// wait that doubles up to a second, so that a full descriptor table never turns the thread
// into a loop of failing accepts.
class TcpRequestWorker final : public QObject {
 public:
  TcpRequestWorker(TcpRequestListener& owner, TcpRequestListener::Judge judge, int connectionLifetimeMs);
  ~TcpRequestWorker() override;

  void startListening(const QHostAddress& address, quint16 port, std::uint64_t generation);
  void stopListening();
  void respond(std::uint64_t connection, const QByteArray& bytes);
  void drop(std::uint64_t connection);

  // Called by a connection when its request is collected, and when it has closed.
  void handOver(std::uint64_t connection, const QByteArray& bytes, bool tooLarge, const QHostAddress& peer);
  void forget(std::uint64_t connection);
  const TcpRequestListener::Judge& judge() const { return judge_; }
  int connectionLifetimeMs() const { return connectionLifetimeMs_; }
  // One buffer for every receive of this thread, so that a connection holds only what it got.
  QByteArray& receiveBuffer() { return receiveBuffer_; }

 private:
  void acceptPending();
  // Whether a client waits to be accepted.
  bool connectionIsWaiting() const;
  // Cuts the oldest connection that waits only for its client; false when there is none.
  bool shedOldestIdleConnection();
  // Stops accepting until `resumeAccepting`, after `waitMs` when it is not negative.
  void pauseAccepting(int waitMs);
  void resumeAccepting();
  void closeListeningSocket();

  TcpRequestListener& owner_;
  TcpRequestListener::Judge judge_;
  int connectionLifetimeMs_;
  int listeningDescriptor_ = -1;
  std::unique_ptr<QSocketNotifier> acceptNotifier_;
  QTimer acceptBackoff_{this};
  int backoffMs_ = 0;
  bool pausedAtCapacity_ = false;
  std::uint64_t nextConnection_ = 1;
  // By id, so the oldest comes first.
  std::map<std::uint64_t, TcpRequestConnection*> connections_;
  QByteArray receiveBuffer_;
};

}  // namespace lumivane
