/*
 * Turns animation JSON into tracks of keyframes and back, and samples a track at a local time.
 * Reading goes down from animation to track to key to value, and the first three levels refuse
 * unknown keys before they read their fields. Keys stay in the order they were read, with no
 * sorting, so sampling relies on their times already ascending. It finds the key that governs the
 * time and blends towards the next one.
 */
#include "stickers/led_sticker_animation.h"

#include "model/json/json_reading.h"
#include "stickers/led_sticker_error.h"
#include "stickers/sticker_keys.h"

namespace lumivane {
namespace {

// A stored name of one of `E`'s cases; an unknown one is unsupported "<prefix>.<name>".
template <class E>
E namedCase(const std::string& name, const char* prefix) {
  // For example, the name "bounce" read with the prefix "loop" is reported as "loop.bounce".
  if (const auto value = fromRawValue<E>(name)) return *value;
  throw LEDStickerError::unsupported(std::string(prefix) + "." + name);
}

const Json& requiredArray(const Json& object, const char* key) {
  const Json& array = json_reading::required(object, key);
  if (!array.is_array()) throw DecodingError::typeMismatch(std::string("\"") + key + "\" expects an array");
  return array;
}

// Maps the fraction of the way between two keys to a blend weight. At 0.25, linear gives 0.25,
// easeIn 0.0625, easeOut 0.4375 and easeInOut 0.15625. Apart from hold, the curves all run from 0
// to 1, so a blend meets both keys' values.
double eased(LEDStickerInterp interp, double f) {
  switch (interp) {
    case LEDStickerInterp::hold:
      return 0;
    case LEDStickerInterp::linear:
      return f;
    case LEDStickerInterp::easeIn:
      return f * f;
    case LEDStickerInterp::easeOut:
      return 1 - (1 - f) * (1 - f);
    case LEDStickerInterp::easeInOut:
      return (3 - 2 * f) * f * f;
  }
  return f;
}

double blended(double from, double to, double h) { return from + h * (to - from); }

}  // namespace

LEDStickerTrackValue LEDStickerTrackValue::fromJson(const Json& json) {
  if (json.is_boolean()) return flag(json.get<bool>());
  if (json.is_number()) return number(json.get<double>());
  if (json.is_object()) return paint(LEDStickerPaint::fromJson(json));
  throw LEDStickerError::invalid("track.value");
}

Json LEDStickerTrackValue::toJson() const {
  if (const auto* n = std::get_if<double>(&value)) return *n;
  if (const auto* f = std::get_if<bool>(&value)) return *f;
  return std::get<LEDStickerPaint>(value).toJson();
}

LEDStickerKeyframe LEDStickerKeyframe::fromJson(const Json& json) {
  using namespace json_reading;
  rejectUnknownStickerKeys(json, {"t", "v", "interp"}, "track.keys");
  LEDStickerKeyframe key;
  key.t = requiredValue(optionalNumber(json, "t"), "t");
  key.value = LEDStickerTrackValue::fromJson(required(json, "v"));
  if (const auto interp = optionalString(json, "interp")) key.interp = namedCase<LEDStickerInterp>(*interp, "interp");
  return key;
}

Json LEDStickerKeyframe::toJson() const {
  return Json{{"t", t}, {"v", value.toJson()}, {"interp", rawValueJson(interp)}};
}

LEDStickerTrack LEDStickerTrack::fromJson(const Json& json) {
  using namespace json_reading;
  rejectUnknownStickerKeys(json, {"layer", "slot", "param", "keys"}, "track");
  LEDStickerTrack track;
  // Both keys are allowed, so an object with both passes the strict check; the layer then wins and
  // the slot is ignored.
  if (auto layer = optionalString(json, "layer")) {
    track.target = {LEDStickerTrackTarget::Kind::layer, std::move(*layer)};
  } else if (auto slot = optionalString(json, "slot")) {
    track.target = {LEDStickerTrackTarget::Kind::slot, std::move(*slot)};
  } else {
    throw LEDStickerError::invalid("track.target");
  }
  track.param = namedCase<LEDStickerTrackParam>(requiredValue(optionalString(json, "param"), "param"), "param");
  for (const Json& key : requiredArray(json, "keys")) track.keyframes.push_back(LEDStickerKeyframe::fromJson(key));
  return track;
}

Json LEDStickerTrack::toJson() const {
  Json json;
  // Writes just the key that matches the target's kind, which fromJson needs to restore the same
  // kind.
  json[target.kind == LEDStickerTrackTarget::Kind::layer ? "layer" : "slot"] = target.id;
  json["param"] = rawValueJson(param);
  Json keys = Json::array();
  for (const LEDStickerKeyframe& key : keyframes) keys.push_back(key.toJson());
  json["keys"] = std::move(keys);
  return json;
}

LEDStickerTrackValue LEDStickerTrack::value(double x) const {
  if (keyframes.empty()) return LEDStickerTrackValue::number(0);
  // Past this point the time is beyond the first key, so the search below has a key to stop at.
  if (!(x > keyframes.front().t)) return keyframes.front().value;  // NaN too
  // Searching from the end makes the last of several keys at one time win: with keys at 0, 1, 1
  // and 2 and a time of 1, it stops at index 2.
  std::size_t k = keyframes.size() - 1;
  while (k > 0 && !(keyframes[k].t <= x)) --k;
  const LEDStickerKeyframe& from = keyframes[k];
  if (k + 1 == keyframes.size()) return from.value;
  // A visible or frame track steps even when its key names another curve, so a frame index is not
  // blended into a fraction.
  if (from.interp == LEDStickerInterp::hold || param == LEDStickerTrackParam::visible ||
      param == LEDStickerTrackParam::frame) {
    return from.value;
  }
  const LEDStickerKeyframe& to = keyframes[k + 1];
  // The search passed over the next key because its time is later than x, so the divisor is above
  // zero and the fraction stays below 1. With keys at 1 and 3 worth 10 and 20, easeIn at 1.5 has a
  // fraction of 0.25 and a weight of 0.0625, giving 10.625.
  const double h = eased(from.interp, (x - from.t) / (to.t - from.t));
  if (const auto* a = std::get_if<double>(&from.value.value)) {
    if (const auto* b = std::get_if<double>(&to.value.value)) return LEDStickerTrackValue::number(blended(*a, *b, h));
  }
  const auto* a = std::get_if<LEDStickerPaint>(&from.value.value);
  const auto* b = std::get_if<LEDStickerPaint>(&to.value.value);
  // Two solid paints blend channel by channel, alpha included. Other pairs, such as two flags or a
  // number and a paint, fall through and keep the earlier value.
  if (a && b && a->kind == LEDStickerPaint::Kind::solid && b->kind == LEDStickerPaint::Kind::solid) {
    return LEDStickerTrackValue::paint(
        LEDStickerPaint::solid({blended(a->color.r, b->color.r, h), blended(a->color.g, b->color.g, h),
                                blended(a->color.b, b->color.b, h), blended(a->color.a, b->color.a, h)}));
  }
  return from.value;
}

LEDStickerAnimation LEDStickerAnimation::fromJson(const Json& json) {
  using namespace json_reading;
  rejectUnknownStickerKeys(json, {"duration", "loop", "poster", "tracks"}, "animation");
  LEDStickerAnimation animation;
  animation.durationSeconds = requiredValue(optionalNumber(json, "duration"), "duration");
  if (const auto loop = optionalString(json, "loop")) animation.loopMode = namedCase<LEDStickerLoopMode>(*loop, "loop");
  animation.posterTime = optionalNumber(json, "poster").value_or(0);
  // Absence is tested first so that it leaves the list empty, while a value of another type still
  // reaches requiredArray and throws.
  if (member(json, "tracks") != nullptr) {
    for (const Json& track : requiredArray(json, "tracks"))
      animation.tracks.push_back(LEDStickerTrack::fromJson(track));
  }
  return animation;
}

Json LEDStickerAnimation::toJson() const {
  // Starts as an array so that an animation without tracks writes an empty list, which fromJson
  // accepts.
  Json trackArray = Json::array();
  for (const LEDStickerTrack& track : tracks) trackArray.push_back(track.toJson());
  return Json{{"duration", durationSeconds},
              {"loop", rawValueJson(loopMode)},
              {"poster", posterTime},
              {"tracks", std::move(trackArray)}};
}

}  // namespace lumivane
