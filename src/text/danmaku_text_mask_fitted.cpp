/*
 * Draws a message as a mask whose text size follows from a field's size. The point size starts
 * from the field and is then corrected for height, for width and for a general width cap, with a
 * new measurement after each correction. With the size settled, the text goes into a scratch
 * bitmap and the emoji into a layer of their own, and both are cropped to one rectangle. Paint
 * clusters are prepared from that same crop, so they line up with its pixels. Cancellation is
 * checked between the costly steps and gives no mask, just as a failure does.
 */
#include "text/danmaku_text_mask.h"

#include "text/text_bitmap.h"
#include "text/text_characters.h"
#include "text/text_layout.h"
#include "text/text_mask_rasterizing.h"

#include <algorithm>
#include <cmath>

namespace lumivane {
namespace {

using text_mask_detail::kHorizontalDrawPoint;

// Sizing of a field's text, in field points; margins and portrait sizes scale with the
// device pixel ratio.
constexpr double kMarginFraction = 0.04;
constexpr double kMinMargin = 8;
constexpr double kMaxMargin = 18;
constexpr double kLineHeightPerTextScale = 0.25;
constexpr double kMinLineHeightFactor = 0.1;
constexpr double kMaxLineHeightFactor = 1;
constexpr double kPortraitMaxSize = 112;
constexpr double kPortraitHeightFraction = 0.18;
constexpr double kPortraitMinSize = 44;
// Still text never shrinks below this to fit the width; unscaled by the device pixel ratio.
constexpr double kMinFittedPointSize = 18;

// At pixel scale 1 a length of 300 gives 12, while 100 gives 4, raised to 8, and 1000 gives 40,
// lowered to 18. At scale 2 the bounds are 16 and 36.
double margin(double length, double pixelScale) {
  return std::min(std::max(kMarginFraction * length, kMinMargin * pixelScale), kMaxMargin * pixelScale);
}

// A text scale of 1 gives a quarter of the available height. Scales of 0.4 and less stay at a
// tenth, and scales of 4 and more at the full height.
double lineHeightFactor(double textScale) {
  const double factor = kLineHeightPerTextScale * textScale;
  if (factor <= kMinLineHeightFactor) return kMinLineHeightFactor;
  if (factor > kMaxLineHeightFactor) return kMaxLineHeightFactor;
  return factor;
}

bool isBlankLine(QStringView line) { return line.trimmed().isEmpty(); }

}  // namespace

std::optional<DanmakuTextMask> DanmakuTextMask::rasterizeFitted(const QString& message, bool fitsField,
                                                                const DanmakuFontSelection& fontSelection,
                                                                bool includesPaintIdentifiers,
                                                                const CancellationCheck& isCancelled, QSizeF fieldSize,
                                                                double textScale, double pixelScale) {
  const double w = fieldSize.width();
  const double h = fieldSize.height();
  const double t = textScale;
  const double s = pixelScale;
  // A NaN would slip through the comparisons below and reach the point size, so it is stopped
  // here.
  if (!std::isfinite(w) || !std::isfinite(h) || !std::isfinite(t) || !std::isfinite(s)) return std::nullopt;

  // 1. Target sizes; a square field counts as portrait.
  const bool landscape = w > h;
  // The vertical margin matters in landscape only, since a portrait field has no height fit. A
  // landscape field 300 high at pixel scale 1 has a margin of 12, which leaves 276; at text scale
  // 1 a line then gets 69.
  const double m = landscape ? margin(h, s) : 0;
  const double available = h - 2 * m >= 1 ? h - 2 * m : 1;
  const double lineHeight = available * lineHeightFactor(t);
  // In landscape this is a first guess that the height fit corrects. In portrait it is nearly
  // final: at both scales 1, a height of 400 gives 72, while 200 gives 36, raised to 44, and 800
  // gives 144, lowered to 112.
  double pointSize =
      landscape ? lineHeight
                : t * std::min(kPortraitMaxSize * s, std::max(kPortraitHeightFraction * h, kPortraitMinSize * s));

  // 2-3. Measuring text and string.
  const QString measuringText = fontSelection.usesMonospacedDigits ? monospacedMeasureText(message) : message;
  // These are views into measuringText, which must stay alive and unchanged until the trim has
  // used them.
  const QList<QStringView> lines = textLineComponents(measuringText);
  std::optional<QRectF> measured;
  // Has to run after each change of pointSize: the next step, the bitmap size and the trim all
  // read `measured` as the box of the current size.
  auto measure = [&] {
    measured = text_mask_detail::measureIntegral({measuringText, fontSelection.font(pointSize)});
    return measured.has_value();
  };
  if (!measure()) return std::nullopt;

  // 4. Height fit.
  if (landscape && measured->height() > 0) {
    // Lines share the available height. With 276 available and 69 a line, three lines aim for 207,
    // and five would need 345 and get 276. One line that measures 90 high at 69 points is set at
    // 69 × 69 / 90, about 52.9.
    const double target = std::min(available, lineHeight * std::max<double>(static_cast<double>(lines.size()), 1));
    pointSize *= target / measured->height();
    if (!measure()) return std::nullopt;
  }
  // 5. Width fit.
  if (fitsField) {
    // A field 500 wide at pixel scale 1 has margins of 18 and leaves 464, so text 928 wide is
    // halved in size. The least size wins over the width, so a long message may stay wider than
    // the field.
    const double availableWidth = std::max(w - 2 * margin(w, s), 1.0);
    if (measured->width() > availableWidth) {
      pointSize = std::max(pointSize * availableWidth / measured->width(), kMinFittedPointSize);
      if (!measure()) return std::nullopt;
    }
  }
  // 6. Width cap.
  if (measured->width() > kMaxHorizontalTextWidth) {
    // Applies whether or not the text was fitted to the field, as it bounds the bitmap to be
    // allocated.
    pointSize = std::max(pointSize * kMaxHorizontalTextWidth / measured->width(), kMinCappedPointSize);
    if (!measure()) return std::nullopt;
  }
  // 7.
  if (isCancelledBy(isCancelled)) return std::nullopt;

  // 8-10. Text pass.
  const auto bitmapSize = text_mask_detail::horizontalBitmapSize(*measured);
  if (!bitmapSize) return std::nullopt;
  auto bitmap = TextBitmap::makeScratch(bitmapSize->width, bitmapSize->height, TextBitmap::ScratchSlot::textPass);
  if (!bitmap) return std::nullopt;
  const int width = bitmap->width();
  const int height = bitmap->height();
  const Font font = fontSelection.font(pointSize);
  const StyledText drawing{message, font, TextForeground::white};
  // The message itself is drawn, even where measuringText set the size. `font` is made after the
  // last correction, so drawing and measuring share one point size.
  bitmap->drawLayout(*layOutText(message, font), kHorizontalDrawPoint, TextForeground::white);
  // 11.
  if (isCancelledBy(isCancelled)) return std::nullopt;
  // 12.
  const text_mask_detail::EmojiLayer emojiLayer(message, font, width, height);
  const QByteArray* emoji = emojiLayer.bytes();

  // 13. Trim.
  CroppedMaskPixels trimmed;
  // The crop follows the ink of measuringText, not that of the digits drawn, so it uses the same
  // text as the sizing did.
  if (fontSelection.usesMonospacedDigits) {
    auto cropped = trimToMeasuredInk(bitmap->bytes(), emoji, {measuringText, font, TextForeground::white}, width,
                                     height, kHorizontalDrawPoint);
    if (!cropped) return std::nullopt;
    trimmed = std::move(*cropped);
  } else {
    const auto ink = inkBounds(bitmap->bytes(), emoji, width, height, bitmap->bytesPerRow());
    // Text without ink, such as spaces alone, keeps the whole bitmap, so the mask still has a
    // size.
    if (!ink) {
      trimmed =
          cropMaskPixels(bitmap->bytes(), emoji, width, height, bitmap->bytesPerRow(), QRect(0, 0, width, height));
    } else {
      // The edges are inclusive pixel positions, so the last column is width - 1. Clamping keeps
      // the border inside the bitmap when ink lies close to its edge.
      int left = std::max(ink->minX - kTrimBorderPixels, 0);
      int right = std::min(ink->maxX + kTrimBorderPixels, width - 1);
      int top = std::max(ink->minY - kTrimBorderPixels, 0);
      int bottom = std::min(ink->maxY + kTrimBorderPixels, height - 1);
      // Blank lines above or below the text keep their height in the mask.
      const auto firstText = std::find_if_not(lines.begin(), lines.end(), isBlankLine);
      const auto lastText = std::find_if_not(lines.rbegin(), lines.rend(), isBlankLine);
      // Both tests also fail for text made of blank lines alone, which has no first or last line
      // of text to extend from.
      if (firstText != lines.end() && firstText != lines.begin()) {
        top = std::min(top, static_cast<int>(std::floor(measured->top() + kHorizontalDrawPoint.y())));
      }
      if (lastText != lines.rend() && lastText != lines.rbegin()) {
        // Turns the lower edge of the measured box into the last row it touches: an edge at 80
        // gives row 79, and one at 80.3 gives row 80. The result can only extend the crop
        // downwards, never cut into the border.
        const double below = std::ceil(measured->bottom() + kHorizontalDrawPoint.y()) - 1;
        bottom = std::max(bottom, static_cast<int>(std::min(below, static_cast<double>(height - 1))));
      }
      trimmed = cropMaskPixels(bitmap->bytes(), emoji, width, height, bitmap->bytesPerRow(),
                               QRect(QPoint(left, top), QPoint(right, bottom)));
    }
  }
  // The scratch bitmap is let go once `trimmed` has what is needed, so its bytes must not be read
  // below. The clusters need the crop's size and origin, and so come after the trim.
  bitmap.reset();

  // 14. Clusters of the cropped mask.
  const auto prepared =
      LEDTextPaintLayout::prepare({{drawing, kHorizontalDrawPoint}}, false, includesPaintIdentifiers, isCancelled,
                                  trimmed.size.width(), trimmed.size.height(), trimmed.origin.x(), trimmed.origin.y());
  if (!prepared) return std::nullopt;

  // 15.
  DanmakuTextMask mask;
  mask.pixels = std::move(trimmed.pixels);
  mask.emojiPixels = std::move(trimmed.emojiPixels);
  mask.size = trimmed.size;
  mask.bytesPerRow = trimmed.bytesPerRow;
  mask.paintClusters = prepared->clusters;
  mask.paintClusterSources = prepared->sources;
  mask.paintIdentifiers = prepared->identifiers;
  return mask;
}

}  // namespace lumivane
