#pragma once

#include "model/catalogs/cell_frame.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The cells an LED frame lights on a board grid. Level arrays are row-major like every per-cell
// layer (cell (column c, row r) at c + r × columns, row 0 the top row). Pure value operations.

namespace lumivane {

struct Cell {
  std::int64_t column = 0;
  std::int64_t row = 0;

  friend bool operator==(const Cell&, const Cell&) = default;
};

// A rectangle of cells, all bounds inclusive.
struct CellRect {
  std::int64_t minColumn = 0;
  std::int64_t maxColumn = 0;
  std::int64_t minRow = 0;
  std::int64_t maxRow = 0;

  bool contains(Cell cell) const {
    return cell.column >= minColumn && cell.column <= maxColumn && cell.row >= minRow && cell.row <= maxRow;
  }
};

// Cells that text keeps clear of at each edge.
struct FrameTextReserve {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;

  friend bool operator==(const FrameTextReserve&, const FrameTextReserve&) = default;
};

// Whether the frame moves with time: the chase, the orbiting glyphs and the marquee.
bool ledFrameIsAnimated(const CellFrame& frame);

// The frame's intensity per cell at `timeSeconds` (0...alpha); empty for a grid without cells or
// one too large to lay out. Orbiting glyphs that would touch `exclusion` are left out. A negative
// or unknown time lights nothing in the animated modes.
std::vector<double> ledFrameCellLevels(const CellFrame& frame, std::int64_t rows, std::int64_t columns,
                                       const std::optional<CellRect>& exclusion, double timeSeconds);

// The margin text should leave for the frame; zero for "none", unknown modes and grids narrower
// than 3 cells. Left equals right and top equals bottom.
FrameTextReserve ledFrameTextReserve(const CellFrame& frame, std::int64_t rows, std::int64_t columns);

// The cells of the rectangular ring `inset` cells in from the edge, clockwise from its top-left
// cell, each once; with `railsOnly` just its top and bottom rows. Empty past the grid's centre.
std::vector<Cell> ledFrameRingCells(std::int64_t columns, std::int64_t rows, std::int64_t inset, bool railsOnly);

// The 5 × 5 bitmap (rows top first, 1 lit) of "star", "diamond" or "heart"; empty for any
// other name or none.
std::vector<std::vector<double>> ledFrameGlyphBitmap(const std::optional<QString>& glyph);

// Element-wise maximum; the shorter array reads as 0 past its end.
std::vector<double> mergeLevels(const std::vector<double>& first, const std::vector<double>& second);

}  // namespace lumivane
