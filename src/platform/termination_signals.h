#pragma once

#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

namespace lumivane {

// Turns the signals that ask the process to end (SIGTERM at log-out, shutdown or `kill`, SIGINT
// from a terminal, SIGHUP when the terminal goes) into `terminationRequested` on the thread that
// made this object, in a later turn of its event loop. The owner then ends through that loop, so
// that pending writes are finished and objects are destroyed in order, instead of the process
// ending at once in the middle of whatever it did.
//
// The signal handler only writes the signal's number into a pipe (the one thing it may safely
// do); a socket notifier on the other end reads it. One object per process; while it exists the
// signals no longer end the process by themselves, and its destruction restores what was there.
class TerminationSignals : public QObject {
  Q_OBJECT
 public:
  static constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

  // Installs the handlers; `isActive()` says whether that worked (it fails when another object
  // of this kind exists or the pipe cannot be made).
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  bool isActive() const { return notifier_ != nullptr; }

 signals:
  // Once per signal received.
  void terminationRequested(int signalNumber);

 private:
  void readSignals();

  QSocketNotifier* notifier_ = nullptr;
  std::array<struct sigaction, kSignals.size()> previous_{};
};

}  // namespace lumivane
