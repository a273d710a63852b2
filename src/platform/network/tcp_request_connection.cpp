/*
 * Carries one accepted socket through receiving, awaiting the answer, sending and draining. Socket
 * notifiers drive the reads and writes so that the worker's thread does not block on a client, and
 * a single timer bounds the whole life. The request goes to the worker once the judge settles it
 * or the peer stops sending, and the answer comes back through `send`.
 */
#include "platform/network/tcp_request_connection.h"

#include "platform/network/tcp_request_listener.h"
#include "platform/network/tcp_request_worker.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>

namespace lumivane {
namespace {

// EINTR counts too: no bytes moved, so the next notification simply tries again.
bool wouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

}  // namespace

TcpRequestConnection::TcpRequestConnection(qintptr descriptor, std::uint64_t id, const QHostAddress& peer,
                                           TcpRequestWorker& worker)
    : descriptor_(static_cast<int>(descriptor)),
      id_(id),
      peer_(peer),
      worker_(worker),
      readNotifier_(descriptor, QSocketNotifier::Read),
      writeNotifier_(descriptor, QSocketNotifier::Write) {
  const int flags = ::fcntl(descriptor_, F_GETFL, 0);
  if (flags >= 0) ::fcntl(descriptor_, F_SETFL, flags | O_NONBLOCK);
  // A socket with room to send is writable all the time, so this notifier would fire without
  // pause; `flush` enables it only while bytes are left over.
  writeNotifier_.setEnabled(false);
  connect(&readNotifier_, &QSocketNotifier::activated, this, [this] { readable(); });
  connect(&writeNotifier_, &QSocketNotifier::activated, this, [this] { writable(); });
  lifetime_.setSingleShot(true);
  connect(&lifetime_, &QTimer::timeout, this, [this] { close(); });
  // Traffic does not restart the timer, so a client that sends slowly gains no extra time.
  lifetime_.start(worker_.connectionLifetimeMs());
}

TcpRequestConnection::~TcpRequestConnection() {
  readNotifier_.setEnabled(false);
  writeNotifier_.setEnabled(false);
  if (descriptor_ >= 0) ::close(descriptor_);
}

void TcpRequestConnection::close() {
  // A repeated call must stop here: the old descriptor number may already belong to another
  // socket.
  if (descriptor_ < 0) return;
  readNotifier_.setEnabled(false);
  writeNotifier_.setEnabled(false);
  lifetime_.stop();
  // The descriptor goes now, not with the object: the listener may need it for the next client.
  ::close(descriptor_);
  descriptor_ = -1;
  buffer_ = {};
  outgoing_ = {};
  // The worker drops its pointer first. Deletion is deferred because a notifier or timer owned by
  // this object may still be on the call stack.
  worker_.forget(id_);
  deleteLater();
}

void TcpRequestConnection::readable() {
  if (phase_ == Phase::draining) {
    char discard[4096];
    const ssize_t count = ::recv(descriptor_, discard, sizeof discard, 0);
    if (count > 0 || (count < 0 && wouldBlock(errno))) return;
    close();
    return;
  }
  if (phase_ == Phase::receiving) receive();
}

void TcpRequestConnection::receive() {
  // Received into the thread's one buffer and appended from there, so an idle connection holds
  // only the bytes its client sent.
  QByteArray& chunk = worker_.receiveBuffer();
  chunk.resize(TcpRequestListener::kReceiveChunkBytes);
  const ssize_t count = ::recv(descriptor_, chunk.data(), TcpRequestListener::kReceiveChunkBytes, 0);
  if (count < 0) {
    if (wouldBlock(errno)) return;
    close();  // a receive error: no answer
    return;
  }
  buffer_.append(chunk.constData(), count);
  // A count of 0 is the end of the peer's stream. The judge still sees the buffer once more before
  // the bytes are handed over as they are.
  const bool peerFinished = count == 0;
  switch (worker_.judge()(buffer_)) {
    case TcpRequestListener::Verdict::tooLarge:
      handOver({}, true);
      return;
    case TcpRequestListener::Verdict::complete:
      handOver(buffer_, false);
      return;
    case TcpRequestListener::Verdict::incomplete:
      break;
  }
  if (!peerFinished) return;
  if (buffer_.isEmpty()) {
    close();
  } else {
    handOver(buffer_, false);  // what arrived before the peer finished, complete or not
  }
}

void TcpRequestConnection::handOver(QByteArray bytes, bool tooLarge) {
  phase_ = Phase::awaitingAnswer;
  // Nothing more is read until the answer has gone out.
  readNotifier_.setEnabled(false);
  worker_.handOver(id_, bytes, tooLarge, peer_);
  buffer_ = {};
}

void TcpRequestConnection::send(const QByteArray& bytes) {
  // One answer per request: a second one, or one that comes before the hand-over, is ignored.
  if (phase_ != Phase::awaitingAnswer) return;
  phase_ = Phase::sending;
  outgoing_ = bytes;
  sent_ = 0;
  flush();
}

void TcpRequestConnection::writable() { flush(); }

void TcpRequestConnection::flush() {
  while (sent_ < outgoing_.size()) {
    const ssize_t count = ::send(descriptor_, outgoing_.constData() + sent_, outgoing_.size() - sent_, MSG_NOSIGNAL);
    if (count < 0) {
      if (wouldBlock(errno)) {
        // `sent_` keeps the place, and `writable` continues from there.
        writeNotifier_.setEnabled(true);
        return;
      }
      close();  // the peer is gone; the answer is lost with it
      return;
    }
    // The system may take only a part: if 60000 of 100000 bytes go out, the next round starts at
    // offset 60000.
    sent_ += count;
  }
  writeNotifier_.setEnabled(false);
  finishSending();
}

void TcpRequestConnection::finishSending() {
  outgoing_ = {};
  phase_ = Phase::draining;
  ::shutdown(descriptor_, SHUT_WR);
  // Reading has been off since the hand-over. Without it the peer's close would go unnoticed and
  // the socket would stay open until the lifetime timer fires.
  readNotifier_.setEnabled(true);
}

}  // namespace lumivane
