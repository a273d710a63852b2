/*
 * Checks how given values, a base pattern or a spectrum, and an overlay become one value per cell
 * of the target grid, for levels as well as tints. Given values are used as they are when their
 * count fits, resampled when they come with a grid of their own that they fit, and dropped
 * otherwise; the overlay is merged last and only if its count matches. The cache and the two state
 * types remember their last result, so several tests call twice with equal input and expect no
 * recomputation or no reported change. The spectrum's bars and peak marks are also checked alone.
 */
#include "model/board/graphic_eq_frame.h"
#include "render/board/cell_tint_state.h"
#include "render/board/primary_level_cache.h"
#include "render/board/secondary_level_state.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace lumivane {
namespace {

using Levels = std::vector<double>;
using Tints = std::vector<CellTint>;

// The top byte tells the kind of tint: 1 is a plain colour held in the low three bytes as red,
// green and blue, 0 is no tint and 2 is the rainbow.
constexpr CellTint kRed = 0x01FF0000;
constexpr CellTint kBlue = 0x010000FF;

// Rows come before columns. The cell size counts as well: the cache test changes nothing else and
// expects the base to be resampled.
GridLayout grid(std::int64_t rows, std::int64_t columns, double cell = 10) {
  return {rows, columns, QSizeF(cell, cell)};
}

// A 12 × 12 base pattern whose resampling is easy to tell from given levels.
Levels basePattern() {
  Levels base(144);
  // Each row climbs from 0 to 1 in steps of 1/11, so a value depends on its column alone: index 13
  // is column 1 and holds 1/11.
  for (std::size_t i = 0; i < base.size(); ++i) base[i] = static_cast<double>(i % 12) / 11.0;
  return base;
}

// GoogleTest builds a new fixture for each test, so every test starts with an unused cache.
class PrimaryLevelCacheTest : public ::testing::Test {
 protected:
  PrimaryLevelCache cache;
  const Levels base = basePattern();
  const GridLayout target = grid(2, 3);
  // Members are initialised in the order they are declared, so this one has to stay below base and
  // target, which it reads.
  const Levels resampledBase = GridLayout::resampleLevels(base, grid(12, 12, 1), target);
};

TEST_F(PrimaryLevelCacheTest, ChoosesGivenLevelsOnlyWhenTheirCountFits) {
  struct Case {
    const char* what;
    std::optional<Levels> given;
    std::optional<GridLayout> givenGrid;
    Levels expected;
  };
  // The last row stretches the levels 0 and 1 from two columns to three: the outer cells take the
  // ends, the middle one lies halfway at 0.5, and both target rows repeat this.
  const Case cases[] = {
      {"none given", std::nullopt, std::nullopt, resampledBase},
      {"one per target cell", Levels{1, 0, 1, 0, 1, 0}, std::nullopt, {1, 0, 1, 0, 1, 0}},
      {"wrong count without grid", Levels{1, 0, 1}, std::nullopt, resampledBase},
      {"wrong count for their grid", Levels{1, 0, 1}, grid(1, 2), resampledBase},
      // Same counts, other cell size: used as they are, not resampled.
      {"own grid, same counts", Levels{1.5, 0, 1, 0, 1, 0}, grid(2, 3, 4), {1.5, 0, 1, 0, 1, 0}},
      {"own grid, other counts", Levels{0, 1}, grid(1, 2), {0, 0.5, 1, 0, 0.5, 1}},
  };
  for (const auto& c : cases) {
    // One cache serves all rows in turn. The base is expected again after a row with given levels,
    // so the result of an earlier call must not leak into a later one.
    const Levels result = cache.levels(base, c.given, c.givenGrid, target, std::nullopt);
    // Asserted before the loop, which would read past the end of the expected levels if the result
    // were longer.
    ASSERT_EQ(result.size(), c.expected.size()) << c.what;
    for (std::size_t i = 0; i < result.size(); ++i) EXPECT_DOUBLE_EQ(result[i], c.expected[i]) << c.what << " " << i;
  }
}

TEST_F(PrimaryLevelCacheTest, ResamplesTheBaseOnlyWhenItOrTheGridChanges) {
  cache.levels(base, std::nullopt, std::nullopt, target, std::nullopt);
  ASSERT_EQ(cache.legacyGrid, target);
  EXPECT_EQ(cache.legacyLevels, base);
  // A marker in the cached result shows whether the next call recomputed it.
  cache.legacyDisplayLevels[0] = 0.123;
  EXPECT_EQ(cache.levels(base, std::nullopt, std::nullopt, target, std::nullopt)[0], 0.123);

  const GridLayout resized = grid(2, 3, 11);  // only the cell size differs
  EXPECT_NE(cache.levels(base, std::nullopt, std::nullopt, resized, std::nullopt)[0], 0.123);
  EXPECT_EQ(cache.legacyGrid, resized);

  // The marker has to be planted again, because the recomputation above replaced it.
  cache.legacyDisplayLevels[0] = 0.123;
  Levels otherBase = base;
  // One changed value among 144, with the grid left alone, must be enough to resample. The cache
  // then has to keep the new base for its next comparison.
  otherBase[0] = 1;
  EXPECT_NE(cache.levels(otherBase, std::nullopt, std::nullopt, resized, std::nullopt)[0], 0.123);
  EXPECT_EQ(cache.legacyLevels, otherBase);
}

TEST_F(PrimaryLevelCacheTest, OverlayRaisesCellsOnlyWhenItsCountMatches) {
  const Levels given = {0.2, 0.8, 0.2, 0.8, 0.2, 0.8};
  // Each cell takes the larger of the two values: 0.2 under 0.5 becomes 0.5, while 0.8 under 0.5
  // stays. An overlay can brighten a cell but not darken it, so its zeros leave 0.2 as it is.
  EXPECT_EQ(cache.levels(base, given, std::nullopt, target, Levels{0.5, 0.5, 0, 1, 0, 0}),
            (Levels{0.5, 0.8, 0.2, 1, 0.2, 0.8}));
  // Two values for six cells drop the whole overlay; they are not applied to the first two cells.
  EXPECT_EQ(cache.levels(base, given, std::nullopt, target, Levels{1, 1}), given);
}

TEST(SecondaryLevelStateTest, SourcesInOrderOfPrecedence) {
  const GridLayout target = grid(2, 2);
  GraphicEQFrame spectrum;
  // Full bands light every cell at 1, which cannot be mistaken for the given 0.5. There is no base
  // pattern behind these levels, so without a usable source the cells are zero.
  spectrum.bands.assign(16, 1.0f);
  spectrum.peakRows.assign(16, std::nullopt);
  struct Case {
    const char* what;
    std::optional<Levels> given;
    std::optional<GridLayout> givenGrid;
    std::optional<GraphicEQFrame> spectrum;
    std::optional<Levels> overlay;
    Levels expected;
  };
  const Case cases[] = {
      {"spectrum wins", Levels{0.5, 0.5, 0.5, 0.5}, std::nullopt, spectrum, std::nullopt, {1, 1, 1, 1}},
      {"nothing given", std::nullopt, std::nullopt, std::nullopt, std::nullopt, {0, 0, 0, 0}},
      {"given fits", Levels{0.1, 0.2, 0.3, 0.4}, std::nullopt, std::nullopt, std::nullopt, {0.1, 0.2, 0.3, 0.4}},
      {"given does not fit", Levels{0.1, 0.2}, std::nullopt, std::nullopt, std::nullopt, {0, 0, 0, 0}},
      {"given on own grid", Levels{0.4}, grid(1, 1), std::nullopt, std::nullopt, {0.4, 0.4, 0.4, 0.4}},
      {"overlay raises",
       Levels{0.1, 0.2, 0.3, 0.4},
       std::nullopt,
       std::nullopt,
       Levels{0.5, 0, 0.5, 0},
       {0.5, 0.2, 0.5, 0.4}},
      {"overlay of other count", std::nullopt, std::nullopt, std::nullopt, Levels{1}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    // Every row gets a state of its own and checks the levels only; the reported change is left to
    // the next test.
    SecondaryLevelState state;
    (void)state.update(c.given, c.givenGrid, target, c.spectrum, c.overlay);
    EXPECT_EQ(state.levels, c.expected) << c.what;
    // There is one zero per target cell here, whichever source has won.
    EXPECT_EQ(state.emptyLevels, Levels(4, 0.0)) << c.what;
  }
}

TEST(SecondaryLevelStateTest, ReportsChangesAndLitCells) {
  const GridLayout target = grid(1, 2);
  SecondaryLevelState state;
  // A cell counts as lit only above 0.001, so 0.001 stays dark and 0.0011 is lit. The first update
  // is a change even though nothing is lit: the two answers are independent.
  EXPECT_TRUE(state.update(Levels{0.001, 0}, std::nullopt, target, std::nullopt, std::nullopt));
  EXPECT_FALSE(state.hasLitCells);  // 0.001 itself is dark
  EXPECT_FALSE(state.update(Levels{0.001, 0}, std::nullopt, target, std::nullopt, std::nullopt));
  EXPECT_TRUE(state.update(Levels{0.001, 0.0011}, std::nullopt, target, std::nullopt, std::nullopt));
  EXPECT_TRUE(state.hasLitCells);
  // A new grid resizes the zeros; an empty grid has nothing lit.
  EXPECT_TRUE(state.update(std::nullopt, std::nullopt, grid(0, 0), std::nullopt, std::nullopt));
  // Going from two cells to none is a change too, and the lit flag of the update before must not
  // survive it.
  EXPECT_TRUE(state.levels.empty());
  EXPECT_TRUE(state.emptyLevels.empty());
  EXPECT_FALSE(state.hasLitCells);
}

TEST(CellTintStateTest, SourcesOverlayAndRainbow) {
  // Tints take the nearest source cell and are not blended, as mixing packed words would also mix
  // their kind byte. Red and none on two columns become red, red, none on three.
  const GridLayout target = grid(1, 3);
  struct Case {
    const char* what;
    std::optional<Tints> given;
    std::optional<GridLayout> givenGrid;
    std::optional<Tints> overlay;
    Tints expected;
    bool rainbow;
  };
  const Case cases[] = {
      {"nothing given", std::nullopt, std::nullopt, std::nullopt, {0, 0, 0}, false},
      {"given fits", Tints{kRed, 0, kBlue}, std::nullopt, std::nullopt, {kRed, 0, kBlue}, false},
      {"given does not fit", Tints{kRed}, std::nullopt, std::nullopt, {0, 0, 0}, false},
      {"given on own grid", Tints{kRed, 0}, grid(1, 2), std::nullopt, {kRed, kRed, 0}, false},
      // The overlay fills untinted cells and never replaces a tint.
      {"overlay fills gaps",
       Tints{kRed, 0, kBlue},
       std::nullopt,
       Tints{kBlue, kCellTintRainbow, kRed},
       {kRed, kCellTintRainbow, kBlue},
       true},
      {"overlay of other count", Tints{kRed, 0, kBlue}, std::nullopt, Tints{kBlue}, {kRed, 0, kBlue}, false},
      // Any word with the top byte 2 is the rainbow, whatever its low bytes.
      {"rainbow with low bytes", Tints{0, 0x02ABCDEF, 0}, std::nullopt, std::nullopt, {0, 0x02ABCDEF, 0}, true},
  };
  for (const auto& c : cases) {
    CellTintState state;
    state.hasRainbow = !c.rainbow;  // must be recomputed either way
    state.tints = {1};              // differs from every expected result
    // The single planted tint makes this first update a change even where all expected tints are
    // zero. The second update gets the same input and must report none.
    EXPECT_TRUE(state.update(c.given, c.givenGrid, target, c.overlay)) << c.what;
    EXPECT_EQ(state.tints, c.expected) << c.what;
    EXPECT_EQ(state.hasRainbow, c.rainbow) << c.what;
    EXPECT_FALSE(state.update(c.given, c.givenGrid, target, c.overlay)) << c.what;
  }
}

TEST(GraphicEQFrameTest, BarsRiseFromTheBottomWithPeakMarks) {
  GraphicEQFrame frame;
  frame.bands.assign(16, 0.0f);
  frame.peakRows.assign(16, std::nullopt);
  // Half of six rows lights three, rows 3 to 5 counted from the top.
  frame.bands[0] = 0.5f;
  frame.peakRows[0] = 3;  // row floor(3 / 18 × 6) = 1
  frame.bands[15] = 1.0f;
  frame.peakRows[15] = 18;  // past the scale: the bottom row, already lit brighter
  const Levels levels = frame.levelGrid(6, 16);
  // Worked out in float and only then widened. The rounding error of a float is far larger than
  // the few last digits EXPECT_DOUBLE_EQ forgives, so 0.71 written as a double would not match.
  const double half = static_cast<double>(0.5f * 0.58f + 0.42f);
  for (std::int64_t r = 0; r < 6; ++r) {
    // From the top, row 1 holds the peak mark at 0.82, rows 3 to 5 hold the bar, and rows 0 and 2
    // stay dark.
    const double expectedFirst = r >= 3 ? half : r == 1 ? 0.82 : 0;
    EXPECT_DOUBLE_EQ(levels[static_cast<std::size_t>(r * 16)], expectedFirst) << "row " << r;
    // The mark of this band falls on row 5, where the full bar is brighter, so the larger value
    // stays and no 0.82 shows.
    EXPECT_DOUBLE_EQ(levels[static_cast<std::size_t>(r * 16 + 15)], 1.0) << "row " << r;
    EXPECT_EQ(levels[static_cast<std::size_t>(r * 16 + 7)], 0) << "row " << r;
  }
  // Two columns per band on a 32-column board.
  const Levels wide = frame.levelGrid(6, 32);
  // Columns 0 and 1 both show band 0; column 2 already belongs to band 1, which is silent.
  EXPECT_DOUBLE_EQ(wide[5 * 32 + 1], half);
  EXPECT_EQ(wide[5 * 32 + 2], 0);
  EXPECT_TRUE(frame.levelGrid(0, 16).empty());
}

TEST(GraphicEQFrameTest, ClampsDamagedFramesIntoTheGrid) {
  GraphicEQFrame frame;
  frame.bands = {1.5f, -0.5f, std::numeric_limits<float>::quiet_NaN()};  // and 13 bands missing
  // Only two of sixteen marks are given. The one at -4 is above the scale and must not dim the
  // full bar of its column.
  frame.peakRows = {-4, 40};
  const Levels levels = frame.levelGrid(4, 16);
  ASSERT_EQ(levels.size(), 64u);
  for (std::int64_t r = 0; r < 4; ++r) {
    EXPECT_DOUBLE_EQ(levels[static_cast<std::size_t>(r * 16)], 1.0) << "a height above 1 fills the column";
  }
  EXPECT_DOUBLE_EQ(levels[1 * 16 + 0], 1.0);
  EXPECT_DOUBLE_EQ(levels[0 * 16 + 1], 0.0);   // a negative height lights nothing...
  EXPECT_DOUBLE_EQ(levels[3 * 16 + 1], 0.82);  // ...and a peak past the scale lands on the last row
  // Column 2 has the NaN height and the others have neither band nor mark. NaN fails every ordered
  // comparison, so a plain clamp would let it through to the cells.
  for (std::size_t c = 2; c < 16; ++c) {
    for (std::size_t r = 0; r < 4; ++r) EXPECT_EQ(levels[r * 16 + c], 0) << "column " << c;
  }
}

}  // namespace
}  // namespace lumivane
