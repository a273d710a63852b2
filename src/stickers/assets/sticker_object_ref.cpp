/*
 * Reads and writes a scene object's reference to a sticker and settles which motion it plays.
 * Reading forgives motion and colour names it does not know but not values of the wrong JSON type.
 */
#include "stickers/assets/sticker_object_ref.h"

#include "model/json/json_number_reading.h"
#include "model/json/json_reading.h"

#include <algorithm>

namespace lumivane {

StickerObjectRef StickerObjectRef::fromJson(const Json& json) {
  using namespace json_reading;
  StickerObjectRef ref;
  ref.stickerID = requiredValue(optionalString(json, "stickerID"), "stickerID");
  if (const auto motion = optionalString(json, "motion")) {
    // An unknown motion name costs only the motion, not the whole reference. It is lost on the
    // next write, which stores the name for none.
    ref.motion = fromRawValue<SymbolMotion>(*motion).value_or(SymbolMotion::none);
  }
  ref.motionPhaseSeed = optionalUInt32(json, "motionPhaseSeed").value_or(0);
  ref.animationPhaseSeed = optionalUInt32(json, "animationPhaseSeed").value_or(0);
  if (const Json* palette = member(json, "palette")) {
    if (!palette->is_object()) throw DecodingError::typeMismatch("\"palette\" expects an object");
    for (const auto& [slot, mode] : palette->items()) {
      if (!mode.is_string()) throw DecodingError::typeMismatch("palette entry \"" + slot + "\" expects a string");
      // A string that is no colour mode leaves its slot without an override, so evaluation uses
      // the slot's track or own paint.
      if (auto parsed = ColorMode::fromRawValue(mode.get_ref<const std::string&>())) {
        ref.paletteOverrides.emplace(slot, *parsed);
      }
    }
  }
  ref.contentHash = optionalString(json, "contentHash");
  return ref;
}

Json StickerObjectRef::toJson() const {
  Json json{{"stickerID", stickerID},
            {"motion", rawValueJson(motion)},
            {"motionPhaseSeed", motionPhaseSeed},
            {"animationPhaseSeed", animationPhaseSeed}};
  if (!paletteOverrides.empty()) {
    Json palette = Json::object();
    for (const auto& [slot, mode] : paletteOverrides) palette[slot] = mode.rawValue();
    json["palette"] = std::move(palette);
  }
  if (contentHash) json["contentHash"] = *contentHash;
  return json;
}

SymbolMotion StickerObjectRef::effectiveMotion(std::span<const SymbolMotion> supported) const {
  if (motion == SymbolMotion::none || supported.empty()) return SymbolMotion::none;
  if (std::find(supported.begin(), supported.end(), motion) != supported.end()) return motion;
  // The order of the supported list matters here: a request for an unsupported motion falls back
  // to its first entry.
  return supported.front();
}

}  // namespace lumivane
