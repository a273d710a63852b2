#include "text/cell_grid_text.h"

#include "platform/fonts/font_database.h"
#include "text/glyph_images.h"
#include "text/text_characters.h"
#include "text/text_layout.h"
#include "text/text_mask_rasterizing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lumivane::text_mask_detail {
namespace {

// Cells smaller than a point a side would get no point of their own in the enlarged mask; the
// mask at one pixel per point is already as fine as they are. Any larger cell gains from fitting:
// a board a little narrower than a whole number of pitches has cells a little under the pitch
// (44 cells of 1.98 points on a preview 87 points wide at pitch 2), and averaging the fine mask
// over those breaks small letters apart.
constexpr double kMinFittedCellPoints = 1;
// Hinting rounds capital heights: the smallest size that reaches the least height is found in
// steps of this share, from a little under the size proportion alone suggests.
constexpr double kCapitalSizeStep = 0.04;
constexpr double kCapitalFirstGuess = 0.9;
constexpr int kCapitalTries = 12;
// Coverage at or above this (of 255) is a capital's stroke rather than its fringe.
constexpr int kCapitalCoverage = 8;

bool usableCell(QSizeF cellSize) {
  return std::isfinite(cellSize.width()) && std::isfinite(cellSize.height()) &&
         cellSize.width() >= kMinFittedCellPoints && cellSize.height() >= kMinFittedCellPoints;
}

// Sets `text` at the smallest size whose capitals are at least kMinCapitalCells pixels tall,
// when they are shorter.
bool raiseToLegibleSize(HorizontalText& text) {
  constexpr double kMinCapital = TextCellGrid::kMinCapitalCells;
  const std::optional<int> capital = capitalHeightPixels(text.font());
  if (!capital || *capital >= kMinCapital) return true;
  double size = std::max(text.pointSize() * kMinCapital / std::max(*capital, 1) * kCapitalFirstGuess, text.pointSize());
  for (int attempt = 0; attempt < kCapitalTries; ++attempt, size *= 1 + kCapitalSizeStep) {
    if (!text.measureAt(size)) return false;
    const std::optional<int> raised = capitalHeightPixels(text.font());
    if (!raised || *raised >= kMinCapital) return true;
  }
  return true;
}

}  // namespace

bool isFittedToCells(const HorizontalText& text, const TextCellGrid& grid) {
  if (!usableCell(grid.cellSize)) return false;
  const auto lines = static_cast<double>(std::max<qsizetype>(textLineComponents(text.measuringText()).size(), 1));
  const double lineCells = text.measured().height() / lines / grid.cellSize.height();
  return lineCells < grid.fittedBelowLineCells;
}

std::optional<int> capitalHeightPixels(const Font& font) {
  const auto layout = layOutText(QStringLiteral("H"), font, true);
  if (!layout->valid || layout->glyphs.size() != 1 || layout->glyphs.front().glyphId == 0) return std::nullopt;
  const TextLayout::Glyph& glyph = layout->glyphs.front();
  const GlyphRequest request{glyph.glyphId, 0, 0};
  const auto images = glyphImages(layout->faces[static_cast<std::size_t>(glyph.face)], GlyphRendering::antialiased,
                                  std::span(&request, 1));
  const GlyphImage* image = images.front().get();
  if (image == nullptr || image->color) return std::nullopt;
  int rows = 0;
  for (int y = 0; y < image->height; ++y) {
    const auto* row = image->pixels.data() + static_cast<std::size_t>(y * image->width);
    if (std::any_of(row, row + image->width, [](std::uint8_t value) { return value >= kCapitalCoverage; })) ++rows;
  }
  return rows;
}

Font fontForCellGrid(const Font& font) {
  // Measured in the medium face: a heavier face's hinting may give its capitals a row more.
  const Font medium = FontDatabase::noHeavierThan(font, kFontWeightMedium);
  const std::optional<int> capital = capitalHeightPixels(medium);
  if (!capital || *capital >= kMediumBelowCapitalPixels) return font;
  return *capital < kRegularBelowCapitalPixels ? FontDatabase::noHeavierThan(font, kFontWeightRegular) : medium;
}

std::vector<int> cellOfEachPoint(int count, double cellLength) {
  std::vector<int> cells;
  for (int cell = 0; cell < count; ++cell) {
    const auto from = static_cast<long long>(std::llround(cell * cellLength));
    const auto to = static_cast<long long>(std::llround((cell + 1) * cellLength));
    for (long long point = from; point < to; ++point) cells.push_back(cell);
  }
  return cells;
}

QByteArray enlargedToPoints(const QByteArray& bytes, QSize cellCount, const std::vector<int>& columnCells,
                            const std::vector<int>& rowCells) {
  if (bytes.isEmpty()) return {};
  const auto width = static_cast<qsizetype>(columnCells.size());
  QByteArray enlarged(width * static_cast<qsizetype>(rowCells.size()) * 4, Qt::Uninitialized);
  const auto sourceRowBytes = static_cast<qsizetype>(cellCount.width()) * 4;
  char* out = enlarged.data();
  for (std::size_t y = 0; y < rowCells.size(); ++y) {
    // Rows of the same cell are equal: copy the previous one.
    if (y > 0 && rowCells[y] == rowCells[y - 1]) {
      std::memcpy(out, out - width * 4, static_cast<std::size_t>(width) * 4);
    } else {
      const char* source = bytes.constData() + rowCells[y] * sourceRowBytes;
      for (qsizetype x = 0; x < width; ++x)
        std::memcpy(out + x * 4, source + columnCells[static_cast<std::size_t>(x)] * 4, 4);
    }
    out += width * 4;
  }
  return enlarged;
}

std::optional<TextMask> drawOnCellGrid(const HorizontalText& text, QSizeF cellSize,
                                       const HorizontalTextPassOptions& options, const CancellationCheck& isCancelled) {
  HorizontalText cells(text.message(), text.selection(), true);
  if (!cells.measureAt(text.pointSize() / cellSize.height())) return std::nullopt;
  if (!raiseToLegibleSize(cells)) return std::nullopt;
  HorizontalTextPassOptions cellOptions = options;
  // Enlarged, the mask stays within the widest bitmap a mask may be.
  cellOptions.maxBitmapWidth =
      static_cast<int>(std::max(std::floor(TextMask::kMaxHorizontalBitmapWidth / cellSize.width()), kMinBitmapSide));
  std::optional<TextMask> mask = drawHorizontalText(cells, cellOptions, isCancelled);
  if (!mask) return std::nullopt;

  const std::vector<int> columnCells = cellOfEachPoint(mask->size.width(), cellSize.width());
  const std::vector<int> rowCells = cellOfEachPoint(mask->size.height(), cellSize.height());
  if (columnCells.empty() || rowCells.empty()) return std::nullopt;
  mask->pixels = enlargedToPoints(mask->pixels, mask->size, columnCells, rowCells);
  mask->emojiPixels = enlargedToPoints(mask->emojiPixels, mask->size, columnCells, rowCells);
  mask->paintIdentifiers = enlargedToPoints(mask->paintIdentifiers, mask->size, columnCells, rowCells);
  // Clusters are fractions of the mask, the same at either scale.
  mask->size = QSize(static_cast<int>(columnCells.size()), static_cast<int>(rowCells.size()));
  mask->bytesPerRow = std::int64_t{mask->size.width()} * 4;
  return mask;
}

}  // namespace lumivane::text_mask_detail
