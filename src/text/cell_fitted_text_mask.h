#pragma once

#include "text/cancellation_check.h"
#include "text/font_selection.h"
#include "text/text_mask.h"

#include <QSizeF>
#include <QString>

#include <optional>

namespace lumivane {

// The LED cells a board's text lands on, in field points. Text whose lines are fewer than
// `fittedBelowLineCells` cells tall is fitted to the cells as LED-sign fonts are: set at one
// pixel per cell in its font hinted at that pixel size, with at least one blank column between
// letters, and never smaller than kMinCapitalCells cells of capital height (a larger text is
// clipped by the board rather than lit as scattered cells). Each pixel of that setting then
// covers exactly its cell's points in the mask, so a board that places the mask on whole cells
// gives every cell the coverage of its pixel, and an emoji cell the mean colour of the emoji
// over it. Taller lines are drawn at one pixel per point as without a grid: from about that
// height on, the fine mask's coverage keeps strokes and counters apart as well. Measured with an
// OCR engine on short sign messages: with capitals of 11 to 13 cells (lines of 17 to 22) the
// fitted text read 27 of 30 and the fine mask 24; from 14 cells on the two read alike.
struct TextCellGrid {
  static constexpr double kFittedBelowLineCells = 24;
  static constexpr double kMinCapitalCells = 5;

  QSizeF cellSize;
  double fittedBelowLineCells = kFittedBelowLineCells;
};

// TextMask::rasterizeFitted for a board of `cellGrid`: the same sizing, small text
// fitted to the cells (its trim border is then 2 cells).
std::optional<TextMask> rasterizeFittedToCells(const QString& message, bool fitsField,
                                               const FontSelection& fontSelection, bool includesPaintIdentifiers,
                                               const CancellationCheck& isCancelled, QSizeF fieldSize, double textScale,
                                               double pixelScale, const TextCellGrid& cellGrid);

}  // namespace lumivane
