/*
 * Reads a work slot from JSON, validates it and writes it back. fromJson decodes the known fields
 * whatever the kind, then validateAndTrim applies the kind's rules and clears the fields that kind
 * does not use. A badly typed field therefore fails the read even where the kind would have
 * dropped it. toJson checks nothing and writes what is set, so a slot changed after reading is not
 * validated again.
 */
#include "effects/packs/work_slot.h"

#include "effects/packs/work_template_effect_refs.h"
#include "model/json/json_reading.h"

#include <algorithm>
#include <set>

namespace lumivane {
namespace {

using namespace json_reading;

// Indexed by the numeric value of Failure::Code, so the names must stay in the order of the enum;
// a code added there needs its name at the same position here.
constexpr const char* kFailureNames[] = {
    "emptyId",      "emptyLabel",           "missingTarget", "unknownTarget",     "unexpectedTarget",   "emptyPalette",
    "emptyOptions", "unknownDefaultOption", "emptyOptionId", "duplicateOptionId", "missingOptionLabel",
};

// A colour packed as 0xRRGGBB in a 32-bit word; a fraction, a negative or a word too wide is a
// decoding error of `key`, like the other integers of stored records.
std::uint32_t colorValue(const Json& value, const char* key) {
  // The full 32-bit range is accepted, not just 24 bits: 16711680 is 0xFF0000, and 4294967295
  // passes as well.
  if (const auto color = integerValue<std::uint32_t>(value)) return *color;
  throw DecodingError::typeMismatch(std::string("\"") + key + "\" expects an integer from 0 to 4294967295");
}

// A missing palette and an empty array stay distinct: nullopt is fine for a colour slot, while an
// empty vector is later rejected as emptyPalette.
std::optional<std::vector<std::uint32_t>> optionalPalette(const Json& json) {
  const Json* palette = member(json, "palette");
  if (palette == nullptr) return std::nullopt;
  if (!palette->is_array()) throw DecodingError::typeMismatch("\"palette\" expects an array");
  std::vector<std::uint32_t> colors;
  colors.reserve(palette->size());
  for (const Json& color : *palette) colors.push_back(colorValue(color, "palette"));
  return colors;
}

WorkSlot::ChoiceOption optionFromJson(const Json& json) {
  WorkSlot::ChoiceOption option;
  option.id = requiredValue(optionalString(json, "id"), "id");
  option.label = requiredValue(optionalString(json, "label"), "label");
  // A reference is resolved to the full effect during reading, so the option does not remember
  // that it was written as one.
  option.effect = WorkTemplateEffectRefs::decodeEffect(required(json, "effect"));
  return option;
}

std::optional<std::vector<WorkSlot::ChoiceOption>> optionalOptions(const Json& json) {
  const Json* options = member(json, "options");
  if (options == nullptr) return std::nullopt;
  if (!options->is_array()) throw DecodingError::typeMismatch("\"options\" expects an array");
  std::vector<WorkSlot::ChoiceOption> result;
  result.reserve(options->size());
  for (const Json& option : *options) result.push_back(optionFromJson(option));
  return result;
}

void validateOptions(const WorkSlot& slot) {
  using Code = WorkSlot::Failure::Code;
  // A missing list and an empty one are the same failure for a choice slot.
  if (!slot.options || slot.options->empty()) throw WorkSlot::Failure(Code::emptyOptions);
  std::set<std::string> seen;
  for (const auto& option : *slot.options) {
    if (option.id.empty()) throw WorkSlot::Failure(Code::emptyOptionId);
    if (option.label.empty()) throw WorkSlot::Failure(Code::missingOptionLabel);
    // insert reports false for an id already in the set: with the ids "a", "b", "a" the third
    // option fails.
    if (!seen.insert(option.id).second) throw WorkSlot::Failure(Code::duplicateOptionId);
  }
  // This has to follow the loop, because the default may name any option and seen is complete only
  // now. Having no default is allowed.
  if (slot.defaultOptionId && !seen.contains(*slot.defaultOptionId)) {
    throw WorkSlot::Failure(Code::unknownDefaultOption);
  }
}

// Checks the rules in their fixed order and keeps only the fields the slot's kind uses.
void validateAndTrim(WorkSlot& slot) {
  using Code = WorkSlot::Failure::Code;
  if (slot.id.empty()) throw WorkSlot::Failure(Code::emptyId);
  if (slot.label.empty()) throw WorkSlot::Failure(Code::emptyLabel);
  switch (slot.kind) {
    case WorkSlot::Kind::text:
      // A text slot may leave the target out, but an empty string counts as a target and is
      // unknown.
      if (slot.target && *slot.target != "bannerMessage") throw WorkSlot::Failure(Code::unknownTarget);
      // Stray fields are dropped without an error, so they neither take part in comparison nor
      // reappear in toJson. The placeholder and the required flag are kept for every kind.
      slot.palette.reset();
      slot.defaultRGB.reset();
      slot.options.reset();
      slot.defaultOptionId.reset();
      break;
    case WorkSlot::Kind::color:
      if (!slot.target) throw WorkSlot::Failure(Code::missingTarget);
      if (*slot.target != "messageTint" && *slot.target != "effectAccent") {
        throw WorkSlot::Failure(Code::unknownTarget);
      }
      // The palette may be absent but not empty. defaultRGB is not compared with it, so a default
      // outside the palette is accepted.
      if (slot.palette && slot.palette->empty()) throw WorkSlot::Failure(Code::emptyPalette);
      slot.options.reset();
      slot.defaultOptionId.reset();
      break;
    case WorkSlot::Kind::choice:
      if (slot.target) throw WorkSlot::Failure(Code::unexpectedTarget);
      validateOptions(slot);
      slot.palette.reset();
      slot.defaultRGB.reset();
      break;
  }
}

}  // namespace

WorkSlot::Failure::Failure(Code code)
    : std::runtime_error(std::string("invalid work slot: ") + kFailureNames[static_cast<int>(code)]), code_(code) {}

WorkSlot WorkSlot::fromJson(const Json& json) {
  WorkSlot slot;
  // The qualification is needed because the member named required hides the function of that name
  // inside WorkSlot.
  slot.kind = decodeRawEnum<Kind>(json_reading::required(json, "kind"), "work slot kind");
  // With several bad fields, the one read first decides the error: a malformed option is reported
  // before a missing id.
  slot.options = optionalOptions(json);
  slot.id = requiredValue(optionalString(json, "id"), "id");
  slot.label = requiredValue(optionalString(json, "label"), "label");
  slot.target = optionalString(json, "target");
  slot.placeholder = optionalString(json, "placeholder");
  slot.required = optionalBool(json, "required").value_or(false);
  slot.palette = optionalPalette(json);
  if (const Json* rgb = member(json, "defaultRGB")) slot.defaultRGB = colorValue(*rgb, "defaultRGB");
  slot.defaultOptionId = optionalString(json, "defaultOptionId");
  validateAndTrim(slot);
  return slot;
}

Json WorkSlot::toJson() const {
  Json json{{"id", id}, {"kind", rawValueJson(kind)}, {"label", label}};
  if (target) json["target"] = *target;
  if (placeholder) json["placeholder"] = *placeholder;
  // Only true is written; fromJson reads an absent key as false, so the value survives a round
  // trip.
  if (required) json["required"] = true;
  if (palette) json["palette"] = *palette;
  if (defaultRGB) json["defaultRGB"] = *defaultRGB;
  if (options) {
    Json array = Json::array();
    for (const auto& option : *options) {
      array.push_back({{"id", option.id}, {"label", option.label}, {"effect", option.effect.toJson()}});
    }
    json["options"] = std::move(array);
  }
  if (defaultOptionId) json["defaultOptionId"] = *defaultOptionId;
  return json;
}

}  // namespace lumivane
