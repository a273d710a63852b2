#pragma once

#include "platform/json.h"

#include <optional>
#include <span>
#include <vector>

namespace lumivane {

// An angle in radians brought into -pi...pi (both ends included): the floating remainder of a
// division by 2 pi (it keeps the sign of the angle), moved by a whole turn when it lies beyond
// half a turn. NaN and infinities give NaN.
double wrappedAngle(double radians);

// The pose of a scene object at a time on the scene's timeline: a key of an object's pose list,
// or a pose interpolated from such a list. Shared by object layers, the motions of symbols and
// stickers, and recipe primitives, so it lives below all of them. The defaults are the pose of
// an object without keys.
struct TextObjectKeyframe {
  double t = 0;  // seconds on the scene timeline; in an interpolated pose, the time asked for
  // The object's centre as fractions of the canvas width and height (0.5, 0.5 is the middle).
  double centerX = 0.5;
  double centerY = 0.5;
  double scale = 1;     // a factor on the object's own display size
  double rotation = 0;  // radians

  // Keys "t", "centerX", "centerY", "scale" and "rotation", all required numbers; other keys
  // are ignored. Nothing is checked or clamped. Throws DecodingError.
  static TextObjectKeyframe fromJson(const Json& json);
  // The five keys in that order. Throws std::invalid_argument for a value that is not finite:
  // JSON has no form for it, and null would not read back.
  Json toJson() const;

  // The pose at time `t` from keys expected in ascending time (nothing here sorts them): the
  // keys around `t` blended linearly, the rotation turning the shorter way, before the first key
  // and after the last one the end keys' values. The result's time is `t`, its scale is first
  // raised to `minimumScale` and then lowered to `maximumScale` (so the maximum wins when they
  // cross), and its rotation is wrapped into -pi...pi. Without keys: the centre of the canvas at
  // scale 1.
  static TextObjectKeyframe interpolatedPose(std::span<const TextObjectKeyframe> keys, double t, double minimumScale,
                                             double maximumScale);

  // This pose moved by a motion's displacement: the offset added to the centre, the scale
  // multiplied, the rotation added and wrapped. The identity displacement (no offset, factor 1,
  // no rotation) returns the pose unchanged, even a rotation outside -pi...pi. The time stays.
  TextObjectKeyframe applyingMotion(double offsetX, double offsetY, double scaleFactor, double addedRotation) const;

  friend bool operator==(const TextObjectKeyframe&, const TextObjectKeyframe&) = default;
};

// A text object's key list shown at a pose given from outside its document: the first key
// replaced by `pose`, or the pose as the only key of an empty list; without a pose the list as
// it was.
std::vector<TextObjectKeyframe> replacingFirstKeyframe(std::vector<TextObjectKeyframe> keys,
                                                       const std::optional<TextObjectKeyframe>& pose);

}  // namespace lumivane
