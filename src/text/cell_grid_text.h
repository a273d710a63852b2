#pragma once

// Text fitted to a board's LED cells (TextCellGrid): set at one pixel per cell
// in the font hinted at that size, then enlarged so that each pixel covers its cell's points.
// Used only by the fitted rasteriser.

#include "text/cancellation_check.h"
#include "text/cell_fitted_text_mask.h"
#include "text/horizontal_text_pass.h"
#include "text/text_mask.h"

#include <QByteArray>
#include <QSize>
#include <QSizeF>

#include <optional>
#include <vector>

namespace lumivane::text_mask_detail {

// Whether a text measured at its final point size is small enough on `grid` to be fitted to
// its cells: its lines fewer than grid.fittedBelowLineCells cells tall, on cells of at
// least a point a side (finer cells gain nothing from it).
bool isFittedToCells(const HorizontalText& text, const TextCellGrid& grid);

// The capital height in pixels of `font` set grid-fitted: the inked rows of its "H"; no value
// when the font has no such glyph.
std::optional<int> capitalHeightPixels(const Font& font);

// The font a text set at one pixel per cell is drawn in: `font`, or while its capitals are fewer
// than kMediumBelowCapitalPixels pixels tall, the same font no heavier than medium, and under
// kRegularBelowCapitalPixels no heavier than regular (FontDatabase::noHeavierThan). LED-sign
// fonts draw letters that small with strokes one cell wide; a heavier face hinted there gets
// strokes of two, which fill the counters of "e", "B" and "8" and round off the corners that
// tell "B" from "8" and "5" from "S". The steps are where an OCR engine read short sign
// messages best: at 7 cells a medium face leaves the bowls of "2" and "9" too little room.
inline constexpr int kMediumBelowCapitalPixels = 11;
inline constexpr int kRegularBelowCapitalPixels = 8;
Font fontForCellGrid(const Font& font);

// The text at one pixel per cell of `cellSize`: set in its font hinted at text.pointSize() /
// cell height pixels, raised to at least TextCellGrid::kMinCapitalCells pixels of
// capital height, drawn, trimmed and prepared as drawHorizontalText does, and enlarged to
// field points. No mask where drawHorizontalText gives none.
std::optional<TextMask> drawOnCellGrid(const HorizontalText& text, QSizeF cellSize,
                                       const HorizontalTextPassOptions& options, const CancellationCheck& isCancelled);

// For each of the `length` points covered by `count` cells of `cellLength` points from 0, the
// cell it lies in: cell i covers points round(i × cellLength) to round((i + 1) × cellLength),
// as the board's coverage pass rounds a cell's edges; length = round(count × cellLength).
std::vector<int> cellOfEachPoint(int count, double cellLength);

// A bitmap of 4 bytes per pixel and `cellCount` pixels enlarged to one pixel per point: every
// point takes the pixel of its cell (cellOfEachPoint per axis). Empty bytes stay empty.
QByteArray enlargedToPoints(const QByteArray& bytes, QSize cellCount, const std::vector<int>& columnCells,
                            const std::vector<int>& rowCells);

}  // namespace lumivane::text_mask_detail
