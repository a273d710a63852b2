#pragma once

#include "content/qr_placement.h"
#include "model/board/grid_layout.h"
#include "model/look/cell_tint.h"

#include <QImage>

#include <cstdint>
#include <optional>
#include <vector>

namespace lumivane {

// A rectangle of LED cells (column x from the left, row y from the top); always square.
struct QRLEDRect {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t side = 0;

  friend bool operator==(const QRLEDRect&, const QRLEDRect&) = default;
};

// Per-cell layers over one LED grid, row-major: levels 0 or 1, tint words 0 where none is set.
struct QRLEDLayers {
  std::vector<double> levels;
  std::vector<CellTint> tints;
};

// The modules of one QR code: `size` per side, row-major from the top row, true = dark.
struct QRMatrix {
  // The module counts of QR versions 1 to 40: 21, 25, ... 177.
  static constexpr int kMinSize = 21;
  static constexpr int kMaxSize = 177;
  // Light modules a reader needs around the code on every side.
  static constexpr int kQuietZone = 4;

  int size = 0;
  std::vector<bool> cells;

  static constexpr bool isVersionSize(std::int64_t n) {
    return n >= kMinSize && n <= kMaxSize && (n - kMinSize) % 4 == 0;
  }
  // A size of a QR version and one cell per module.
  bool isValid() const { return isVersionSize(size) && cells.size() == static_cast<std::size_t>(size) * size; }
  bool isDark(int row, int column) const { return cells[static_cast<std::size_t>(row) * size + column]; }

  // The code drawn one pixel per module, black on opaque white, with `margin` light modules on
  // every side. A null image for a matrix that is not valid or a margin that is negative or
  // too wide for an image.
  QImage makeImage(int margin) const;

  // Where a code of `moduleCount` modules and its quiet zone (d = moduleCount + 8 cells at
  // scale 1) go on the grid: `corner` at scale 1 in the bottom-left corner; `full` at the
  // largest whole scale that fits, centred (odd remainders go to the right and the bottom).
  // None when the code at scale 1 does not fit, or for a count that is no QR version's.
  static std::optional<QRLEDRect> ledRect(std::int64_t moduleCount, const GridLayout& grid, QRPlacement placement);

  // The code painted into per-cell layers of the grid: dark modules stay off, light modules and
  // the quiet zone are lit white (level 1, the white tint); cells outside the code stay 0. None
  // when the code does not fit (see ledRect), the matrix is not valid or the grid is empty or
  // too large to lay out.
  std::optional<QRLEDLayers> ledLevels(const GridLayout& grid, QRPlacement placement) const;

  // The tint of the lit cells: white.
  static CellTint ledTint();

  friend bool operator==(const QRMatrix&, const QRMatrix&) = default;
};

}  // namespace lumivane
