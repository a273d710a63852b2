#pragma once

#include "model/json/raw_enum.h"
#include "platform/date.h"
#include "platform/json.h"

#include <QUuid>

#include <cstdint>
#include <optional>
#include <vector>

namespace lumivane {

enum class GesturePhase { began, moved, ended, cancelled };
enum class TouchType { finger, pencil, other };

template <>
struct RawEnumCases<GesturePhase> {
  using E = GesturePhase;
  static constexpr std::array cases = {std::pair{E::began, "began"}, std::pair{E::moved, "moved"},
                                       std::pair{E::ended, "ended"}, std::pair{E::cancelled, "cancelled"}};
};

template <>
struct RawEnumCases<TouchType> {
  using E = TouchType;
  static constexpr std::array cases = {std::pair{E::finger, "finger"}, std::pair{E::pencil, "pencil"},
                                       std::pair{E::other, "other"}};
};

// One touch position of a stroke.
struct GesturePoint {
  double x = 0;  // on the stage
  double y = 0;
  double t = 0;  // seconds from the start of the stroke
  GesturePhase phase = GesturePhase::began;
  std::optional<double> f;    // touch force
  std::optional<double> alt;  // pen altitude angle
  std::optional<double> azi;  // pen azimuth angle

  friend bool operator==(const GesturePoint&, const GesturePoint&) = default;
};

struct GestureStroke {
  QUuid id;
  TouchType touchType = TouchType::finger;
  double startOffsetSeconds = 0;  // from the start of the session
  std::vector<GesturePoint> points;

  friend bool operator==(const GestureStroke&, const GestureStroke&) = default;
};

// The direction of gravity in the stage plane at one moment, as a unit vector.
struct GestureGravitySample {
  double t = 0;  // seconds from the start of the session
  double x = 0;
  double y = 0;

  friend bool operator==(const GestureGravitySample&, const GestureGravitySample&) = default;
};

// A recording of touch input on a stage, with an optional timeline of gravity directions.
struct GestureSession {
  // Two minutes of gravity at 40 samples a second, counting both ends.
  static constexpr double kMaxGravitySeconds = 120;
  static constexpr std::size_t kMaxGravitySamples = 4801;
  // How far from unit length a stored gravity direction may be, strictly.
  static constexpr double kUnitLengthTolerance = 1e-6;

  std::int64_t formatVersion = 1;
  QUuid id;
  Date createdAt = Date::fromUnixSeconds(0);
  std::optional<double> sourceStageAspect;
  std::vector<GestureStroke> strokes;
  std::vector<GestureGravitySample> gravitySamples;  // in non-decreasing t
  double durationSeconds = 0;
  bool isTruncated = false;

  // The latest stroke end (start offset plus the last point's t), at least 0.
  double strokesEndSeconds() const;

  // Missing keys take defaults: version 1, a new random id, the 1970 epoch, no strokes or
  // samples, not truncated, and a duration covering the strokes and the gravity timeline. Ids
  // read in either case; "createdAt" is seconds since 2001 like the sign's other dates. Throws
  // DecodingError for a mistyped key, a stroke or point lacking a key, an unknown phase, a
  // gravity timeline that is unbounded or out of order ("Invalid or unbounded gravity
  // timeline"), or a duration that does not contain it ("Duration does not contain the gravity
  // timeline"). Unknown touch types read as other.
  static GestureSession fromJson(const Json& json);
  // Ids upper case; "sourceStageAspect" and "gravitySamples" only when present, "f", "alt",
  // "azi" of a point only when present.
  Json toJson() const;

  friend bool operator==(const GestureSession&, const GestureSession&) = default;
};

}  // namespace lumivane
