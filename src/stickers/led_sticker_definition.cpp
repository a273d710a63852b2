/*
 * Converts sticker definitions to and from JSON, works out a raster size for them, and searches a
 * catalogue of them. Reading fills the fields first and then compares the stored hash with the
 * asset's own, so a definition that was read carries a confirmed contentHash. Catalogue lookups
 * hand out pointers into the catalogue's own vector, which stop being valid once that vector
 * changes, while merging returns copies.
 */
#include "stickers/led_sticker_definition.h"

#include "model/json/json_reading.h"
#include "stickers/definition_fields.h"
#include "stickers/led_sticker_error.h"

#include <algorithm>
#include <cmath>

namespace lumivane {

LEDStickerDefinition LEDStickerDefinition::fromJson(const Json& json) {
  using namespace json_reading;
  LEDStickerDefinition definition;
  definition.publishedAt = definition_fields::readPublishedAt(json);
  definition.id = requiredValue(optionalString(json, "id"), "id");
  definition.category = decodeRawEnum<LEDSymbolCategory>(required(json, "category"), "category");
  auto motions = definition_fields::readMotions(json);
  definition.supportedMotions = std::move(motions.supported);
  definition.defaultMotion = motions.defaultMotion;
  definition.opticalInsets = definition_fields::readOpticalInsets(json);
  definition.contentHash = requiredValue(optionalString(json, "contentHash"), "contentHash");
  definition.asset = LEDStickerAsset::fromJson(required(json, "asset"));
  definition.discovery = LEDStickerDiscovery::fromJson(json);
  // The asset is validated before its hash is compared. An asset that yields no hash compares
  // unequal too, so it also throws.
  definition.asset.validate();
  if (definition.asset.contentHash() != definition.contentHash)
    throw LEDStickerError::invalid("definition.contentHash");
  return definition;
}

Json LEDStickerDefinition::toJson() const {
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

// Fits the box minus its insets into half of the given size, keeping its proportions. A 24 by 24
// box with insets of 2 leaves 20 by 20; for 100 by 60 the scales are 2.5 and 1.5, the smaller
// wins, and the result is 30 by 30.
std::pair<double, double> LEDStickerDefinition::rasterSize(double width, double height) const {
  const LEDStickerViewBox& box = asset.viewBox;
  double contentWidth = std::fabs(box.width - opticalInsets.left - opticalInsets.right);
  double contentHeight = std::fabs(box.height - opticalInsets.top - opticalInsets.bottom);
  // When the insets use up exactly one axis, both axes return to the full box, which keeps its
  // proportions and avoids dividing by zero.
  if (!(contentWidth != 0) || !(contentHeight != 0)) {  // also NaN
    contentWidth = std::fabs(box.width);
    contentHeight = std::fabs(box.height);
  }
  const double scale = std::min(std::max(width / 2, 1.0) / contentWidth, std::max(height / 2, 1.0) / contentHeight);
  return {std::max(std::floor(contentWidth * scale), 2.0), std::max(std::floor(contentHeight * scale), 2.0)};
}

const LEDStickerDefinition* LEDStickerCatalog::definition(std::string_view id) const {
  for (const LEDStickerDefinition& sticker : stickers) {
    if (sticker.id == id) return &sticker;
  }
  return nullptr;
}

// With a hash, the scan goes past stickers that share the id but differ in content.
const LEDStickerDefinition* LEDStickerCatalog::definition(std::string_view id,
                                                          const std::optional<std::string>& contentHash) const {
  if (!contentHash) return definition(id);
  for (const LEDStickerDefinition& sticker : stickers) {
    if (sticker.id == id && sticker.contentHash == *contentHash) return &sticker;
  }
  return nullptr;
}

std::vector<LEDStickerDefinition> LEDStickerCatalog::mergedDefinitions(
    const std::map<std::string, LEDStickerDefinition>& imported) const {
  std::vector<LEDStickerDefinition> merged = stickers;
  merged.reserve(stickers.size() + imported.size());
  for (const auto& [key, definition] : imported) merged.push_back(definition);  // std::map iterates by key
  return merged;
}

}  // namespace lumivane
