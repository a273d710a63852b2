/*
 * Converts a stage effect and its show to and from JSON, and answers how the effect is drawn.
 * Decoding runs from the effect through its optional show to the payload's own decoder, and the
 * first broken rule ends it with an exception, so a half-read effect is never returned. Effect and
 * show each carry a version, tested before the fields whose meaning depends on it. Writing takes
 * the same path and leaves out optional keys that have no value.
 */
#include "model/effects/led_stage_effect.h"

#include "model/json/json_number_reading.h"
#include "model/json/json_reading.h"

namespace lumivane {

LEDStageEffect::Failure::Failure(Code code)
    : DecodingError(DecodingError::Kind::dataCorrupted, code == Code::unsupportedVersion
                                                            ? "unsupported stage effect version"
                                                            : "stage effect time must be finite and not negative"),
      code_(code) {}

LEDStageEffectShowKind LEDStageEffectShow::kind() const {
  return std::holds_alternative<LEDBakedShow>(value) ? LEDStageEffectShowKind::baked
                                                     : LEDStageEffectShowKind::fireworksCues;
}

Json LEDStageEffectShow::toJson() const {
  Json json{{"kind", rawValueJson(kind())}, {"version", LEDStageEffect::kCurrentVersion}};
  Json payload = std::visit([](const auto& show) { return show.toJson(); }, value);
  // Payload keys land in the same object, so a payload key called "kind" or "version" would
  // replace the value set above.
  for (auto& item : payload.items()) json[item.key()] = std::move(item.value());
  return json;
}

LEDStageEffectShow LEDStageEffectShow::fromJson(const Json& json, int nestingDepth) {
  using namespace json_reading;
  // The outermost show has depth 0, so depths 0 to 16 pass and 17 throws before its payload is
  // read.
  if (nestingDepth > kMaxNestingDepth) throw DecodingError::dataCorrupted("stage effect shows nest too deeply");
  const auto version = requiredValue(optionalInteger(json, "version"), "version");
  if (version != LEDStageEffect::kCurrentVersion) {
    throw LEDStageEffect::Failure(LEDStageEffect::Failure::Code::unsupportedVersion);
  }
  switch (decodeRawEnum<LEDStageEffectShowKind>(required(json, "kind"), "stage effect show kind")) {
    case LEDStageEffectShowKind::fireworksCues:
      return {LEDFireworksShow::fromJson(json)};
    case LEDStageEffectShowKind::baked:
      return {LEDBakedShow::fromJson(json, nestingDepth)};
  }
  // Reached only if the raw value table lists a kind that the switch doesn't handle; decodeRawEnum
  // has already thrown for unknown strings.
  throw DecodingError::dataCorrupted("Unknown stage effect show kind");
}

bool LEDStageEffect::isActive() const {
  return surround != Surround::none || presentation != Presentation::single || show.has_value();
}

// Without a show the recording is null too, so even an inactive effect counts as live.
bool LEDStageEffect::usesLiveLane() const { return bakedShow() == nullptr; }

const LEDStageEffect& LEDStageEffect::nagaoka() {
  static const LEDStageEffect effect = [] {
    LEDStageEffect e;
    e.show = Show{nagaokaFireworksShow()};
    return e;
  }();
  return effect;
}

Json LEDStageEffect::toJson() const {
  Json json{{"version", version},
            {"surround", rawValueJson(surround)},
            {"presentation", rawValueJson(presentation)},
            {"seed", seed}};
  if (accentRGB) json["accentRGB"] = *accentRGB;
  if (show) json["show"] = show->toJson();
  return json;
}

LEDStageEffect LEDStageEffect::fromJson(const Json& json) {
  using namespace json_reading;
  LEDStageEffect effect;
  effect.version = requiredValue(optionalInteger(json, "version"), "version");
  if (effect.version != kCurrentVersion) throw Failure(Failure::Code::unsupportedVersion);
  effect.surround = decodeRawEnum<Surround>(required(json, "surround"), "stage effect surround");
  effect.presentation = decodeRawEnum<Presentation>(required(json, "presentation"), "stage effect presentation");
  effect.seed = requiredValue(optionalUInt32(json, "seed"), "seed");
  // 0x1000000 fits the 32-bit read but fails the range test that follows; a null accent stays
  // empty.
  effect.accentRGB = optionalUInt32(json, "accentRGB");
  // An accent beyond 24 bits can only come from a newer format.
  if (effect.accentRGB && *effect.accentRGB > kMaxAccentRGB) throw Failure(Failure::Code::unsupportedVersion);
  if (const Json* show = member(json, "show")) effect.show = Show::fromJson(*show);
  return effect;
}

}  // namespace lumivane
