#pragma once

#include "objects/led_gesture_sample.h"
#include "objects/led_gesture_session.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace lumivane {

struct LEDGesturePlaybackClock {
  double positionSeconds = 0;
  double durationSeconds = 0;
  std::optional<double> startedAtSeconds;
};

struct LEDGesturePlaybackCursor {
  std::vector<LEDGestureSample> events;
  std::size_t nextIndex = 0;
  double currentTimeSeconds = 0;
};

// What plays a recorded session back. Playback itself is not built yet: these are its fields only.
struct LEDGesturePlayback {
  LEDGestureSession session;
  LEDGesturePlaybackClock clock;
  LEDGesturePlaybackCursor cursor;
};

}  // namespace lumivane
