/*
 * Converts a paint to and from JSON, where "kind" decides whether a colour is needed.
 */
#include "stickers/assets/sticker_paint.h"

#include "model/json/json_reading.h"
#include "stickers/assets/sticker_error.h"
#include "stickers/assets/sticker_keys.h"

namespace lumivane {

StickerPaint StickerPaint::fromJson(const Json& json) {
  using namespace json_reading;
  rejectUnknownStickerKeys(json, {"kind", "color"}, "paint");
  const std::string kind = requiredValue(optionalString(json, "kind"), "kind");
  // Returns before "color" is looked at, so a colour beside "rainbow" is accepted, ignored and not
  // written back.
  if (kind == "rainbow") return rainbow();
  if (kind != "solid") throw StickerError::unsupported("paint." + kind);
  const auto text = optionalString(json, "color");
  const auto color = text ? StickerColor::fromHex(*text) : std::nullopt;
  // A missing colour and one that does not parse end in the same error.
  if (!color) throw StickerError::invalid("paint.solid.color");
  return solid(*color);
}

Json StickerPaint::toJson() const {
  if (kind == Kind::rainbow) return Json{{"kind", "rainbow"}};
  return Json{{"kind", "solid"}, {"color", color.hexString()}};
}

}  // namespace lumivane
