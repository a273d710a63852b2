/*
 * Fronts the worker for the owner's thread: starting, stopping, answering and dropping are passed
 * to the worker's thread, and its reports come back as calls on this one. Both `start` and `stop`
 * advance a generation number that travels with each start, which lets late reports be recognised
 * and dropped.
 */
#include "platform/network/tcp_request_listener.h"

#include "platform/network/tcp_request_worker.h"

#include <sys/resource.h>

#include <algorithm>

namespace lumivane {

int TcpRequestListener::defaultMaximumConnections() {
  constexpr int kFewest = 8;
  constexpr int kMost = 1024;
  rlimit limit{};
  // A limit of 256 gives 128, and a limit of 10 gives 5, raised to 8. An unknown or unlimited
  // value gives 1024.
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kMost;
  return static_cast<int>(std::clamp<rlim_t>(limit.rlim_cur / 2, kFewest, kMost));
}

TcpRequestListener::TcpRequestListener(Judge judge, int connectionLifetimeMs, QObject* parent)
    : QObject(parent), maximumConnections_(defaultMaximumConnections()) {
  thread_.setObjectName(QStringLiteral("TcpRequestListener"));
  worker_ = new TcpRequestWorker(*this, std::move(judge), connectionLifetimeMs);
  worker_->moveToThread(&thread_);
  thread_.start();
}

TcpRequestListener::~TcpRequestListener() {
  TcpRequestWorker* worker = worker_;
  // The worker is deleted on its own thread, where its notifiers and timers live. The call blocks
  // until that is done, so it must not come from the worker's thread, which would wait for itself.
  QMetaObject::invokeMethod(
      worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
  thread_.quit();
  thread_.wait();
}

void TcpRequestListener::start(const QHostAddress& address, quint16 port) {
  const std::uint64_t generation = ++generation_;
  active_ = true;
  TcpRequestWorker* worker = worker_;
  QMetaObject::invokeMethod(worker,
                            [worker, address, port, generation] { worker->startListening(address, port, generation); });
}

void TcpRequestListener::stop() {
  // A report already queued to this thread now carries an older number and is ignored.
  ++generation_;
  active_ = false;
  TcpRequestWorker* worker = worker_;
  // Waits, so that a listener started right after can take the port.
  QMetaObject::invokeMethod(
      worker, [worker] { worker->stopListening(); }, Qt::BlockingQueuedConnection);
}

void TcpRequestListener::respond(std::uint64_t connection, const QByteArray& bytes) {
  TcpRequestWorker* worker = worker_;
  // The connection travels as an id, not a pointer, because it may have closed before this call
  // runs.
  QMetaObject::invokeMethod(worker, [worker, connection, bytes] { worker->respond(connection, bytes); });
}

void TcpRequestListener::drop(std::uint64_t connection) {
  TcpRequestWorker* worker = worker_;
  QMetaObject::invokeMethod(worker, [worker, connection] { worker->drop(connection); });
}

void TcpRequestListener::reportListening(quint16 port, std::uint64_t generation) {
  if (!active_ || generation != generation_) return;
  emit listening(port);
}

void TcpRequestListener::reportFailure(const QString& reason, std::uint64_t generation) {
  if (!active_ || generation != generation_) return;
  emit failed(reason);
}

}  // namespace lumivane
