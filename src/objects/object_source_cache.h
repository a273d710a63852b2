#pragma once

#include "objects/images/generated_image_asset.h"
#include "objects/images/generated_image_reference.h"
#include "objects/object_render_snapshot.h"
#include "objects/text/text_object.h"
#include "objects/text/text_object_document.h"
#include "stickers/assets/sticker_definition.h"
#include "stickers/symbols/symbol_definition.h"
#include "stickers/symbols/symbol_motion.h"
#include "text/font_selection.h"
#include "text/text_object_layout.h"

#include <QSizeF>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lumivane {

class ObjectGlyphSourceCache;

// Builds the snapshot of an object scene for one frame, keeping each object's raster from frame
// to frame while nothing that shapes it changes, so a scene whose objects only move, turn, fade
// or animate costs no rasterisation and the compositor keeps its uploads. One per board
// renderer, used on its thread.
class ObjectSourceCache {
 public:
  // What decides an object's raster. Numbers compare exactly (a NaN never matches, so such a
  // key prepares anew); the font by its own equality.
  struct Key {
    struct Text {
      QString text;  // as the object holds it
      std::optional<TextObjectLayout> layout;
      friend bool operator==(const Text&, const Text&) = default;
    };
    struct Symbol {
      std::string key;  // "<id>#<content hash>", or "<id>#unresolved"
      friend bool operator==(const Symbol&, const Symbol&) = default;
    };
    struct Sticker {
      std::string key;  // "<id>#<content hash>"
      friend bool operator==(const Sticker&, const Sticker&) = default;
    };
    using RasterContent = std::variant<Text, GeneratedImageReference, Symbol, Sticker>;

    RasterContent content;
    QSizeF fieldSize;  // points
    FontSelection font;
    double pixelScale = 1;
    double ledPitch = 0;  // points

    friend bool operator==(const Key& a, const Key& b);
  };

  struct Entry {
    Key key;
    ObjectRenderSnapshot::Source source;
  };

  // `glyphs` is where text masks come from; the process-wide cache unless a test hands its own.
  explicit ObjectSourceCache(ObjectGlyphSourceCache* glyphs = nullptr);

  // The snapshot of `objects` at `positionSeconds` on the scene timeline, on a canvas of the
  // field (points) times `pixelScale`, the layers in document order. Stickers resolve against
  // `stickerCatalog` and then `importedStickers`; a sticker reference without a hash, whose key
  // was set aside, or that finds no definition is left out without an error. Symbols and
  // stickers move and shimmer only when a `motionTimeSeconds` is given. On success the cache
  // holds exactly this frame's objects; an error leaves it as it was.
  //
  // Throws ObjectRenderError: invalidCanvas for a field or scale that is not finite, a scale
  // not above 0, or a canvas side not within (0, 16384]; missingSource with the object's id for
  // a blank text, a missing image asset or symbol, a symbol path that does not read, or a
  // raster that could not be drawn; invalidSource for an image while the LED pitch is not
  // finite and positive, or whose pixels do not cover its size.
  // Main thread only.
  ObjectRenderSnapshot makeSnapshot(
      const std::vector<TextObject>& objects, const std::map<std::string, StickerDefinition>& importedStickers,
      const std::map<std::string, StickerAssetUnavailability>& unavailableStickerAssets, const FontSelection& font,
      const std::map<std::string, GeneratedImageAsset>& imageAssets, const SymbolCatalog& symbolCatalog,
      double positionSeconds, double fieldWidth, double fieldHeight, double pixelScale, double ledPitch,
      const StickerCatalog& stickerCatalog, std::optional<double> motionTimeSeconds, SymbolMotionPolicy motionPolicy);

  const std::map<QUuid, Entry>& entries() const { return entries_; }
  // Rasters prepared from scratch since creation.
  std::int64_t preparationCount() const { return preparationCount_; }

 private:
  ObjectGlyphSourceCache& glyphs_;
  std::map<QUuid, Entry> entries_;
  std::int64_t preparationCount_ = 0;
};

}  // namespace lumivane
