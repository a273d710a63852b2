#pragma once

// The sign's text scale that gives its capitals a chosen height in cells on a board: how the
// text legibility tests set text by what a viewer counts, cells of capital height.

#include "text/cell_fitted_text_mask.h"

#include <QSizeF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace lumivane::testing {

// The rows of cells the capital H of the board's text covers at `textScale` on a board of
// `field` points and square cells of `pitch` points; 0 when nothing is drawn.
inline int capitalRows(QSizeF field, double pitch, double textScale) {
  const auto mask = rasterizeFittedToCells(QStringLiteral("H"), true, FontSelection::systemHeavy(), false, {}, field,
                                           textScale, 1, TextCellGrid{QSizeF(pitch, pitch)});
  if (!mask) return 0;
  int top = mask->size.height();
  int bottom = -1;
  for (int y = 0; y < mask->size.height(); ++y) {
    for (int x = 0; x < mask->size.width(); ++x) {
      if (static_cast<std::uint8_t>(mask->pixels[static_cast<qsizetype>(y) * mask->bytesPerRow + 4 * x + 3]) > 8) {
        top = std::min(top, y);
        bottom = y;
      }
    }
  }
  return bottom < top ? 0 : static_cast<int>(std::lround((bottom - top + 1) / pitch));
}

// The smallest text scale, in hundredths, whose capitals are `rows` cells tall.
inline std::optional<double> textScaleForCapitals(QSizeF field, double pitch, int rows) {
  for (int hundredths = 30; hundredths <= 400; ++hundredths) {
    if (capitalRows(field, pitch, hundredths / 100.0) == rows) return hundredths / 100.0;
  }
  return std::nullopt;
}

}  // namespace lumivane::testing
