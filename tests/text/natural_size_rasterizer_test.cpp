/*
 * Checks how text is rasterised at a requested point size: the size is kept when the text fits,
 * lowered when the text is too wide, and refused when it is unusable. Most tests go through one
 * helper that fixes the font and passes the layout on, then look at the point size that was used
 * and at the trimmed mask. Where exact pixels depend on the font, a test compares two masks or
 * allows a range.
 */
#include "text/text_mask.h"

#include "text/text_paint_layout.h"
#include "text_mask_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumivane {
namespace {

class NaturalSizeRasterizerTest : public testing::PinnedFontsTest {
 protected:
  // Returns nothing when the rasteriser refuses the text or size, so callers must assert the
  // result before reading it. Without a layout the text is set horizontally; a layout that has
  // rows sets it in columns.
  static std::optional<NaturalSizeTextMask> atSize(const QString& message, double pointSize,
                                                   std::optional<TextObjectLayout> layout = std::nullopt,
                                                   bool reveal = false) {
    return TextMask::rasterizeAtPointSize(message, FontSelection::systemHeavy(), layout, pointSize, reveal, true, {});
  }
};

TEST_F(NaturalSizeRasterizerTest, KeepsThePointSizeOfTextThatFits) {
  const auto result = atSize(QStringLiteral("Lights"), 100);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->pointSize, 100);
  EXPECT_FALSE(result->mask.verticalRows);
  // One cluster for each letter of the word.
  EXPECT_EQ(result->mask.paintClusters.size(), 6u);
  EXPECT_EQ(result->mask.paintIdentifiers.size(), result->mask.pixels.size());
  EXPECT_FALSE(result->mask.revealLayout);
  // Trimmed to the ink plus 2 pixels: about the cap height of a heavy sans at 100 points.
  EXPECT_GT(result->mask.size.height(), 70);
  EXPECT_LT(result->mask.size.height(), 110);
}

TEST_F(NaturalSizeRasterizerTest, TextWiderThan8188PointsIsSetSmaller) {
  const QString message = QString(200, u'M');
  // Rounded up as the expected size below needs it: the size shrinks by the ratio of 8188 to this
  // whole number. A width of 16376, for example, would halve 100 points to 50.
  const double width = std::ceil(TextPaintLayout::measure({message, FontSelection::systemHeavy().font(100)}).width());
  ASSERT_GT(width, 8188);
  const auto result = atSize(message, 100);
  ASSERT_TRUE(result);
  EXPECT_DOUBLE_EQ(result->pointSize, 100 * 8188 / width);
  // 8188 leaves room for the 2 pixels kept on each side of the ink: 8188 + 4 = 8192.
  EXPECT_LE(result->mask.size.width(), 8192);

  // So long that even 18 points is too wide: 18 points, cut off at 8192 pixels.
  const auto floored = atSize(QString(2000, u'M'), 100);
  ASSERT_TRUE(floored);
  // The floor wins over the width limit, so here the mask is filled up to its limit instead of the
  // size shrinking further.
  EXPECT_EQ(floored->pointSize, 18);
  EXPECT_GE(floored->mask.size.width(), 8188);
  EXPECT_LE(floored->mask.size.width(), 8192);
}

TEST_F(NaturalSizeRasterizerTest, SizesBeyondTheLargestFontSizeAreSetAtMostAtIt) {
  // The fonts layer sets nothing above 8192 points: text measures there and shrinks as usual,
  // and columns at such a size are refused as the vertical rasteriser refuses them.
  const QString wide = QString(200, u'M');
  // The reference for the drawn cases: once text is shrunk to the width limit, the size first
  // asked for should no longer matter.
  const auto at100 = atSize(wide, 100);
  ASSERT_TRUE(at100);
  struct Case {
    const char* name;
    QString message;
    double pointSize;
    std::optional<TextObjectLayout> layout;
    bool drawn;
  };
  const Case cases[] = {
      {"wide text at 9000 points", wide, 9000, std::nullopt, true},
      {"wide text at the largest double", wide, std::numeric_limits<double>::max(), std::nullopt, true},
      {"columns at 9000 points", QStringLiteral("A"), 9000, TextObjectLayout{1, false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = atSize(c.message, c.pointSize, c.layout);
    ASSERT_EQ(result.has_value(), c.drawn);
    // A refused case ends here, since it has no mask to compare.
    if (!result) continue;
    EXPECT_GT(testing::inkPixelCount(result->mask.pixels), 0);
    // Capped to 8188 wide as from 100 points, give or take the rounding of the measured widths.
    EXPECT_NEAR(result->pointSize, at100->pointSize, 0.001 * at100->pointSize);
    EXPECT_NEAR(result->mask.size.width(), at100->mask.size.width(), 2);
    EXPECT_NEAR(result->mask.size.height(), at100->mask.size.height(), 2);
  }
}

TEST_F(NaturalSizeRasterizerTest, UnusableSizesGiveNoResult) {
  // NaN fails every ordered comparison, so a check for sizes at or below zero would let it
  // through; infinity is the other value such a check misses.
  for (double size : {0.0, -10.0, qInf(), qQNaN()}) {
    SCOPED_TRACE(size);
    EXPECT_FALSE(atSize(QStringLiteral("A"), size));
  }
  // The size is usable here, so it is the empty text that gives nothing.
  EXPECT_FALSE(atSize(QString(), 40));
}

TEST_F(NaturalSizeRasterizerTest, LayoutsWithRowsAreSetVertically) {
  // The space takes no cell: seven cells at three to a column would need a third column, but the
  // six letters fill two.
  const auto result = atSize(QStringLiteral("ABC DEF"), 43, TextObjectLayout{3, false});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->pointSize, 43);
  EXPECT_EQ(result->mask.verticalRows, 3);
  // Two columns of three cells of 50, pitch 46.
  EXPECT_EQ(result->mask.size, QSize(96, 154));
  const auto direct = TextMask::rasterizeVertical(QStringLiteral("ABC DEF"), false, FontSelection::systemHeavy(), 43,
                                                  QSizeF(300, 300), 1, 1, 3, false, true, {});
  ASSERT_TRUE(direct);
  // Compares the whole masks, so the layout must lead to the same result as calling the vertical
  // rasteriser directly.
  EXPECT_EQ(result->mask, *direct);

  // Mirroring alone leaves the text horizontal and unchanged.
  const auto mirrored = atSize(QStringLiteral("ABC"), 40, TextObjectLayout{std::nullopt, true});
  const auto plain = atSize(QStringLiteral("ABC"), 40);
  ASSERT_TRUE(mirrored && plain);
  EXPECT_FALSE(mirrored->mask.verticalRows);
  EXPECT_EQ(mirrored->mask, plain->mask);
}

TEST_F(NaturalSizeRasterizerTest, RevealLayoutIncludesColorGlyphs) {
  // The emoji is a surrogate pair, so the text has four UTF-16 units but three characters.
  const auto result = atSize(QString::fromUtf16(u"A\U0001F600B"), 60, std::nullopt, true);
  ASSERT_TRUE(result);
  ASSERT_TRUE(result->mask.revealLayout);
  // Only A and B are painted as text. The emoji has its own pixels and is counted in the reveal
  // layout alone, which makes three clusters there.
  EXPECT_EQ(result->mask.paintClusters.size(), 2u);
  EXPECT_EQ(result->mask.revealLayout->clusters.size(), 3u);
  EXPECT_EQ(result->mask.revealLayout->identifiers.size(), result->mask.pixels.size());
  EXPECT_TRUE(testing::hasColoredPixel(result->mask.emojiPixels));
}

TEST_F(NaturalSizeRasterizerTest, BlankLinesAreTrimmed) {
  const auto plain = atSize(QStringLiteral("AB"), 60);
  const auto trailing = atSize(QStringLiteral("AB\n"), 60);
  const auto leading = atSize(QStringLiteral("\n\nAB"), 60);
  ASSERT_TRUE(plain && trailing && leading);
  // A trailing newline leaves the first line where it was, so the pixels can be compared exactly.
  EXPECT_EQ(trailing->mask.size, plain->mask.size);
  EXPECT_EQ(trailing->mask.pixels, plain->mask.pixels);
  // Lower by whole lines, the glyphs may fall on other quarter pixels: the same size, give or
  // take a pixel.
  EXPECT_NEAR(leading->mask.size.height(), plain->mask.size.height(), 1);
  EXPECT_NEAR(leading->mask.size.width(), plain->mask.size.width(), 1);
}

TEST_F(NaturalSizeRasterizerTest, ClockTextsTrimToTheirDigitPositions) {
  // The ink of a 1 is narrower than that of an 8, so trimming to the ink would make a clock's mask
  // change size as the time changes. Equal sizes show that the digits' positions set the bounds.
  const FontSelection clock = FontSelection::systemHeavy().withMonospacedDigits(true);
  const auto one = TextMask::rasterizeAtPointSize(QStringLiteral("11:11"), clock, std::nullopt, 80, false, false, {});
  const auto eight = TextMask::rasterizeAtPointSize(QStringLiteral("88:88"), clock, std::nullopt, 80, false, false, {});
  ASSERT_TRUE(one && eight);
  EXPECT_EQ(one->mask.size, eight->mask.size);
}

}  // namespace
}  // namespace lumivane
