#pragma once

#include "platform/network/tcp_request_listener.h"

#include <QTcpServer>

#include <cstdint>
#include <map>

namespace lumivane {

class TcpRequestConnection;

// The listener's half on its own thread: the listening socket and every open connection.
class TcpRequestWorker final : public QTcpServer {
 public:
  TcpRequestWorker(TcpRequestListener& owner, TcpRequestListener::Judge judge, int connectionLifetimeMs);
  ~TcpRequestWorker() override;

  void startListening(const QHostAddress& address, quint16 port, std::uint64_t generation);
  void stopListening();
  void respond(std::uint64_t connection, const QByteArray& bytes);
  void drop(std::uint64_t connection);

  // Called by a connection when its request is collected, and when it has closed.
  void handOver(std::uint64_t connection, const QByteArray& bytes, bool tooLarge);
  void forget(std::uint64_t connection);
  const TcpRequestListener::Judge& judge() const { return judge_; }
  int connectionLifetimeMs() const { return connectionLifetimeMs_; }

 protected:
  void incomingConnection(qintptr descriptor) override;

 private:
  TcpRequestListener& owner_;
  TcpRequestListener::Judge judge_;
  int connectionLifetimeMs_;
  std::uint64_t nextConnection_ = 1;
  std::map<std::uint64_t, TcpRequestConnection*> connections_;
};

}  // namespace lumivane
