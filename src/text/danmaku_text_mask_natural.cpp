/*
 * Draws a message at a point size the caller names, without fitting it to a field, and returns the
 * mask with the size really used. Layouts that have rows go to the vertical rasteriser; other text
 * is measured, made smaller only when it passes the width cap, drawn into a scratch bitmap and
 * trimmed. Paint clusters, and a reveal layout when asked for, are prepared from the same runs and
 * the same crop, so both match the mask's pixels. Unusable input, a failed step and cancellation
 * all give no result.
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

// An explicit-size vertical layout is sized by its point size alone; the field is a stand-in.
const QSizeF kVerticalStandInField(300, 300);

}  // namespace

std::optional<NaturalSizeTextMask> DanmakuTextMask::rasterizeAtPointSize(
    const QString& message, const DanmakuFontSelection& fontSelection, const std::optional<LEDTextLayout>& layout,
    double pointSize, bool includesRevealLayout, bool includesPaintIdentifiers, const CancellationCheck& isCancelled) {
  // 1. Layouts with a column length are set vertically.
  if (layout && layout->rows) {
    // This branch comes before the checks on the message and the point size, so for vertical text
    // those are left to rasterizeVertical(). The two scales are 1 because the point size is
    // already explicit.
    auto mask = rasterizeVertical(message, false, fontSelection, pointSize, kVerticalStandInField, 1, 1, layout->rows,
                                  includesRevealLayout, includesPaintIdentifiers, isCancelled);
    if (!mask) return std::nullopt;
    return NaturalSizeTextMask{std::move(*mask), pointSize};
  }
  // 2.
  if (message.isEmpty() || !std::isfinite(pointSize) || pointSize <= 0) return std::nullopt;

  // 3-4. Measuring, and the only change of size: text wider than the cap is set smaller.
  const QString measuringText = fontSelection.usesMonospacedDigits ? monospacedMeasureText(message) : message;
  auto measured = text_mask_detail::measureIntegral({measuringText, fontSelection.font(pointSize)});
  if (!measured) return std::nullopt;
  // Text twice as wide as the cap at 100 points is set at 50, unless kMinCappedPointSize is
  // larger. The parameter itself is overwritten, so the font and the returned size both follow.
  if (measured->width() > kMaxHorizontalTextWidth) {
    pointSize = std::max(pointSize * kMaxHorizontalTextWidth / measured->width(), kMinCappedPointSize);
    // The old box no longer fits the new size, and the bitmap is sized from this one.
    measured = text_mask_detail::measureIntegral({measuringText, fontSelection.font(pointSize)});
    if (!measured) return std::nullopt;
  }
  // 5.
  if (isCancelledBy(isCancelled)) return std::nullopt;

  // 6-8. Text pass.
  const auto bitmapSize = text_mask_detail::horizontalBitmapSize(*measured);
  if (!bitmapSize) return std::nullopt;
  auto bitmap = TextBitmap::makeScratch(bitmapSize->width, bitmapSize->height, TextBitmap::ScratchSlot::textPass);
  if (!bitmap) return std::nullopt;
  const int width = bitmap->width();
  const int height = bitmap->height();
  // Made only after the cap has been applied, so text, emoji and trim all use the final size.
  const Font font = fontSelection.font(pointSize);
  const StyledText drawing{message, font, TextForeground::white};
  bitmap->drawLayout(*layOutText(message, font), kHorizontalDrawPoint, TextForeground::white);
  // Checked again here so that a request overtaken during drawing skips the emoji pass, the trim
  // and the clusters.
  if (isCancelledBy(isCancelled)) return std::nullopt;

  // 9. Emoji pass.
  const text_mask_detail::EmojiLayer emojiLayer(message, font, width, height);
  const QByteArray* emoji = emojiLayer.bytes();

  // 10. Trim to the ink: blank lines above and below are not kept.
  CroppedMaskPixels trimmed;
  // Here the crop is taken from the ink of measuringText, the text that was measured, while the
  // bitmap holds the message itself.
  if (fontSelection.usesMonospacedDigits) {
    auto cropped = trimToMeasuredInk(bitmap->bytes(), emoji, {measuringText, font, TextForeground::white}, width,
                                     height, kHorizontalDrawPoint);
    if (!cropped) return std::nullopt;
    trimmed = std::move(*cropped);
  } else {
    trimmed = trimToInk(bitmap->bytes(), emoji, bitmap->bytesPerRow(), width, height);
  }
  // From here on the pixels are read from `trimmed`; the scratch bitmap is released before the
  // clusters are prepared.
  bitmap.reset();

  // 11-12. Clusters, and the reveal layout.
  const std::vector<PlacedTextRun> runs{{drawing, kHorizontalDrawPoint}};
  // Both calls of prepare() get this canvas and the crop's origin, which moves positions in the
  // full bitmap to positions in the mask.
  const double canvasWidth = trimmed.size.width();
  const double canvasHeight = trimmed.size.height();
  const auto prepared = LEDTextPaintLayout::prepare(runs, false, includesPaintIdentifiers, isCancelled, canvasWidth,
                                                    canvasHeight, trimmed.origin.x(), trimmed.origin.y());
  if (!prepared) return std::nullopt;
  std::optional<LEDTextPaintLayout::Prepared> reveal;
  if (includesRevealLayout) {
    // Identifiers are requested here even when includesPaintIdentifiers is false; that flag
    // governs the mask's own clusters only.
    reveal = LEDTextPaintLayout::prepare(runs, true, true, isCancelled, canvasWidth, canvasHeight, trimmed.origin.x(),
                                         trimmed.origin.y());
    // A reveal layout that was asked for but could not be prepared discards the finished mask too,
    // so a caller never gets one without the other.
    if (!reveal) return std::nullopt;
  }

  // 13.
  NaturalSizeTextMask result;
  // May be smaller than the size asked for, when the width cap took effect.
  result.pointSize = pointSize;
  DanmakuTextMask& mask = result.mask;
  mask.pixels = std::move(trimmed.pixels);
  mask.emojiPixels = std::move(trimmed.emojiPixels);
  mask.size = trimmed.size;
  mask.bytesPerRow = trimmed.bytesPerRow;
  mask.paintClusters = prepared->clusters;
  mask.paintClusterSources = prepared->sources;
  mask.paintIdentifiers = prepared->identifiers;
  // Stays without a value when no reveal layout was requested.
  mask.revealLayout = std::move(reveal);
  return result;
}

}  // namespace lumivane
