#pragma once

#include "effects/packs/pack.h"
#include "effects/packs/pack_error_log.h"
#include "effects/recipes/recipe_evaluation.h"
#include "effects/recipes/recipe_live_scene.h"
#include "effects/recipes/recipe_primitive.h"
#include "objects/object_render_error.h"
#include "objects/object_render_snapshot.h"
#include "stickers/assets/sticker_asset.h"
#include "stickers/assets/sticker_definition.h"
#include "stickers/symbols/symbol_definition.h"
#include "stickers/symbols/symbol_motion.h"
#include "text/text_mask.h"
#include "text/text_object_layout.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace lumivane {

// Turns a live recipe scene at one moment into object-compositor layers: each primitive placed
// in its region, posed, tinted and moved, over a raster kept from frame to frame while nothing
// that shapes it changes, so a moving or recolouring scene costs no rasterisation. Every
// failure is logged once per distinct failure (stage "adapter.source") and thrown. One per
// board renderer, for its lifetime; main thread only.
class RecipeRenderAdapter {
 public:
  // What decides a primitive's raster. Tints, paints, motions, seeds and palettes are left out:
  // changing them keeps the raster. Numbers compare exactly, so a NaN never matches.
  struct Key {
    struct Text {
      QString text;  // bound
      RecipeFont font = RecipeFont::system;
      double fontSize = 0;
      std::optional<TextObjectLayout> layout;
      friend bool operator==(const Text&, const Text&) = default;
    };
    struct Symbol {
      std::string assetRef;
      friend bool operator==(const Symbol&, const Symbol&) = default;
    };
    struct Sticker {
      std::string assetRef;
      friend bool operator==(const Sticker&, const Sticker&) = default;
    };
    using RasterContent = std::variant<Text, RecipePixelContent, Symbol, Sticker>;

    RasterContent content;
    QSizeF unitPx;        // pixels of the primitive's fitted box
    double ledPitch = 0;  // points

    friend bool operator==(const Key& a, const Key& b);
  };

  struct Entry {
    Key key;
    ObjectRenderSnapshot::Source source;
    // A sticker's asset as it was validated when the source was prepared: a row whose asset
    // changed under the same reference is prepared, and so validated, again.
    std::shared_ptr<const StickerAsset> validatedSticker;
  };

  RecipeRenderAdapter() = default;
  RecipeRenderAdapter(const RecipeRenderAdapter&) = delete;
  RecipeRenderAdapter& operator=(const RecipeRenderAdapter&) = delete;

  // The layers of `scene` evaluated at `clockPositionSeconds` with `slotValues`, in primitive
  // order, on a canvas of the board (points) × `scale`. `nowSeconds` is the frame time: it
  // moves symbols and stickers and times paints; without it they stand still, stickers show
  // their poster, and paints take the clock position. A primitive "banner" is left to the stage
  // effect when the scene has one; an empty bound text draws nothing. Region rects and the
  // placed boxes are in the scene canvas's units, so a scene draws alike on any canvas size.
  // On success the cache holds exactly this snapshot's primitives; a failure leaves it as it
  // was and ends the snapshot.
  //
  // Throws ObjectRenderError: invalidCanvas (detail "invalidCanvas") for a board, scale or
  // pitch that is not finite and positive, a canvas side beyond 16384 pixels, a scene canvas
  // that is not finite and positive, or an LED grid too large to lay out; missingRecipeSource
  // with a detail for a scene beyond RecipeSceneLimits ("scene too large regions=20000", with
  // the slot values given here as the live ones), an unknown region, a missing or invalid
  // symbol or sticker row, a pixel asset that is missing or does not decode, or a raster that
  // could not be drawn.
  ObjectRenderSnapshot makeSnapshot(const RecipeLiveScene& scene, const RecipeSlotValues& slotValues,
                                    std::optional<double> nowSeconds, double clockPositionSeconds,
                                    double boardWidthPoints, double boardHeightPoints, double scale,
                                    double ledPitchPoints, SymbolMotionPolicy motionPolicy);

  // The layer id of a primitive, made at first request and kept for the adapter's lifetime.
  QUuid objectID(const std::string& primitiveID);

  // The rasters of the last successful snapshot, by primitive id.
  const std::map<std::string, Entry>& entries() const { return entries_; }
  // Rasters prepared since creation, those of failed snapshots included.
  std::int64_t preparationCount() const { return preparationCount_; }

  // A new raster for `primitive`: its text mask, decoded pixel image, symbol glyph or sticker
  // raster size. `unitPx` is the pixel size of its fitted box, `cellPx` the LED cell size and
  // `ledPitchPx` the pitch in pixels. A sticker row is validated and its asset's hash checked
  // against the row's. Throws ObjectRenderError::missingRecipeSource with a detail, unlogged
  // (makeSnapshot logs).
  static ObjectRenderSnapshot::Source prepareSource(const RecipeEvaluation::Primitive& primitive,
                                                    const RecipeLiveScene& scene, QSizeF unitPx, QSizeF cellPx,
                                                    double ledPitchPx);

  // A pack's image file as a mask of premultiplied BGRA bytes in sRGB, exactly the manifest
  // asset's pixel size: the first image, unscaled. None when the file's announced size differs
  // from the manifest's (checked before any pixel is decoded), a side is outside 1...16384, or
  // the file does not decode.
  static std::shared_ptr<const TextMask> decodePixelAsset(const QByteArray& bytes, const PackManifest::Asset& asset);

 private:
  ObjectRenderSnapshot build(const RecipeLiveScene& scene, const RecipeSlotValues& slotValues,
                             std::optional<double> nowSeconds, double clockPositionSeconds, double boardWidthPoints,
                             double boardHeightPoints, double scale, double ledPitchPoints,
                             SymbolMotionPolicy motionPolicy);
  // Logs `error` once per distinct stage, kind and detail for the pack, then returns it.
  const ObjectRenderError& logged(const ObjectRenderError& error, const RecipeLiveScene& scene);

  std::map<std::string, Entry> entries_;
  std::map<std::string, QUuid> objectIDs_;
  PackErrorDeduper errorLog_;
  std::int64_t preparationCount_ = 0;
};

// The symbol definition a recipe symbol row draws: decorative, without motions, white.
SymbolDefinition recipeSymbolDefinition(const RecipeSymbolAsset& row);
// The sticker definition a recipe sticker row draws: decorative, without motions or discovery.
StickerDefinition recipeStickerDefinition(const RecipeStickerAsset& row);

}  // namespace lumivane
