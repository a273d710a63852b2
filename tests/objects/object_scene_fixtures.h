// Small objects, symbols and stickers for the object scene tests.
#pragma once

#include "objects/led_text_object.h"
#include "stickers/led_sticker_definition.h"
#include "stickers/led_symbol_definition.h"
#include "stickers/sticker_asset_fixtures.h"

#include <QUuid>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumivane::object_fixtures {

// A distinct, stable id per number.
inline QUuid objectID(int n) { return QUuid(static_cast<uint>(n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }

inline LEDTextObject object(int n, LEDTextObject::Content content, int keyCount = 1) {
  LEDTextObject result;
  result.id = objectID(n);
  result.content = std::move(content);
  for (int i = 0; i < keyCount; ++i) result.keyframes.push_back({.t = static_cast<double>(i)});
  result.visibleEnd = 5;  // the document's default duration
  return result;
}

inline LEDSymbolObjectRef symbolRef(std::string id, LEDSymbolMotion motion = LEDSymbolMotion::none) {
  LEDSymbolObjectRef ref;
  ref.symbolID = std::move(id);
  ref.motion = motion;
  return ref;
}

inline LEDStickerObjectRef stickerRef(std::string id, LEDSymbolMotion motion = LEDSymbolMotion::none,
                                      std::optional<std::string> contentHash = std::nullopt) {
  LEDStickerObjectRef ref;
  ref.stickerID = std::move(id);
  ref.motion = motion;
  ref.contentHash = std::move(contentHash);
  return ref;
}

inline LEDGeneratedImageReference imageRef(std::string assetID, std::int64_t width, std::int64_t height,
                                           LEDImageLEDSampling sampling = LEDImageLEDSampling::areaAverage) {
  LEDGeneratedImageReference ref;
  ref.assetID = std::move(assetID);
  ref.pixelWidth = width;
  ref.pixelHeight = height;
  ref.sampling = sampling;
  return ref;
}

// A filled square on a 10 × 10 view box.
inline LEDSymbolDefinition symbol(const std::string& id, std::vector<LEDSymbolMotion> motions,
                                  LEDSymbolMotion defaultMotion) {
  LEDSymbolDefinition definition;
  definition.id = id;
  definition.viewBox = {0, 0, 10, 10};
  definition.paths = {{"M2 2H8V8H2Z", LEDSymbolDefinitionPath::Rule::winding}};
  definition.supportedMotions = std::move(motions);
  definition.defaultMotion = defaultMotion;
  return definition;
}

// A definition of a fixture asset under `id`, with its true hash.
inline LEDStickerDefinition sticker(const char* fixture, const std::string& id, std::vector<LEDSymbolMotion> motions) {
  const Json asset = Json::parse(fixture);
  LEDStickerDefinition definition;
  definition.id = id;
  definition.asset = LEDStickerAsset::fromJson(asset);
  definition.contentHash = *definition.asset.contentHash();
  definition.supportedMotions = std::move(motions);
  definition.defaultMotion =
      definition.supportedMotions.empty() ? LEDSymbolMotion::none : definition.supportedMotions[0];
  return definition;
}

inline std::string keyOf(const LEDStickerDefinition& definition) {
  return definition.id + "#" + definition.contentHash;
}

}  // namespace lumivane::object_fixtures
