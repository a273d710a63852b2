#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>

namespace lumivane {

// Ticks at a steady number of frames per second while it runs. Each tick is aimed at its own
// deadline on a fixed schedule, so millisecond timers still average the exact rate (60 per
// second alternates 16 and 17 ms); after a stall the schedule starts again from now instead
// of firing the missed ticks in a burst.
//
// Main thread only.
class FrameTimer : public QObject {
  Q_OBJECT
 public:
  explicit FrameTimer(QObject* parent = nullptr);

  int framesPerSecond() const { return framesPerSecond_; }
  // At least 1; takes effect from the next tick.
  void setFramesPerSecond(int framesPerSecond);
  bool isRunning() const { return running_; }
  void setRunning(bool running);

 signals:
  void tick();

 private:
  void scheduleNext();
  void fire();
  std::int64_t periodNanoseconds() const;

  QTimer timer_;
  QElapsedTimer clock_;
  int framesPerSecond_ = 60;
  bool running_ = false;
  std::int64_t nextDeadlineNanoseconds_ = 0;
};

}  // namespace lumivane
