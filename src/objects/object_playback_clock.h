#pragma once

#include <optional>

namespace lumivane {

// The clock of an object or recipe timeline: a stored position that, once started, advances with
// the frame clock and wraps at the duration. Starting or stopping means storing a new clock.
struct ObjectPlaybackClock {
  double position = 0;              // seconds: the position when stopped, or at the start time when running
  double duration = 0;              // seconds; the running position wraps here
  std::optional<double> startedAt;  // seconds on the frame clock: time playback started; absent while stopped

  // The position at `nowSeconds` on the frame clock. Stopped: the stored position. Running: the
  // stored position plus the time since the start (none before it, or when it is NaN), as the
  // truncated remainder by the duration. A running clock whose duration is not finite and
  // positive holds its stored position, as if stopped: the remainder would be NaN and hide
  // every object.
  double positionAt(double nowSeconds) const;

  bool isRunning() const { return startedAt.has_value(); }

  friend bool operator==(const ObjectPlaybackClock&, const ObjectPlaybackClock&) = default;
};

}  // namespace lumivane
