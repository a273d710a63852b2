/*
 * Tests how a symbol becomes a white pixel mask and how a cache keeps such masks. rasterSize turns
 * a target size into pixel dimensions, rasterize draws the paths at that size or gives nothing,
 * and the cache stores the result under a text key. The cache tests tell hits from misses by
 * drawCount, and the eviction tests depend on the order of calls, since each lookup also marks its
 * entry as recently used.
 */
#include "stickers/symbols/symbol_glyph_cache.h"

#include "stickers/symbols/symbol_definition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumivane {
namespace {

// The drawn square runs from 6 to 18 on both axes, so the default box leaves a clear margin of 6
// on every side.
SymbolDefinition square(std::string id, StickerViewBox box = {0, 0, 24, 24}) {
  SymbolDefinition definition;
  definition.id = std::move(id);
  definition.viewBox = box;
  definition.paths = {{"M6 6H18V18H6Z", SymbolDefinitionPath::Rule::winding}};
  return definition;
}

TEST(SymbolGlyphTest, RasterSizeFitsHalfTheTarget) {
  struct Case {
    StickerViewBox box;
    FrameEdgeInsets insets;
    double width, height;
    std::pair<double, double> size;
  };
  // The box less its insets is fitted into half the target, keeping its proportions, with at least
  // 2 pixels a side. In the fourth case 24 - 40 = -16 counts as 16, half of 32 is 16, and the
  // scale is min(16/16, 16/24) = 2/3: the width 10.67 is cut to 10 and the height is 16.
  const Case cases[] = {
      {{0, 0, 24, 24}, {}, 48, 48, {24, 24}},
      {{0, 0, 24, 24}, {}, 2, 2, {2, 2}},
      {{0, 0, 24, 24}, {0, 12, 0, 12}, 48, 48, {24, 24}},  // no width left: the whole view box
      {{0, 0, 24, 24}, {0, 20, 0, 20}, 32, 32, {10, 16}},  // −16 wide counts as 16
      {{0, 0, 48, 24}, {}, 40, 40, {20, 10}},
  };
  for (const Case& c : cases) {
    auto definition = square("s", c.box);
    definition.opticalInsets = c.insets;
    EXPECT_EQ(definition.rasterSize(c.width, c.height), c.size) << c.box.width << " " << c.insets.left;
  }
}

TEST(SymbolGlyphTest, KeyWritesEachPartWithItsLength) {
  auto star = square("star");
  star.paths = {{"M0 0 Q", SymbolDefinitionPath::Rule::winding}};
  // Lengths keep neighbouring parts from running together: "3:0.0" followed by "4:24.0" can be
  // split in only one way. A definition without a content hash puts the word "unhashed" in its
  // place.
  EXPECT_EQ(SymbolGlyphCache::key(star, 24, 24), "4:star8:unhashed3:0.03:0.03:0.03:0.04:24.04:24.0");
  const auto drawn = square("sq");
  EXPECT_EQ(SymbolGlyphCache::key(drawn, 0.1, 1e21),
            "2:sq64:" + *drawn.contentHash() + "3:0.03:0.03:0.03:0.03:0.15:1e+21");
}

TEST(SymbolGlyphTest, SquareIsOpaqueWhiteInsideAndClearOutside) {
  const auto mask = SymbolGlyphMask::rasterize(square("sq"), 48, 48);
  ASSERT_TRUE(mask);
  ASSERT_EQ(mask->size, QSize(24, 24));
  // 24 pixels of 4 bytes, with no padding. The pixel helper below computes its offsets from this
  // 96, so a mismatch stops the test here.
  ASSERT_EQ(mask->bytesPerRow, 96);
  ASSERT_EQ(mask->pixels.size(), 24 * 96);
  const auto pixel = [&](int x, int y) { return mask->pixels.mid(y * 96 + x * 4, 4); };
  EXPECT_EQ(pixel(12, 12), QByteArray(4, char(255)));
  EXPECT_EQ(pixel(6, 6), QByteArray(4, char(255)));  // the top-left corner is at the top
  EXPECT_EQ(pixel(2, 2), QByteArray(4, 0));
  EXPECT_EQ(pixel(20, 21), QByteArray(4, 0));
  // Colour bytes equal the fourth byte in each pixel, so partly covered edges must hold white
  // already scaled by their coverage.
  for (int i = 0; i < mask->pixels.size(); i += 4) {
    const char* p = mask->pixels.constData() + i;
    ASSERT_TRUE(p[0] == p[3] && p[1] == p[3] && p[2] == p[3]) << i;
  }
  EXPECT_EQ(mask->emojiPixels, QByteArray(mask->pixels.size(), 0));
}

TEST(SymbolGlyphTest, NoMaskForUnusableDefinitionsOrTargets) {
  auto noPaths = square("s");
  noPaths.paths.clear();
  auto oneBroken = square("s");
  // One unreadable path rejects the whole glyph, although the square before it could be drawn.
  oneBroken.paths.push_back({"M0 0 Q", SymbolDefinitionPath::Rule::winding});
  EXPECT_FALSE(SymbolGlyphMask::rasterize(noPaths, 48, 48));
  EXPECT_FALSE(SymbolGlyphMask::rasterize(oneBroken, 48, 48));
  EXPECT_FALSE(SymbolGlyphMask::rasterize(square("s", {0, 0, 0, 24}), 48, 48));
  const double infinity = std::numeric_limits<double>::infinity();
  for (const auto& [w, h] : {std::pair{0.0, 48.0}, {-4.0, 48.0}, {48.0, std::nan("")}, {infinity, 48.0}})
    EXPECT_FALSE(SymbolGlyphMask::rasterize(square("s"), w, h)) << w << " × " << h;
  // A wide, flat glyph: its raster is as wide as half the target and 2 pixels high.
  const auto wide = SymbolGlyphMask::rasterize(square("s", {0, 0, 16384, 1}), 32768, 32768);
  ASSERT_TRUE(wide);
  // At this scale one unit is one pixel, so the height of 1 is raised to the minimum of 2. A width
  // of 16384 is still drawn; 16385 below is not.
  EXPECT_EQ(wide->size, QSize(16384, 2));
  EXPECT_FALSE(SymbolGlyphMask::rasterize(square("s", {0, 0, 16385, 1}), 32770, 32770));
}

TEST(SymbolGlyphCacheTest, RepeatsAreServedWithoutDrawing) {
  SymbolGlyphCache cache;
  const auto definition = square("sq");
  const auto first = cache.mask(definition, 48, 48);
  ASSERT_TRUE(first);
  EXPECT_EQ(cache.mask(definition, 48, 48), first);
  EXPECT_EQ(cache.drawCount(), 1u);
  // Half of 50 × 48 is 25 × 24, and the square box fits that at 24 × 24 again. The key holds the
  // target size, so the mask is drawn and stored a second time.
  EXPECT_NE(cache.mask(definition, 50, 48), first);  // the same raster size, another key
  EXPECT_EQ(cache.drawCount(), 2u);
  EXPECT_EQ(cache.totalBytes(), 2 * first->cost());
}

TEST(SymbolGlyphCacheTest, FailedMasksAreNotStored) {
  SymbolGlyphCache cache;
  auto noPaths = square("s");
  noPaths.paths.clear();
  EXPECT_FALSE(cache.mask(noPaths, 48, 48));
  EXPECT_FALSE(cache.mask(noPaths, 48, 48));
  // A failed attempt counts as a draw, and asking again tries again.
  EXPECT_EQ(cache.drawCount(), 2u);
  EXPECT_EQ(cache.entryCount(), 0u);
}

TEST(SymbolGlyphCacheTest, LeastRecentlyUsedLeavesPastTheCountLimit) {
  SymbolGlyphCache cache;
  const auto definition = square("sq");
  // Widths 4 to 67 give 64 different keys, which exactly fill the cache.
  for (int i = 0; i < 64; ++i) ASSERT_TRUE(cache.mask(definition, 4 + i, 4));
  ASSERT_TRUE(cache.mask(definition, 4, 4));    // the oldest, now used again
  ASSERT_TRUE(cache.mask(definition, 100, 4));  // the 65th entry
  EXPECT_EQ(cache.entryCount(), 64u);
  const auto draws = cache.drawCount();
  // The kept entry is checked before width 5, because drawing width 5 stores it again and pushes
  // out another entry.
  cache.mask(definition, 4, 4);
  EXPECT_EQ(cache.drawCount(), draws);  // kept
  cache.mask(definition, 5, 4);
  EXPECT_EQ(cache.drawCount(), draws + 1);  // the least recently used had left
}

TEST(SymbolGlyphCacheTest, LeastRecentlyUsedLeavesPastTheByteLimit) {
  SymbolGlyphCache cache;
  const auto definition = square("sq");
  // A 2048-pixel target draws 1024 × 1024: 8 MiB with its emoji bytes, so four fill 32 MiB.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(cache.mask(definition, 2048 + i, 2048));
  // Exactly 32 MiB is still allowed; entries leave only when the total goes beyond it.
  EXPECT_EQ(cache.totalBytes(), 32 * 1024 * 1024);
  // Using 2048 again makes 2049 the oldest. The 2100 target is limited by its height to 1024 ×
  // 1024, so it adds another 8 MiB and one entry has to go.
  ASSERT_TRUE(cache.mask(definition, 2048, 2048));
  ASSERT_TRUE(cache.mask(definition, 2100, 2048));
  EXPECT_EQ(cache.entryCount(), 4u);
  const auto draws = cache.drawCount();
  cache.mask(definition, 2048, 2048);
  cache.mask(definition, 2049, 2048);
  // Of the two lookups only 2049 is drawn again.
  EXPECT_EQ(cache.drawCount(), draws + 1);
}

}  // namespace
}  // namespace lumivane
