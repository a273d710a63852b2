#pragma once

#include "objects/gestures/gesture_session.h"
#include "platform/date.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace lumivane {

// What a gesture recorder holds while touches come in. Recording itself is not built yet:
// these are its fields only.
struct GestureRecorder {
  // A stroke whose touch has not ended.
  struct OpenStroke {
    QUuid id;
    TouchType touchType = TouchType::finger;
    double startOffsetSeconds = 0;
    std::vector<GesturePoint> points;
  };

  GestureSession committed;
  std::optional<double> sourceStageAspect;
  std::optional<double> sessionOriginSeconds;
  std::map<std::int64_t, OpenStroke> openStrokes;  // by touch id
  std::int64_t recordedPointCount = 0;
  std::function<Date()> now = &Date::now;
};

}  // namespace lumivane
