#pragma once

#include "objects/gestures/gesture_session.h"

#include <cstdint>
#include <optional>

namespace lumivane {

// One live input event as the recorder receives it; never stored.
struct GestureSample {
  std::int64_t touchID = 0;
  double x = 0;  // the point on the stage
  double y = 0;
  GesturePhase phase = GesturePhase::began;
  double timestampSeconds = 0;
  std::optional<double> force01;  // normalised to 0...1
  std::optional<double> altitudeAngle;
  std::optional<double> azimuthAngle;
  TouchType touchType = TouchType::finger;

  friend bool operator==(const GestureSample&, const GestureSample&) = default;
};

}  // namespace lumivane
