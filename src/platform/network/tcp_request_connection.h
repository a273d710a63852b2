#pragma once

#include <QByteArray>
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
  TcpRequestConnection(qintptr descriptor, std::uint64_t id, TcpRequestWorker& worker);
  ~TcpRequestConnection() override;

  void send(const QByteArray& bytes);
  // Closes at once, without an answer; the worker forgets the connection.
  void close();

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
