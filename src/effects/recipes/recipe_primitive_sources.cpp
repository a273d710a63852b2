/*
 * Turns the bound content of one primitive into the render source its layer draws from.
 * prepareSource picks a helper by content kind and hands it the fitted box in pixels; the helper
 * looks up what the content refers to, rasterises or measures it, and fills a source with a new
 * id. Text, images and symbols come back with a mask, while a sticker comes back with only its
 * size. Whatever cannot be prepared is thrown as a missing recipe source whose detail names the
 * primitive. The two definition functions at the end rebuild symbol and sticker definitions from
 * the rows stored in the scene.
 */
#include "effects/recipes/recipe_render_adapter.h"

#include "objects/stickers/symbol_glyph_text_mask.h"
#include "stickers/assets/sticker_error.h"
#include "stickers/symbols/symbol_glyph_cache.h"
#include "text/font_selection.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace lumivane {
namespace {

using Source = ObjectRenderSnapshot::Source;

ObjectRenderError failure(std::string detail) { return ObjectRenderError::missingRecipeSource(std::move(detail)); }

// The id is new for each preparation. The adapter keeps prepared sources between snapshots, so a
// reused raster keeps its id and a prepared one never shares an older one.
Source freshSource() {
  Source source;
  source.id = QUuid::createUuid();
  return source;
}

// Text set at a size that follows the box's longer side, shown squeezed to the box's shape.
Source textSource(const RecipeTextContent& text, const std::string& primitiveID, QSizeF unitPx) {
  // The longer side; a side that does not compare (NaN) gives the width.
  const double longerSide = unitPx.height() > unitPx.width() ? unitPx.height() : unitPx.width();
  // The size asked for is a share of the longer side: a 400 x 200 box at fontSize 0.5 asks for
  // 200. The size actually set comes back in pointSize and may differ, so the arithmetic below
  // relies on that one.
  const auto natural = TextMask::rasterizeAtPointSize(text.text, FontSelection::systemHeavy(), text.layout,
                                                      longerSide * text.fontSize, false, true, {});
  if (!natural) throw failure("text raster failed primitive=" + primitiveID);
  // Pixels of the mask per unit of box: the box's longer side at the size actually set.
  const double maskPerBox = natural->pointSize / text.fontSize;
  Source source = freshSource();
  // Each axis scales by its own box side, which squeezes the text. In a 400 x 200 box at fontSize
  // 0.5, a 300 x 100 mask set at 200 has 400 mask pixels per box and shows at 300 x 50. Had it
  // been set at 100 as a 150 x 50 mask, the result would be the same.
  source.displaySize = QSizeF(unitPx.width() * natural->mask.size.width() / maskPerBox,
                              unitPx.height() * natural->mask.size.height() / maskPerBox);
  source.mask = std::make_shared<const TextMask>(natural->mask);
  return source;
}

Source pixelSource(const RecipePixelContent& pixel, const std::string& primitiveID, const PackContents& contents,
                   QSizeF unitPx, QSizeF cellPx, double ledPitchPx) {
  const std::optional<QByteArray> bytes = contents.assetData(pixel.assetID);
  if (!bytes) throw failure("pixel asset bytes missing asset=" + pixel.assetID + " primitive=" + primitiveID);
  const auto& assets = contents.pack.manifest.assets;
  const auto asset = std::find_if(assets.begin(), assets.end(), [&](const auto& a) { return a.id == pixel.assetID; });
  std::shared_ptr<const TextMask> mask;
  // The decoder needs the manifest entry for the expected pixel size. Without an entry the mask
  // stays null and is reported below as a decode failure.
  if (asset != assets.end()) mask = RecipeRenderAdapter::decodePixelAsset(*bytes, *asset);
  if (!mask) throw failure("pixel decode failed asset=" + pixel.assetID + " primitive=" + primitiveID);

  // The LED cells the image covers, whole and at least one each way.
  const auto cells = [&](double box, double fraction) {
    // A 400 pixel box half covered at a pitch of 16 gives 12.5, which rounds to 13 cells. The
    // floor of 1 keeps a tiny image from ending up with no cells.
    return std::max(1.0, std::round(box * fraction / ledPitchPx));
  };
  const QSizeF grid(cells(unitPx.width(), pixel.size.width), cells(unitPx.height(), pixel.size.height));
  Source source = freshSource();
  source.mask = std::move(mask);
  // Measured in the grid's real cells, not in the pitch, because the adapter aligns the image's
  // corner to those same cells.
  source.displaySize = QSizeF(cellPx.width() * grid.width(), cellPx.height() * grid.height());
  // Setting the grid is what makes the adapter snap this source's centre; the other kinds leave it
  // unset and move freely.
  source.pixelGrid = grid;
  source.sampling = pixel.sampling;
  return source;
}

Source symbolSource(const RecipeSymbolContent& symbol, const std::string& primitiveID, const RecipeScene& scene,
                    QSizeF unitPx) {
  const RecipeSymbolAsset* row = scene.symbolAsset(symbol.assetRef);
  if (row == nullptr) throw failure("missing symbol row ref=" + symbol.assetRef + " primitive=" + primitiveID);
  const auto glyph = SymbolGlyphCache::shared().mask(recipeSymbolDefinition(*row), unitPx.width(), unitPx.height());
  if (!glyph) throw failure("symbol mask failed primitive=" + primitiveID);
  // No tint goes into the source. The adapter packs it into the layer, so a recoloured symbol
  // keeps its mask.
  Source source = freshSource();
  source.mask = symbolGlyphTextMask(*glyph);
  return source;
}

// The sticker compositor trusts its asset's bounds, and the row's hash names what is drawn: a
// row is refused unless its asset validates and hashes to the row's hash.
Source stickerSource(const RecipeStickerContent& sticker, const std::string& primitiveID, const RecipeScene& scene,
                     QSizeF unitPx) {
  const RecipeStickerAsset* row = scene.stickerAsset(sticker.assetRef);
  if (row == nullptr) throw failure("missing sticker row ref=" + sticker.assetRef + " primitive=" + primitiveID);
  const std::string invalidRow = "invalid sticker row ref=" + sticker.assetRef + " primitive=" + primitiveID;
  try {
    row->asset.validate();
  } catch (const StickerError& error) {
    // Rethrown as a render error because makeSnapshot catches and logs that type, not
    // StickerError.
    throw failure(invalidRow + " code=" + error.code());
  }
  if (row->asset.contentHash() != row->contentHash) throw failure(invalidRow + " code=contentHash");
  const auto [width, height] = recipeStickerDefinition(*row).rasterSize(unitPx.width(), unitPx.height());
  Source source = freshSource();
  // No mask is made: the adapter passes the asset itself to the layer's sticker descriptor, with
  // this size as its raster size.
  source.displaySize = QSizeF(width, height);
  return source;
}

}  // namespace

ObjectRenderSnapshot::Source RecipeRenderAdapter::prepareSource(const RecipeEvaluation::Primitive& primitive,
                                                                const RecipeLiveScene& scene, QSizeF unitPx,
                                                                QSizeF cellPx, double ledPitchPx) {
  if (const auto* text = std::get_if<RecipeTextContent>(&primitive.content)) {
    return textSource(*text, primitive.id, unitPx);
  }
  if (const auto* pixel = std::get_if<RecipePixelContent>(&primitive.content)) {
    return pixelSource(*pixel, primitive.id, scene.contents, unitPx, cellPx, ledPitchPx);
  }
  if (const auto* symbol = std::get_if<RecipeSymbolContent>(&primitive.content)) {
    return symbolSource(*symbol, primitive.id, scene.scene(), unitPx);
  }
  // The three tests above leave only the sticker kind. A kind added to the variant without its own
  // branch would make this std::get throw std::bad_variant_access, which makeSnapshot does not
  // catch.
  return stickerSource(std::get<RecipeStickerContent>(primitive.content), primitive.id, scene.scene(), unitPx);
}

SymbolDefinition recipeSymbolDefinition(const RecipeSymbolAsset& row) {
  SymbolDefinition definition;
  definition.id = row.symbolID;
  definition.category = SymbolCategory::decorative;
  definition.viewBox = row.viewBox;
  definition.paths = row.paths;
  definition.opticalInsets = row.opticalInsets;
  return definition;  // no motions, white, no publication time
}

StickerDefinition recipeStickerDefinition(const RecipeStickerAsset& row) {
  StickerDefinition definition;
  definition.id = row.stickerID;
  definition.category = SymbolCategory::decorative;
  definition.opticalInsets = row.opticalInsets;
  definition.contentHash = row.contentHash;
  definition.asset = row.asset;
  return definition;  // no motions, publication time or discovery data
}

}  // namespace lumivane
