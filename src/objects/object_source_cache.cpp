/*
 * Turns the objects of a scene into drawable layers, one object at a time, once the canvas has
 * been checked. For each object it resolves the content, builds a key from what shapes the raster,
 * and either reuses the source the last frame held under that object id or prepares a new one.
 * Pose, visibility, tint and motion are then worked out afresh. New entries gather in a local map
 * that replaces the old one after the last object, so the cache remembers one successful frame and
 * no more.
 */
#include "objects/object_source_cache.h"

#include "model/sign/sign_model.h"
#include "objects/object_glyph_source_cache.h"
#include "objects/object_render_error.h"
#include "objects/stickers/symbol_glyph_text_mask.h"
#include "stickers/assets/sticker_evaluation.h"
#include "stickers/symbols/symbol_glyph_cache.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace lumivane {
namespace {

// Canvas sides the compositor's textures can take.
constexpr double kMaxCanvasSide = 16384;
// Poses are kept within the scales the editor allows.
constexpr double kMinPoseScale = 0.1;
constexpr double kMaxPoseScale = 4.0;

// Exact on purpose: QSizeF's own comparison is fuzzy and could take a slightly resized field for
// the old one.
bool sizesEqual(QSizeF a, QSizeF b) { return a.width() == b.width() && a.height() == b.height(); }

// The image's bitmap as a text mask; none when its pixels do not cover its rows, which the
// compositor would read past.
std::shared_ptr<const TextMask> textMaskOf(const GeneratedImageAsset& asset) {
  if (asset.pixelWidth <= 0 || asset.pixelHeight <= 0 || asset.bytesPerRow < 4 * asset.pixelWidth) return nullptr;
  // Dividing avoids the overflow that row bytes times height could bring. With 3 rows of 40 bytes,
  // 120 bytes of pixels pass, while 119 give 119 / 3 = 39 and are refused.
  if (asset.bytesPerRow > asset.pixels.size() / asset.pixelHeight) return nullptr;
  auto mask = std::make_shared<TextMask>();
  mask->pixels = asset.pixels;
  mask->emojiPixels = QByteArray(asset.pixels.size(), '\0');  // an image has no emoji layer
  mask->size = QSize(static_cast<int>(asset.pixelWidth), static_cast<int>(asset.pixelHeight));
  mask->bytesPerRow = asset.bytesPerRow;
  return mask;
}

// The hash is that of the definition found, not the one the reference asks for, so a definition
// with another hash leads to a new raster.
std::string symbolKey(const SymbolObjectRef& ref, const SymbolDefinition* definition) {
  const auto hash = definition != nullptr ? definition->contentHash() : std::nullopt;
  return ref.symbolID + "#" + hash.value_or("unresolved");
}

// The source of one object and what it needs beyond it to make its layer.
struct Resolved {
  ObjectSourceCache::Key::RasterContent content;
  // Borrowed pointers, null for other kinds of content or when the lookup finds nothing; the cache
  // entries do not keep them.
  const SymbolDefinition* symbol = nullptr;
  const StickerDefinition* sticker = nullptr;
};

}  // namespace

// Each part counts for each kind of content, so a new LED pitch prepares texts anew as well,
// although only an image's grid is computed from it.
bool operator==(const ObjectSourceCache::Key& a, const ObjectSourceCache::Key& b) {
  return a.content == b.content && sizesEqual(a.fieldSize, b.fieldSize) && a.font == b.font &&
         a.pixelScale == b.pixelScale && a.ledPitch == b.ledPitch;
}

// The glyph cache is held by reference, so one handed in must outlive this object.
ObjectSourceCache::ObjectSourceCache(ObjectGlyphSourceCache* glyphs)
    : glyphs_(glyphs != nullptr ? *glyphs : ObjectGlyphSourceCache::shared()) {}

ObjectRenderSnapshot ObjectSourceCache::makeSnapshot(
    const std::vector<TextObject>& objects, const std::map<std::string, StickerDefinition>& importedStickers,
    const std::map<std::string, StickerAssetUnavailability>& unavailableStickerAssets, const FontSelection& font,
    const std::map<std::string, GeneratedImageAsset>& imageAssets, const SymbolCatalog& symbolCatalog,
    double positionSeconds, double fieldWidth, double fieldHeight, double pixelScale, double ledPitch,
    const StickerCatalog& stickerCatalog, std::optional<double> motionTimeSeconds, SymbolMotionPolicy motionPolicy) {
  // The LED pitch is not checked here, because only images need it; a scene without images is
  // built whatever the pitch.
  if (!std::isfinite(fieldWidth) || !std::isfinite(fieldHeight) || !std::isfinite(pixelScale) || !(pixelScale > 0)) {
    throw ObjectRenderError::invalidCanvas();
  }
  const double canvasWidth = fieldWidth * pixelScale;
  const double canvasHeight = fieldHeight * pixelScale;
  for (const double side : {canvasWidth, canvasHeight}) {
    // Finite factors can still multiply to infinity, so the products are checked again. A side of
    // 800 points at scale 2 is 1600 pixels and passes; 9000 points give 18000 and are refused.
    if (!std::isfinite(side) || !(side > 0) || side > kMaxCanvasSide) throw ObjectRenderError::invalidCanvas();
  }
  const QSizeF canvas(canvasWidth, canvasHeight);
  // Rasters use the unrounded canvas, at least 1 pixel a side, while the snapshot's canvas is
  // rounded up and at least 2: a side of 100.5 gives 100.5 and 101, one of 0.4 gives 1 and 2.
  const double rasterWidth = std::max(canvasWidth, 1.0);
  const double rasterHeight = std::max(canvasHeight, 1.0);

  std::map<QUuid, Entry> newEntries;
  ObjectRenderSnapshot snapshot;
  snapshot.canvasSize = QSizeF(std::max(std::ceil(canvasWidth), 2.0), std::max(std::ceil(canvasHeight), 2.0));

  for (const TextObject& object : objects) {
    // 1. What the raster shows.
    Resolved resolved;
    // Symbols and stickers are looked up on every frame, even when their raster is reused, because
    // the key needs the hash and the layer below needs the definition.
    if (const auto* text = std::get_if<QString>(&object.content)) {
      resolved.content = Key::Text{*text, object.textLayout};
    } else if (const auto* image = std::get_if<GeneratedImageReference>(&object.content)) {
      resolved.content = *image;
    } else if (const auto* symbol = std::get_if<SymbolObjectRef>(&object.content)) {
      resolved.symbol = symbolCatalog.definition(symbol->symbolID, symbol->contentHash);
      resolved.content = Key::Symbol{symbolKey(*symbol, resolved.symbol)};
    } else if (const auto* sticker = std::get_if<StickerObjectRef>(&object.content)) {
      resolved.sticker = exactStickerDefinition(*sticker, stickerCatalog, importedStickers, unavailableStickerAssets);
      if (resolved.sticker == nullptr) continue;  // no hash, set aside or not found: left out of the frame
      resolved.content = Key::Sticker{importedStickerKey(resolved.sticker->id, resolved.sticker->contentHash)};
    }
    Key key{std::move(resolved.content), QSizeF(fieldWidth, fieldHeight), font, pixelScale, ledPitch};

    // 2. and 3. The raster of the last frame, or a new one.
    ObjectRenderSnapshot::Source source;
    // An image is keyed by its reference, not by its pixels, so replacing the pixels under an
    // equal key does not prepare it again.
    if (const auto previous = entries_.find(object.id); previous != entries_.end() && previous->second.key == key) {
      source = previous->second.source;
    } else {
      source.id = QUuid::createUuid();
      if (resolved.sticker != nullptr) {
        // A sticker gets only a size here and no mask; its asset travels in the layer's
        // descriptor.
        const auto [width, height] = resolved.sticker->rasterSize(canvasWidth, canvasHeight);
        source.displaySize = QSizeF(width, height);
      } else if (const auto* text = std::get_if<QString>(&object.content)) {
        // Needed only on a miss: an entry exists only for text that passed this test, and the key
        // holds the text before normalising.
        const QString normalized = SignModel::normalizeMessage(*text);
        if (normalized.isEmpty()) throw ObjectRenderError::missingSource(object.id);
        // Text is set at scale 1 whatever its pose; the pose scales the quad.
        source.mask = glyphs_.mask(normalized, font, object.textLayout, rasterWidth, rasterHeight, 1, pixelScale);
        if (!source.mask) throw ObjectRenderError::missingSource(object.id);
      } else if (const auto* image = std::get_if<GeneratedImageReference>(&object.content)) {
        const auto asset = imageAssets.find(image->assetID);
        if (asset == imageAssets.end()) throw ObjectRenderError::missingSource(object.id);
        // A zero pitch would make `cell` below zero and the derived grid infinite. The check
        // applies even to an image that brings its own grid.
        if (!std::isfinite(ledPitch) || !(ledPitch > 0)) throw ObjectRenderError::invalidSource();
        source.mask = textMaskOf(asset->second);
        if (!source.mask) throw ObjectRenderError::invalidSource();
        const QSizeF display = image->fittedSize(canvas, 1);
        source.displaySize = display;
        if (image->pixelGrid) {
          source.pixelGrid = QSizeF(static_cast<double>(std::max<std::int64_t>(image->pixelGrid->columns, 1)),
                                    static_cast<double>(std::max<std::int64_t>(image->pixelGrid->rows, 1)));
        } else {
          // One LED cell in canvas pixels. Scale 2 and a pitch of 3 points make 6, so an image 100
          // pixels wide gets ceil(100 / 6) = 17 columns, the partial cell counting as a whole one.
          const double cell = pixelScale * ledPitch;
          source.pixelGrid = QSizeF(std::max(1.0, std::ceil(display.width() / cell)),
                                    std::max(1.0, std::ceil(display.height() / cell)));
        }
        source.sampling = image->sampling;
      } else {  // a symbol
        const SymbolDefinition* definition = resolved.symbol;
        // Differing counts mean that some path gave no fill path; the whole symbol is refused
        // rather than drawn incomplete.
        if (definition == nullptr || definition->fillPaths().size() != definition->paths.size()) {
          throw ObjectRenderError::missingSource(object.id);
        }
        const auto glyph = SymbolGlyphCache::shared().mask(*definition, rasterWidth, rasterHeight);
        if (!glyph) throw ObjectRenderError::missingSource(object.id);
        source.mask = symbolGlyphTextMask(*glyph);
      }
      // Counted at once, so if a later object throws, this raster is not kept and counts again
      // when the next frame prepares it.
      ++preparationCount_;
    }
    // When two objects share an id, the later one's entry stays, yet both get a layer.
    newEntries.insert_or_assign(object.id, Entry{std::move(key), source});

    // 5. The layer.
    ObjectRenderSnapshot::Layer layer;
    layer.objectID = object.id;
    layer.source = source;
    // The pose is not part of the key, which is what lets a moving object keep its source and its
    // id.
    layer.pose = TextObjectKeyframe::interpolatedPose(object.keyframes, positionSeconds, kMinPoseScale, kMaxPoseScale);
    // Both ends are inclusive: an object visible from 2 to 5 still shows at exactly 5. Its raster
    // has been prepared by now either way, so a missing asset throws even while the object is
    // hidden.
    layer.isVisible = object.visibleStart <= positionSeconds && positionSeconds <= object.visibleEnd;
    layer.mirrored = object.textLayout && object.textLayout->mirrored;
    layer.textPaint = object.textPaint;
    // A given motion time wins, so paints can go on while the timeline stands still: motion time
    // 12 at position 3 feeds 12.
    layer.paintTime = motionTimeSeconds.value_or(positionSeconds);

    std::optional<SymbolMotion> motion;  // symbols and stickers only
    std::uint32_t seed = 0;
    if (const auto* symbol = std::get_if<SymbolObjectRef>(&object.content)) {
      motion = resolved.symbol != nullptr ? resolved.symbol->effectiveMotion(symbol->motion) : SymbolMotion::none;
      seed = symbol->motionPhaseSeed;
      layer.tintPacking = ObjectRenderSnapshot::tintPacking(object.colorMode);
    } else if (const auto* sticker = std::get_if<StickerObjectRef>(&object.content)) {
      const StickerDefinition* forMotion = motionStickerDefinition(*sticker, stickerCatalog, importedStickers);
      // Without a definition, an empty list of supported motions is passed.
      motion =
          sticker->effectiveMotion(forMotion != nullptr ? std::span<const SymbolMotion>(forMotion->supportedMotions)
                                                        : std::span<const SymbolMotion>());
      seed = sticker->motionPhaseSeed;
      const QSizeF rasterSize = source.displaySize ? *source.displaySize
                                : source.mask      ? QSizeF(source.mask->size)
                                                   : QSizeF(0, 0);
      // The last argument of evaluate() is the time since the sticker's start: with a start at 2
      // and a position of 5 it is 3, and it is negative before the start.
      layer.sticker =
          StickerCompositeDescriptor{resolved.sticker->asset,
                                     StickerEvaluation::evaluate(resolved.sticker->asset, *sticker, motionTimeSeconds,
                                                                 motionPolicy, positionSeconds - object.visibleStart),
                                     rasterSize};
    } else if (std::holds_alternative<QString>(object.content)) {
      // Images and stickers skip this and keep the all-zero packing, code 0, so they are not
      // tinted.
      layer.tintPacking = ObjectRenderSnapshot::tintPacking(object.colorMode);
    }
    // The motion is applied on top of the keyframe pose. The displacement and the shader effect
    // take the same seed, policy and time, which keeps them in step. Without a motion time, the
    // keyframe pose stands alone and no effect is set; a time of 0 still counts as given.
    if (motion && motionTimeSeconds) {
      const SymbolMotionDisplacement moved = motionDisplacement(*motion, seed, motionPolicy, *motionTimeSeconds);
      layer.pose = layer.pose.applyingMotion(moved.offsetX, moved.offsetY, moved.scale, moved.rotation);
      layer.symbolEffect = SymbolEffectParams::of(*motion, seed, motionPolicy, *motionTimeSeconds);
    }
    snapshot.layers.push_back(std::move(layer));
  }

  // Nothing after this point can throw an object error. An object left out of this frame loses its
  // entry, so it is prepared anew, under a new source id, when it returns.
  entries_ = std::move(newEntries);
  return snapshot;
}

}  // namespace lumivane
