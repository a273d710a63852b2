/*
 * Reads and writes sticker definitions, works out their raster size and looks them up in a
 * catalog. A definition is returned from reading only after its asset has passed validation and
 * its stored hash has matched the computed one.
 */
#include "stickers/assets/sticker_definition.h"

#include "model/json/json_reading.h"
#include "stickers/assets/sticker_error.h"
#include "stickers/definition_fields.h"

#include <algorithm>
#include <cmath>

namespace lumivane {

StickerDefinition StickerDefinition::fromJson(const Json& json) {
  using namespace json_reading;
  StickerDefinition definition;
  definition.publishedAt = definition_fields::readPublishedAt(json);
  definition.id = requiredValue(optionalString(json, "id"), "id");
  definition.category = decodeRawEnum<SymbolCategory>(required(json, "category"), "category");
  auto motions = definition_fields::readMotions(json);
  definition.supportedMotions = std::move(motions.supported);
  definition.defaultMotion = motions.defaultMotion;
  definition.opticalInsets = definition_fields::readOpticalInsets(json);
  definition.contentHash = requiredValue(optionalString(json, "contentHash"), "contentHash");
  definition.asset = StickerAsset::fromJson(required(json, "asset"));
  // Discovery data is read from the definition's own object, not from a nested one; toJson
  // likewise writes it beside the other keys.
  definition.discovery = StickerDiscovery::fromJson(json);
  definition.asset.validate();
  // The computed hash is optional, and an empty one never equals a string, so an asset that cannot
  // be encoded is refused here too.
  if (definition.asset.contentHash() != definition.contentHash) throw StickerError::invalid("definition.contentHash");
  return definition;
}

Json StickerDefinition::toJson() const {
  Json json = Json::object();
  if (publishedAt) json["publishedAt"] = *publishedAt;
  json["id"] = id;
  json["category"] = rawValueJson(category);
  definition_fields::writeMotions(json, supportedMotions, defaultMotion);
  definition_fields::writeOpticalInsets(json, opticalInsets);
  json["contentHash"] = contentHash;
  json["asset"] = asset.toJson();
  if (discovery) discovery->writeTo(json);
  return json;
}

std::pair<double, double> StickerDefinition::rasterSize(double width, double height) const {
  const StickerViewBox& box = asset.viewBox;
  double contentWidth = std::fabs(box.width - opticalInsets.left - opticalInsets.right);
  double contentHeight = std::fabs(box.height - opticalInsets.top - opticalInsets.bottom);
  if (!(contentWidth != 0) || !(contentHeight != 0)) {  // also NaN
    // Both sides fall back together, so the proportions are those of the whole box and not a mix
    // of box and content.
    contentWidth = std::fabs(box.width);
    contentHeight = std::fabs(box.height);
  }
  // The content is fitted into half the given size with its proportions kept. A 64 by 32 box
  // without insets in 64 by 64 gives min(32 / 64, 32 / 32) = 0.5, hence 32 by 16.
  const double scale = std::min(std::max(width / 2, 1.0) / contentWidth, std::max(height / 2, 1.0) / contentHeight);
  return {std::max(std::floor(contentWidth * scale), 2.0), std::max(std::floor(contentHeight * scale), 2.0)};
}

// The first match wins. The pointer refers into `stickers`, so it lasts only until that vector
// changes or goes away.
const StickerDefinition* StickerCatalog::definition(std::string_view id) const {
  for (const StickerDefinition& sticker : stickers) {
    if (sticker.id == id) return &sticker;
  }
  return nullptr;
}

// With a hash, both must match; there is no fallback to a sticker that has the id but other
// content.
const StickerDefinition* StickerCatalog::definition(std::string_view id,
                                                    const std::optional<std::string>& contentHash) const {
  if (!contentHash) return definition(id);
  for (const StickerDefinition& sticker : stickers) {
    if (sticker.id == id && sticker.contentHash == *contentHash) return &sticker;
  }
  return nullptr;
}

// Returns copies, the catalog's own first. Equal ids are not merged, so a search from the front
// meets the catalog's sticker before an imported one.
std::vector<StickerDefinition> StickerCatalog::mergedDefinitions(
    const std::map<std::string, StickerDefinition>& imported) const {
  std::vector<StickerDefinition> merged = stickers;
  merged.reserve(stickers.size() + imported.size());
  for (const auto& [key, definition] : imported) merged.push_back(definition);  // std::map iterates by key
  return merged;
}

}  // namespace lumivane
