#pragma once

#include "model/catalogs/frame_descriptor.h"
#include "platform/json.h"
#include "stickers/assets/sticker_asset.h"
#include "stickers/catalog/sticker_discovery.h"
#include "stickers/symbols/symbol_category.h"
#include "stickers/symbols/symbol_motion.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumivane {

// A validated sticker with what a catalogue needs to offer and place it.
struct StickerDefinition {
  std::string id;
  SymbolCategory category = SymbolCategory::reactions;
  std::vector<SymbolMotion> supportedMotions;
  SymbolMotion defaultMotion = SymbolMotion::none;  // one of supportedMotions
  FrameEdgeInsets opticalInsets;                    // in view-box units
  std::optional<std::string> publishedAt;           // as written
  std::string contentHash;                          // the hash of `asset`
  StickerAsset asset;
  std::optional<StickerDiscovery> discovery;

  // Lenient around the asset (other keys are ignored), in order: "publishedAt"; "id" and
  // "category" required; "motions" and "defaultMotion"; "opticalInsets"; "contentHash"
  // required; "asset" read strictly; the discovery keys (never failing); then the asset is
  // validated, and last "contentHash" must be the validated asset's hash, else
  // StickerError::invalid("definition.contentHash"), so no definition can pass other
  // drawings off under another sticker's id and hash. Throws DecodingError, and the
  // StickerError of the asset's reader and validation unchanged.
  static StickerDefinition fromJson(const Json& json);
  // "publishedAt" when present, "id", "category", "motions", "defaultMotion", "opticalInsets"
  // unless all zero, "contentHash", "asset", then the discovery fields that are not empty.
  Json toJson() const;

  // The pixel size of the sticker's raster for a target of `width` × `height` pixels: the view
  // box less the insets (by magnitude; the whole view box when that has no width or height)
  // fitted into half the target, floored, at least 2 × 2. Whole numbers as doubles.
  std::pair<double, double> rasterSize(double width, double height) const;

  friend bool operator==(const StickerDefinition&, const StickerDefinition&) = default;
};

// The stickers references resolve against, in order: lookups take the first match.
struct StickerCatalog {
  std::vector<StickerDefinition> stickers;

  // The first sticker with this id; null when there is none.
  const StickerDefinition* definition(std::string_view id) const;
  // With a hash, the first sticker with this id and this hash, never one with another hash;
  // without, the first with this id.
  const StickerDefinition* definition(std::string_view id, const std::optional<std::string>& contentHash) const;

  // The stickers, then the imported ones in ascending key order. Duplicates stay, so a lookup
  // taking the first match prefers the catalogue's definition to an imported one of the same
  // identity.
  std::vector<StickerDefinition> mergedDefinitions(const std::map<std::string, StickerDefinition>& imported) const;

  friend bool operator==(const StickerCatalog&, const StickerCatalog&) = default;
};

}  // namespace lumivane
