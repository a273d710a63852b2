/*
 * Turns a banner's text into a mask and places it as the single layer of a render snapshot.
 * prepare() keeps just the latest request and its outcome, so repeating the same arguments costs a
 * comparison instead of a rasterisation, while any change replaces the entry. bannerSnapshot()
 * uses nothing of that state: it takes a source, which may be the one prepare() returned, and
 * derives the layer's pose from the distance travelled.
 */
#include "objects/led_banner_mask_cache.h"

#include <cmath>

namespace lumivane {
namespace {

// A scrolling banner starts again once it has travelled its own length and this many canvas
// lengths, so that it leaves the canvas completely before it enters again.
constexpr double kScrollGapCanvasLengths = 1.5;

}  // namespace

// NaN is unequal to itself, so a request holding one is never found again and is drawn anew.
bool operator==(const LEDBannerMaskCache::Key& a, const LEDBannerMaskCache::Key& b) {
  // QSizeF's own comparison is fuzzy; the key compares exactly.
  return a.message == b.message && a.textScale == b.textScale && a.playbackMode == b.playbackMode &&
         a.scrollAxis == b.scrollAxis && a.allowsPortraitTate == b.allowsPortraitTate &&
         a.fieldSize.width() == b.fieldSize.width() && a.fieldSize.height() == b.fieldSize.height() &&
         a.fontSelection == b.fontSelection && a.pixelScale == b.pixelScale;
}

std::optional<LEDBannerMaskCache::Prepared> LEDBannerMaskCache::prepare(
    const QString& message, double textScale, DanmakuPlaybackMode playbackMode, DanmakuScrollAxis scrollAxis,
    bool allowsPortraitTate, QSizeF fieldSize, const DanmakuFontSelection& fontSelection, double pixelScale) {
  // Holds the arguments as given, before any fallback: pixel scales 0 and 1 draw alike but are
  // different keys.
  Key key{message, textScale, playbackMode, scrollAxis, allowsPortraitTate, fieldSize, fontSelection, pixelScale};
  if (lastKey_ && *lastKey_ == key) {
    // An empty message or a failed drawing is remembered too, so it is not tried again until an
    // argument changes.
    if (!lastPrepared_) return std::nullopt;
    Prepared cached = *lastPrepared_;
    cached.maskRebuilt = false;
    return cached;
  }

  std::optional<Prepared> result;
  if (!message.isEmpty()) {
    const bool still = playbackMode == DanmakuPlaybackMode::still;
    // A still banner goes vertical only when allowed and the field is at least as high as wide; a
    // square field counts.
    const bool vertical = (!still && scrollAxis == DanmakuScrollAxis::vertical) ||
                          (still && allowsPortraitTate && fieldSize.height() >= fieldSize.width());
    // Zero, negative and NaN scales all fall to 1.
    const double scale = pixelScale > 0 ? pixelScale : 1;
    std::optional<DanmakuTextMask> mask =
        vertical
            ? DanmakuTextMask::rasterizeVertical(message, still, fontSelection, std::nullopt, fieldSize, textScale,
                                                 scale, std::nullopt, false, true, {})
            : DanmakuTextMask::rasterizeFitted(message, still, fontSelection, true, {}, fieldSize, textScale, scale);
    if (mask) {
      Prepared prepared;
      // A fresh id marks new pixels; a cache hit returns the earlier id with the earlier mask.
      prepared.source.id = QUuid::createUuid();
      prepared.source.mask = std::make_shared<const DanmakuTextMask>(std::move(*mask));
      prepared.source.sampling = LEDImageLEDSampling::areaAverage;
      prepared.maskRebuilt = true;
      result = std::move(prepared);
    }
  }
  lastKey_ = std::move(key);
  lastPrepared_ = result;
  if (result) ++preparationCount_;
  return result;
}

LEDObjectRenderSnapshot LEDBannerMaskCache::bannerSnapshot(const LEDObjectRenderSnapshot::Source& source,
                                                           DanmakuPlaybackMode playbackMode,
                                                           DanmakuScrollAxis scrollAxis, QSizeF canvasSize,
                                                           const std::optional<LEDTextPaint>& paint, double paintTime,
                                                           double travelled) {
  // An explicit display size wins over the mask's own; with neither, the banner is an empty box.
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
  if (playbackMode == DanmakuPlaybackMode::scrolling) {
    if (scrollAxis == DanmakuScrollAxis::horizontal) {
      // Canvas 100 and banner 50 repeat every 200: at 0 the left edge is at 100, just outside; at
      // 150 it is at -50, fully gone; at 200 it is back at 100. The lower bound of 1 keeps fmod
      // from dividing by zero.
      left = canvasWidth - std::fmod(travelled, std::max(1.0, banner.width() + kScrollGapCanvasLengths * canvasWidth));
    } else {
      top =
          canvasHeight - std::fmod(travelled, std::max(1.0, banner.height() + kScrollGapCanvasLengths * canvasHeight));
    }
  }

  LEDObjectRenderSnapshot::Layer layer;
  layer.objectID = bannerObjectID();
  layer.source = source;
  layer.pose.t = 0;
  // The pose is the centre as a fraction of the canvas, so both canvas sides must be non-zero. In
  // the example above, travel 0 gives (100 + 25) / 100 = 1.25.
  layer.pose.centerX = (left + banner.width() / 2) / canvasWidth;
  layer.pose.centerY = (top + banner.height() / 2) / canvasHeight;
  layer.pose.scale = 1;
  layer.pose.rotation = 0;
  layer.isVisible = true;
  layer.mirrored = false;
  layer.textPaint = paint;
  layer.paintTime = paintTime;
  layer.tintPacking = LEDObjectRenderSnapshot::bannerTintPacking;
  layer.opacity = 1;

  LEDObjectRenderSnapshot snapshot;
  snapshot.canvasSize = canvasSize;
  snapshot.layers.push_back(std::move(layer));
  return snapshot;
}

// Created once per process, so the layer keeps its identity from snapshot to snapshot.
QUuid LEDBannerMaskCache::bannerObjectID() {
  static const QUuid id = QUuid::createUuid();
  return id;
}

}  // namespace lumivane
