#pragma once

#include "content/qr_matrix.h"
#include "model/board/grid_layout.h"

#include <QSizeF>

#include <cstdint>
#include <ostream>

namespace lumivane {

inline void PrintTo(const QRLEDRect& rect, std::ostream* out) {
  *out << "(x " << rect.x << ", y " << rect.y << ", side " << rect.side << ")";
}

namespace testing {

inline GridLayout grid(std::int64_t rows, std::int64_t columns) { return {rows, columns, QSizeF(4, 4)}; }

// The 7 × 7 finder pattern with its top-left module at (top, left): a dark ring, a light ring
// and a dark 3 × 3 centre.
inline bool hasFinderPattern(const QRMatrix& matrix, int top, int left) {
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 7; ++c) {
      const bool outerRing = r == 0 || r == 6 || c == 0 || c == 6;
      const bool centre = r >= 2 && r <= 4 && c >= 2 && c <= 4;
      if (matrix.isDark(top + r, left + c) != (outerRing || centre)) return false;
    }
  }
  return true;
}

inline int darkModuleCount(const QRMatrix& matrix) {
  int count = 0;
  for (bool dark : matrix.cells) count += dark ? 1 : 0;
  return count;
}

}  // namespace testing
}  // namespace lumivane
