#include "board_view/frame_timer.h"

#include <algorithm>

namespace lumivane {
namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
constexpr std::int64_t kNanosecondsPerMillisecond = 1'000'000;

}  // namespace

FrameTimer::FrameTimer(QObject* parent) : QObject(parent) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &FrameTimer::fire);
  clock_.start();
}

void FrameTimer::setFramesPerSecond(int framesPerSecond) { framesPerSecond_ = std::max(framesPerSecond, 1); }

std::int64_t FrameTimer::periodNanoseconds() const { return kNanosecondsPerSecond / framesPerSecond_; }

void FrameTimer::setRunning(bool running) {
  if (running == running_) return;
  running_ = running;
  if (!running) {
    timer_.stop();
    return;
  }
  nextDeadlineNanoseconds_ = clock_.nsecsElapsed() + periodNanoseconds();
  scheduleNext();
}

void FrameTimer::scheduleNext() {
  const std::int64_t now = clock_.nsecsElapsed();
  const std::int64_t remaining = nextDeadlineNanoseconds_ - now;
  // Rounded to the nearest millisecond, so early and late ticks even out over the schedule.
  const auto delayMilliseconds = static_cast<int>(
      std::max<std::int64_t>(0, (remaining + kNanosecondsPerMillisecond / 2) / kNanosecondsPerMillisecond));
  timer_.start(delayMilliseconds);
}

void FrameTimer::fire() {
  if (!running_) return;
  const std::int64_t now = clock_.nsecsElapsed();
  const std::int64_t period = periodNanoseconds();
  nextDeadlineNanoseconds_ += period;
  // More than a frame behind (a stall, or a slow frame): start the schedule again from now.
  if (nextDeadlineNanoseconds_ <= now) nextDeadlineNanoseconds_ = now + period;
  scheduleNext();
  emit tick();
}

}  // namespace lumivane
