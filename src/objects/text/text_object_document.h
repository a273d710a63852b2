#pragma once

#include "objects/text/text_object.h"
#include "platform/json.h"
#include "stickers/assets/sticker_definition.h"
#include "stickers/symbols/symbol_definition.h"
#include "stickers/symbols/symbol_motion.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace lumivane {

// Why an imported sticker of a document was set aside: its data is faulty (or its key or hash
// do not match its drawings), or it uses something this reader does not know.
enum class StickerAssetUnavailability { invalid, unsupported };

// One value of a document's "importedStickers" object as read.
struct LossyStickerAssetEntry {
  std::variant<StickerDefinition, StickerAssetUnavailability> value;

  // Never throws: a definition that reads and validates, else `unsupported` when the sticker
  // reader met something it does not know and `invalid` for any other fault.
  static LossyStickerAssetEntry fromJson(const Json& json);

  friend bool operator==(const LossyStickerAssetEntry&, const LossyStickerAssetEntry&) = default;
};

// The content of an LED object scene: its timeline's length, its objects in drawing order and
// the stickers it brought along, keyed by "<id>#<content hash>".
struct TextObjectDocument {
  // Documents before this version had no per-object visibility windows; reading stretches
  // theirs over the whole timeline.
  static constexpr std::int64_t kFirstVersionWithVisibilityWindows = 3;

  std::int64_t schemaVersion = kFirstVersionWithVisibilityWindows;  // what new documents are written as
  double durationSeconds = 5;
  std::vector<TextObject> objects;
  // Filled only in memory; never read or written. Objects resolve symbols from the scene's
  // catalogue, not from here.
  std::map<std::string, SymbolDefinition> importedSymbols;
  std::map<std::string, StickerDefinition> importedStickers;
  // Imported entries that could not be used, by their key as written; filled only by reading.
  std::map<std::string, StickerAssetUnavailability> unavailableStickerAssets;
  // The JSON of each set-aside entry exactly as read, written back under its key, so saving a
  // document never loses a sticker that a later version could read.
  std::map<std::string, Json> setAsideStickerJson;

  // The top level must be an object with "schemaVersion" an integer (1), "durationSeconds" a
  // number (5), "objects" an array (none) and "importedStickers" an object (none); else
  // DecodingError. Objects that do not read are dropped, the rest keep their order; before
  // version 3 every window becomes 0...duration. An imported sticker that does not read,
  // validate (its hash recomputed) or match its key is set aside with its reason and JSON.
  static TextObjectDocument fromJson(const Json& json);
  // "schemaVersion", "durationSeconds", "objects", then "importedStickers" when there are any:
  // the definitions and the set-aside entries' JSON together, by key. Throws
  // std::invalid_argument for a number JSON cannot hold.
  Json toJson() const;

  // Whether the timeline changes nothing: every drawable object has one keyframe and a window
  // from 0 to `duration` (each within 2^-52). The live scene passes the document's own duration.
  bool isStatic(double duration) const;

  // Whether some drawable object visible at `positionSeconds` changes on its own: an animated
  // paint (under any policy), or, unless the policy is `still`, a symbol playing a motion, a
  // sticker whose exact definition animates, or a sticker playing a motion.
  // Symbols resolve from `symbols` only, stickers from `stickers` followed by the imported ones.
  bool hasSymbolOrStickerMotion(const SymbolCatalog& symbols, const StickerCatalog& stickers, SymbolMotionPolicy policy,
                                double positionSeconds) const;

  friend bool operator==(const TextObjectDocument&, const TextObjectDocument&) = default;
};

// The key of an imported sticker: the id, "#" and the content hash.
std::string importedStickerKey(const std::string& stickerID, const std::string& contentHash);

// What a sticker reference with a non-empty hash names exactly, among the catalogue's stickers
// followed by the imported ones (the catalogue's mergedDefinitions, walked without copying): when the document imported
// a sticker under the reference's key, the first definition of that id and hash, so the catalogue's wins over the
// imported copy; when the key was set aside, nothing; else the first definition of that id and hash. Null when there is
// none or the reference has no hash.
const StickerDefinition* exactStickerDefinition(
    const StickerObjectRef& ref, const StickerCatalog& catalog,
    const std::map<std::string, StickerDefinition>& importedStickers,
    const std::map<std::string, StickerAssetUnavailability>& unavailableStickerAssets);

// The definition whose motions a sticker reference plays: the first of the merged definitions
// with its id and, when the reference has a hash (an empty one too), that hash. Null when none.
const StickerDefinition* motionStickerDefinition(const StickerObjectRef& ref, const StickerCatalog& catalog,
                                                 const std::map<std::string, StickerDefinition>& importedStickers);

}  // namespace lumivane
