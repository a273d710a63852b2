// Small objects, symbols and stickers for the object scene tests.
#pragma once

#include "objects/text/text_object.h"
#include "stickers/assets/sticker_definition.h"
#include "stickers/sticker_asset_fixtures.h"
#include "stickers/symbols/symbol_definition.h"

#include <QUuid>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumivane::object_fixtures {

// A distinct, stable id per number.
inline QUuid objectID(int n) { return QUuid(static_cast<uint>(n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }

// Keys sit at whole seconds with an otherwise default pose: a keyCount of 3 gives t = 0, 1 and 2.
// One key holds the object still, and a count of 0 leaves it without keys.
inline TextObject object(int n, TextObject::Content content, int keyCount = 1) {
  TextObject result;
  result.id = objectID(n);
  result.content = std::move(content);
  for (int i = 0; i < keyCount; ++i) result.keyframes.push_back({.t = static_cast<double>(i)});
  result.visibleEnd = 5;  // the document's default duration
  return result;
}

inline SymbolObjectRef symbolRef(std::string id, SymbolMotion motion = SymbolMotion::none) {
  SymbolObjectRef ref;
  ref.symbolID = std::move(id);
  ref.motion = motion;
  return ref;
}

// An absent hash and an empty one are different inputs; the cache tests pass both.
inline StickerObjectRef stickerRef(std::string id, SymbolMotion motion = SymbolMotion::none,
                                   std::optional<std::string> contentHash = std::nullopt) {
  StickerObjectRef ref;
  ref.stickerID = std::move(id);
  ref.motion = motion;
  ref.contentHash = std::move(contentHash);
  return ref;
}

// Holds just the size and id the object expects. The pixels come separately, in a
// GeneratedImageAsset found under the same asset id.
inline GeneratedImageReference imageRef(std::string assetID, std::int64_t width, std::int64_t height,
                                        ImageLEDSampling sampling = ImageLEDSampling::areaAverage) {
  GeneratedImageReference ref;
  ref.assetID = std::move(assetID);
  ref.pixelWidth = width;
  ref.pixelHeight = height;
  ref.sampling = sampling;
  return ref;
}

// A filled square on a 10 × 10 view box.
inline SymbolDefinition symbol(const std::string& id, std::vector<SymbolMotion> motions, SymbolMotion defaultMotion) {
  SymbolDefinition definition;
  definition.id = id;
  definition.viewBox = {0, 0, 10, 10};
  // The square runs from 2 to 8 on both axes, which leaves a margin of 2 inside the box.
  definition.paths = {{"M2 2H8V8H2Z", SymbolDefinitionPath::Rule::winding}};
  definition.supportedMotions = std::move(motions);
  definition.defaultMotion = defaultMotion;
  return definition;
}

// A definition of a fixture asset under `id`, with its true hash.
inline StickerDefinition sticker(const char* fixture, const std::string& id, std::vector<SymbolMotion> motions) {
  const Json asset = Json::parse(fixture);
  StickerDefinition definition;
  definition.id = id;
  definition.asset = StickerAsset::fromJson(asset);
  // Dereferenced without a check, so the fixture must be an asset for which a hash can be
  // computed.
  definition.contentHash = *definition.asset.contentHash();
  definition.supportedMotions = std::move(motions);
  // Reads the stored list because `motions` has just been moved from. The first motion becomes the
  // default, so the order of the argument matters; an empty list gives none.
  definition.defaultMotion = definition.supportedMotions.empty() ? SymbolMotion::none : definition.supportedMotions[0];
  return definition;
}

// The tests key the imported and unavailable maps of a scene with this id, '#' and hash form.
inline std::string keyOf(const StickerDefinition& definition) { return definition.id + "#" + definition.contentHash; }

}  // namespace lumivane::object_fixtures
