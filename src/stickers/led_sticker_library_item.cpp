/*
 * Reads and writes one item of the personal library, accepting it only if its id is the import
 * prefix followed by its asset's content hash.
 */
#include "stickers/led_sticker_library_item.h"

#include "model/json/json_reading.h"
#include "stickers/led_sticker_error.h"
#include "stickers/sticker_keys.h"

namespace lumivane {

LEDStickerLibraryItem LEDStickerLibraryItem::fromJson(const Json& json) {
  rejectUnknownStickerKeys(json, {"definition", "importedAt"}, "library.item");
  LEDStickerLibraryItem item;
  item.definition = LEDStickerDefinition::fromJson(json_reading::required(json, "definition"));
  // A missing date becomes an empty string, which toJson then writes out as a present key.
  item.importedAt = json_reading::optionalString(json, "importedAt").value_or("");
  const auto hash = item.definition.asset.contentHash();
  if (!hash || *hash != item.definition.contentHash || item.definition.id != kImportedIdPrefix + *hash) {
    throw LEDStickerError::invalid("library.item.identity");
  }
  return item;
}

Json LEDStickerLibraryItem::toJson() const { return {{"definition", definition.toJson()}, {"importedAt", importedAt}}; }

}  // namespace lumivane
