#pragma once

#include "platform/json.h"
#include "stickers/assets/sticker_definition.h"

#include <string>

namespace lumivane {

// A sticker people imported into their own library. Its id is derived from its content, so
// two imports of the same drawing are one item and no file can pass one drawing off as another.
struct StickerLibraryItem {
  static constexpr const char* kImportedIdPrefix = "imp-";

  StickerDefinition definition;
  std::string importedAt;  // as the importer wrote it; may be empty

  // The definition's id and content hash joined by "#".
  std::string id() const { return definition.id + "#" + definition.contentHash; }

  // Strict about its own keys: any key but "definition" and "importedAt" is
  // StickerError::unsupported("library.item.<key>"). Reads the definition (which validates
  // its asset); "importedAt" defaults to empty. Then the asset's computed hash must exist, equal
  // the definition's contentHash, and the id must be exactly "imp-" and that hash, else
  // StickerError::invalid("library.item.identity"). Throws DecodingError and the definition
  // reader's errors unchanged.
  static StickerLibraryItem fromJson(const Json& json);
  // "definition", then "importedAt" (also when empty).
  Json toJson() const;

  friend bool operator==(const StickerLibraryItem&, const StickerLibraryItem&) = default;
};

}  // namespace lumivane
