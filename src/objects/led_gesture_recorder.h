#pragma once

#include "objects/led_gesture_session.h"
#include "platform/date.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace lumivane {

// What a gesture recorder holds while touches come in. Recording itself is not built yet:
// these are its fields only.
struct LEDGestureRecorder {
  // A stroke whose touch has not ended.
  struct OpenStroke {
    QUuid id;
    LEDTouchType touchType = LEDTouchType::finger;
    double startOffsetSeconds = 0;
    std::vector<LEDGesturePoint> points;
  };

  LEDGestureSession committed;
  std::optional<double> sourceStageAspect;
  std::optional<double> sessionOriginSeconds;
  std::map<std::int64_t, OpenStroke> openStrokes;  // by touch id
  std::int64_t recordedPointCount = 0;
  std::function<Date()> now = &Date::now;
};

}  // namespace lumivane
