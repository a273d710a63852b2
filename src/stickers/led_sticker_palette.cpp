/*
 * Converts a palette and its slots to and from JSON and finds slots by id. Both directions keep
 * the slots in array order, which matters because layer evaluations refer to a slot by its index.
 */
#include "stickers/led_sticker_palette.h"

#include "model/json/json_reading.h"
#include "stickers/sticker_keys.h"

namespace lumivane {

LEDStickerPalette::Slot LEDStickerPalette::Slot::fromJson(const Json& json) {
  using namespace json_reading;
  rejectUnknownStickerKeys(json, {"id", "tintable", "paint", "label"}, "palette.slot");
  Slot slot;
  slot.id = requiredValue(optionalString(json, "id"), "id");
  slot.tintable = optionalBool(json, "tintable").value_or(false);
  slot.paint = LEDStickerPaint::fromJson(required(json, "paint"));
  slot.label = optionalString(json, "label");
  return slot;
}

Json LEDStickerPalette::Slot::toJson() const {
  Json json{{"id", id}};
  // Written only when true, since a missing key reads back as false.
  if (tintable) json["tintable"] = true;
  json["paint"] = paint.toJson();
  if (label) json["label"] = *label;
  return json;
}

// If an id occurs twice the first slot wins. The pointer refers into slotList and lasts only until
// that vector changes.
const LEDStickerPalette::Slot* LEDStickerPalette::slot(std::string_view id) const {
  for (const Slot& slot : slotList) {
    if (slot.id == id) return &slot;
  }
  return nullptr;
}

LEDStickerPalette LEDStickerPalette::fromJson(const Json& json) {
  using namespace json_reading;
  rejectUnknownStickerKeys(json, {"primary", "slots"}, "palette");
  LEDStickerPalette palette;
  palette.primarySlot = requiredValue(optionalString(json, "primary"), "primary");
  const Json& slotArray = required(json, "slots");
  // Checked explicitly because iterating a JSON object would visit its values as if they were
  // slots.
  if (!slotArray.is_array()) throw DecodingError::typeMismatch("\"slots\" expects an array");
  for (const Json& slot : slotArray) palette.slotList.push_back(Slot::fromJson(slot));
  return palette;
}

Json LEDStickerPalette::toJson() const {
  Json slotsJson = Json::array();
  for (const Slot& slot : slotList) slotsJson.push_back(slot.toJson());
  return Json{{"primary", primarySlot}, {"slots", std::move(slotsJson)}};
}

}  // namespace lumivane
