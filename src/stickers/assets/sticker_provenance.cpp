/*
 * Reads and writes the record of a sticker's origin as a flat JSON object of strings. Unknown keys
 * are rejected before any field is taken. Writing skips absent fields, so an empty optional gives
 * no key at all rather than a null.
 */
#include "stickers/assets/sticker_provenance.h"

#include "model/json/json_reading.h"
#include "stickers/assets/sticker_keys.h"

namespace lumivane {

StickerProvenance StickerProvenance::fromJson(const Json& json) {
  using namespace json_reading;
  rejectUnknownStickerKeys(json, {"format", "sourceName", "sourceURL", "author", "license", "importedAt"},
                           "provenance");
  StickerProvenance provenance;
  provenance.format = requiredValue(optionalString(json, "format"), "format");
  provenance.sourceName = optionalString(json, "sourceName");
  provenance.sourceURL = optionalString(json, "sourceURL");
  provenance.author = optionalString(json, "author");
  provenance.license = optionalString(json, "license");
  provenance.importedAt = optionalString(json, "importedAt");
  return provenance;
}

Json StickerProvenance::toJson() const {
  Json json{{"format", format}};
  const auto writeIfPresent = [&](const char* key, const std::optional<std::string>& value) {
    // Tests presence, not content: a present but empty string still gets its key.
    if (value) json[key] = *value;
  };
  writeIfPresent("sourceName", sourceName);
  writeIfPresent("sourceURL", sourceURL);
  writeIfPresent("author", author);
  writeIfPresent("license", license);
  writeIfPresent("importedAt", importedAt);
  return json;
}

}  // namespace lumivane
