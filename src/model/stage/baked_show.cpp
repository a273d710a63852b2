/*
 * Converts the reference to a baked recording to and from JSON and compares two such references.
 * Decoding can recurse: a source is itself a show, which may be another recording with its own
 * source, so the nesting depth is passed down with each call and StageEffectShow::fromJson ends a
 * chain that runs too long.
 */
#include "model/stage/baked_show.h"

#include "model/json/json_reading.h"
#include "model/stage/stage_effect.h"

#include <cmath>
#include <stdexcept>

namespace lumivane {

Json BakedShow::Asset::toJson() const { return Json{{"id", id}, {"sha256", sha256}, {"bytes", bytes}}; }

BakedShow::Asset BakedShow::Asset::fromJson(const Json& json) {
  using namespace json_reading;
  if (!json.is_object()) throw DecodingError::typeMismatch("baked show asset expects an object");
  Asset asset;
  asset.id = requiredValue(optionalString(json, "id"), "id");
  asset.sha256 = requiredValue(optionalString(json, "sha256"), "sha256");
  asset.bytes = requiredValue(optionalInteger(json, "bytes"), "bytes");
  return asset;
}

Json BakedShow::toJson() const {
  if (!std::isfinite(duration) || (posterTime && !std::isfinite(*posterTime))) {
    throw std::invalid_argument("baked show times must be finite to be written as JSON");
  }
  Json json{{"asset", asset.toJson()}, {"duration", duration}};
  if (posterTime) json["posterTime"] = *posterTime;
  if (source) json["source"] = source->toJson();
  return json;
}

BakedShow BakedShow::fromJson(const Json& json, int nestingDepth) {
  using namespace json_reading;
  BakedShow show;
  show.asset = Asset::fromJson(required(json, "asset"));
  show.duration = requiredValue(optionalNumber(json, "duration"), "duration");
  show.posterTime = optionalNumber(json, "posterTime");
  if (const Json* source = member(json, "source")) {
    // One level deeper than this show: a recording at depth 16 hands its source depth 17, which is
    // refused.
    show.source = std::make_shared<const StageEffectShow>(StageEffectShow::fromJson(*source, nestingDepth + 1));
  }
  return show;
}

bool operator==(const BakedShow& a, const BakedShow& b) {
  if (!(a.asset == b.asset && a.duration == b.duration && a.posterTime == b.posterTime)) return false;
  // Null has to be settled before the dereference below. Two absent sources are equal; an absent
  // one never equals a present one.
  if (!a.source || !b.source) return !a.source && !b.source;
  return *a.source == *b.source;
}

}  // namespace lumivane
