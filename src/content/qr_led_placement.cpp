/*
 * Places a QR code on a grid of LED cells and paints it into level and tint layers. ledLevels gets
 * a square from ledRect, recovers the scale from its side and maps each cell of the square back to
 * a module. Cells start unlit, so only light modules and the quiet zone are written.
 */
#include "content/qr_matrix.h"

#include <algorithm>

namespace lumivane {

std::optional<QRLEDRect> QRMatrix::ledRect(std::int64_t moduleCount, const GridLayout& grid, QRPlacement placement) {
  if (!isVersionSize(moduleCount)) return std::nullopt;
  const std::int64_t d = moduleCount + 2 * kQuietZone;
  if (grid.rows < d || grid.columns < d) return std::nullopt;
  switch (placement) {
    case QRPlacement::corner:
      return QRLEDRect{0, grid.rows - d, d};
    case QRPlacement::full: {
      // With d = 29 on 64 rows and 100 columns, side is 29 * 2 = 58, placed at x = 21 and y = 3.
      const std::int64_t side = d * (std::min(grid.rows, grid.columns) / d);
      return QRLEDRect{(grid.columns - side) / 2, (grid.rows - side) / 2, side};
    }
  }
  return std::nullopt;
}

CellTint QRMatrix::ledTint() {
  static const CellTint white = packCellTint({1.0f, 1.0f, 1.0f});
  return white;
}

std::optional<QRLEDLayers> QRMatrix::ledLevels(const GridLayout& grid, QRPlacement placement) const {
  if (!isValid()) return std::nullopt;
  const auto rect = ledRect(size, grid, placement);
  const std::int64_t cellCount = grid.cellCount();  // 0 for a grid too large to lay out
  if (!rect || cellCount == 0) return std::nullopt;

  const auto count = static_cast<std::size_t>(cellCount);
  QRLEDLayers layers{std::vector<double>(count, 0.0), std::vector<CellTint>(count, kCellTintNone)};
  // Divides exactly and is at least 1, as ledRect returns a side that is a multiple of d.
  const std::int64_t scale = rect->side / (size + 2 * kQuietZone);
  const CellTint tint = ledTint();
  for (std::int64_t dy = 0; dy < rect->side; ++dy) {
    // At scale 2, dy 0 to 7 give rows -4 to -1, the quiet zone, and dy 8 gives row 0.
    const std::int64_t row = dy / scale - kQuietZone;
    const bool rowInCode = row >= 0 && row < size;
    const auto first = static_cast<std::size_t>((rect->y + dy) * grid.columns + rect->x);
    for (std::int64_t dx = 0; dx < rect->side; ++dx) {
      const std::int64_t column = dx / scale - kQuietZone;
      // isDark does not check its indices, so the range tests must come first.
      const bool dark =
          rowInCode && column >= 0 && column < size && isDark(static_cast<int>(row), static_cast<int>(column));
      if (dark) continue;  // a dark module is an LED switched off
      layers.levels[first + static_cast<std::size_t>(dx)] = 1.0;
      layers.tints[first + static_cast<std::size_t>(dx)] = tint;
    }
  }
  return layers;
}

}  // namespace lumivane
