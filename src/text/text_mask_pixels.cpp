/*
 * Finds the rectangle of visible pixels in a text bitmap and copies it out, and draws runs into
 * new bitmaps. Both trims get their bounds from inkBounds, widen them in cropToBounds and hand the
 * copying to cropMaskPixels; they differ only in which bitmap is scanned. The text and emoji
 * bitmaps are cropped by one rectangle, so they stay aligned pixel for pixel. Buffer lengths are
 * checked against the stated geometry before a row is read, and a crop that cannot be made gives
 * the input back.
 */
#include "text/text_mask_pixels.h"

#include "text/text_bitmap.h"
#include "text/text_layout.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace lumivane {
namespace {

// Rows may be longer than their pixels: width 10 with 48 bytes per row passes, and three such rows
// need 144 bytes. The products are taken in 64 bits because width × 4 or height × bytesPerRow can
// overflow an int.
bool holdsGeometry(const QByteArray& bytes, int width, int height, std::int64_t bytesPerRow) {
  return width > 0 && height > 0 && bytesPerRow >= std::int64_t{width} * 4 &&
         static_cast<std::int64_t>(bytes.size()) >= std::int64_t{height} * bytesPerRow;
}

bool isInk(const std::uint8_t* pixel) { return pixel[3] > kInkAlphaThreshold; }

// First and last ink column of a row, or {-1, -1}.
std::pair<int, int> inkColumns(const std::uint8_t* row, const std::uint8_t* emojiRow, int width) {
  int first = -1;
  for (int x = 0; x < width; ++x) {
    if (isInk(row + x * 4) || (emojiRow != nullptr && isInk(emojiRow + x * 4))) {
      first = x;
      break;
    }
  }
  if (first < 0) return {-1, -1};
  // Searching inwards from the right skips the pixels between the two ends. The scan stops at
  // `first` at the latest, as that column is known to be ink, so a row with one ink pixel at 7
  // gives {7, 7}.
  for (int x = width - 1; x >= first; --x) {
    if (isInk(row + x * 4) || (emojiRow != nullptr && isInk(emojiRow + x * 4))) return {first, x};
  }
  return {first, first};
}

// The fallback for crops that are not made: origin (0, 0) tells the caller that positions have not
// shifted.
CroppedMaskPixels unchanged(const QByteArray& pixels, const QByteArray* emojiPixels, int width, int height,
                            std::int64_t bytesPerRow) {
  return {pixels, emojiPixels != nullptr ? *emojiPixels : blankMaskPixels(width, height), QSize(width, height),
          bytesPerRow, QPoint(0, 0)};
}

// Clamping keeps the rectangle inside the bitmap, where cropMaskPixels would otherwise refuse it.
// With width 100 and ink in columns 1 to 50, left is 0 and right is 52. QRect counts both corners
// as inside, so the crop is 53 pixels wide.
CroppedMaskPixels cropToBounds(const QByteArray& pixels, const QByteArray* emojiPixels, std::int64_t bytesPerRow,
                               int width, int height, PixelBounds ink) {
  const int left = std::max(ink.minX - kTrimBorderPixels, 0);
  const int right = std::min(ink.maxX + kTrimBorderPixels, width - 1);
  const int top = std::max(ink.minY - kTrimBorderPixels, 0);
  const int bottom = std::min(ink.maxY + kTrimBorderPixels, height - 1);
  return cropMaskPixels(pixels, emojiPixels, width, height, bytesPerRow,
                        QRect(QPoint(left, top), QPoint(right, bottom)));
}

// Blank emoji layers are the usual case, and a fresh zeroed buffer costs a page fault per
// 4 KiB. They share one region that is never written instead: the system maps its pages to its
// one zero page, so it costs no memory either. Larger blanks get their own buffers.
constexpr qsizetype kSharedBlankBytes = qsizetype{64} << 20;

// Allocated once, on first use, and never freed, because the arrays made from it only point into
// it. A failed allocation leaves null for good, and blankMaskPixels then makes ordinary buffers.
const char* sharedBlankRegion() {
  static const char* const region =
      static_cast<const char*>(std::calloc(static_cast<std::size_t>(kSharedBlankBytes), 1));
  return region;
}

}  // namespace

QByteArray blankMaskPixels(int width, int height) {
  // The limit is tested before the byte count is narrowed to qsizetype, with the product in 64
  // bits so that large sides cannot wrap round and pass.
  if (width <= 0 || height <= 0 || std::int64_t{width} * height > TextBitmap::kMaxPixelCount) return {};
  const auto byteCount = static_cast<qsizetype>(std::int64_t{width} * height * 4);
  if (const char* region = sharedBlankRegion(); region != nullptr && byteCount <= kSharedBlankBytes) {
    // Read-only: a caller that writes to it gets its own copy first.
    return QByteArray::fromRawData(region, byteCount);
  }
  return QByteArray(byteCount, '\0');
}

std::optional<PixelBounds> inkBounds(const QByteArray& pixels, const QByteArray* emojiPixels, int width, int height,
                                     std::int64_t bytesPerRow) {
  if (!holdsGeometry(pixels, width, height, bytesPerRow)) return std::nullopt;
  if (emojiPixels != nullptr && !holdsGeometry(*emojiPixels, width, height, bytesPerRow)) return std::nullopt;
  const auto* data = reinterpret_cast<const std::uint8_t*>(pixels.constData());
  const auto* emoji =
      emojiPixels != nullptr ? reinterpret_cast<const std::uint8_t*>(emojiPixels->constData()) : nullptr;
  auto rowAt = [&](const std::uint8_t* base, int y) {
    return base == nullptr ? nullptr : base + static_cast<std::ptrdiff_t>(y) * bytesPerRow;
  };
  // minX starts past the last column so that the first ink found replaces it. minY stays -1 until
  // a row has ink, which also serves as the sign that there was none.
  PixelBounds bounds{width, -1, -1, -1};
  // Rows run from top to bottom, so minY is set once and maxY simply takes the latest row with
  // ink.
  for (int y = 0; y < height; ++y) {
    const auto [first, last] = inkColumns(rowAt(data, y), rowAt(emoji, y), width);
    if (first < 0) continue;
    if (bounds.minY < 0) bounds.minY = y;
    bounds.maxY = y;
    bounds.minX = std::min(bounds.minX, first);
    bounds.maxX = std::max(bounds.maxX, last);
  }
  if (bounds.minY < 0) return std::nullopt;
  return bounds;
}

CroppedMaskPixels cropMaskPixels(const QByteArray& pixels, const QByteArray* emojiPixels, int width, int height,
                                 std::int64_t bytesPerRow, QRect rect) {
  // Sums are widened first, since x + width of an extreme rectangle could overflow an int and look
  // as if it fitted.
  const bool inside = rect.x() >= 0 && rect.y() >= 0 && rect.width() > 0 && rect.height() > 0 &&
                      std::int64_t{rect.x()} + rect.width() <= width &&
                      std::int64_t{rect.y()} + rect.height() <= height;
  const bool emojiHolds = emojiPixels == nullptr || holdsGeometry(*emojiPixels, width, height, bytesPerRow);
  // These checks guard the unchecked memcpy below. A rectangle already known to lie inside and as
  // large as the bitmap must start at (0, 0), so comparing sizes is enough to skip a needless
  // copy.
  if (!inside || !holdsGeometry(pixels, width, height, bytesPerRow) || !emojiHolds ||
      (rect.width() == width && rect.height() == height)) {
    return unchanged(pixels, emojiPixels, width, height, bytesPerRow);
  }
  const std::int64_t croppedBytesPerRow = std::int64_t{rect.width()} * 4;
  // Source rows are stepped by their own length and written out tightly packed. For a rectangle at
  // (10, 5) and 400 bytes per row, the first copy starts at byte 5 × 400 + 10 × 4 = 2040.
  auto copyPixelRows = [&](const QByteArray& source) {
    // Every byte is written below.
    QByteArray cropped(static_cast<qsizetype>(croppedBytesPerRow * rect.height()), Qt::Uninitialized);
    for (int y = 0; y < rect.height(); ++y) {
      std::memcpy(cropped.data() + y * croppedBytesPerRow,
                  source.constData() + (rect.y() + y) * bytesPerRow + std::int64_t{rect.x()} * 4,
                  static_cast<std::size_t>(croppedBytesPerRow));
    }
    return cropped;
  };
  CroppedMaskPixels result;
  result.pixels = copyPixelRows(pixels);
  result.emojiPixels =
      emojiPixels != nullptr ? copyPixelRows(*emojiPixels) : blankMaskPixels(rect.width(), rect.height());
  result.size = rect.size();
  result.bytesPerRow = croppedBytesPerRow;
  result.origin = rect.topLeft();
  return result;
}

CroppedMaskPixels trimToInk(const QByteArray& pixels, const QByteArray* emojiPixels, std::int64_t bytesPerRow,
                            int width, int height) {
  const auto ink = inkBounds(pixels, emojiPixels, width, height, bytesPerRow);
  // A missing value covers both a blank bitmap and a buffer that is too short; either way the
  // input is returned whole.
  if (!ink) return unchanged(pixels, emojiPixels, width, height, bytesPerRow);
  return cropToBounds(pixels, emojiPixels, bytesPerRow, width, height, *ink);
}

std::optional<CroppedMaskPixels> trimToMeasuredInk(const QByteArray& pixels, const QByteArray* emojiPixels,
                                                   const StyledText& measuring, int width, int height, QPointF point,
                                                   bool gridFitted) {
  // Only the bounds are taken from this bitmap; the pixels returned come from the caller's
  // buffers.
  auto measured = TextBitmap::makeScratch(width, height, TextBitmap::ScratchSlot::measuringPass);
  if (!measured) return std::nullopt;
  measured->drawLayout(*layOutText(measuring.text, measuring.font, gridFitted), point, measuring.foreground);
  // This row length is used for the caller's bitmaps too, so they must be packed at width × 4
  // bytes per row. Ink they hold beyond the measured bounds and border is cut off.
  const std::int64_t bytesPerRow = std::int64_t{width} * 4;
  const auto ink = inkBounds(measured->bytes(), nullptr, width, height, bytesPerRow);
  if (!ink) return std::nullopt;
  return cropToBounds(pixels, emojiPixels, bytesPerRow, width, height, *ink);
}

std::optional<TextMask> drawPlacedRuns(const std::vector<PlacedTextRun>& runs, int width, int height) {
  auto bitmap = TextBitmap::make(width, height);
  if (!bitmap) return std::nullopt;
  // Order matters where runs overlap, as later ones are drawn over earlier ones.
  for (const PlacedTextRun& run : runs) {
    bitmap->drawLayout(*layOutText(run.string.text, run.string.font), run.point, run.string.foreground);
  }
  TextMask mask;
  mask.pixels = bitmap->bytes();
  mask.emojiPixels = blankMaskPixels(width, height);
  mask.size = QSize(width, height);
  mask.bytesPerRow = bitmap->bytesPerRow();
  return mask;
}

std::optional<QByteArray> renderAttributedPixels(const StyledText& string, int width, int height, QPointF point) {
  auto bitmap = TextBitmap::make(width, height);
  if (!bitmap) return std::nullopt;
  bitmap->drawLayout(*layOutText(string.text, string.font), point, string.foreground);
  return bitmap->bytes();
}

}  // namespace lumivane
