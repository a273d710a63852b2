#pragma once

#include "objects/led_gesture_session.h"

#include <cstdint>
#include <optional>

namespace lumivane {

// One live input event as the recorder receives it; never stored.
struct LEDGestureSample {
  std::int64_t touchID = 0;
  double x = 0;  // the point on the stage
  double y = 0;
  LEDGesturePhase phase = LEDGesturePhase::began;
  double timestampSeconds = 0;
  std::optional<double> force01;  // normalised to 0...1
  std::optional<double> altitudeAngle;
  std::optional<double> azimuthAngle;
  LEDTouchType touchType = LEDTouchType::finger;

  friend bool operator==(const LEDGestureSample&, const LEDGestureSample&) = default;
};

}  // namespace lumivane
