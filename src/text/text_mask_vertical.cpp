#include "text/text_mask.h"

#include "text/field_text_sizing.h"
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
using text_mask_detail::kTextInsetPixels;
using text_mask_detail::pixelCount;

// A cell is the row pitch; the glyph is set at 0.86 of it and columns stand 0.92 of it apart.
constexpr double kFontSizePerCell = 0.86;
constexpr double kColumnPitchPerCell = 0.92;
// The largest cell whose glyphs the fonts layer can set.
constexpr double kMaxCell = Font::kMaxPointSize / kFontSizePerCell;
// Still text: the column takes this share of the field's height per unit of text scale.
constexpr double kColumnHeightPerTextScale = 0.72;
constexpr double kMinColumnHeightFraction = 0.28;
constexpr double kMaxColumnHeightFraction = 0.92;
// Still text wraps into more columns rather than set cells smaller than this (× pixel scale).
constexpr double kMinStillCell = 18;
// A scrolling column is never taller than a horizontal text is wide.
constexpr double kMaxScrollingExtent = TextMask::kMaxHorizontalBitmapWidth;
// Faces whose lines are taller than this many ems stack their cells badly; still text uses
// the heavy system font instead.
constexpr double kMaxVerticalLineHeightEms = 1.75;

struct Geometry {
  std::int64_t rows = 0;
  std::int64_t columns = 0;
  double cell = 0;
};

// The message's visible characters, each a whole character; whitespace and line breaks go.
std::vector<QString> visibleCharacters(const QString& message) {
  std::vector<QString> characters;
  forEachCharacter(message, [&](qsizetype start, qsizetype end) {
    const QStringView character = QStringView(message).sliced(start, end - start);
    if (containsVisibleCharacter(character)) characters.push_back(character.toString());
  });
  return characters;
}

// Cells from an explicit point size. A size the fonts layer cannot set is refused like a
// layout beyond kMaxVerticalExplicitExtent: drawn, it would come out blank.
std::optional<Geometry> explicitGeometry(std::int64_t count, double pointSize,
                                         std::optional<std::int64_t> verticalRows) {
  if (!std::isfinite(pointSize) || pointSize <= 0 || pointSize > Font::kMaxPointSize) return std::nullopt;
  std::int64_t rows = count;
  if (verticalRows) {
    if (*verticalRows < TextObjectLayout::kMinRows || *verticalRows > TextObjectLayout::kMaxRows) return std::nullopt;
    rows = *verticalRows;
  }
  rows = std::min(rows, count);
  const std::int64_t columns = (count + rows - 1) / rows;
  const double cell = pointSize / kFontSizePerCell;
  const double limit = TextMask::kMaxVerticalExplicitExtent;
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
  const double margin = text_mask_detail::fieldMargin(fieldWidth, pixelScale);
  double cell = std::max(fieldWidth - 2 * margin, 1.0) * text_mask_detail::textSizeFactor(textScale);
  const double n = static_cast<double>(count);
  if (cell * n + kBitmapPaddingPixels > kMaxScrollingExtent) {
    cell = std::max((kMaxScrollingExtent - kBitmapPaddingPixels) / n, 1.0);
  }
  return Geometry{count, 1, cell};
}

// Cells from the field: still text fitted to its height, scrolling text to its width. A cell
// too large for the fonts layer to set its glyphs is made that largest size.
std::optional<Geometry> fieldGeometry(std::int64_t count, bool fitsField, QSizeF fieldSize, double textScale,
                                      double pixelScale) {
  const double w = fieldSize.width();
  const double h = fieldSize.height();
  if (!std::isfinite(w) || !std::isfinite(h) || !std::isfinite(textScale) || !std::isfinite(pixelScale)) {
    return std::nullopt;
  }
  Geometry geometry =
      fitsField ? stillGeometry(count, h, textScale, pixelScale) : scrollingGeometry(count, w, textScale, pixelScale);
  geometry.cell = std::min(geometry.cell, kMaxCell);
  return geometry;
}

// The selection still text is set in: a named face only when it may be set vertically and its
// lines are not unusually tall; the system font always.
FontSelection verticalFontSelection(const FontSelection& selection, double fontSize) {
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
  return FontSelection::systemHeavy();
}

// ⌈value⌉ for a length that should be whole: products such as 200 × (8188 / 200) land a hair
// above the whole number they stand for.
double ceilOfLength(double value) {
  const double nearest = std::round(value);
  return std::abs(value - nearest) < 1e-9 * std::max(1.0, std::abs(value)) ? nearest : std::ceil(value);
}

struct VerticalBitmapSize {
  int width = 0;
  int height = 0;
};

// All columns at the pitch and all rows of a column, plus the padding.
std::optional<VerticalBitmapSize> verticalBitmapSize(const Geometry& geometry, double pitch) {
  const auto width = pixelCount(
      std::max(ceilOfLength(static_cast<double>(geometry.columns) * pitch + kBitmapPaddingPixels), kMinBitmapSide));
  const auto height = pixelCount(std::max(
      ceilOfLength(static_cast<double>(geometry.rows) * geometry.cell + kBitmapPaddingPixels), kMinBitmapSide));
  if (!width || !height || *width > TextBitmap::kMaxPixelCount || *height > TextBitmap::kMaxPixelCount) {
    return std::nullopt;
  }
  return VerticalBitmapSize{static_cast<int>(*width), static_cast<int>(*height)};
}

// One white run per character, centred in its slot of pitch × cell; column 0 is the rightmost.
std::vector<PlacedTextRun> placeCharacters(const std::vector<QString>& characters, const Geometry& geometry,
                                           double pitch, const Font& font) {
  std::vector<PlacedTextRun> runs;
  runs.reserve(characters.size());
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const auto column = static_cast<std::int64_t>(i) / geometry.rows;
    const auto row = static_cast<std::int64_t>(i) % geometry.rows;
    StyledText string{characters[i], font, TextForeground::white};
    const QRectF used = TextPaintLayout::measure(string);
    const double x =
        kTextInsetPixels + static_cast<double>(geometry.columns - 1 - column) * pitch + (pitch - used.width()) / 2;
    const double y = kTextInsetPixels + static_cast<double>(row) * geometry.cell + (geometry.cell - used.height()) / 2;
    runs.push_back({std::move(string), QPointF(x, y)});
  }
  return runs;
}

// The same runs with the clear foreground: only their emoji draw. No value when the bitmap
// cannot be made.
std::optional<QByteArray> emojiLayer(const std::vector<PlacedTextRun>& runs, VerticalBitmapSize size) {
  std::vector<PlacedTextRun> emojiRuns = runs;
  for (PlacedTextRun& run : emojiRuns) run.string.foreground = TextForeground::clear;
  auto emoji = drawPlacedRuns(emojiRuns, size.width, size.height);
  if (!emoji) return std::nullopt;
  return emoji->pixels;
}

}  // namespace

std::optional<TextMask> TextMask::rasterizeVertical(const QString& message, bool fitsField,
                                                    const FontSelection& fontSelection, std::optional<double> pointSize,
                                                    QSizeF fieldSize, double textScale, double pixelScale,
                                                    std::optional<std::int64_t> verticalRows, bool includesRevealLayout,
                                                    bool includesPaintIdentifiers,
                                                    const CancellationCheck& isCancelled) {
  const std::vector<QString> characters = visibleCharacters(message);
  const auto count = static_cast<std::int64_t>(characters.size());
  if (count == 0) return std::nullopt;
  const std::optional<Geometry> geometry = pointSize
                                               ? explicitGeometry(count, *pointSize, verticalRows)
                                               : fieldGeometry(count, fitsField, fieldSize, textScale, pixelScale);
  if (!geometry || !std::isfinite(geometry->cell) || geometry->cell <= 0) return std::nullopt;

  const double fontSize = std::min(kFontSizePerCell * geometry->cell, Font::kMaxPointSize);
  const double pitch = kColumnPitchPerCell * geometry->cell;
  const FontSelection selection = fitsField ? verticalFontSelection(fontSelection, fontSize) : fontSelection;
  const auto size = verticalBitmapSize(*geometry, pitch);
  if (!size) return std::nullopt;
  const std::vector<PlacedTextRun> runs = placeCharacters(characters, *geometry, pitch, selection.font(fontSize));

  if (isCancelledBy(isCancelled)) return std::nullopt;
  auto mask = drawPlacedRuns(runs, size->width, size->height);
  if (!mask) return std::nullopt;
  if (isCancelledBy(isCancelled)) return std::nullopt;

  const auto prepared =
      TextPaintLayout::prepare(runs, false, includesPaintIdentifiers, isCancelled, size->width, size->height, 0, 0);
  if (!prepared) return std::nullopt;
  if (containsEmoji(message)) {
    if (auto emoji = emojiLayer(runs, *size)) mask->emojiPixels = std::move(*emoji);
  }
  if (includesRevealLayout) {
    auto reveal = TextPaintLayout::prepare(runs, true, true, isCancelled, size->width, size->height, 0, 0);
    if (!reveal) return std::nullopt;
    mask->revealLayout = std::move(reveal);
  }

  // Untrimmed: the border and the empty end of the last column stay.
  mask->paintClusters = prepared->clusters;
  mask->paintClusterSources = prepared->sources;
  mask->paintIdentifiers = prepared->identifiers;
  mask->verticalRows = geometry->rows;
  return mask;
}

}  // namespace lumivane
