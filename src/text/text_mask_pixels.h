#pragma once

#include "text/placed_text_run.h"
#include "text/text_mask.h"

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>
#include <vector>

namespace lumivane {

// The pixel work the three rasterisers share: drawing runs into bitmaps, finding ink and
// cropping to it. Bitmaps are 4 bytes per pixel, blue, green, red, alpha premultiplied.

// A pixel is ink when its alpha byte is above this.
inline constexpr std::uint8_t kInkAlphaThreshold = 8;
// Border of blank pixels a trimmed mask keeps around its ink.
inline constexpr int kTrimBorderPixels = 2;

// Inclusive pixel bounds.
struct PixelBounds {
  int minX = 0;
  int minY = 0;
  int maxX = 0;
  int maxY = 0;

  friend bool operator==(const PixelBounds&, const PixelBounds&) = default;
};

// Bitmaps after a crop, with the crop rectangle's top-left corner in the bitmap they came from.
struct CroppedMaskPixels {
  QByteArray pixels;
  QByteArray emojiPixels;
  QSize size;
  std::int64_t bytesPerRow = 0;
  QPoint origin;
};

// A zero-filled bitmap; empty when the size is not positive or too large.
QByteArray blankMaskPixels(int width, int height);

// The ink of one bitmap or, with `emojiPixels`, of two of the same geometry (ink in either
// counts). No value without ink, or when a buffer is shorter than the geometry says.
std::optional<PixelBounds> inkBounds(const QByteArray& pixels, const QByteArray* emojiPixels, int width, int height,
                                     std::int64_t bytesPerRow);

// The bitmaps cut to `rect`, rows copied into new buffers of 4 × rect width bytes per row. The
// input comes back unchanged with origin (0, 0) when the rectangle is the whole bitmap, lies
// outside it, or a buffer is shorter than the geometry says; an absent emoji bitmap (null)
// counts as a blank one.
CroppedMaskPixels cropMaskPixels(const QByteArray& pixels, const QByteArray* emojiPixels, int width, int height,
                                 std::int64_t bytesPerRow, QRect rect);

// Cropped to the ink of both bitmaps plus kTrimBorderPixels, clamped to the bitmap; uncropped
// (with a blank emoji bitmap where none was given) when there is no ink.
CroppedMaskPixels trimToInk(const QByteArray& pixels, const QByteArray* emojiPixels, std::int64_t bytesPerRow,
                            int width, int height);

// Cropped to the ink of `measuring` drawn at `point` into a bitmap of the same size, plus
// kTrimBorderPixels: a clock's crop depends only on where its digits are, not which. No value
// when that bitmap cannot be made or has no ink.
// `gridFitted`: the measuring text is set as grid-fitted text is (TextLayout::Face::gridFitted).
std::optional<CroppedMaskPixels> trimToMeasuredInk(const QByteArray& pixels, const QByteArray* emojiPixels,
                                                   const StyledText& measuring, int width, int height, QPointF point,
                                                   bool gridFitted = false);

// A mask whose pixels hold the runs drawn in order; blank emoji pixels, no clusters. No value
// when the bitmap cannot be made.
std::optional<TextMask> drawPlacedRuns(const std::vector<PlacedTextRun>& runs, int width, int height);

// The bytes of a new bitmap with `string` drawn at `point`; no value when it cannot be made.
std::optional<QByteArray> renderAttributedPixels(const StyledText& string, int width, int height, QPointF point);

}  // namespace lumivane
