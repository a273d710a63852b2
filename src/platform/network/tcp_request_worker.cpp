#include "platform/network/tcp_request_worker.h"

#include "platform/network/tcp_request_connection.h"

namespace lumivane {

TcpRequestWorker::TcpRequestWorker(TcpRequestListener& owner, TcpRequestListener::Judge judge, int connectionLifetimeMs)
    : owner_(owner), judge_(std::move(judge)), connectionLifetimeMs_(connectionLifetimeMs) {}

TcpRequestWorker::~TcpRequestWorker() {
  close();
  // Connections are children of this object; they close their sockets as they go.
  connections_.clear();
}

void TcpRequestWorker::startListening(const QHostAddress& address, quint16 port, std::uint64_t generation) {
  close();
  TcpRequestListener* owner = &owner_;
  if (!listen(address, port)) {
    const QString reason = errorString();
    QMetaObject::invokeMethod(owner, [owner, reason, generation] { owner->reportFailure(reason, generation); });
    return;
  }
  const quint16 bound = serverPort();
  QMetaObject::invokeMethod(owner, [owner, bound, generation] { owner->reportListening(bound, generation); });
}

void TcpRequestWorker::stopListening() { close(); }

void TcpRequestWorker::incomingConnection(qintptr descriptor) {
  const std::uint64_t id = nextConnection_++;
  auto* connection = new TcpRequestConnection(descriptor, id, *this);
  connection->setParent(this);
  connections_[id] = connection;
}

void TcpRequestWorker::handOver(std::uint64_t connection, const QByteArray& bytes, bool tooLarge) {
  TcpRequestListener* owner = &owner_;
  QMetaObject::invokeMethod(
      owner, [owner, connection, bytes, tooLarge] { emit owner->requestReceived(connection, bytes, tooLarge); });
}

void TcpRequestWorker::respond(std::uint64_t connection, const QByteArray& bytes) {
  if (auto it = connections_.find(connection); it != connections_.end()) it->second->send(bytes);
}

void TcpRequestWorker::drop(std::uint64_t connection) {
  if (auto it = connections_.find(connection); it != connections_.end()) it->second->close();
}

void TcpRequestWorker::forget(std::uint64_t connection) { connections_.erase(connection); }

}  // namespace lumivane
