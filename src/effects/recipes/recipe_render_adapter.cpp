/*
 * Builds the list of layers that shows a recipe scene at one clock position on a board of a given
 * size. makeSnapshot wraps build to log render errors before passing them on; build checks the
 * sizes and limits, evaluates the scene once, lays out the LED grid and then makes a layer for
 * each primitive that draws. Costly sources are kept in entries_ by primitive id and prepared
 * again only when their key or sticker asset changes, while pose, clip, tint and motion are worked
 * out anew every time. entries_ is replaced only after the last layer succeeds, so a failed build
 * leaves the earlier sources in place.
 */
#include "effects/recipes/recipe_render_adapter.h"

#include "effects/recipes/recipe_scene_limits.h"
#include "model/board/grid_layout.h"
#include "model/text_objects/text_object_keyframe.h"
#include "stickers/assets/sticker_evaluation.h"
#include "stickers/assets/sticker_object_ref.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace lumivane {
namespace {

constexpr const char* kLogStage = "adapter.source";
// Canvas sides the compositor's textures can take.
constexpr double kMaxCanvasSide = 16384;
// Poses keep a scale within (0, 8]: a primitive never vanishes into a zero quad.
constexpr double kMinPoseScale = std::numeric_limits<double>::denorm_min();
constexpr double kMaxPoseScale = 8;

// Compared exactly, because QSizeF's own == is approximate and would let a slightly resized box
// keep its old raster.
bool sizesEqual(QSizeF a, QSizeF b) { return a.width() == b.width() && a.height() == b.height(); }

bool isPositive(double value) { return std::isfinite(value) && value > 0; }

ObjectRenderError invalidCanvas() { return ObjectRenderError::invalidCanvas().withDetail("invalidCanvas"); }

// Keeps just the fields that shape the prepared source. Tint, paint, motion and palette are left
// out because they are applied to the layer: recolouring a text reuses its raster, while changing
// its font size does not. An image keeps its whole content, since its size and sampling are stored
// in the source.
RecipeRenderAdapter::Key::RasterContent rasterContentOf(const RecipePrimitive::Content& content) {
  using Key = RecipeRenderAdapter::Key;
  if (const auto* text = std::get_if<RecipeTextContent>(&content)) {
    return Key::Text{text->text, text->font, text->fontSize, text->layout};
  }
  if (const auto* pixel = std::get_if<RecipePixelContent>(&content)) return *pixel;
  if (const auto* symbol = std::get_if<RecipeSymbolContent>(&content)) return Key::Symbol{symbol->assetRef};
  return Key::Sticker{std::get<RecipeStickerContent>(content).assetRef};
}

// The corner of an image moved onto the LED grid, so its pixels meet whole cells; the centre
// returned is in fractions of the canvas, as `center` is.
QPointF snappedToGrid(QPointF center, QSizeF grid, QSizeF cell, double scale, QSizeF canvasPx) {
  const double rasterWidth = grid.width() * cell.width() * scale;
  const double rasterHeight = grid.height() * cell.height() * scale;
  // The corner is rounded, not the centre, because an odd number of cells has its centre in the
  // middle of a cell. On a 100 pixel canvas with 10 pixel cells, a 3 cell image centred at 0.5 has
  // its corner at 35, or 3.5 cells; that rounds to 4, so the corner moves to 40 and the centre to
  // 0.55.
  const double cornerX = std::round((center.x() * canvasPx.width() - rasterWidth / 2) / cell.width());
  const double cornerY = std::round((center.y() * canvasPx.height() - rasterHeight / 2) / cell.height());
  return {(cornerX * cell.width() + rasterWidth / 2) / canvasPx.width(),
          (cornerY * cell.height() + rasterHeight / 2) / canvasPx.height()};
}

}  // namespace

bool operator==(const RecipeRenderAdapter::Key& a, const RecipeRenderAdapter::Key& b) {
  // The pitch counts for each kind, so changing it prepares texts and symbols again too, not only
  // images.
  return a.content == b.content && sizesEqual(a.unitPx, b.unitPx) && a.ledPitch == b.ledPitch;
}

ObjectRenderSnapshot RecipeRenderAdapter::makeSnapshot(const RecipeLiveScene& scene, const RecipeSlotValues& slotValues,
                                                       std::optional<double> nowSeconds, double clockPositionSeconds,
                                                       double boardWidthPoints, double boardHeightPoints, double scale,
                                                       double ledPitchPoints, SymbolMotionPolicy motionPolicy) {
  try {
    return build(scene, slotValues, nowSeconds, clockPositionSeconds, boardWidthPoints, boardHeightPoints, scale,
                 ledPitchPoints, motionPolicy);
  } catch (const ObjectRenderError& error) {
    // The caller still receives the failure; logging does not replace it. Exceptions of other
    // types pass through unlogged.
    throw logged(error, scene);
  }
}

// The slot values used are the argument, not the ones stored in the live scene. Without nowSeconds
// the objects get no motion and paint runs on the clock position.
ObjectRenderSnapshot RecipeRenderAdapter::build(const RecipeLiveScene& scene, const RecipeSlotValues& slotValues,
                                                std::optional<double> nowSeconds, double clockPositionSeconds,
                                                double boardWidthPoints, double boardHeightPoints, double scale,
                                                double ledPitchPoints, SymbolMotionPolicy motionPolicy) {
  // 1. The canvas. The scene canvas divides every region rect, so it must be a real size too.
  if (!std::isfinite(boardWidthPoints) || !std::isfinite(boardHeightPoints) || !isPositive(scale) ||
      !isPositive(ledPitchPoints)) {
    throw invalidCanvas();
  }
  const QSizeF canvasPx(boardWidthPoints * scale, boardHeightPoints * scale);
  for (const double side : {canvasPx.width(), canvasPx.height()}) {
    // Board sides of zero or below pass the finite check above and are refused here, as is a
    // product that overflows to infinity.
    if (!isPositive(side) || side > kMaxCanvasSide) throw invalidCanvas();
  }
  const RecipeScene& recipe = scene.scene();
  const RecipeCanvas& units = recipe.canvas;
  if (!isPositive(units.width) || !isPositive(units.height)) throw invalidCanvas();
  // A scene too large to evaluate every frame is refused before any of it is.
  if (const std::optional<std::string> breach = RecipeSceneLimits::firstBreach(recipe, slotValues)) {
    throw ObjectRenderError::missingRecipeSource("scene too large " + *breach);
  }

  // 2. and 3. The scene at this moment, and the LED cells images snap to. A pitch so fine that
  // the grid cannot be laid out has no cells to snap to.
  const RecipeEvaluation evaluation = recipe.evaluate(clockPositionSeconds, slotValues);
  const double ledPitchPx = ledPitchPoints * scale;
  const GridLayout grid = GridLayout::forField(canvasPx, ledPitchPx);
  if (grid.isEmpty()) throw invalidCanvas();
  const QSizeF cellPx = grid.cellSize;

  // 4. and 5.
  std::map<std::string, Entry> newEntries;
  ObjectRenderSnapshot snapshot;
  // Rounded up to whole pixels and at least 2 per side: 599.4 becomes 600 and 0.5 becomes 2. The
  // layers below are still measured on the unrounded canvasPx.
  snapshot.canvasSize = QSizeF(std::max(2.0, std::ceil(canvasPx.width())), std::max(2.0, std::ceil(canvasPx.height())));
  snapshot.layers.reserve(evaluation.primitives.size());

  for (const RecipeEvaluation::Primitive& primitive : evaluation.primitives) {
    // Without a stage effect, a primitive with this id is drawn like the others.
    if (recipe.stageEffect && primitive.id == RecipePrimitive::kBannerID) continue;  // the effect's message
    const auto* text = std::get_if<RecipeTextContent>(&primitive.content);
    // Comes before the region lookup, so an empty text with an unknown region does not fail the
    // snapshot. It also keeps no entry, so the text is rasterised anew when it returns.
    if (text != nullptr && text->text.isEmpty()) continue;

    const RecipeRegion* region = recipe.region(primitive.regionID);
    if (region == nullptr) {
      throw ObjectRenderError::missingRecipeSource("unknown region=" + primitive.regionID +
                                                   " primitive=" + primitive.id);
    }
    const RecipeRegionPlacement placement = region->fitted(units, boardWidthPoints, boardHeightPoints);
    // The fractions turn a box that is square in points into one that is square in pixels. On a
    // 300 x 200 point board at scale 2, a `contain` region over the whole canvas has a 200 point
    // side, fractions 2/3 and 1, and a 400 x 400 pixel box.
    const QSizeF unitPx(placement.placedFraction.width * canvasPx.width(),
                        placement.placedFraction.height * canvasPx.height());

    const auto* sticker = std::get_if<RecipeStickerContent>(&primitive.content);
    // A missing row is let through here: it can never be reused, so prepareSource runs and throws
    // with the full reference.
    const RecipeStickerAsset* stickerRow = sticker != nullptr ? recipe.stickerAsset(sticker->assetRef) : nullptr;

    Key key{rasterContentOf(primitive.content), unitPx, ledPitchPoints};
    const auto previous = entries_.find(primitive.id);
    // A sticker's key holds only its reference, so the asset is compared as well. A row whose
    // asset changed under the same reference must be validated and hashed again before it is
    // drawn.
    const bool reusable =
        previous != entries_.end() && previous->second.key == key &&
        (sticker == nullptr || (stickerRow != nullptr && previous->second.validatedSticker != nullptr &&
                                *previous->second.validatedSticker == stickerRow->asset));
    Entry entry = reusable ? previous->second : Entry{std::move(key), {}, nullptr};
    if (!reusable) {
      entry.source = prepareSource(primitive, scene, unitPx, cellPx, ledPitchPx);
      // Reached only when preparation succeeded, since a failure has already thrown.
      ++preparationCount_;
      // prepareSource validated this row's asset (it found the same row by the same reference).
      if (stickerRow != nullptr) entry.validatedSticker = std::make_shared<const StickerAsset>(stickerRow->asset);
    }
    const ObjectRenderSnapshot::Source& source = entry.source;

    // The pose: the placed box and the position within it are in canvas units, the layer's
    // centre in fractions of the canvas.
    const RecipeTransform& transform = primitive.transform;
    const RecipeRect& placed = placement.placedRect;
    QPointF center((placed.x + placed.width * transform.position.x) / units.width,
                   (placed.y + placed.height * transform.position.y) / units.height);
    // Snapped after the keyframes have set the position and before any motion is added, so an
    // image gliding along its keys moves in whole cells.
    if (source.pixelGrid) center = snappedToGrid(center, *source.pixelGrid, cellPx, transform.scale, canvasPx);
    TextObjectKeyframe pose;
    pose.t = evaluation.sceneTime;
    pose.centerX = center.x();
    pose.centerY = center.y();
    pose.scale = std::clamp(transform.scale, kMinPoseScale, kMaxPoseScale);
    pose.rotation = wrappedAngle(transform.rotation);

    ObjectRenderSnapshot::Layer layer;
    layer.objectID = objectID(primitive.id);
    // A primitive outside its appear span still gets a layer and a prepared source, so nothing has
    // to be rasterised at the moment it appears.
    layer.isVisible = primitive.isVisible;
    layer.paintTime = nowSeconds.value_or(clockPositionSeconds);
    // The clip is the region, not the placed box. A `cover` box on a 300 x 200 point region is 300
    // points square, so 50 points above and below fall outside the clip.
    const RecipeRect clip = placement.regionRect.standardized();
    layer.clipRect =
        QRectF(clip.x / units.width * canvasPx.width(), clip.y / units.height * canvasPx.height(),
               clip.width / units.width * canvasPx.width(), clip.height / units.height * canvasPx.height());
    layer.opacity = static_cast<float>(transform.opacity);

    // Motion, tint and sticker state by kind.
    std::optional<SymbolMotion> motion;  // symbols and stickers only
    std::uint32_t seed = 0;
    if (text != nullptr) {
      layer.tintPacking = ObjectRenderSnapshot::tintPacking(text->tint);
      layer.mirrored = text->layout && text->layout->mirrored;
      layer.textPaint = text->paint;
    } else if (const auto* symbol = std::get_if<RecipeSymbolContent>(&primitive.content)) {
      motion = symbol->motion;
      seed = symbol->motionPhaseSeed;
      layer.tintPacking = ObjectRenderSnapshot::tintPacking(symbol->tint);
    } else if (sticker != nullptr) {
      motion = sticker->motion;
      seed = sticker->motionPhaseSeed;
    }
    // The displacement and the symbol effect take the same seed, policy and time, so the two stay
    // in step; without a time both are left out.
    if (motion && nowSeconds) {
      const SymbolMotionDisplacement moved = motionDisplacement(*motion, seed, motionPolicy, *nowSeconds);
      pose = pose.applyingMotion(moved.offsetX, moved.offsetY, moved.scale, moved.rotation);
      layer.symbolEffect = SymbolEffectParams::of(*motion, seed, motionPolicy, *nowSeconds);
    }
    if (sticker != nullptr) {
      if (stickerRow == nullptr) {
        throw ObjectRenderError::missingRecipeSource("missing sticker row primitive=" + primitive.id);
      }
      StickerObjectRef ref;
      ref.stickerID = sticker->stickerID;
      ref.motion = sticker->motion;
      ref.motionPhaseSeed = sticker->motionPhaseSeed;
      ref.animationPhaseSeed = sticker->animationPhaseSeed;
      ref.paletteOverrides = sticker->palette;
      ref.contentHash = stickerRow->contentHash;
      const QSizeF rasterSize = source.displaySize ? *source.displaySize
                                : source.mask      ? QSizeF(source.mask->size)
                                                   : QSizeF(0, 0);
      // The animation clock starts when the sticker appears: at scene time 5, a sticker that
      // appears at 2 is evaluated at 3. Before it appears the value is negative, and the layer is
      // marked invisible.
      layer.sticker =
          StickerCompositeDescriptor{stickerRow->asset,
                                     StickerEvaluation::evaluate(stickerRow->asset, ref, nowSeconds, motionPolicy,
                                                                 evaluation.sceneTime - primitive.appearStart),
                                     rasterSize};
    }
    layer.pose = pose;
    // Must come before the entry is moved into newEntries below, because `source` refers into that
    // entry.
    layer.source = source;
    snapshot.layers.push_back(std::move(layer));
    // When two primitives share an id, the later one's entry wins. If their contents differ, the
    // earlier one finds no matching key next time and is prepared again on each build.
    newEntries.insert_or_assign(primitive.id, std::move(entry));
  }

  // 6. Only this snapshot's primitives keep their rasters.
  entries_ = std::move(newEntries);
  return snapshot;
}

QUuid RecipeRenderAdapter::objectID(const std::string& primitiveID) {
  // build never drops an id, so a primitive that leaves the scene and returns, or whose raster is
  // replaced, keeps the same object id. A null id is inserted first and replaced only when the
  // entry is new.
  auto [at, inserted] = objectIDs_.try_emplace(primitiveID);
  if (inserted) at->second = QUuid::createUuid();
  return at->second;
}

const ObjectRenderError& RecipeRenderAdapter::logged(const ObjectRenderError& error, const RecipeLiveScene& scene) {
  const std::string detail = error.detail().value_or("");
  // An error repeated on every frame forms the same key, which lets errorLog_ recognise it. The
  // detail is part of the key, so the same kind of failure in two primitives counts as two errors.
  const std::string key =
      std::string(kLogStage) + "|" + std::string(kLEDObjectRenderErrorTypeName) + "|" + error.kindName() + "|" + detail;
  if (errorLog_.shouldLog(key)) {
    logLEDPackError(kLogStage, error, scene.contents.pack.manifest.id, std::nullopt, std::nullopt, error.detail());
  }
  return error;
}

}  // namespace lumivane
