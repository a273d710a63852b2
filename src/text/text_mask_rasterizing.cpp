/*
 * Turns a text's measured rectangle into whole bitmap dimensions and draws its emoji into a
 * separate layer at the same draw point, ready for the crop functions.
 */
#include "text/text_mask_rasterizing.h"

#include "text/text_bitmap.h"
#include "text/text_characters.h"
#include "text/text_layout.h"

#include <algorithm>

namespace lumivane::text_mask_detail {

std::optional<QRectF> measureIntegral(const StyledText& string) {
  const auto layout = layOutText(string.text, string.font);
  if (!layout->valid) return std::nullopt;
  const QRectF used = layout->usedRect;
  const double left = std::floor(used.left());
  const double top = std::floor(used.top());
  return QRectF(QPointF(left, top), QPointF(std::ceil(used.right()), std::ceil(used.bottom())));
}

std::optional<BitmapSize> horizontalBitmapSize(const QRectF& measured) {
  // Only the width is capped; text measuring 99.2 × 30 gets 104 × 34.
  const auto width = pixelCount(std::min(std::max(std::ceil(measured.width()) + kBitmapPaddingPixels, kMinBitmapSide),
                                         static_cast<double>(DanmakuTextMask::kMaxHorizontalBitmapWidth)));
  const auto height = pixelCount(std::max(std::ceil(measured.height()) + kBitmapPaddingPixels, kMinBitmapSide));
  if (!width || !height) return std::nullopt;
  return BitmapSize{*width, *height};
}

// The clear foreground leaves only emoji visible. If the scratch bitmap cannot be made, the layer
// falls back to blank pixels.
EmojiLayer::EmojiLayer(const QString& message, const Font& font, int width, int height) {
  if (!containsEmoji(message)) return;
  bitmap_ = TextBitmap::makeScratch(width, height, TextBitmap::ScratchSlot::emojiPass);
  if (bitmap_) {
    bitmap_->drawLayout(*layOutText(message, font), kHorizontalDrawPoint, TextForeground::clear);
  } else {
    blank_ = blankMaskPixels(width, height);
  }
}

// Null means no layer, which the crop functions treat as blank. The pointer refers to this
// object's own members, so it must not outlive it.
const QByteArray* EmojiLayer::bytes() const {
  if (bitmap_) return &bitmap_->bytes();
  return blank_.isEmpty() ? nullptr : &blank_;
}

}  // namespace lumivane::text_mask_detail
