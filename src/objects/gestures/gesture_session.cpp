/*
 * Reads recorded touch sessions from JSON and writes them back. Reading descends from the session
 * through its strokes to their points, and a bad value throws out of the whole decode instead of
 * dropping one stroke. The gravity timeline is checked before the duration is settled, because
 * both the default duration and the containment test rely on its last sample being the latest.
 * Writing stores the fields as they are and does not repeat those checks.
 */
#include "objects/gestures/gesture_session.h"

#include "model/json/json_reading.h"

#include <algorithm>
#include <cmath>

namespace lumivane {
namespace {

using namespace json_reading;

double requiredNumber(const Json& json, const char* key) { return requiredValue(optionalNumber(json, key), key); }

// Null means there is no value under the key, and the caller decides what that means: a stroke
// without points is an error, a session without strokes is empty. The pointer refers into `json`,
// which must outlive it.
const Json* optionalArray(const Json& json, const char* key) {
  const Json* array = member(json, key);
  if (array != nullptr && !array->is_array()) {
    throw DecodingError::typeMismatch(std::string("\"") + key + "\" expects an array");
  }
  return array;
}

// The 36-character form, in either case.
QUuid uuidValue(const std::string& text, const char* key) {
  // QUuid::fromString also takes the 38-character form with braces, so the length is tested first.
  const QUuid id = text.size() == 36 ? QUuid::fromString(QLatin1StringView(text.data(), text.size())) : QUuid();
  // A failed parse gives the null id, but so does the text of the nil UUID, which is valid;
  // comparing the text tells them apart.
  if (id.isNull() && text != "00000000-0000-0000-0000-000000000000") {
    throw DecodingError::dataCorrupted(std::string("\"") + key + "\" is not a UUID");
  }
  return id;
}

// QUuid prints lower-case digits, hence the conversion.
Json uuidJson(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper().toStdString(); }

GesturePoint pointFromJson(const Json& json) {
  GesturePoint point;
  point.x = requiredNumber(json, "x");
  point.y = requiredNumber(json, "y");
  point.t = requiredNumber(json, "t");
  // Strict, unlike the touch type of a stroke: an unknown phase fails the decode.
  point.phase = decodeRawEnum<GesturePhase>(required(json, "phase"), "gesture phase");
  point.f = optionalNumber(json, "f");
  point.alt = optionalNumber(json, "alt");
  point.azi = optionalNumber(json, "azi");
  return point;
}

GestureStroke strokeFromJson(const Json& json) {
  GestureStroke stroke;
  stroke.id = uuidValue(requiredValue(optionalString(json, "id"), "id"), "id");
  // Recorders of newer devices may name touch types this reader does not know.
  const auto touchType = requiredValue(optionalString(json, "touchType"), "touchType");
  stroke.touchType = fromRawValue<TouchType>(touchType).value_or(TouchType::other);
  stroke.startOffsetSeconds = requiredNumber(json, "startOffset");
  const Json* points = optionalArray(json, "points");
  // A missing list is refused, while an empty array gives a stroke without points.
  if (points == nullptr) throw DecodingError::keyNotFound("points");
  for (const Json& point : *points) stroke.points.push_back(pointFromJson(point));
  return stroke;
}

// An empty timeline passes. Otherwise one bad sample rejects the whole list.
bool isValidGravityTimeline(const std::vector<GestureGravitySample>& samples) {
  if (samples.size() > GestureSession::kMaxGravitySamples) return false;
  double previousT = 0;
  for (const auto& sample : samples) {
    // Negated comparisons so NaN fails them too; -0 passes as not negative.
    if (!std::isfinite(sample.t) || !(sample.t >= 0) || !(sample.t <= GestureSession::kMaxGravitySeconds)) {
      return false;
    }
    if (!std::isfinite(sample.x) || !std::isfinite(sample.y)) return false;
    // (0.6, 0.8) has length 1 and passes; (0.6, 0.81) is about 1.008 and fails. Finite coordinates
    // so large that hypot overflows to infinity fail here too.
    if (!(std::fabs(std::hypot(sample.x, sample.y) - 1) < GestureSession::kUnitLengthTolerance)) return false;
    // Equal times are accepted; only a step backwards is refused.
    if (sample.t < previousT) return false;
    previousT = sample.t;
  }
  return true;
}

}  // namespace

// Every stroke is looked at, since an early one can outlast a later one: a start of 0 with last t
// 5 ends at 5, a start of 3 with last t 1 ends at 4, so the result is 5. A stroke without points
// ends at its start offset.
double GestureSession::strokesEndSeconds() const {
  double end = 0;
  for (const auto& stroke : strokes) {
    const double last = stroke.points.empty() ? 0 : stroke.points.back().t;
    end = std::max(end, stroke.startOffsetSeconds + last);
  }
  return end;
}

GestureSession GestureSession::fromJson(const Json& json) {
  GestureSession session;
  // The version is kept as read and does not steer the decoding.
  session.formatVersion = optionalInteger(json, "formatVersion").value_or(1);
  if (const auto id = optionalString(json, "id")) {
    session.id = uuidValue(*id, "id");
  } else {
    // Decoding the same JSON twice without an id gives two sessions that compare unequal.
    session.id = QUuid::createUuid();
  }
  if (const auto created = optionalNumber(json, "createdAt")) session.createdAt = Date{*created};
  session.sourceStageAspect = optionalNumber(json, "sourceStageAspect");
  if (const Json* strokes = optionalArray(json, "strokes")) {
    for (const Json& stroke : *strokes) session.strokes.push_back(strokeFromJson(stroke));
  }

  if (const Json* samples = optionalArray(json, "gravitySamples")) {
    // Refuse a flood before reading it.
    if (samples->size() > kMaxGravitySamples) {
      throw DecodingError::dataCorrupted("Invalid or unbounded gravity timeline");
    }
    for (const Json& sample : *samples) {
      session.gravitySamples.push_back(
          {requiredNumber(sample, "t"), requiredNumber(sample, "x"), requiredNumber(sample, "y")});
    }
  }
  // The size test above spares the reading of a long list; this one checks the samples themselves.
  if (!isValidGravityTimeline(session.gravitySamples)) {
    throw DecodingError::dataCorrupted("Invalid or unbounded gravity timeline");
  }

  session.isTruncated = optionalBool(json, "isTruncated").value_or(false);

  const double gravityEnd = session.gravitySamples.empty() ? 0 : session.gravitySamples.back().t;
  // A stored duration wins even when it is shorter than the strokes. Without one, strokes ending
  // at 5 and gravity ending at 8 give 8.
  session.durationSeconds =
      optionalNumber(json, "duration").value_or(std::max(session.strokesEndSeconds(), gravityEnd));
  // The limit applies only alongside gravity samples: a duration of 130 is accepted without them
  // and throws with them, also when it was derived from the strokes.
  if (!session.gravitySamples.empty()) {
    const double duration = session.durationSeconds;
    if (!std::isfinite(duration) || duration > kMaxGravitySeconds || duration < gravityEnd) {
      throw DecodingError::dataCorrupted("Duration does not contain the gravity timeline");
    }
  }
  return session;
}

Json GestureSession::toJson() const {
  Json json{{"formatVersion", formatVersion}, {"id", uuidJson(id)}, {"createdAt", createdAt.secondsSinceReferenceDate}};
  if (sourceStageAspect) json["sourceStageAspect"] = *sourceStageAspect;
  Json strokesJson = Json::array();
  for (const auto& stroke : strokes) {
    Json points = Json::array();
    for (const auto& point : stroke.points) {
      Json p{{"x", point.x}, {"y", point.y}, {"t", point.t}, {"phase", rawValueJson(point.phase)}};
      if (point.f) p["f"] = *point.f;
      if (point.alt) p["alt"] = *point.alt;
      if (point.azi) p["azi"] = *point.azi;
      points.push_back(std::move(p));
    }
    strokesJson.push_back({{"id", uuidJson(stroke.id)},
                           {"touchType", rawValueJson(stroke.touchType)},
                           {"startOffset", stroke.startOffsetSeconds},
                           {"points", std::move(points)}});
  }
  json["strokes"] = std::move(strokesJson);
  json["duration"] = durationSeconds;
  json["isTruncated"] = isTruncated;
  // A missing key reads back as an empty timeline, so leaving it out loses nothing.
  if (!gravitySamples.empty()) {
    Json samples = Json::array();
    for (const auto& sample : gravitySamples) samples.push_back({{"t", sample.t}, {"x", sample.x}, {"y", sample.y}});
    json["gravitySamples"] = std::move(samples);
  }
  return json;
}

}  // namespace lumivane
