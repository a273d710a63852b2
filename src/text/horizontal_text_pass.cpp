/*
 * Measures a message at a settling point size, then draws it into a trimmed mask with an optional
 * emoji layer. A caller runs measureAt, may run capWidth, and then passes the object to
 * drawHorizontalText, which reads the point size and rectangle those calls left behind. Drawing
 * goes from bitmap size to white text, to emoji, to crop. The clusters come last because they are
 * placed against the crop's origin and size. A failed step or a cancellation gives no mask, except
 * that an emoji bitmap that cannot be made is replaced by a blank layer.
 */
#include "text/horizontal_text_pass.h"

#include "text/cell_grid_text.h"
#include "text/text_bitmap.h"
#include "text/text_characters.h"
#include "text/text_layout.h"
#include "text/text_mask_pixels.h"
#include "text/text_mask_rasterizing.h"
#include "text/text_paint_layout.h"

#include <algorithm>
#include <cmath>

namespace lumivane::text_mask_detail {
namespace {

// The layout's used rectangle rounded outward to whole points; no value when its font could not
// be set.
std::optional<QRectF> measureIntegral(const TextLayout& layout) {
  if (!layout.valid) return std::nullopt;
  const QRectF used = layout.usedRect;
  // Edges are rounded apart, not the width: a rectangle from x -0.3 to 10.1 becomes -1 to 11, 12
  // wide, where rounding its width of 10.4 would give 11 and lose part of a pixel.
  const double left = std::floor(used.left());
  const double top = std::floor(used.top());
  return QRectF(QPointF(left, top), QPointF(std::ceil(used.right()), std::ceil(used.bottom())));
}

struct BitmapSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// The measured size plus the padding, no wider than `maxWidth`.
std::optional<BitmapSize> horizontalBitmapSize(const QRectF& measured, int maxWidth) {
  // The cap is raised to kMinBitmapSide first, so a zero or negative maxWidth still asks for that
  // side. Only the width is capped; the height follows the measured text.
  const auto width = pixelCount(std::min(std::max(std::ceil(measured.width()) + kBitmapPaddingPixels, kMinBitmapSide),
                                         std::max(static_cast<double>(maxWidth), kMinBitmapSide)));
  const auto height = pixelCount(std::max(std::ceil(measured.height()) + kBitmapPaddingPixels, kMinBitmapSide));
  if (!width || !height) return std::nullopt;
  return BitmapSize{*width, *height};
}

// The emoji layer of a horizontal text: its emoji characters drawn in colour at the draw
// point, all else clear. Absent when the message has no emoji; blank when the bitmap cannot be
// made.
class EmojiLayer {
 public:
  // Leaves one of three states for bytes() to tell apart: neither member set (no emoji), a drawn
  // bitmap, or blank bytes.
  EmojiLayer(const HorizontalText& text, int width, int height) {
    if (!containsEmoji(text.message())) return;
    bitmap_ = TextBitmap::makeScratch(width, height, TextBitmap::ScratchSlot::emojiPass);
    if (bitmap_) {
      // Uses the same message, font and draw point as the text pass, so both layers line up and
      // one crop serves both.
      bitmap_->drawLayout(*text.layout(text.message()), kHorizontalDrawPoint, TextForeground::clear);
    } else {
      // The text is still worth showing without its emoji, so this failure does not stop the
      // drawing.
      blank_ = blankMaskPixels(width, height);
    }
  }

  // The layer's bytes, valid while this object lives; null when absent.
  const QByteArray* bytes() const {
    if (bitmap_) return &bitmap_->bytes();
    return blank_.isEmpty() ? nullptr : &blank_;
  }

 private:
  std::optional<TextBitmap> bitmap_;
  QByteArray blank_;
};

bool isBlankLine(QStringView line) { return line.trimmed().isEmpty(); }

// Cropped to the ink plus the border, and further to keep the height of blank lines above or
// below the text: they hold no ink, but the message has them. Uncropped without ink.
CroppedMaskPixels trimKeepingBlankLines(const TextBitmap& bitmap, const QByteArray* emoji, const HorizontalText& text) {
  const int width = bitmap.width();
  const int height = bitmap.height();
  // Both layers count as ink, so a message made only of emoji is still cropped around them.
  const auto ink = inkBounds(bitmap.bytes(), emoji, width, height, bitmap.bytesPerRow());
  if (!ink)
    return cropMaskPixels(bitmap.bytes(), emoji, width, height, bitmap.bytesPerRow(), QRect(0, 0, width, height));
  // Ink bounds are inclusive pixel indices, hence the limits of width - 1 and height - 1, and the
  // QRect built below from two corner points, which includes both.
  const int left = std::max(ink->minX - kTrimBorderPixels, 0);
  const int right = std::min(ink->maxX + kTrimBorderPixels, width - 1);
  int top = std::max(ink->minY - kTrimBorderPixels, 0);
  int bottom = std::min(ink->maxY + kTrimBorderPixels, height - 1);
  // The lines are views into the string that `text` owns, so it must outlive them.
  const QList<QStringView> lines = textLineComponents(text.measuringText());
  const auto firstText = std::find_if_not(lines.begin(), lines.end(), isBlankLine);
  const auto lastText = std::find_if_not(lines.rbegin(), lines.rend(), isBlankLine);
  const QRectF& measured = text.measured();
  // Applies only when a blank line comes before the first line with text: for the lines "", "Hi"
  // the top moves up to the measured top. If every line is blank, the search ends at end() and the
  // crop stays at the ink.
  if (firstText != lines.end() && firstText != lines.begin()) {
    top = std::min(top, static_cast<int>(std::floor(measured.top() + kHorizontalDrawPoint.y())));
  }
  if (lastText != lines.rend() && lastText != lines.rbegin()) {
    // The measured bottom is an exclusive edge and the crop's is inclusive: an edge at 40 makes
    // row 39 the last one.
    const double below = std::ceil(measured.bottom() + kHorizontalDrawPoint.y()) - 1;
    // Limited to the bitmap while still a double, so a very large value is never cast to int.
    bottom = std::max(bottom, static_cast<int>(std::min(below, static_cast<double>(height - 1))));
  }
  return cropMaskPixels(bitmap.bytes(), emoji, width, height, bitmap.bytesPerRow(),
                        QRect(QPoint(left, top), QPoint(right, bottom)));
}

std::optional<CroppedMaskPixels> trimmedToInk(const TextBitmap& bitmap, const QByteArray* emoji,
                                              const HorizontalText& text, const Font& font, bool keepsBlankLines) {
  // Cropping by the measuring text gives "1:11" and "2:34" the same crop, that of "0:00", so a
  // clock does not shift as its digits change.
  if (text.selection().usesMonospacedDigits) {
    return trimToMeasuredInk(bitmap.bytes(), emoji, {text.measuringText(), font, TextForeground::white}, bitmap.width(),
                             bitmap.height(), kHorizontalDrawPoint, text.gridFitted());
  }
  if (keepsBlankLines) return trimKeepingBlankLines(bitmap, emoji, text);
  return trimToInk(bitmap.bytes(), emoji, bitmap.bytesPerRow(), bitmap.width(), bitmap.height());
}

// The text pass, the emoji pass and the trim; the scratch bitmaps are given back on return.
std::optional<CroppedMaskPixels> drawTrimmedPixels(const HorizontalText& text, const Font& font, bool keepsBlankLines,
                                                   int maxBitmapWidth, const CancellationCheck& isCancelled) {
  const auto bitmapSize = horizontalBitmapSize(text.measured(), maxBitmapWidth);
  if (!bitmapSize) return std::nullopt;
  // Text and emoji bitmaps are alive together until the trim, so each takes its own scratch slot.
  auto bitmap = TextBitmap::makeScratch(bitmapSize->width, bitmapSize->height, TextBitmap::ScratchSlot::textPass);
  if (!bitmap) return std::nullopt;
  bitmap->drawLayout(*text.layout(text.message()), kHorizontalDrawPoint, TextForeground::white);
  // Asked again here to spare the emoji pass and the trim once the text has been drawn for
  // nothing.
  if (isCancelledBy(isCancelled)) return std::nullopt;
  const EmojiLayer emojiLayer(text, bitmap->width(), bitmap->height());
  return trimmedToInk(*bitmap, emojiLayer.bytes(), text, font, keepsBlankLines);
}

}  // namespace

// The point size starts at 0 and the measured rectangle empty, so measureAt has to succeed before
// the object is drawn.
HorizontalText::HorizontalText(const QString& message, const FontSelection& selection, bool gridFitted)
    : message_(message),
      selection_(selection),
      measuringText_(selection.usesMonospacedDigits ? monospacedMeasureText(message) : message),
      gridFitted_(gridFitted) {}

// Built from the current point size on each call, so it cannot lag behind measureAt or capWidth.
Font HorizontalText::font() const {
  const Font font = selection_.font(pointSize_);
  return gridFitted_ ? fontForCellGrid(font) : font;
}

std::shared_ptr<const TextLayout> HorizontalText::layout(const QString& text) const {
  return layOutText(text, font(), gridFitted_);
}

// The size is stored before measuring because layout() reads it through font(). On failure the new
// size stays while measured() keeps the earlier rectangle, so the two no longer belong together.
bool HorizontalText::measureAt(double pointSize) {
  pointSize_ = std::min(pointSize, Font::kMaxPointSize);
  const auto measured = measureIntegral(*layout(measuringText_));
  if (!measured) return false;
  measured_ = *measured;
  return true;
}

bool HorizontalText::capWidth() {
  if (measured_.width() <= TextMask::kMaxHorizontalTextWidth) return true;
  // Takes width as proportional to point size: text at 200 points measuring twice the limit is set
  // at 100, unless the minimum is higher. At that minimum the text may still be too wide, and the
  // result is true all the same; the bitmap's own width limit then cuts it.
  return measureAt(
      std::max(pointSize_ * TextMask::kMaxHorizontalTextWidth / measured_.width(), TextMask::kMinCappedPointSize));
}

std::optional<TextMask> drawHorizontalText(const HorizontalText& text, const HorizontalTextPassOptions& options,
                                           const CancellationCheck& isCancelled) {
  if (isCancelledBy(isCancelled)) return std::nullopt;
  const Font font = text.font();
  auto trimmed = drawTrimmedPixels(text, font, options.keepsBlankLines, options.maxBitmapWidth, isCancelled);
  if (!trimmed) return std::nullopt;

  // The clusters of the run as drawn, laid out relative to the crop.
  const std::vector<PlacedTextRun> runs{{{text.message(), font, TextForeground::white}, kHorizontalDrawPoint}};
  const double canvasWidth = trimmed->size.width();
  const double canvasHeight = trimmed->size.height();
  const auto prepared = TextPaintLayout::prepare(runs, false, options.includesPaintIdentifiers, isCancelled,
                                                 canvasWidth, canvasHeight, trimmed->origin.x(), trimmed->origin.y());
  if (!prepared) return std::nullopt;
  std::optional<TextPaintLayout::Prepared> reveal;
  if (options.includesRevealLayout) {
    // A second preparation of the same runs and crop, with identifiers on even when
    // options.includesPaintIdentifiers is off. Its failure drops the whole mask, not just the
    // reveal layout.
    reveal = TextPaintLayout::prepare(runs, true, true, isCancelled, canvasWidth, canvasHeight, trimmed->origin.x(),
                                      trimmed->origin.y());
    if (!reveal) return std::nullopt;
  }

  TextMask mask;
  mask.pixels = std::move(trimmed->pixels);
  mask.emojiPixels = std::move(trimmed->emojiPixels);
  mask.size = trimmed->size;
  mask.bytesPerRow = trimmed->bytesPerRow;
  mask.paintClusters = prepared->clusters;
  mask.paintClusterSources = prepared->sources;
  mask.paintIdentifiers = prepared->identifiers;
  mask.revealLayout = std::move(reveal);
  return mask;
}

}  // namespace lumivane::text_mask_detail
