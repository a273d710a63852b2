#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace lumivane {

// Seconds of a monotonic clock that keeps counting while the computer sleeps (CLOCK_BOOTTIME),
// so a wait of ten minutes that spans a night of sleep is over on waking.
double bootTimeSeconds();

// Calls `done` once, `seconds` after construction on the boot clock. Qt's timers stop while the
// computer sleeps, so the deadline is checked again at least every few seconds. Destroying it
// before then cancels. Main thread only.
class BootClockTimer : public QObject {
  Q_OBJECT
 public:
  BootClockTimer(double seconds, std::function<void()> done, QObject* parent = nullptr);

 private:
  void check();

  double deadline_;
  std::function<void()> done_;
  QTimer timer_;
};

}  // namespace lumivane
