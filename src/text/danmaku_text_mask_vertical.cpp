#include "text/danmaku_text_mask.h"

#include "text/text_bitmap.h"
#include "text/text_characters.h"
#include "text/text_layout.h"
#include "text/text_mask_pixels.h"
#include "text/text_mask_rasterizing.h"

#include <algorithm>
#include <cmath>

namespace lumivane {
namespace {

using text_mask_detail::kBitmapPaddingPixels;
using text_mask_detail::kMinBitmapSide;
using text_mask_detail::pixelCount;

// A cell is the row pitch; the glyph is set at 0.86 of it and columns stand 0.92 of it apart.
constexpr double kFontSizePerCell = 0.86;
constexpr double kColumnPitchPerCell = 0.92;
// Still text: the column takes this share of the field's height per unit of text scale.
constexpr double kColumnHeightPerTextScale = 0.72;
constexpr double kMinColumnHeightFraction = 0.28;
constexpr double kMaxColumnHeightFraction = 0.92;
// Still text wraps into more columns rather than set cells smaller than this (× pixel scale).
constexpr double kMinStillCell = 18;
// Scrolling text: margins and cell width, as the horizontal sizing.
constexpr double kMarginFraction = 0.04;
constexpr double kMinMargin = 8;
constexpr double kMaxMargin = 18;
constexpr double kCellPerTextScale = 0.25;
constexpr double kMinCellFactor = 0.1;
constexpr double kMaxCellFactor = 1;
// A scrolling column is never taller than a horizontal text is wide.
constexpr double kMaxScrollingExtent = DanmakuTextMask::kMaxHorizontalBitmapWidth;
// Faces whose lines are taller than this many ems stack their cells badly; still text uses
// the heavy system font instead.
constexpr double kMaxVerticalLineHeightEms = 1.75;

struct Geometry {
  std::int64_t rows = 0;
  std::int64_t columns = 0;
  double cell = 0;
};

std::optional<Geometry> explicitGeometry(std::int64_t count, double pointSize,
                                         std::optional<std::int64_t> verticalRows) {
  if (!std::isfinite(pointSize) || pointSize <= 0) return std::nullopt;
  std::int64_t rows = count;
  if (verticalRows) {
    if (*verticalRows < LEDTextLayout::kMinRows || *verticalRows > LEDTextLayout::kMaxRows) return std::nullopt;
    rows = *verticalRows;
  }
  rows = std::min(rows, count);
  const std::int64_t columns = (count + rows - 1) / rows;
  const double cell = pointSize / kFontSizePerCell;
  const double limit = DanmakuTextMask::kMaxVerticalExplicitExtent;
  if (static_cast<double>(rows) * cell + kBitmapPaddingPixels > limit ||
      static_cast<double>(columns) * cell + kBitmapPaddingPixels > limit) {
    return std::nullopt;
  }
  return Geometry{rows, columns, cell};
}

Geometry stillGeometry(std::int64_t count, double fieldHeight, double textScale, double pixelScale) {
  double columnHeight = fieldHeight * std::clamp(kColumnHeightPerTextScale * textScale, kMinColumnHeightFraction,
                                                 kMaxColumnHeightFraction);
  if (!(columnHeight >= 1)) columnHeight = 1;
  const double n = static_cast<double>(count);
  if (columnHeight / n >= kMinStillCell * pixelScale) return Geometry{count, 1, columnHeight / n};
  const double wanted = std::ceil(kMinStillCell * pixelScale * n / columnHeight);
  const std::int64_t columns = std::max<std::int64_t>(pixelCount(wanted).value_or(1), 1);
  const std::int64_t rows = (count + columns - 1) / columns;
  return Geometry{rows, columns, columnHeight / static_cast<double>(rows)};
}

Geometry scrollingGeometry(std::int64_t count, double fieldWidth, double textScale, double pixelScale) {
  const double margin =
      std::min(std::max(kMarginFraction * fieldWidth, kMinMargin * pixelScale), kMaxMargin * pixelScale);
  double cell = std::max(fieldWidth - 2 * margin, 1.0) *
                std::clamp(kCellPerTextScale * textScale, kMinCellFactor, kMaxCellFactor);
  const double n = static_cast<double>(count);
  if (cell * n + kBitmapPaddingPixels > kMaxScrollingExtent) {
    cell = std::max((kMaxScrollingExtent - kBitmapPaddingPixels) / n, 1.0);
  }
  return Geometry{count, 1, cell};
}

// The selection still text is set in: a named face only when it may be set vertically and its
// lines are not unusually tall; the system font always.
DanmakuFontSelection verticalFontSelection(const DanmakuFontSelection& selection, double fontSize) {
  if (!selection.postScriptName) return selection;
  if (selection.supportsVertical) {
    const auto layout = layOutText(QString(), selection.font(fontSize));
    if (layout->valid && !layout->lines.empty()) {
      const double lineHeight = layout->lines.front().height;
      if (std::isfinite(lineHeight) && lineHeight > 0 && lineHeight <= kMaxVerticalLineHeightEms * fontSize) {
        return selection;
      }
    }
  }
  return DanmakuFontSelection::systemHeavy();
}

// ⌈value⌉ for a length that should be whole: products such as 200 × (8188 / 200) land a hair
// above the whole number they stand for.
double ceilOfLength(double value) {
  const double nearest = std::round(value);
  return std::abs(value - nearest) < 1e-9 * std::max(1.0, std::abs(value)) ? nearest : std::ceil(value);
}

}  // namespace

std::optional<DanmakuTextMask> DanmakuTextMask::rasterizeVertical(
    const QString& message, bool fitsField, const DanmakuFontSelection& fontSelection, std::optional<double> pointSize,
    QSizeF fieldSize, double textScale, double pixelScale, std::optional<std::int64_t> verticalRows,
    bool includesRevealLayout, bool includesPaintIdentifiers, const CancellationCheck& isCancelled) {
  // 1. Visible characters.
  std::vector<QString> characters;
  forEachCharacter(message, [&](qsizetype start, qsizetype end) {
    const QStringView character = QStringView(message).sliced(start, end - start);
    if (containsVisibleCharacter(character)) characters.push_back(character.toString());
  });
  const auto count = static_cast<std::int64_t>(characters.size());
  if (count == 0) return std::nullopt;

  // 2. Cell, rows per column and columns.
  std::optional<Geometry> geometry;
  if (pointSize) {
    geometry = explicitGeometry(count, *pointSize, verticalRows);
  } else {
    const double w = fieldSize.width();
    const double h = fieldSize.height();
    if (!std::isfinite(w) || !std::isfinite(h) || !std::isfinite(textScale) || !std::isfinite(pixelScale)) {
      return std::nullopt;
    }
    geometry =
        fitsField ? stillGeometry(count, h, textScale, pixelScale) : scrollingGeometry(count, w, textScale, pixelScale);
  }
  if (!geometry || !std::isfinite(geometry->cell) || geometry->cell <= 0) return std::nullopt;
  const double cell = geometry->cell;

  // 3-4. Font, column pitch.
  const double fontSize = kFontSizePerCell * cell;
  const double pitch = kColumnPitchPerCell * cell;
  const DanmakuFontSelection selection = fitsField ? verticalFontSelection(fontSelection, fontSize) : fontSelection;
  const Font font = selection.font(fontSize);

  // 5. Bitmap size.
  const auto width = pixelCount(
      std::max(ceilOfLength(static_cast<double>(geometry->columns) * pitch + kBitmapPaddingPixels), kMinBitmapSide));
  const auto height = pixelCount(
      std::max(ceilOfLength(static_cast<double>(geometry->rows) * cell + kBitmapPaddingPixels), kMinBitmapSide));
  if (!width || !height || *width > TextBitmap::kMaxPixelCount || *height > TextBitmap::kMaxPixelCount)
    return std::nullopt;

  // 6. One run per character, centred in its slot; column 0 is the rightmost.
  std::vector<PlacedTextRun> runs;
  runs.reserve(characters.size());
  for (std::int64_t i = 0; i < count; ++i) {
    const std::int64_t column = i / geometry->rows;
    const std::int64_t row = i % geometry->rows;
    StyledText string{characters[static_cast<std::size_t>(i)], font, TextForeground::white};
    const QRectF used = LEDTextPaintLayout::measure(string);
    const double x = 2 + static_cast<double>(geometry->columns - 1 - column) * pitch + (pitch - used.width()) / 2;
    const double y = 2 + static_cast<double>(row) * cell + (cell - used.height()) / 2;
    runs.push_back({std::move(string), QPointF(x, y)});
  }

  // 7. Text pass.
  if (isCancelledBy(isCancelled)) return std::nullopt;
  auto mask = drawPlacedRuns(runs, static_cast<int>(*width), static_cast<int>(*height));
  if (!mask) return std::nullopt;
  if (isCancelledBy(isCancelled)) return std::nullopt;

  // 8. Clusters.
  const auto prepared = LEDTextPaintLayout::prepare(runs, false, includesPaintIdentifiers, isCancelled,
                                                    static_cast<double>(*width), static_cast<double>(*height), 0, 0);
  if (!prepared) return std::nullopt;

  // 9. Emoji layer.
  if (containsEmoji(message)) {
    std::vector<PlacedTextRun> emojiRuns = runs;
    for (PlacedTextRun& run : emojiRuns) run.string.foreground = TextForeground::clear;
    if (auto emoji = drawPlacedRuns(emojiRuns, static_cast<int>(*width), static_cast<int>(*height))) {
      mask->emojiPixels = emoji->pixels;
    }
  }

  // 10. Reveal layout.
  if (includesRevealLayout) {
    auto reveal = LEDTextPaintLayout::prepare(runs, true, true, isCancelled, static_cast<double>(*width),
                                              static_cast<double>(*height), 0, 0);
    if (!reveal) return std::nullopt;
    mask->revealLayout = std::move(reveal);
  }

  // 11. Untrimmed: the border and the empty end of the last column stay.
  mask->paintClusters = prepared->clusters;
  mask->paintClusterSources = prepared->sources;
  mask->paintIdentifiers = prepared->identifiers;
  mask->verticalRows = geometry->rows;
  return mask;
}

}  // namespace lumivane
