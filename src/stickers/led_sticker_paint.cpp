/*
 * Converts a paint to and from JSON, rejecting unknown keys and any kind other than rainbow or
 * solid.
 */
#include "stickers/led_sticker_paint.h"

#include "model/json/json_reading.h"
#include "stickers/led_sticker_error.h"
#include "stickers/sticker_keys.h"

namespace lumivane {

LEDStickerPaint LEDStickerPaint::fromJson(const Json& json) {
  using namespace json_reading;
  rejectUnknownStickerKeys(json, {"kind", "color"}, "paint");
  const std::string kind = requiredValue(optionalString(json, "kind"), "kind");
  // Returns before the colour is looked at, so a "color" beside "rainbow" is accepted, ignored and
  // not written back.
  if (kind == "rainbow") return rainbow();
  if (kind != "solid") throw LEDStickerError::unsupported("paint." + kind);
  const auto text = optionalString(json, "color");
  // A missing colour and one that does not parse end in the same error below.
  const auto color = text ? LEDStickerColor::fromHex(*text) : std::nullopt;
  if (!color) throw LEDStickerError::invalid("paint.solid.color");
  return solid(*color);
}

Json LEDStickerPaint::toJson() const {
  if (kind == Kind::rainbow) return Json{{"kind", "rainbow"}};
  return Json{{"kind", "solid"}, {"color", color.hexString()}};
}

}  // namespace lumivane
