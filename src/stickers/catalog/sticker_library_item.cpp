/*
 * Reads and writes one library item, and refuses an item whose id and stored hash do not follow
 * from its asset.
 */
#include "stickers/catalog/sticker_library_item.h"

#include "model/json/json_reading.h"
#include "stickers/assets/sticker_error.h"
#include "stickers/assets/sticker_keys.h"

namespace lumivane {

StickerLibraryItem StickerLibraryItem::fromJson(const Json& json) {
  rejectUnknownStickerKeys(json, {"definition", "importedAt"}, "library.item");
  StickerLibraryItem item;
  item.definition = StickerDefinition::fromJson(json_reading::required(json, "definition"));
  item.importedAt = json_reading::optionalString(json, "importedAt").value_or("");
  const auto hash = item.definition.asset.contentHash();
  // The empty case is tested first because the later tests dereference the hash. For a hash of
  // "ab12" the one accepted id is "imp-ab12".
  if (!hash || *hash != item.definition.contentHash || item.definition.id != kImportedIdPrefix + *hash) {
    throw StickerError::invalid("library.item.identity");
  }
  return item;
}

Json StickerLibraryItem::toJson() const { return {{"definition", definition.toJson()}, {"importedAt", importedAt}}; }

}  // namespace lumivane
