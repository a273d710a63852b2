#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdint>

namespace lumivane {

class TcpRequestWorker;

// One accepted socket on the listener's thread: collects the request, waits for the answer,
// sends it, then closes. Reads and writes the descriptor itself so that a peer that shuts down
// only its sending side still gets its answer.
class TcpRequestConnection final : public QObject {
 public:
  TcpRequestConnection(qintptr descriptor, std::uint64_t id, const QHostAddress& peer, TcpRequestWorker& worker);
  ~TcpRequestConnection() override;

  void send(const QByteArray& bytes);
  // Closes the socket at once, without an answer; the worker forgets the connection.
  void close();
  // Whether nothing but its client holds the connection up: its request has not arrived yet,
  // or its answer has gone out.
  bool waitsOnlyForClient() const { return phase_ == Phase::receiving || phase_ == Phase::draining; }

 private:
  enum class Phase { receiving, awaitingAnswer, sending, draining };

  void readable();
  void writable();
  void receive();
  void handOver(QByteArray bytes, bool tooLarge);
  void flush();
  // After the answer: stop sending, and read and discard until the peer closes, so that bytes
  // it is still sending do not reset the connection before it has read the answer.
  void finishSending();

  int descriptor_;
  std::uint64_t id_;
  QHostAddress peer_;
  TcpRequestWorker& worker_;
  Phase phase_ = Phase::receiving;
  QByteArray buffer_;
  QByteArray outgoing_;
  qsizetype sent_ = 0;
  QSocketNotifier readNotifier_;
  QSocketNotifier writeNotifier_;
  QTimer lifetime_;
};

}  // namespace lumivane
