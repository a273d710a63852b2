/*
 * Works out the pose of a text object at a given time from its keyframes, and reads, writes and
 * adjusts single keyframes. interpolatedPose() sends every result through one final step that sets
 * the asked time, limits the scale and wraps the angle. applyingMotion() can shift such a pose
 * further, but does not limit the scale again.
 */
#include "model/text_objects/text_object_keyframe.h"

#include "model/json/json_reading.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace lumivane {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Key times this close to the asked time count as equal to it.
constexpr double kTimeTolerance = 0x1p-52;

// Raised to the minimum, then lowered to the maximum; a NaN scale stays NaN.
double clampedScale(double scale, double minimum, double maximum) {
  const double raised = minimum >= scale ? minimum : scale;
  // The maximum is applied last, so it wins if the two limits are the wrong way round.
  return maximum < raised ? maximum : raised;
}

double blend(double from, double to, double u) { return from + (to - from) * u; }

}  // namespace

// Brings an angle into -pi...pi, leaving both ends as they are. fmod keeps the sign and leaves
// less than a full turn, so one correction is enough: 3.5 pi leaves 1.5 pi, which becomes -0.5 pi.
// Infinity gives NaN.
double wrappedAngle(double radians) {
  const double w = std::fmod(radians, kTwoPi);
  if (w > std::numbers::pi) return w - kTwoPi;
  if (w < -std::numbers::pi) return w + kTwoPi;
  return w;
}

TextObjectKeyframe TextObjectKeyframe::fromJson(const Json& json) {
  using namespace json_reading;
  TextObjectKeyframe key;
  key.t = requiredValue(optionalNumber(json, "t"), "t");
  key.centerX = requiredValue(optionalNumber(json, "centerX"), "centerX");
  key.centerY = requiredValue(optionalNumber(json, "centerY"), "centerY");
  key.scale = requiredValue(optionalNumber(json, "scale"), "scale");
  key.rotation = requiredValue(optionalNumber(json, "rotation"), "rotation");
  return key;
}

Json TextObjectKeyframe::toJson() const {
  for (const double value : {t, centerX, centerY, scale, rotation}) {
    if (!std::isfinite(value)) throw std::invalid_argument("keyframe values must be finite to be written as JSON");
  }
  return Json{{"t", t}, {"centerX", centerX}, {"centerY", centerY}, {"scale", scale}, {"rotation", rotation}};
}

TextObjectKeyframe TextObjectKeyframe::interpolatedPose(std::span<const TextObjectKeyframe> keys, double t,
                                                        double minimumScale, double maximumScale) {
  const auto posed = [&](TextObjectKeyframe pose) {
    pose.t = t;
    pose.scale = clampedScale(pose.scale, minimumScale, maximumScale);
    pose.rotation = wrappedAngle(pose.rotation);
    return pose;
  };
  if (keys.empty()) return posed(TextObjectKeyframe{});
  // Outside the range of the keys the nearest end pose is held, not extrapolated.
  if (std::isnan(t) || t <= keys.front().t) return posed(keys.front());
  if (t >= keys.back().t) return posed(keys.back());
  // Expects the keys in rising time order and stops at the first one not earlier than t. With keys
  // at 0, 1, 1 and 2, time 1 gives the first of the pair and later times blend from the second, so
  // the pose jumps.
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const TextObjectKeyframe& next = keys[i];
    if (!(next.t >= t)) continue;
    if (std::fabs(next.t - t) <= kTimeTolerance) return posed(next);
    const TextObjectKeyframe& previous = keys[i - 1];
    double u = (t - previous.t) / std::max(kTimeTolerance, next.t - previous.t);
    if (u <= 0) u = 0;
    if (u > 1) u = 1;
    TextObjectKeyframe pose;
    pose.centerX = blend(previous.centerX, next.centerX, u);
    pose.centerY = blend(previous.centerY, next.centerY, u);
    pose.scale = blend(previous.scale, next.scale, u);
    // Along the shorter arc: the difference is wrapped before it is blended.
    pose.rotation = previous.rotation + wrappedAngle(next.rotation - previous.rotation) * u;
    // The blended angle can leave the range again: from 3 to -3 radians the step is about 0.283,
    // so u = 0.75 gives 3.212, wrapped to -3.071.
    return posed(pose);
  }
  // Reached only when the last key's time is not a number, so that no key compares as later.
  return posed(keys.back());
}

TextObjectKeyframe TextObjectKeyframe::applyingMotion(double offsetX, double offsetY, double scaleFactor,
                                                      double addedRotation) const {
  // Without motion even the wrapping is skipped: a rotation of 7 stays 7, while a mere offset
  // turns it into about 0.717.
  if (offsetX == 0 && offsetY == 0 && scaleFactor == 1 && addedRotation == 0) return *this;
  TextObjectKeyframe pose = *this;
  pose.centerX += offsetX;
  pose.centerY += offsetY;
  pose.scale *= scaleFactor;
  pose.rotation = wrappedAngle(rotation + addedRotation);
  return pose;
}

// The new key keeps its own time, which must not be later than the second key's if
// interpolatedPose() is to find its way.
std::vector<TextObjectKeyframe> replacingFirstKeyframe(std::vector<TextObjectKeyframe> keys,
                                                       const std::optional<TextObjectKeyframe>& pose) {
  if (!pose) return keys;
  if (keys.empty()) return {*pose};
  keys.front() = *pose;
  return keys;
}

}  // namespace lumivane
