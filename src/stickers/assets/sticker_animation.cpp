/*
 * Reads sticker animations from JSON, writes them back and evaluates one track at a local time.
 * Reading descends from animation to track to key to value, and a failure at a lower level throws
 * through the ones above, so no half-read animation is returned. The order of the keys is not
 * checked while reading, though evaluation expects ascending times. Evaluation picks the governing
 * key, then blends towards its successor where the parameter and both values allow it.
 */
#include "stickers/assets/sticker_animation.h"

#include "model/json/json_reading.h"
#include "stickers/assets/sticker_error.h"
#include "stickers/assets/sticker_keys.h"

namespace lumivane {
namespace {

// A stored name of one of `E`'s cases; an unknown one is unsupported "<prefix>.<name>".
template <class E>
E namedCase(const std::string& name, const char* prefix) {
  // For the prefix "loop", a stored name "bounce" matches no case and ends as unsupported
  // "loop.bounce".
  if (const auto value = fromRawValue<E>(name)) return *value;
  throw StickerError::unsupported(std::string(prefix) + "." + name);
}

const Json& requiredArray(const Json& object, const char* key) {
  const Json& array = json_reading::required(object, key);
  // Without this check a JSON object would pass, since looping over one visits its member values.
  if (!array.is_array()) throw DecodingError::typeMismatch(std::string("\"") + key + "\" expects an array");
  return array;
}

// Maps the elapsed fraction `f` of a key interval to a blend weight. Apart from hold, the curves
// keep 0 at 0 and 1 at 1, so neighbouring intervals meet without a jump. At f = 0.5, easeIn gives
// 0.25, easeOut 0.75 and easeInOut (3 - 1) * 0.25 = 0.5.
double eased(StickerInterp interp, double f) {
  switch (interp) {
    case StickerInterp::hold:
      return 0;
    case StickerInterp::linear:
      return f;
    case StickerInterp::easeIn:
      return f * f;
    case StickerInterp::easeOut:
      return 1 - (1 - f) * (1 - f);
    case StickerInterp::easeInOut:
      return (3 - 2 * f) * f * f;
  }
  return f;
}

double blended(double from, double to, double h) { return from + h * (to - from); }

}  // namespace

StickerTrackValue StickerTrackValue::fromJson(const Json& json) {
  if (json.is_boolean()) return flag(json.get<bool>());
  if (json.is_number()) return number(json.get<double>());
  if (json.is_object()) return paint(StickerPaint::fromJson(json));
  throw StickerError::invalid("track.value");
}

Json StickerTrackValue::toJson() const {
  if (const auto* n = std::get_if<double>(&value)) return *n;
  if (const auto* f = std::get_if<bool>(&value)) return *f;
  return std::get<StickerPaint>(value).toJson();
}

StickerKeyframe StickerKeyframe::fromJson(const Json& json) {
  using namespace json_reading;
  rejectUnknownStickerKeys(json, {"t", "v", "interp"}, "track.keys");
  StickerKeyframe key;
  key.t = requiredValue(optionalNumber(json, "t"), "t");
  key.value = StickerTrackValue::fromJson(required(json, "v"));
  if (const auto interp = optionalString(json, "interp")) key.interp = namedCase<StickerInterp>(*interp, "interp");
  return key;
}

Json StickerKeyframe::toJson() const { return Json{{"t", t}, {"v", value.toJson()}, {"interp", rawValueJson(interp)}}; }

StickerTrack StickerTrack::fromJson(const Json& json) {
  using namespace json_reading;
  rejectUnknownStickerKeys(json, {"layer", "slot", "param", "keys"}, "track");
  StickerTrack track;
  // With both "layer" and "slot" given as strings the layer wins and the slot is ignored, because
  // both are known keys and pass the check above.
  if (auto layer = optionalString(json, "layer")) {
    track.target = {StickerTrackTarget::Kind::layer, std::move(*layer)};
  } else if (auto slot = optionalString(json, "slot")) {
    track.target = {StickerTrackTarget::Kind::slot, std::move(*slot)};
  } else {
    throw StickerError::invalid("track.target");
  }
  track.param = namedCase<StickerTrackParam>(requiredValue(optionalString(json, "param"), "param"), "param");
  for (const Json& key : requiredArray(json, "keys")) track.keyframes.push_back(StickerKeyframe::fromJson(key));
  return track;
}

Json StickerTrack::toJson() const {
  Json json;
  json[target.kind == StickerTrackTarget::Kind::layer ? "layer" : "slot"] = target.id;
  json["param"] = rawValueJson(param);
  Json keys = Json::array();
  for (const StickerKeyframe& key : keyframes) keys.push_back(key.toJson());
  json["keys"] = std::move(keys);
  return json;
}

StickerTrackValue StickerTrack::value(double x) const {
  if (keyframes.empty()) return StickerTrackValue::number(0);
  if (!(x > keyframes.front().t)) return keyframes.front().value;  // NaN too
  // Scanning from the back finds the last of several keys that share a time. With keys at 0, 1, 1
  // and 2 and x = 1, the scan skips the key at 2 and stops at index 2, the second key at 1.
  std::size_t k = keyframes.size() - 1;
  while (k > 0 && !(keyframes[k].t <= x)) --k;
  const StickerKeyframe& from = keyframes[k];
  // The last key has no successor, so returning here also keeps the `k + 1` lookup below within
  // the vector.
  if (k + 1 == keyframes.size()) return from.value;
  if (from.interp == StickerInterp::hold || param == StickerTrackParam::visible || param == StickerTrackParam::frame) {
    return from.value;
  }
  const StickerKeyframe& to = keyframes[k + 1];
  // The scan passed over `to` because its time is later than x, so the divisor is positive and the
  // fraction stays below 1. Keys at 1 and 3 give (2 - 1) / (3 - 1) = 0.5 at x = 2; from 10 to 20
  // that is 15 when linear and 12.5 with easeIn.
  const double h = eased(from.interp, (x - from.t) / (to.t - from.t));
  if (const auto* a = std::get_if<double>(&from.value.value)) {
    if (const auto* b = std::get_if<double>(&to.value.value)) return StickerTrackValue::number(blended(*a, *b, h));
  }
  const auto* a = std::get_if<StickerPaint>(&from.value.value);
  const auto* b = std::get_if<StickerPaint>(&to.value.value);
  // Only two solid paints have a single colour each to blend; the four components, alpha included,
  // are then mixed independently.
  if (a && b && a->kind == StickerPaint::Kind::solid && b->kind == StickerPaint::Kind::solid) {
    return StickerTrackValue::paint(
        StickerPaint::solid({blended(a->color.r, b->color.r, h), blended(a->color.g, b->color.g, h),
                             blended(a->color.b, b->color.b, h), blended(a->color.a, b->color.a, h)}));
  }
  return from.value;
}

StickerAnimation StickerAnimation::fromJson(const Json& json) {
  using namespace json_reading;
  rejectUnknownStickerKeys(json, {"duration", "loop", "poster", "tracks"}, "animation");
  StickerAnimation animation;
  animation.durationSeconds = requiredValue(optionalNumber(json, "duration"), "duration");
  // Without "loop" the member keeps its default from the struct.
  if (const auto loop = optionalString(json, "loop")) animation.loopMode = namedCase<StickerLoopMode>(*loop, "loop");
  animation.posterTime = optionalNumber(json, "poster").value_or(0);
  // The lookup comes first because requiredArray treats a missing key as an error, while an
  // animation may leave its tracks out.
  if (member(json, "tracks") != nullptr) {
    for (const Json& track : requiredArray(json, "tracks")) animation.tracks.push_back(StickerTrack::fromJson(track));
  }
  return animation;
}

Json StickerAnimation::toJson() const {
  Json trackArray = Json::array();
  for (const StickerTrack& track : tracks) trackArray.push_back(track.toJson());
  return Json{{"duration", durationSeconds},
              {"loop", rawValueJson(loopMode)},
              {"poster", posterTime},
              {"tracks", std::move(trackArray)}};
}

}  // namespace lumivane
