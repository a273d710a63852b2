/*
 * Reads and writes the versioned JSON of a stage effect and of the show inside it. Effect and show
 * each carry a version of their own, checked before their other fields are interpreted. A show is
 * one flat object: its kind selects the payload reader, which is given that same object and picks
 * out its own keys. A baked payload can lead back to StageEffectShow::fromJson for its source.
 */
#include "model/stage/stage_effect.h"

#include "model/json/json_number_reading.h"
#include "model/json/json_reading.h"

namespace lumivane {

StageEffect::Failure::Failure(Code code)
    : DecodingError(DecodingError::Kind::dataCorrupted, code == Code::unsupportedVersion
                                                            ? "unsupported stage effect version"
                                                            : "stage effect time must be finite and not negative"),
      code_(code) {}

StageEffectShowKind StageEffectShow::kind() const {
  return std::holds_alternative<BakedShow>(value) ? StageEffectShowKind::baked : StageEffectShowKind::fireworksCues;
}

Json StageEffectShow::toJson() const {
  Json json{{"kind", rawValueJson(kind())}, {"version", StageEffect::kCurrentVersion}};
  Json payload = std::visit([](const auto& show) { return show.toJson(); }, value);
  // A payload key called "kind" or "version" would overwrite the one set above, so neither payload
  // type may use those names at its top level.
  for (auto& item : payload.items()) json[item.key()] = std::move(item.value());
  return json;
}

StageEffectShow StageEffectShow::fromJson(const Json& json, int nestingDepth) {
  using namespace json_reading;
  // The outermost show has depth 0, so 17 shows inside one another are accepted and an eighteenth
  // is refused.
  if (nestingDepth > kMaxNestingDepth) throw DecodingError::dataCorrupted("stage effect shows nest too deeply");
  // Read before the kind, so that a record of another version is reported as unsupportedVersion
  // even if its kind is unknown here.
  const auto version = requiredValue(optionalInteger(json, "version"), "version");
  if (version != StageEffect::kCurrentVersion) {
    throw StageEffect::Failure(StageEffect::Failure::Code::unsupportedVersion);
  }
  switch (decodeRawEnum<StageEffectShowKind>(required(json, "kind"), "stage effect show kind")) {
    case StageEffectShowKind::fireworksCues:
      return {FireworksShow::fromJson(json)};
    case StageEffectShowKind::baked:
      return {BakedShow::fromJson(json, nestingDepth)};
  }
  throw DecodingError::dataCorrupted("Unknown stage effect show kind");
}

// A seed or an accent colour alone does not make an effect active.
bool StageEffect::isActive() const {
  return surround != Surround::none || presentation != Presentation::single || show.has_value();
}

// Also true for an effect that has nothing to draw; isActive() answers that question.
bool StageEffect::usesLiveLane() const { return bakedShow() == nullptr; }

const StageEffect& StageEffect::nagaoka() {
  static const StageEffect effect = [] {
    StageEffect e;
    e.show = Show{nagaokaFireworksShow()};
    return e;
  }();
  return effect;
}

// Passes on the std::invalid_argument that a baked show throws for a time that is not finite.
Json StageEffect::toJson() const {
  Json json{{"version", version},
            {"surround", rawValueJson(surround)},
            {"presentation", rawValueJson(presentation)},
            {"seed", seed}};
  if (accentRGB) json["accentRGB"] = *accentRGB;
  if (show) json["show"] = show->toJson();
  return json;
}

StageEffect StageEffect::fromJson(const Json& json) {
  using namespace json_reading;
  StageEffect effect;
  effect.version = requiredValue(optionalInteger(json, "version"), "version");
  if (effect.version != kCurrentVersion) throw Failure(Failure::Code::unsupportedVersion);
  effect.surround = decodeRawEnum<Surround>(required(json, "surround"), "stage effect surround");
  effect.presentation = decodeRawEnum<Presentation>(required(json, "presentation"), "stage effect presentation");
  effect.seed = requiredValue(optionalUInt32(json, "seed"), "seed");
  effect.accentRGB = optionalUInt32(json, "accentRGB");
  // An accent beyond 24 bits can only come from a newer format.
  if (effect.accentRGB && *effect.accentRGB > kMaxAccentRGB) throw Failure(Failure::Code::unsupportedVersion);
  if (const Json* show = member(json, "show")) effect.show = Show::fromJson(*show);
  return effect;
}

}  // namespace lumivane
