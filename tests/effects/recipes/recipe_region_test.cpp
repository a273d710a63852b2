/*
 * Checks how a region's box is fitted to a board and how fit names are read from strings. For
 * contain and cover the box is a square on the board, centred in the region, whose side is the
 * region's shorter or longer side in board points; stretch fills the region. The result gives the
 * box twice, in canvas units and as a fraction of the board.
 */
#include "effects/recipes/recipe_region.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumivane {
namespace {

// With a 2 × 1 region on a 200 × 100 board, contain takes a side of 100: half the board's width,
// or 1 canvas unit, starting at (2 − 1) / 2 = 0.5. Cover takes 200, twice the board's height, so
// the box overhangs and y is −0.5.
TEST(LEDRecipeRegionTest, FitsTheBoxToTheBoard) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // NaN compares false with everything, so a plain "less than or equal to 0" test would let it
  // through into the placement.
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    RecipeFit fit;
    RecipeCanvas canvas;
    RecipeRect region;
    double boardWidth;
    double boardHeight;
    RecipeRect placed;
    RecipeSize fraction;
  };
  const Case cases[] = {
      {"contain takes the shorter side", RecipeFit::contain, {2, 1}, {0, 0, 2, 1}, 200, 100, {0.5, 0, 1, 1}, {0.5, 1}},
      {"cover takes the longer side", RecipeFit::cover, {2, 1}, {0, 0, 2, 1}, 200, 100, {0, -0.5, 2, 2}, {1, 2}},
      {"stretch ignores the board", RecipeFit::stretch, {2, 1}, {0, 0, 2, 1}, 7, 900, {0, 0, 2, 1}, {1, 1}},
      // With a unit factor of 1 on y, sx = 200 × 1/2 = 100 > sy = 1 × 1/1, so k = 1: the
      // fraction is 1/200 wide and a whole canvas high.
      {"zero board height counts as 1",
       RecipeFit::contain,
       {2, 1},
       {0, 0, 1, 1},
       200,
       0,
       {0.495, 0, 0.01, 1},
       {0.005, 1}},
      {"infinite board width counts as 1",
       RecipeFit::contain,
       {1, 1},
       {0, 0, 1, 1},
       inf,
       4,
       {0, 0.375, 1, 0.25},
       {1, 0.25}},
      {"NaN board width counts as 1", RecipeFit::cover, {1, 1}, {0, 0, 1, 1}, nan, 4, {-1.5, 0, 4, 1}, {4, 1}},
      // A rect written with negative sides places its box around the same area.
      {"negative sides are standardised",
       RecipeFit::contain,
       {2, 1},
       {2, 1, -2, -1},
       200,
       100,
       {0.5, 0, 1, 1},
       {0.5, 1}},
      {"negative sides stretch to the same area",
       RecipeFit::stretch,
       {2, 1},
       {2, 1, -2, -1},
       200,
       100,
       {0, 0, 2, 1},
       {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RecipeRegion region{"r", c.region, c.fit};
    const RecipeRegionPlacement placement = region.fitted(c.canvas, c.boardWidth, c.boardHeight);
    // The region comes back as written, negative sides included; the placed box alone is
    // standardised.
    EXPECT_EQ(placement.regionRect, c.region);
    EXPECT_DOUBLE_EQ(placement.placedRect.x, c.placed.x);
    EXPECT_DOUBLE_EQ(placement.placedRect.y, c.placed.y);
    EXPECT_DOUBLE_EQ(placement.placedRect.width, c.placed.width);
    EXPECT_DOUBLE_EQ(placement.placedRect.height, c.placed.height);
    EXPECT_DOUBLE_EQ(placement.placedFraction.width, c.fraction.width);
    EXPECT_DOUBLE_EQ(placement.placedFraction.height, c.fraction.height);
  }
}

// Matching is case-sensitive, and an unknown string gives no value instead of a default fit.
TEST(LEDRecipeRegionTest, FitReadsOnlyItsOwnRawStrings) {
  EXPECT_EQ(fromRawValue<RecipeFit>("cover"), RecipeFit::cover);
  EXPECT_EQ(fromRawValue<RecipeFit>("Cover"), std::nullopt);
  EXPECT_EQ(rawValue(RecipeFit::stretch), "stretch");
}

}  // namespace
}  // namespace lumivane
