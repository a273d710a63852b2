/*
 * Converts a palette and its slots to and from JSON and looks slots up by id. Reading runs top
 * down: the palette checks its own keys, hands each array element to the slot reader, and that
 * hands the paint on to StickerPaint. An exception at any level abandons the whole palette, so a
 * caller never receives a partly filled one.
 */
#include "stickers/assets/sticker_palette.h"

#include "model/json/json_reading.h"
#include "stickers/assets/sticker_keys.h"

namespace lumivane {

StickerPalette::Slot StickerPalette::Slot::fromJson(const Json& json) {
  using namespace json_reading;
  rejectUnknownStickerKeys(json, {"id", "tintable", "paint", "label"}, "palette.slot");
  Slot slot;
  slot.id = requiredValue(optionalString(json, "id"), "id");
  slot.tintable = optionalBool(json, "tintable").value_or(false);
  slot.paint = StickerPaint::fromJson(required(json, "paint"));
  slot.label = optionalString(json, "label");
  return slot;
}

Json StickerPalette::Slot::toJson() const {
  Json json{{"id", id}};
  if (tintable) json["tintable"] = true;
  json["paint"] = paint.toJson();
  if (label) json["label"] = *label;
  return json;
}

// The pointer refers into slotList, so it must not be kept across a change to that vector.
const StickerPalette::Slot* StickerPalette::slot(std::string_view id) const {
  for (const Slot& slot : slotList) {
    if (slot.id == id) return &slot;
  }
  return nullptr;
}

StickerPalette StickerPalette::fromJson(const Json& json) {
  using namespace json_reading;
  rejectUnknownStickerKeys(json, {"primary", "slots"}, "palette");
  StickerPalette palette;
  palette.primarySlot = requiredValue(optionalString(json, "primary"), "primary");
  const Json& slotArray = required(json, "slots");
  // Without this check an object would be iterated too, and its values would be read as slots.
  if (!slotArray.is_array()) throw DecodingError::typeMismatch("\"slots\" expects an array");
  for (const Json& slot : slotArray) palette.slotList.push_back(Slot::fromJson(slot));
  return palette;
}

Json StickerPalette::toJson() const {
  Json slotsJson = Json::array();
  for (const Slot& slot : slotList) slotsJson.push_back(slot.toJson());
  return Json{{"primary", primarySlot}, {"slots", std::move(slotsJson)}};
}

}  // namespace lumivane
