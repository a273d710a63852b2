#pragma once

// Steps the horizontal rasterisers share; used only by them.

#include "text/danmaku_text_mask.h"
#include "text/placed_text_run.h"
#include "text/text_bitmap.h"
#include "text/text_mask_pixels.h"

#include <QRectF>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace lumivane::text_mask_detail {

// Where the horizontal rasterisers draw their single run: room for the trim border.
inline const QPointF kHorizontalDrawPoint(2, 2);
// Pixels added to the measured size around the text.
inline constexpr double kBitmapPaddingPixels = 4;
inline constexpr double kMinBitmapSide = 2;

// A whole pixel count from a length computed in floating point; no value when it is not
// finite or beyond what a bitmap could hold.
inline std::optional<std::int64_t> pixelCount(double length) {
  if (!std::isfinite(length) || length < 0 || length > static_cast<double>(std::int64_t{1} << 40)) return std::nullopt;
  return static_cast<std::int64_t>(length);
}

// The string's used rectangle rounded outward to whole points; no value when its font
// cannot be set.
std::optional<QRectF> measureIntegral(const StyledText& string);

// The bitmap size of a horizontal text of the given measured size: 4 pixels wider (at most
// 8192) and taller.
struct BitmapSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};
std::optional<BitmapSize> horizontalBitmapSize(const QRectF& measured);

// The emoji layer of a horizontal text: its emoji characters drawn in colour at the draw
// point, all else clear. Absent when the message has no emoji; blank when the bitmap cannot be
// made.
class EmojiLayer {
 public:
  EmojiLayer(const QString& message, const Font& font, int width, int height);
  // The layer's bytes, valid while this object lives; null when absent.
  const QByteArray* bytes() const;

 private:
  std::optional<TextBitmap> bitmap_;
  QByteArray blank_;
};

}  // namespace lumivane::text_mask_detail
