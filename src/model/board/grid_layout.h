#pragma once

#include "model/look/cell_tint.h"
#include "platform/json.h"

#include <QSizeF>

#include <cstdint>
#include <vector>

namespace lumivane {

// The grid of LED cells of one board surface. Per-cell arrays over a grid hold cellCount()
// entries, row-major (index = row × columns + column), row 0 the board's top row.
struct GridLayout {
  // Largest grid laid out (a 4K field at pitch 1 is about 8.3 million cells): the per-cell
  // arrays of a larger one would exhaust memory, and its counts could overflow.
  static constexpr std::int64_t kMaxCellCount = std::int64_t{1} << 24;

  std::int64_t rows = 0;
  std::int64_t columns = 0;
  QSizeF cellSize;  // points; need not be square

  // The grid of a field: columns = width ÷ pitch rounded half away from zero, at least 1, rows
  // likewise, and cells that fill the field exactly. A pitch that is not finite and positive, a
  // width or height that is negative or not finite, or more than kMaxCellCount cells give the
  // empty grid (0 × 0): there is nothing sensible to lay out.
  static GridLayout forField(QSizeF fieldSize, double pitchPoints);

  // 0 unless both counts are positive.
  std::int64_t cellCount() const;
  bool isEmpty() const { return cellCount() == 0; }

  // Levels of `from` on the grid `to`: a copy when the grids are equal, otherwise each target
  // cell samples the source bilinearly at its centre, clamped to 0...1. A source shorter than
  // its grid, or an empty source grid, gives zeros.
  static std::vector<double> resampleLevels(const std::vector<double>& levels, const GridLayout& from,
                                            const GridLayout& to);
  // Tints cannot be blended: each target cell takes the first non-zero word among the four
  // bilinear neighbours with positive weight, heaviest first (ties in row-major order).
  static std::vector<CellTint> resampleTints(const std::vector<CellTint>& tints, const GridLayout& from,
                                             const GridLayout& to);

  // JSON: "rows", "columns", "cellSize" ([width, height]), all required. Negative counts or a
  // grid beyond kMaxCellCount are a decoding error.
  Json toJson() const;
  static GridLayout fromJson(const Json& json);

  // Exact field-by-field comparison: any change of the cell size is a new grid.
  friend bool operator==(const GridLayout& a, const GridLayout& b) {
    return a.rows == b.rows && a.columns == b.columns && a.cellSize.width() == b.cellSize.width() &&
           a.cellSize.height() == b.cellSize.height();
  }
};

}  // namespace lumivane
