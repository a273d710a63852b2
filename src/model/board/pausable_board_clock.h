#pragma once

#include "platform/date.h"

#include <optional>

namespace lumivane {

// The playback clock of a board field: it runs while the sign plays and holds its time while
// paused, so effects resume where they stopped. Starts paused at 0.
struct PausableBoardClock {
  double elapsed = 0;               // seconds of the finished running spans
  std::optional<Date> activeSince;  // start of the current span; none while paused

  bool isRunning() const { return activeSince.has_value(); }
  // Seconds on the clock at `date`; a date before the running span's start adds nothing.
  double time(Date date) const;
  // Starting a running clock or pausing a paused one changes nothing.
  void setRunning(bool running, Date date);

  friend bool operator==(const PausableBoardClock&, const PausableBoardClock&) = default;
};

}  // namespace lumivane
