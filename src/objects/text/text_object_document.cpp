/*
 * Reads an object scene's document from JSON, writes it back, and finds the sticker definitions
 * its objects refer to. Reading throws for a top-level value of the wrong type, but a fault inside
 * one object or sticker costs only that entry: the object is dropped, the sticker set aside with a
 * reason and its JSON. Writing joins usable and set-aside stickers into one "importedStickers"
 * object again. The two lookups take the maps that reading fills and search the catalogue before
 * the imported stickers.
 */
#include "objects/text/text_object_document.h"

#include "model/json/decoding_error.h"
#include "model/json/json_reading.h"
#include "stickers/assets/sticker_error.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

namespace lumivane {

using namespace json_reading;

LossyStickerAssetEntry LossyStickerAssetEntry::fromJson(const Json& json) {
  try {
    // The definition reader recomputes the asset's hash and refuses a definition whose stated
    // hash differs, so an import cannot pass other drawings off under a known id and hash.
    return {StickerDefinition::fromJson(json)};
  } catch (const StickerError& error) {
    return {error.kind() == StickerError::Kind::unsupported ? StickerAssetUnavailability::unsupported
                                                            : StickerAssetUnavailability::invalid};
  } catch (const std::exception&) {
    return {StickerAssetUnavailability::invalid};
  }
}

// Reading compares this text with the key as written in the document, and exactStickerDefinition
// searches both maps by it, so changing the format would set aside the stickers of documents
// already saved. The id "cat" with the hash "ab12" gives "cat#ab12".
std::string importedStickerKey(const std::string& stickerID, const std::string& contentHash) {
  return stickerID + "#" + contentHash;
}

TextObjectDocument TextObjectDocument::fromJson(const Json& json) {
  if (!json.is_object()) throw DecodingError::typeMismatch("a text object document expects an object");
  TextObjectDocument document;
  // A document without a version counts as version 1, so its objects' windows are stretched below.
  document.schemaVersion = optionalInteger(json, "schemaVersion").value_or(1);
  document.durationSeconds = optionalNumber(json, "durationSeconds").value_or(5.0);

  if (const Json* objects = member(json, "objects")) {
    if (!objects->is_array()) throw DecodingError::typeMismatch("\"objects\" expects an array");
    for (const Json& element : *objects) {
      // An element that cannot be read leaves no gap: when the second of three fails, the third
      // ends up at index 1.
      if (auto object = LossyLEDTextObject::fromJson(element).value) document.objects.push_back(std::move(*object));
    }
  }
  // Has to follow the reading of both the duration and the objects. It replaces even windows that
  // an object states itself: in a version 2 document of 8 seconds, a window of 1...3 becomes
  // 0...8.
  if (document.schemaVersion < kFirstVersionWithVisibilityWindows) {
    for (TextObject& object : document.objects) {
      object.visibleStart = 0;
      object.visibleEnd = document.durationSeconds;
    }
  }

  if (const Json* imported = member(json, "importedStickers")) {
    if (!imported->is_object()) throw DecodingError::typeMismatch("\"importedStickers\" expects an object");
    for (const auto& [key, value] : imported->items()) {
      auto entry = LossyStickerAssetEntry::fromJson(value);
      auto* definition = std::get_if<StickerDefinition>(&entry.value);
      // A definition can be valid in itself and still sit under another sticker's key. Accepting
      // it would let a search by key return the wrong drawings, so it falls through and is set
      // aside.
      if (definition != nullptr && importedStickerKey(definition->id, definition->contentHash) == key) {
        document.importedStickers.insert_or_assign(key, std::move(*definition));
        continue;
      }
      // No reason here means that the definition was read but did not match its key, which counts
      // as invalid.
      const auto* reason = std::get_if<StickerAssetUnavailability>(&entry.value);
      document.unavailableStickerAssets.insert_or_assign(key, reason ? *reason : StickerAssetUnavailability::invalid);
      document.setAsideStickerJson.insert_or_assign(key, value);
    }
  }
  return document;
}

Json TextObjectDocument::toJson() const {
  Json json = Json::object();
  json["schemaVersion"] = schemaVersion;
  json["durationSeconds"] = durationSeconds;
  Json list = Json::array();
  for (const TextObject& object : objects) list.push_back(object.toJson());
  json["objects"] = std::move(list);

  // The definitions must go in first: emplace leaves an existing key alone, and that is what makes
  // them win over set-aside JSON.
  std::map<std::string, Json> stickers;
  for (const auto& [key, definition] : importedStickers) stickers.emplace(key, definition.toJson());
  for (const auto& [key, original] : setAsideStickerJson) {
    // Only entries still set aside; a usable definition under the same key wins.
    if (unavailableStickerAssets.contains(key)) stickers.emplace(key, original);
  }
  if (!stickers.empty()) {
    Json imported = Json::object();
    for (auto& [key, value] : stickers) imported[key] = std::move(value);
    json["importedStickers"] = std::move(imported);
  }
  // Infinity and NaN have no JSON form. The objects' own numbers are the business of
  // TextObject::toJson, called above.
  if (!std::isfinite(durationSeconds)) throw std::invalid_argument("a document's duration must be finite");
  return json;
}

namespace {

// The first of the catalogue's stickers, then of the imported ones by key, that `matches`.
template <class Predicate>
const StickerDefinition* firstMerged(const StickerCatalog& catalog,
                                     const std::map<std::string, StickerDefinition>& imported, Predicate matches) {
  // The order decides which of several matches is found. The result points into the catalogue or
  // the map passed in, so it must not be used after either is changed or destroyed.
  for (const StickerDefinition& definition : catalog.stickers) {
    if (matches(definition)) return &definition;
  }
  for (const auto& [key, definition] : imported) {
    if (matches(definition)) return &definition;
  }
  return nullptr;
}

}  // namespace

const StickerDefinition* exactStickerDefinition(
    const StickerObjectRef& ref, const StickerCatalog& catalog,
    const std::map<std::string, StickerDefinition>& importedStickers,
    const std::map<std::string, StickerAssetUnavailability>& unavailableStickerAssets) {
  if (!ref.contentHash || ref.contentHash->empty()) return nullptr;
  const std::string key = importedStickerKey(ref.stickerID, *ref.contentHash);
  // Compares id and hash separately because joined keys can coincide: "a#b" with "c" and "a" with
  // "b#c" both give "a#b#c".
  const auto sameIdentity = [&](const StickerDefinition& definition) {
    return definition.id == ref.stickerID && definition.contentHash == *ref.contentHash;
  };
  // Looked up before the set-aside keys, so a usable definition wins when both maps hold the key,
  // as it does in toJson.
  if (const auto imported = importedStickers.find(key); imported != importedStickers.end()) {
    const StickerDefinition* found = firstMerged(catalog, importedStickers, sameIdentity);
    // The fallback serves a map entry whose definition does not carry the id and hash of its key.
    // Reading makes no such entry, but the map can be filled by other code.
    return found != nullptr ? found : &imported->second;
  }
  // Stops before the catalogue is searched, so even a catalogue sticker with this id and hash is
  // not used.
  if (unavailableStickerAssets.contains(key)) return nullptr;
  return firstMerged(catalog, importedStickers, sameIdentity);
}

const StickerDefinition* motionStickerDefinition(const StickerObjectRef& ref, const StickerCatalog& catalog,
                                                 const std::map<std::string, StickerDefinition>& importedStickers) {
  return firstMerged(catalog, importedStickers, [&](const StickerDefinition& definition) {
    // Without a hash the id alone decides, and the first sticker with it is taken. Set-aside keys
    // play no part here, so a reference can have a motion definition although
    // exactStickerDefinition returns null for it.
    return definition.id == ref.stickerID && (!ref.contentHash || definition.contentHash == *ref.contentHash);
  });
}

}  // namespace lumivane
