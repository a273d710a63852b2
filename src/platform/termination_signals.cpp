#include "platform/termination_signals.h"

#include "platform/log.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace lumivane {
namespace {

// The pipe's ends; the write end is read by the signal handler, so it is a plain atomic int.
std::atomic<int> gReadEnd{-1};
std::atomic<int> gWriteEnd{-1};

extern "C" void writeSignalNumber(int signalNumber) {
  const int savedErrno = errno;
  const auto byte = static_cast<unsigned char>(signalNumber);
  // A full pipe means many signals wait to be read already; dropping this one loses nothing.
  [[maybe_unused]] const ssize_t written = ::write(gWriteEnd.load(), &byte, 1);
  errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  if (gReadEnd.load() != -1) {
    qCWarning(lcApp) << "termination signals are already handled by another object";
    return;
  }
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
    qCWarning(lcApp) << "cannot make the pipe for termination signals:" << strerror(errno);
    return;
  }
  gReadEnd = ends[0];
  gWriteEnd = ends[1];
  notifier_ = new QSocketNotifier(ends[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignals);

  struct sigaction action {};
  action.sa_handler = writeSignalNumber;
  sigemptyset(&action.sa_mask);
  // Interrupted system calls resume, so that no code between here and the event loop sees EINTR.
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &action, &previous_[i]);
}

TerminationSignals::~TerminationSignals() {
  if (!notifier_) return;
  for (size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &previous_[i], nullptr);
  delete notifier_;
  ::close(gWriteEnd.exchange(-1));
  ::close(gReadEnd.exchange(-1));
}

void TerminationSignals::readSignals() {
  unsigned char numbers[16];
  for (ssize_t count; (count = ::read(gReadEnd.load(), numbers, sizeof numbers)) > 0;) {
    for (ssize_t i = 0; i < count; ++i) emit terminationRequested(numbers[i]);
  }
}

}  // namespace lumivane
