/*
 * Rasterises a banner message into a text mask and places it on a canvas. The preparing half keeps
 * its last key and answer, so a repeated call with equal inputs skips the rasterising. The
 * snapshot half is static and reads none of that state: it takes a source such as the first half
 * returns and turns the distance travelled into the pose of a single layer.
 */
#include "objects/banner_mask_cache.h"

#include <cmath>

namespace lumivane {
namespace {

// A scrolling banner starts again once it has travelled its own length and this many canvas
// lengths, so that it leaves the canvas completely before it enters again.
constexpr double kScrollGapCanvasLengths = 1.5;

}  // namespace

bool operator==(const BannerMaskCache::Key& a, const BannerMaskCache::Key& b) {
  // QSizeF's own comparison is fuzzy; the key compares exactly.
  return a.message == b.message && a.textScale == b.textScale && a.playbackMode == b.playbackMode &&
         a.scrollAxis == b.scrollAxis && a.allowsPortraitTate == b.allowsPortraitTate &&
         a.fieldSize.width() == b.fieldSize.width() && a.fieldSize.height() == b.fieldSize.height() &&
         a.fontSelection == b.fontSelection && a.pixelScale == b.pixelScale;
}

std::optional<BannerMaskCache::Prepared> BannerMaskCache::prepare(const QString& message, double textScale,
                                                                  PlaybackMode playbackMode, ScrollAxis scrollAxis,
                                                                  bool allowsPortraitTate, QSizeF fieldSize,
                                                                  const FontSelection& fontSelection,
                                                                  double pixelScale) {
  Key key{message, textScale, playbackMode, scrollAxis, allowsPortraitTate, fieldSize, fontSelection, pixelScale};
  // One entry is kept, so two looks asked for in turn rasterise on every call, each replacing the
  // other's key.
  if (lastKey_ && *lastKey_ == key) {
    if (!lastPrepared_) return std::nullopt;
    Prepared cached = *lastPrepared_;
    // The stored answer still says true from the call that made it, so the flag is cleared on the
    // copy; the source id stays the same.
    cached.maskRebuilt = false;
    return cached;
  }

  std::optional<Prepared> result;
  if (!message.isEmpty()) {
    const bool still = playbackMode == PlaybackMode::still;
    // Scrolling text follows its axis and ignores the portrait flag. Still text goes vertical in a
    // square field too: 300 x 300 passes the >= test.
    const bool vertical = (!still && scrollAxis == ScrollAxis::vertical) ||
                          (still && allowsPortraitTate && fieldSize.height() >= fieldSize.width());
    // A zero, negative or NaN pixel scale rasterises at 1, while the key keeps the value as it was
    // passed.
    const double scale = pixelScale > 0 ? pixelScale : 1;
    std::optional<TextMask> mask =
        vertical ? TextMask::rasterizeVertical(message, still, fontSelection, std::nullopt, fieldSize, textScale, scale,
                                               std::nullopt, false, true, {})
                 : TextMask::rasterizeFitted(message, still, fontSelection, true, {}, fieldSize, textScale, scale);
    if (mask) {
      Prepared prepared;
      prepared.source.id = QUuid::createUuid();
      prepared.source.mask = std::make_shared<const TextMask>(std::move(*mask));
      prepared.source.sampling = ImageLEDSampling::areaAverage;
      prepared.maskRebuilt = true;
      result = std::move(prepared);
    }
  }
  // Stored without a result as well, so a failed rasterisation is not tried again until an input
  // changes.
  lastKey_ = std::move(key);
  lastPrepared_ = result;
  if (result) ++preparationCount_;
  return result;
}

ObjectRenderSnapshot BannerMaskCache::bannerSnapshot(const ObjectRenderSnapshot::Source& source,
                                                     PlaybackMode playbackMode, ScrollAxis scrollAxis,
                                                     QSizeF canvasSize, const std::optional<TextPaint>& paint,
                                                     double paintTime, double travelled) {
  // An explicit display size wins over the mask's own size; with neither, the banner counts as 0 x
  // 0.
  QSizeF banner(0, 0);
  if (source.displaySize) {
    banner = *source.displaySize;
  } else if (source.mask) {
    banner = QSizeF(source.mask->size);
  }
  const double canvasWidth = canvasSize.width();
  const double canvasHeight = canvasSize.height();
  double left = (canvasWidth - banner.width()) / 2;
  double top = (canvasHeight - banner.height()) / 2;
  if (playbackMode == PlaybackMode::scrolling) {
    if (scrollAxis == ScrollAxis::horizontal) {
      // With a canvas 200 wide and a banner of 100 the period is 100 + 300 = 400: at 0 travelled
      // the left edge is 200, just outside; at 300 it is -100, fully gone; at 400 it is 200 again.
      // The lower bound of 1 keeps the divisor of fmod from being zero.
      left = canvasWidth - std::fmod(travelled, std::max(1.0, banner.width() + kScrollGapCanvasLengths * canvasWidth));
    } else {
      top =
          canvasHeight - std::fmod(travelled, std::max(1.0, banner.height() + kScrollGapCanvasLengths * canvasHeight));
    }
  }

  ObjectRenderSnapshot::Layer layer;
  layer.objectID = bannerObjectID();
  layer.source = source;
  layer.pose.t = 0;
  // The pose wants the centre as a fraction of the canvas, so half the banner is added to its
  // corner first: left 200, banner 100, canvas 200 gives 1.25.
  layer.pose.centerX = (left + banner.width() / 2) / canvasWidth;
  layer.pose.centerY = (top + banner.height() / 2) / canvasHeight;
  layer.pose.scale = 1;
  layer.pose.rotation = 0;
  layer.isVisible = true;
  layer.mirrored = false;
  layer.textPaint = paint;
  layer.paintTime = paintTime;
  layer.tintPacking = ObjectRenderSnapshot::bannerTintPacking;
  layer.opacity = 1;

  ObjectRenderSnapshot snapshot;
  snapshot.canvasSize = canvasSize;
  snapshot.layers.push_back(std::move(layer));
  return snapshot;
}

QUuid BannerMaskCache::bannerObjectID() {
  // A function-local static is initialised once even when several threads arrive here first
  // together.
  static const QUuid id = QUuid::createUuid();
  return id;
}

}  // namespace lumivane
