#include "platform/boot_clock.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumivane {
namespace {

// Longest stretch of one Qt timer: a sleep of the computer delays the wake-up by at most this.
constexpr double kLongestStretchSeconds = 5;

}  // namespace

double bootTimeSeconds() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

BootClockTimer::BootClockTimer(double seconds, std::function<void()> done, QObject* parent)
    : QObject(parent), deadline_(bootTimeSeconds() + std::max(0.0, seconds)), done_(std::move(done)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &BootClockTimer::check);
  // Never from the constructor itself, even for no wait: the caller has not kept it yet.
  timer_.start(static_cast<int>(std::ceil(std::clamp(seconds, 0.0, kLongestStretchSeconds) * 1000)));
}

void BootClockTimer::check() {
  const double remaining = deadline_ - bootTimeSeconds();
  if (remaining <= 0) {
    // `done` may destroy this timer: call it last, from a moved-out copy.
    if (auto done = std::exchange(done_, nullptr)) done();
    return;
  }
  timer_.start(static_cast<int>(std::ceil(std::min(remaining, kLongestStretchSeconds) * 1000)));
}

}  // namespace lumivane
