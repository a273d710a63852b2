/*
 * Converts a placed sticker's reference to and from JSON and picks the motion it can really play.
 * Reading is strict about the shape of the palette but lenient about names it does not know, so a
 * reference with an unfamiliar motion or colour mode still loads.
 */
#include "stickers/led_sticker_object_ref.h"

#include "model/json/json_number_reading.h"
#include "model/json/json_reading.h"

#include <algorithm>

namespace lumivane {

LEDStickerObjectRef LEDStickerObjectRef::fromJson(const Json& json) {
  using namespace json_reading;
  LEDStickerObjectRef ref;
  ref.stickerID = requiredValue(optionalString(json, "stickerID"), "stickerID");
  if (const auto motion = optionalString(json, "motion")) {
    // An unknown motion name turns into none; writing the reference back then stores none, not the
    // original text.
    ref.motion = fromRawValue<LEDSymbolMotion>(*motion).value_or(LEDSymbolMotion::none);
  }
  ref.motionPhaseSeed = optionalUInt32(json, "motionPhaseSeed").value_or(0);
  ref.animationPhaseSeed = optionalUInt32(json, "animationPhaseSeed").value_or(0);
  if (const Json* palette = member(json, "palette")) {
    if (!palette->is_object()) throw DecodingError::typeMismatch("\"palette\" expects an object");
    for (const auto& [slot, mode] : palette->items()) {
      if (!mode.is_string()) throw DecodingError::typeMismatch("palette entry \"" + slot + "\" expects a string");
      // An unknown colour mode drops only this slot's override, whereas a value that is not a
      // string rejects the whole reference.
      if (auto parsed = DanmakuColorMode::fromRawValue(mode.get_ref<const std::string&>())) {
        ref.paletteOverrides.emplace(slot, *parsed);
      }
    }
  }
  ref.contentHash = optionalString(json, "contentHash");
  return ref;
}

Json LEDStickerObjectRef::toJson() const {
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

// An unsupported choice falls back to the first supported motion: rotate against {pulse, bounce}
// gives pulse. The order of the list therefore matters.
LEDSymbolMotion LEDStickerObjectRef::effectiveMotion(std::span<const LEDSymbolMotion> supported) const {
  if (motion == LEDSymbolMotion::none || supported.empty()) return LEDSymbolMotion::none;
  if (std::find(supported.begin(), supported.end(), motion) != supported.end()) return motion;
  return supported.front();
}

}  // namespace lumivane
