#pragma once

#include "objects/gestures/gesture_sample.h"
#include "objects/gestures/gesture_session.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace lumivane {

struct GesturePlaybackClock {
  double positionSeconds = 0;
  double durationSeconds = 0;
  std::optional<double> startedAtSeconds;
};

struct GesturePlaybackCursor {
  std::vector<GestureSample> events;
  std::size_t nextIndex = 0;
  double currentTimeSeconds = 0;
};

// What plays a recorded session back. Playback itself is not built yet: these are its fields only.
struct GesturePlayback {
  GestureSession session;
  GesturePlaybackClock clock;
  GesturePlaybackCursor cursor;
};

}  // namespace lumivane
