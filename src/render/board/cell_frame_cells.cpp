/*
 * Computes how brightly each board cell is lit by a sign's LED frame, and how many cells at the
 * edges the text should leave free. Borders, chases and orbiting glyphs all build on one ring
 * walk: a list of cells in clockwise order, which a moving frame indexes by its lap phase. Levels
 * are collected on a canvas that keeps the brighter value and returned row by row. Nothing is
 * remembered between calls, so the same frame, grid and time give the same levels.
 */
#include "render/board/cell_frame_cells.h"

#include "model/board/grid_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace lumivane {
namespace {

// The chase lights this many cells: the head, then its trail.
constexpr std::int64_t kChaseLength = 12;
// The head and this many cells behind it are fully lit; the trail fades after them.
constexpr std::int64_t kChaseFullCells = 3;
// The fourth cell behind the head has level 0.875 and the tenth 0.125.
constexpr double kChaseFadePerCell = 0.125;
// Takes effect on the eleventh cell behind the head, where the fade alone would reach 0 and the
// cell would go dark.
constexpr double kChaseMinLevel = 0.08;
// A lap never takes less than this, whatever the frame says.
constexpr double kMinPeriodSeconds = 2;

using Bitmap = std::array<std::array<double, 5>, 5>;
// Indexed [y][x] with the top row first. The values are levels, not just flags: they are
// multiplied by the frame's brightness.
constexpr Bitmap kStar = {{{0, 0, 1, 0, 0}, {1, 1, 1, 1, 1}, {0, 1, 1, 1, 0}, {1, 0, 1, 0, 1}, {0, 1, 0, 1, 0}}};
constexpr Bitmap kDiamond = {{{0, 0, 1, 0, 0}, {0, 1, 1, 1, 0}, {1, 1, 1, 1, 1}, {0, 1, 1, 1, 0}, {0, 0, 1, 0, 0}}};
constexpr Bitmap kHeart = {{{0, 1, 0, 1, 0}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {0, 1, 1, 1, 0}, {0, 0, 1, 0, 0}}};

// Names must match exactly, including case. Null covers both no glyph and an unknown name, and
// callers then draw and reserve nothing.
const Bitmap* namedBitmap(const std::optional<QString>& glyph) {
  if (!glyph) return nullptr;
  if (*glyph == QLatin1String("star")) return &kStar;
  if (*glyph == QLatin1String("diamond")) return &kDiamond;
  if (*glyph == QLatin1String("heart")) return &kHeart;
  return nullptr;
}

bool reversesWalk(const QString& direction) {
  return direction == QLatin1String("ccw") || direction == QLatin1String("rtl");
}

// The lap phase 0..<1 at a time, or none while nothing is lit (negative or unknown times).
std::optional<double> lapPhase(const CellFrame& frame, double timeSeconds) {
  // With a period of 4 seconds, time 10 is 2.5 laps and phase 0.5. The minimum stands first in
  // std::max so that a NaN period also falls back to it.
  const double laps = timeSeconds / std::max(kMinPeriodSeconds, frame.periodSeconds);
  const double phase = laps - std::trunc(laps);
  // Written as a negation so that NaN, which an infinite time also produces, is refused together
  // with negative phases.
  if (!(phase >= 0)) return std::nullopt;
  return phase;
}

// Brings an index into 0..<length, also from below: -1 on a ring of 20 gives 19. The length must
// not be zero, so callers return early on an empty ring.
std::int64_t wrapIndex(std::int64_t index, std::int64_t length) { return ((index % length) + length) % length; }

// A grid of levels in which every write keeps the brighter value and cells outside are skipped.
class LevelCanvas {
 public:
  LevelCanvas(std::int64_t rows, std::int64_t columns)
      : rows_(rows), columns_(columns), levels_(static_cast<std::size_t>(rows * columns), 0.0) {}

  // Because the brighter value wins, overlapping rings, trails and glyphs give the same result in
  // whatever order they are drawn. The bounds test lets callers pass cells beyond the edge.
  void raise(Cell cell, double level) {
    if (cell.column < 0 || cell.column >= columns_ || cell.row < 0 || cell.row >= rows_) return;
    double& value = levels_[static_cast<std::size_t>(cell.column + cell.row * columns_)];
    value = std::max(value, level);
  }
  // Moves the levels out and leaves the canvas without storage, so this must be the last call on
  // it.
  std::vector<double> take() { return std::move(levels_); }

 private:
  std::int64_t rows_;
  std::int64_t columns_;
  std::vector<double> levels_;
};

// Lights a head and its trail along the ring. The ring is taken by value because a reversed walk
// reorders it; the trail then follows on the correct side without further work, being found at
// lower indices than the head.
void drawChase(LevelCanvas& canvas, const CellFrame& frame, std::vector<Cell> ring, double timeSeconds) {
  const auto length = static_cast<std::int64_t>(ring.size());
  if (length == 0) return;
  if (reversesWalk(frame.direction)) std::reverse(ring.begin(), ring.end());
  const std::optional<double> phase = lapPhase(frame, timeSeconds);
  if (!phase) return;
  // On a ring of 20, phase 0.5 puts the head at index 10. A phase just below 1 can round up to the
  // full length in the multiplication, and the wrap turns that into 0.
  const std::int64_t head =
      wrapIndex(static_cast<std::int64_t>(std::floor(static_cast<double>(length) * *phase)), length);
  const double full = frame.alpha * frame.tintScale;
  for (std::int64_t m = 0; m < kChaseLength; ++m) {
    const double factor =
        m <= kChaseFullCells
            ? 1.0
            : std::max(1 - kChaseFadePerCell * static_cast<double>(m - kChaseFullCells), kChaseMinLevel);
    // On a ring shorter than the chase the trail runs over the head again; raise keeps the head's
    // full level there.
    canvas.raise(ring[static_cast<std::size_t>(wrapIndex(head - m, length))], factor * full);
  }
}

// Draws the glyphs evenly spaced along a ring of centre cells and moves them together by the lap
// phase.
void drawOrbit(LevelCanvas& canvas, const CellFrame& frame, const Bitmap& bitmap, std::int64_t rows,
               std::int64_t columns, const std::optional<CellRect>& exclusion, double timeSeconds) {
  constexpr auto kSide = static_cast<std::int64_t>(std::tuple_size_v<Bitmap>);
  constexpr std::int64_t kHalf = kSide / 2;
  // The glyph centres run half a glyph in from the edge, so whole glyphs stay on the board.
  std::vector<Cell> ring = ledFrameRingCells(columns, rows, kHalf, false);
  const auto length = static_cast<std::int64_t>(ring.size());
  const std::int64_t count = frame.glyphCount;
  // With at least as many ring cells as glyphs, no two glyphs share a centre. A count of zero
  // passes this test, but the loop below then does nothing and the division by the count is not
  // reached.
  if (length == 0 || length < count) return;
  if (reversesWalk(frame.direction)) std::reverse(ring.begin(), ring.end());
  const std::optional<double> phase = lapPhase(frame, timeSeconds);
  if (!phase) return;
  const std::int64_t head =
      wrapIndex(static_cast<std::int64_t>(std::floor(static_cast<double>(length) * *phase)), length);
  const double scale = frame.alpha * frame.tintScale;
  for (std::int64_t i = 0; i < count; ++i) {
    // Four glyphs on a ring of 40 start at 0, 10, 20 and 30, before the head is added.
    const auto spread = static_cast<std::int64_t>(
        std::floor(static_cast<double>(i) / static_cast<double>(count) * static_cast<double>(length)));
    const Cell centre = ring[static_cast<std::size_t>(wrapIndex(spread + head, length))];
    const auto cellAt = [&](std::int64_t x, std::int64_t y) {
      return Cell{centre.column + x - kHalf, centre.row + y - kHalf};
    };
    // A glyph is dropped whole when even one of its lit cells falls in the exclusion, so it is not
    // shown cut off. This needs a pass of its own before anything is raised.
    bool excluded = false;
    for (std::int64_t y = 0; y < kSide && exclusion && !excluded; ++y) {
      for (std::int64_t x = 0; x < kSide; ++x) {
        if (bitmap[y][x] > 0 && exclusion->contains(cellAt(x, y))) {
          excluded = true;
          break;
        }
      }
    }
    if (excluded) continue;
    for (std::int64_t y = 0; y < kSide; ++y) {
      for (std::int64_t x = 0; x < kSide; ++x) {
        if (bitmap[y][x] > 0) canvas.raise(cellAt(x, y), bitmap[y][x] * scale);
      }
    }
  }
}

}  // namespace

// Lists the modes whose levels depend on time. The board configuration passes time 0 for other
// modes, so a new moving mode must be added here or it would stand frozen.
bool ledFrameIsAnimated(const CellFrame& frame) {
  return frame.mode == CellFrame::kModeBorderChase || frame.mode == CellFrame::kModeOrbitGlyph ||
         frame.mode == CellFrame::kModeRailMarquee;
}

// Walks clockwise from the top left corner, visiting each cell once; this order is the path the
// chase and glyphs travel. A grid of 5 columns and 4 rows at inset 0 gives 5 + 2 + 5 + 2 = 14
// cells. With railsOnly the sides are left out, so a chase jumps from the right end of the top
// rail to the right end of the bottom one.
std::vector<Cell> ledFrameRingCells(std::int64_t columns, std::int64_t rows, std::int64_t inset, bool railsOnly) {
  std::vector<Cell> cells;
  // Counts beyond any grid cannot hold a ring anyway; the bound keeps the arithmetic exact.
  if (inset < 0 || columns > GridLayout::kMaxCellCount || rows > GridLayout::kMaxCellCount) return cells;
  const std::int64_t maxX = columns - 1 - inset;
  const std::int64_t maxY = rows - 1 - inset;
  if (maxX < inset || maxY < inset) return cells;
  cells.reserve(static_cast<std::size_t>(2 * (maxX - inset + 1) + 2 * (maxY - inset + 1)));
  for (std::int64_t x = inset; x <= maxX; ++x) cells.push_back({x, inset});
  if (!railsOnly) {
    for (std::int64_t y = inset + 1; y <= maxY - 1; ++y) cells.push_back({maxX, y});
  }
  // When the ring is a single row, the bottom side is the top side again and would list its cells
  // twice.
  if (maxY != inset) {
    for (std::int64_t x = maxX; x >= inset; --x) cells.push_back({x, maxY});
  }
  // The same holds for a single column, already covered by the right side.
  if (!railsOnly && maxX != inset) {
    for (std::int64_t y = maxY - 1; y >= inset + 1; --y) cells.push_back({inset, y});
  }
  return cells;
}

std::vector<double> ledFrameCellLevels(const CellFrame& frame, std::int64_t rows, std::int64_t columns,
                                       const std::optional<CellRect>& exclusion, double timeSeconds) {
  // Tested before the canvas is built, since its size is the product of rows and columns.
  if (GridLayout{rows, columns, {}}.cellCount() == 0) return {};
  LevelCanvas canvas(rows, columns);
  const QString& mode = frame.mode;
  if (mode == CellFrame::kModeBorderStatic) {
    // Rings past the grid's centre are empty; stopping there keeps a huge thickness cheap.
    const std::int64_t ringsThatFit = (std::min(rows, columns) + 1) / 2;
    // A thickness of zero or less still lights one ring. On 9 rows and 20 columns five rings fit,
    // the last being the single middle row.
    const std::int64_t thickness = std::min<std::int64_t>(std::max(1, frame.thicknessCells), ringsThatFit);
    for (std::int64_t i = 0; i < thickness; ++i) {
      for (Cell cell : ledFrameRingCells(columns, rows, i, false)) canvas.raise(cell, frame.alpha * frame.tintScale);
    }
    // A second border starts insetCells in from the edge with its own tint scale. Where it
    // overlaps the outer one, the brighter level stays.
    if (frame.insetCells > 0) {
      for (std::int64_t i = 0; i < thickness && frame.insetCells + i < ringsThatFit; ++i) {
        for (Cell cell : ledFrameRingCells(columns, rows, frame.insetCells + i, false)) {
          canvas.raise(cell, frame.alpha * frame.innerTintScale);
        }
      }
    }
  } else if (mode == CellFrame::kModeBorderChase) {
    drawChase(canvas, frame, ledFrameRingCells(columns, rows, frame.insetCells, false), timeSeconds);
  } else if (mode == CellFrame::kModeRailMarquee) {
    drawChase(canvas, frame, ledFrameRingCells(columns, rows, frame.insetCells, true), timeSeconds);
  } else if (mode == CellFrame::kModeOrbitGlyph) {
    // An unknown glyph, like an unknown mode, leaves the canvas dark but still returns a level for
    // every cell.
    if (const Bitmap* bitmap = namedBitmap(frame.glyph)) {
      drawOrbit(canvas, frame, *bitmap, rows, columns, exclusion, timeSeconds);
    }
  }
  return canvas.take();
}

FrameTextReserve ledFrameTextReserve(const CellFrame& frame, std::int64_t rows, std::int64_t columns) {
  if (rows < 3 || columns < 3) return {};
  // Caps the reserve so that text keeps some room: a shorter side of 10 cells gives 4, which
  // leaves 2 cells between the edges.
  const std::int64_t bound = std::min(rows, columns) / 2 - 1;
  const std::int64_t thickness = frame.thicknessCells;
  const auto all = [](std::int64_t v) { return FrameTextReserve{v, v, v, v}; };
  const QString& mode = frame.mode;
  if (mode == CellFrame::kModeBorderStatic) {
    // The extra cell is a gap between border and text. Thickness 2 and inset 1 on a shorter side
    // of 16 reserve 4 cells, within the bound of 7.
    return all(std::max<std::int64_t>(0, std::min(thickness + frame.insetCells + 1, bound)));
  }
  if (mode == CellFrame::kModeBorderChase) return all(std::max<std::int64_t>(0, std::min(thickness + 1, bound)));
  if (mode == CellFrame::kModeRailMarquee) {
    // Rails take space only above and below, so the cap depends on rows alone and text may run to
    // the left and right edges.
    const std::int64_t rails = std::max<std::int64_t>(0, std::min(thickness + 1, rows / 2 - 1));
    return {0, rails, 0, rails};
  }
  if (mode == CellFrame::kModeOrbitGlyph) {
    const std::int64_t height = static_cast<std::int64_t>(ledFrameGlyphBitmap(frame.glyph).size());
    if (height == 0) return {};
    // A glyph of 5 rows reserves 6 cells, or 5 when the shorter side is 12. No lower limit is
    // needed, as the size check above keeps the bound at zero or more.
    return all(std::min(height + 1, bound));
  }
  return {};
}

std::vector<std::vector<double>> ledFrameGlyphBitmap(const std::optional<QString>& glyph) {
  const Bitmap* bitmap = namedBitmap(glyph);
  if (bitmap == nullptr) return {};
  std::vector<std::vector<double>> rows;
  for (const auto& row : *bitmap) rows.emplace_back(row.begin(), row.end());
  return rows;
}

// The shorter list counts as zero past its end, so lists of different lengths can be merged: {0.2,
// 0.9} and {0.5} give {0.5, 0.9}.
std::vector<double> mergeLevels(const std::vector<double>& first, const std::vector<double>& second) {
  std::vector<double> merged(std::max(first.size(), second.size()), 0.0);
  for (std::size_t i = 0; i < merged.size(); ++i) {
    const double a = i < first.size() ? first[i] : 0.0;
    const double b = i < second.size() ? second[i] : 0.0;
    merged[i] = std::max(a, b);
  }
  return merged;
}

}  // namespace lumivane
