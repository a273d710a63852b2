/*
 * Checks the cell-level maths of LED board frames on the CPU: which cells a border, chase, marquee
 * or orbiting glyph lights at a given time, and how much room the text must leave for it. The
 * tests first pin down the order in which ring cells are walked, then use that walk as the
 * yardstick for the brightness tests, so a broken ring order shows up in those too. Levels are a
 * flat row-major array with one value per cell. Grid sizes are passed as columns, rows to the ring
 * function but as rows, columns to the level and reserve functions.
 */
#include "render/board/cell_frame_cells.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumivane {
namespace {

using Levels = std::vector<double>;

CellFrame frameWith(QLatin1String mode) {
  CellFrame frame;
  frame.mode = mode;
  return frame;
}

// `columns` must be the width the levels were computed for, since nothing checks it: with 20
// columns, cell (19, 9) is index 9 * 20 + 19 = 199, the last of a 10-row grid.
double at(const Levels& levels, std::int64_t columns, Cell cell) {
  return levels[static_cast<std::size_t>(cell.column + cell.row * columns)];
}

// Counts any level above zero, however faint, so the 0.08 tail of a trail counts as much as its
// head.
int litCount(const Levels& levels) {
  int n = 0;
  for (double v : levels) n += v > 0 ? 1 : 0;
  return n;
}

TEST(LEDFrameRingTest, WalksClockwiseFromTheTopLeftWithoutRepeats) {
  struct Case {
    const char* what;
    std::int64_t columns, rows, inset;
    bool rails;
    std::vector<Cell> cells;
  };
  // An inset takes one cell off each side, so 5 x 5 at inset 1 walks a 3 x 3 ring of 8 cells. A
  // ring one cell wide or high must list its cells once, not there and back, and rails drop the
  // side cells between the top and bottom rows.
  const Case cases[] = {
      {"4 x 3", 4, 3, 0, false, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}},
      {"rails only", 4, 3, 0, true, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 2}, {2, 2}, {1, 2}, {0, 2}}},
      {"one row", 3, 1, 0, false, {{0, 0}, {1, 0}, {2, 0}}},
      {"one column", 1, 3, 0, false, {{0, 0}, {0, 1}, {0, 2}}},
      {"inset ring", 5, 5, 1, false, {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}}},
      {"centre cell", 5, 5, 2, false, {{2, 2}}},
      {"past the centre", 5, 5, 3, false, {}},
      {"negative inset", 5, 5, -1, false, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ledFrameRingCells(c.columns, c.rows, c.inset, c.rails), c.cells) << c.what;
  }
  // Two rows of 20 plus two sides of 8 without the corners: 40 + 16 = 56, the count the tests
  // below rely on.
  EXPECT_EQ(ledFrameRingCells(20, 10, 0, false).size(), 56u);
}

TEST(LEDFrameLevelsTest, StaticBorderWithInnerLine) {
  CellFrame frame = frameWith(CellFrame::kModeBorderStatic);
  const Levels plain = ledFrameCellLevels(frame, 10, 20, std::nullopt, 0);
  ASSERT_EQ(plain.size(), 200u);
  EXPECT_EQ(litCount(plain), 56);
  for (Cell cell : ledFrameRingCells(20, 10, 0, false)) EXPECT_DOUBLE_EQ(at(plain, 20, cell), 0.85);

  frame.innerTintScale = 0.9;  // no inset: no inner line, whatever its scale
  EXPECT_EQ(ledFrameCellLevels(frame, 10, 20, std::nullopt, 0), plain);

  frame.innerTintScale = 0.45;
  frame.insetCells = 3;
  const Levels inner = ledFrameCellLevels(frame, 10, 20, std::nullopt, 0);
  // At inset 3 the ring is 14 x 4, so 2 * 14 + 2 * 2 = 32 cells, each at 0.85 * 0.45 = 0.3825.
  EXPECT_EQ(litCount(inner), 56 + 32);
  for (Cell cell : ledFrameRingCells(20, 10, 3, false)) EXPECT_DOUBLE_EQ(at(inner, 20, cell), 0.3825);

  // Rings past the centre add nothing, and a huge thickness stays cheap.
  frame.insetCells = 0;
  // On 10 rows the rings at insets 0 to 4 hold 56 + 48 + 40 + 32 + 24 = 200 cells, which is the
  // whole grid.
  frame.thicknessCells = std::numeric_limits<int>::max();
  const Levels full = ledFrameCellLevels(frame, 10, 20, std::nullopt, 0);
  EXPECT_EQ(litCount(full), 200);
}

TEST(LEDFrameLevelsTest, ChaseHeadAndTrail) {
  CellFrame frame = frameWith(CellFrame::kModeBorderChase);
  const std::vector<Cell> ring = ledFrameRingCells(20, 10, 0, false);
  const std::size_t n = ring.size();
  const double a = 0.85;
  const Levels levels = ledFrameCellLevels(frame, 10, 20, std::nullopt, 0);
  EXPECT_EQ(litCount(levels), 12);
  EXPECT_DOUBLE_EQ(at(levels, 20, ring[0]), a);  // the head on the ring's first cell
  const double trail[] = {1, 1, 1, 0.875, 0.75, 0.625, 0.5, 0.375, 0.25, 0.125, 0.08};
  // The trail lies behind the head, so at time 0 it wraps to the end of the walk. Three cells stay
  // at full level, then each loses an eighth down to 0.125, and the last is 0.08: 11 cells and the
  // head make the 12 counted above.
  for (std::size_t m = 1; m <= 11; ++m) EXPECT_DOUBLE_EQ(at(levels, 20, ring[n - m]), trail[m - 1] * a) << m;

  struct Case {
    double time;
    std::size_t head;
  };
  // One lap takes 3 seconds, so 0.75 is a quarter lap, cell 14 of 56, and 4.5 is back at the half.
  const Case heads[] = {{1.5, n / 2}, {3.0, 0}, {0.75, n / 4}, {4.5, n / 2}};
  for (const auto& c : heads) {
    const Levels l = ledFrameCellLevels(frame, 10, 20, std::nullopt, c.time);
    EXPECT_DOUBLE_EQ(at(l, 20, ring[c.head]), a) << c.time;
    // The head and the three cells behind it share one level, so only a dark cell just ahead
    // proves where the head is.
    EXPECT_DOUBLE_EQ(at(l, 20, ring[(c.head + 1) % n]), 0) << c.time;
  }
  // Before time zero the chase has not started: nothing is lit, rather than the phase wrapping
  // backwards.
  EXPECT_EQ(litCount(ledFrameCellLevels(frame, 10, 20, std::nullopt, -0.5)), 0);

  // Counter-clockwise: the head starts on the last cell of the clockwise walk and the trail
  // follows the clockwise direction.
  frame.direction = QStringLiteral("ccw");
  const Levels ccw = ledFrameCellLevels(frame, 10, 20, std::nullopt, 0);
  EXPECT_DOUBLE_EQ(at(ccw, 20, ring[n - 1]), a);
  EXPECT_DOUBLE_EQ(at(ccw, 20, ring[0]), a);
  // Counting back from the head at n - 1, ring[0] is the first trail cell and ring[3] the fourth,
  // where the fade begins.
  EXPECT_DOUBLE_EQ(at(ccw, 20, ring[3]), 0.875 * a);
  EXPECT_DOUBLE_EQ(at(ccw, 20, ring[n - 2]), 0);
}

TEST(LEDFrameLevelsTest, ShortRingKeepsTheBrighterOfTwoVisits) {
  CellFrame frame = frameWith(CellFrame::kModeBorderChase);
  // With alpha 1 the levels are the bare trail factors.
  frame.alpha = 1;
  const std::vector<Cell> ring = ledFrameRingCells(3, 3, 0, false);
  ASSERT_EQ(ring.size(), 8u);
  const Levels levels = ledFrameCellLevels(frame, 3, 3, std::nullopt, 0);
  // The 12 positions overlap on 8 cells. The trail's eighth cell (0.375) lands on the head's cell
  // and its ninth to eleventh on indexes 7 to 5; the higher level wins there, so these stay at 1.
  const double expected[] = {1, 0.5, 0.625, 0.75, 0.875, 1, 1, 1};  // by ring index
  for (std::size_t i = 0; i < ring.size(); ++i) EXPECT_DOUBLE_EQ(at(levels, 3, ring[i]), expected[i]) << i;
  EXPECT_EQ(at(levels, 3, {1, 1}), 0);
}

TEST(LEDFrameLevelsTest, MarqueeRunsAlongTheRails) {
  CellFrame frame = frameWith(CellFrame::kModeRailMarquee);
  const Levels oneRow = ledFrameCellLevels(frame, 1, 20, std::nullopt, 0);
  EXPECT_DOUBLE_EQ(oneRow[0], 0.85);
  EXPECT_DOUBLE_EQ(oneRow[19], 0.85);
  // The head is on column 0 and its trail wraps to 19, so the eleventh and faintest trail cell is
  // column 20 - 11 = 9.
  EXPECT_DOUBLE_EQ(oneRow[9], 0.08 * 0.85);
  EXPECT_EQ(litCount(oneRow), 12);

  // On a taller grid the side columns stay dark.
  const Levels tall = ledFrameCellLevels(frame, 10, 20, std::nullopt, 1.4);
  // Rows 0 and 9 are left out because their end cells belong to the rails and may be lit.
  for (std::int64_t r = 1; r < 9; ++r) {
    EXPECT_EQ(at(tall, 20, {0, r}), 0);
    EXPECT_EQ(at(tall, 20, {19, r}), 0);
  }
  EXPECT_EQ(litCount(tall), 12);
}

TEST(LEDFrameLevelsTest, OrbitingGlyphs) {
  CellFrame frame = frameWith(CellFrame::kModeOrbitGlyph);
  frame.glyph = QStringLiteral("heart");
  frame.glyphCount = 1;
  const Levels heart = ledFrameCellLevels(frame, 10, 20, std::nullopt, 0);
  // One heart centred on (2, 2), the first cell of the ring two cells in.
  const auto bitmap = ledFrameGlyphBitmap(frame.glyph);
  // Must stop the test on failure, as the loop below indexes the bitmap by row.
  ASSERT_EQ(bitmap.size(), 5u);
  for (std::int64_t r = 0; r < 10; ++r) {
    for (std::int64_t c = 0; c < 20; ++c) {
      const double expected = r < 5 && c < 5 ? bitmap[r][c] * 0.85 : 0;
      EXPECT_DOUBLE_EQ(at(heart, 20, {c, r}), expected) << c << "," << r;
    }
  }

  // A lit glyph cell inside the exclusion drops the glyph; a dark one does not.
  EXPECT_EQ(litCount(ledFrameCellLevels(frame, 10, 20, CellRect{1, 1, 0, 0}, 0)), 0);
  EXPECT_EQ(ledFrameCellLevels(frame, 10, 20, CellRect{0, 0, 0, 0}, 0), heart);

  frame.glyphCount = 4;  // evenly spread round the 40-cell ring
  // Each heart has 16 lit cells. Centres are 10 ring cells apart, so the 5 x 5 glyphs do not
  // overlap and the counts simply add up.
  EXPECT_EQ(litCount(ledFrameCellLevels(frame, 10, 20, std::nullopt, 0)), 4 * 16);
  frame.glyphCount = 41;  // more glyphs than ring cells
  EXPECT_EQ(litCount(ledFrameCellLevels(frame, 10, 20, std::nullopt, 0)), 0);

  frame.glyphCount = 1;
  EXPECT_EQ(litCount(ledFrameCellLevels(frame, 10, 20, std::nullopt, -1)), 0);
  // An unknown glyph name and no glyph at all behave alike: nothing is drawn, and the text gives
  // up no room for it.
  for (const std::optional<QString>& glyph :
       {std::optional<QString>(QStringLiteral("moon")), std::optional<QString>()}) {
    frame.glyph = glyph;
    EXPECT_EQ(litCount(ledFrameCellLevels(frame, 10, 20, std::nullopt, 0)), 0);
    EXPECT_EQ(ledFrameTextReserve(frame, 10, 20), FrameTextReserve{});
  }
}

TEST(LEDFrameLevelsTest, EmptyGridsAndDarkModes) {
  // A grid without cells gives an empty array, while a mode that draws nothing, known or not,
  // still gives a full-size array of zeros.
  EXPECT_TRUE(ledFrameCellLevels(frameWith(CellFrame::kModeBorderStatic), 0, 20, std::nullopt, 0).empty());
  EXPECT_TRUE(ledFrameCellLevels(frameWith(CellFrame::kModeBorderStatic), 5, -1, std::nullopt, 0).empty());
  EXPECT_EQ(ledFrameCellLevels(frameWith(CellFrame::kModeNone), 3, 3, std::nullopt, 0), Levels(9, 0.0));
  EXPECT_EQ(ledFrameCellLevels(frameWith(QLatin1String("sparkle")), 3, 3, std::nullopt, 0), Levels(9, 0.0));
}

TEST(LEDFrameLevelsTest, TextReserveByMode) {
  struct Case {
    const char* what;
    QLatin1String mode;
    int thickness, inset;
    std::int64_t rows, columns;
    FrameTextReserve reserve;
  };
  // The rails take room on two of the four sides only, and the chase ignores the inset. Static
  // borders grow with thickness and inset up to a bound, which the largest int values must reach
  // without overflowing when combined. Grids of two rows or columns reserve nothing.
  const Case cases[] = {
      {"static", CellFrame::kModeBorderStatic, 1, 0, 10, 20, {2, 2, 2, 2}},
      {"static, bounded", CellFrame::kModeBorderStatic, 3, 2, 10, 20, {4, 4, 4, 4}},
      {"chase", CellFrame::kModeBorderChase, 1, 5, 10, 20, {2, 2, 2, 2}},
      {"marquee", CellFrame::kModeRailMarquee, 1, 0, 10, 20, {0, 2, 0, 2}},
      {"orbit", CellFrame::kModeOrbitGlyph, 1, 0, 10, 20, {4, 4, 4, 4}},
      {"two rows", CellFrame::kModeBorderStatic, 1, 0, 2, 20, {0, 0, 0, 0}},
      {"two columns", CellFrame::kModeOrbitGlyph, 1, 0, 20, 2, {0, 0, 0, 0}},
      {"none", CellFrame::kModeNone, 1, 0, 10, 20, {0, 0, 0, 0}},
      {"unknown", QLatin1String("sparkle"), 1, 0, 10, 20, {0, 0, 0, 0}},
      {"huge thickness",
       CellFrame::kModeBorderStatic,
       std::numeric_limits<int>::max(),
       std::numeric_limits<int>::max(),
       10,
       20,
       {4, 4, 4, 4}},
  };
  for (const auto& c : cases) {
    CellFrame frame = frameWith(c.mode);
    frame.thicknessCells = c.thickness;
    frame.insetCells = c.inset;
    // Set for each case because the orbit mode reserves room only for a glyph it knows.
    frame.glyph = QStringLiteral("star");
    EXPECT_EQ(ledFrameTextReserve(frame, c.rows, c.columns), c.reserve) << c.what;
  }
}

TEST(LEDFrameLevelsTest, AnimatedModesAndMerging) {
  EXPECT_FALSE(ledFrameIsAnimated(frameWith(CellFrame::kModeNone)));
  EXPECT_FALSE(ledFrameIsAnimated(frameWith(CellFrame::kModeBorderStatic)));
  EXPECT_FALSE(ledFrameIsAnimated(frameWith(QLatin1String("sparkle"))));
  EXPECT_TRUE(ledFrameIsAnimated(frameWith(CellFrame::kModeBorderChase)));
  EXPECT_TRUE(ledFrameIsAnimated(frameWith(CellFrame::kModeOrbitGlyph)));
  EXPECT_TRUE(ledFrameIsAnimated(frameWith(CellFrame::kModeRailMarquee)));

  // Merging keeps the higher level of each cell and, for unequal lengths, the rest of the longer
  // array: 0.5 beats 0.2, and 0.9 has no partner.
  EXPECT_EQ(mergeLevels({0.2, 0.9}, {0.5}), (Levels{0.5, 0.9}));
  EXPECT_EQ(mergeLevels({}, {0.3}), (Levels{0.3}));
  EXPECT_TRUE(mergeLevels({}, {}).empty());
}

}  // namespace
}  // namespace lumivane
