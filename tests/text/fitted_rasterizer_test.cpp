#include "text/text_mask.h"

#include "text/text_paint_layout.h"
#include "text_mask_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace lumivane {
namespace {

using testing::namedSelection;

class FittedRasterizerTest : public testing::PinnedFontsTest {
 protected:
  static std::optional<TextMask> fitted(const QString& message, QSizeF field, double textScale = 1,
                                        bool fitsField = false,
                                        const FontSelection& font = FontSelection::systemHeavy(), double pixelScale = 1,
                                        bool identifiers = false, const CancellationCheck& cancel = {}) {
    return TextMask::rasterizeFitted(message, fitsField, font, identifiers, cancel, field, textScale, pixelScale);
  }

  // The height the text measures at a point size, rounded up as the rasteriser rounds it.
  static double measuredHeight(const QString& text, double pointSize,
                               const FontSelection& font = FontSelection::systemHeavy()) {
    return std::ceil(TextPaintLayout::measure({text, font.font(pointSize)}).height());
  }
};

TEST_F(FittedRasterizerTest, MasksAreWhiteBgraTrimmedToTheInk) {
  const auto mask = fitted(QStringLiteral("Lights"), QSizeF(800, 200), 2);
  ASSERT_TRUE(mask);
  EXPECT_EQ(mask->bytesPerRow, 4 * mask->size.width());
  EXPECT_EQ(mask->pixels.size(), mask->bytesPerRow * mask->size.height());
  EXPECT_EQ(mask->emojiPixels.size(), mask->pixels.size());
  EXPECT_TRUE(testing::allZero(mask->emojiPixels));
  EXPECT_TRUE(testing::isWhiteOnly(mask->pixels));
  EXPECT_FALSE(mask->verticalRows);
  EXPECT_FALSE(mask->revealLayout);
  EXPECT_TRUE(mask->paintIdentifiers.isEmpty());
  EXPECT_EQ(mask->generation, 0);
  EXPECT_EQ(mask->paintClusters.size(), 6u);
  // Two blank pixels around the ink: ink in the third row and column, none in the first two.
  auto rowHasInk = [&](int y) {
    for (int x = 0; x < mask->size.width(); ++x) {
      if (testing::alphaAt(mask->pixels, mask->size, x, y) > 8) return true;
    }
    return false;
  };
  EXPECT_FALSE(rowHasInk(0) || rowHasInk(1));
  EXPECT_TRUE(rowHasInk(2));
  EXPECT_FALSE(rowHasInk(mask->size.height() - 1) || rowHasInk(mask->size.height() - 2));
  EXPECT_TRUE(rowHasInk(mask->size.height() - 3));
}

TEST_F(FittedRasterizerTest, LinesAreFittedToTheFieldsHeight) {
  // Blank first and last lines keep the whole measured height in the mask, so its height is the
  // height the lines were fitted to: min(A, lines × L), give or take the rounding.
  struct Case {
    const char* name;
    const char16_t* message;
    QSizeF field;
    double textScale;
    double fittedHeight;
  };
  const Case cases[] = {
      // m = 8, A = 184, L = 92: three lines fill A.
      {"three lines in 800 × 200 at t = 2", u"\nLights\n", QSizeF(800, 200), 2, 184},
      // t = 0.2 gives the smallest factor 0.1: L = 18.4.
      {"three lines at t = 0.2", u"\nLights\n", QSizeF(800, 200), 0.2, 55.2},
      // t = 8 gives the factor 1: L = A, three lines still fill A.
      {"three lines at t = 8", u"\nLights\n", QSizeF(800, 200), 8, 184},
      // The comment feed's field: m = 8, A = 80, L = 72; three lines fill A.
      {"three lines in the comment field", u"\nLights\n", QSizeF(4096, 96), 3.6, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto mask = fitted(QString::fromUtf16(c.message), c.field, c.textScale);
    ASSERT_TRUE(mask);
    EXPECT_NEAR(mask->size.height(), c.fittedHeight, 1.0);
  }
}

TEST_F(FittedRasterizerTest, ASquareFieldUsesThePortraitSizeAndNoHeightFit) {
  // 300 × 300 is portrait: t × min(112, max(0.18 × 300, 44)) = 54 points, as measured.
  const QString message = QStringLiteral("\nLights\n");
  const auto square = fitted(message, QSizeF(300, 300));
  ASSERT_TRUE(square);
  EXPECT_EQ(square->size.height(), measuredHeight(message, 54));
  // One point wider is landscape: m = 12, A = 276, L = 69, three lines fitted to 207.
  const auto landscape = fitted(message, QSizeF(301, 300));
  ASSERT_TRUE(landscape);
  EXPECT_NEAR(landscape->size.height(), 207, 1.0);
  // Portrait with pixel scale 2: min(224, max(108, 88)) = 108 points.
  const auto scaled = fitted(message, QSizeF(300, 600), 1, false, FontSelection::systemHeavy(), 2);
  ASSERT_TRUE(scaled);
  EXPECT_EQ(scaled->size.height(), measuredHeight(message, 108));
}

TEST_F(FittedRasterizerTest, StillTextShrinksToTheFieldsWidthDownTo18Points) {
  // t = 4: the line height is the whole available height, 84 points.
  const QString message = QStringLiteral("A long line of text for a narrow field");
  const auto scrolling = fitted(message, QSizeF(600, 100), 4, false);
  const auto still = fitted(message, QSizeF(600, 100), 4, true);
  ASSERT_TRUE(scrolling && still);
  EXPECT_GT(scrolling->size.width(), 600);  // runs past the field
  // Available width 600 − 2 × 18 = 564, plus the trim border.
  EXPECT_LE(still->size.width(), 564 + 4);
  EXPECT_GT(still->size.width(), 500);

  // Far too long for the field: the floor of 18 points holds, exactly as set at 18 points.
  const auto floored = fitted(message, QSizeF(120, 100), 4, true);
  const auto at18 =
      TextMask::rasterizeAtPointSize(message, FontSelection::systemHeavy(), std::nullopt, 18, false, false, {});
  ASSERT_TRUE(floored && at18);
  EXPECT_GT(floored->size.width(), 120);
  EXPECT_EQ(floored->size, at18->mask.size);
  EXPECT_EQ(floored->pixels, at18->mask.pixels);
}

TEST_F(FittedRasterizerTest, WideTextIsCappedAt8192Pixels) {
  // At the 18-point floor this is still wider than 8188: the bitmap is 8192 wide and cut off.
  const QString veryLong = QString(700, u'W');
  const auto capped = fitted(veryLong, QSizeF(4096, 96), 3.6, true);
  ASSERT_TRUE(capped);
  EXPECT_LE(capped->size.width(), 8192);
  EXPECT_GE(capped->size.width(), 8188);
  const auto at18 = TextMask::rasterizeAtPointSize(QStringLiteral("W"), FontSelection::systemHeavy(), std::nullopt, 18,
                                                   false, false, {});
  ASSERT_TRUE(at18);
  EXPECT_EQ(capped->size.height(), at18->mask.size.height());

  // Scrolling text too wide at its height-fitted size is set smaller to fit 8188.
  const QString longComment = QString(300, u'o');
  const auto shrunk = fitted(longComment, QSizeF(4096, 96), 3.6, false);
  const auto shortComment = fitted(QStringLiteral("ooo"), QSizeF(4096, 96), 3.6, false);
  ASSERT_TRUE(shrunk && shortComment);
  EXPECT_LE(shrunk->size.width(), 8192);
  EXPECT_GT(shrunk->size.width(), 8000);
  EXPECT_LT(shrunk->size.height(), shortComment->size.height());
}

TEST_F(FittedRasterizerTest, StartsBeyondTheLargestFontSizeShrinkAsFromBelowIt) {
  // Each field starts its text above the largest size the fonts layer sets (8192 points). The
  // text is measured at that size and shrinks as usual, ending as it does from a start below.
  const QString wide = QString(200, u'M');
  struct Case {
    const char* name;
    std::optional<TextMask> beyond;
    std::optional<TextMask> below;
  };
  const Case cases[] = {
      // Portrait: 100 × 108 = 10800 points against 70 × 108 = 7560, both fitted to 276 wide.
      {"still text in a portrait field", fitted(QStringLiteral("Lights"), QSizeF(300, 600), 100, true),
       fitted(QStringLiteral("Lights"), QSizeF(300, 600), 70, true)},
      // The same starts, both capped to 8188 wide.
      {"scrolling text in a portrait field", fitted(wide, QSizeF(300, 600), 100), fitted(wide, QSizeF(300, 600), 70)},
      // A line height of 19964 points, fitted to the height above the largest size, then capped.
      {"a landscape field 20000 high", fitted(wide, QSizeF(40000, 20000), 4), fitted(wide, QSizeF(4096, 96), 3.6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.beyond && c.below);
    EXPECT_GT(testing::inkPixelCount(c.beyond->pixels), 0);
    EXPECT_LE(c.beyond->size.width(), 8192);
    // Give or take the rounding of the measured sizes.
    EXPECT_NEAR(c.beyond->size.width(), c.below->size.width(), 2);
    EXPECT_NEAR(c.beyond->size.height(), c.below->size.height(), 2);
  }
}

TEST_F(FittedRasterizerTest, BlankLinesAboveAndBelowAreKept) {
  const auto plain = fitted(QStringLiteral("AB"), QSizeF(4096, 96), 3.6);
  const auto leading = fitted(QStringLiteral("\nAB"), QSizeF(4096, 96), 3.6);
  const auto trailing = fitted(QStringLiteral("AB\n  "), QSizeF(4096, 96), 3.6);
  ASSERT_TRUE(plain && leading && trailing);
  // The text is set smaller (two lines), but the mask is taller than the text alone.
  EXPECT_GT(leading->size.height(), plain->size.height() * 0.9);
  EXPECT_GT(trailing->size.height(), plain->size.height() * 0.9);
  // The blank line is above the ink: the first rows hold none.
  int firstInkRow = -1;
  for (int y = 0; y < leading->size.height() && firstInkRow < 0; ++y) {
    for (int x = 0; x < leading->size.width(); ++x) {
      if (testing::alphaAt(leading->pixels, leading->size, x, y) > 8) {
        firstInkRow = y;
        break;
      }
    }
  }
  EXPECT_GT(firstInkRow, leading->size.height() / 3);
}

TEST_F(FittedRasterizerTest, MonospacedDigitsGiveClockMasksOfOneSize) {
  const FontSelection clock = FontSelection::systemHeavy().withMonospacedDigits(true);
  const auto early = fitted(QStringLiteral("10:11"), QSizeF(800, 200), 2, true, clock);
  const auto late = fitted(QStringLiteral("10:58"), QSizeF(800, 200), 2, true, clock);
  ASSERT_TRUE(early && late);
  EXPECT_EQ(early->size, late->size);
  EXPECT_NE(early->pixels, late->pixels);
}

TEST_F(FittedRasterizerTest, EmojiLandInTheEmojiBitmapOnly) {
  const auto mask = fitted(QString::fromUtf16(u"A\U0001F600B"), QSizeF(4096, 96), 3.6);
  ASSERT_TRUE(mask);
  EXPECT_TRUE(testing::hasColoredPixel(mask->pixels));       // in colour in the text bitmap
  EXPECT_TRUE(testing::hasColoredPixel(mask->emojiPixels));  // and in the emoji bitmap
  // The letters are not in the emoji bitmap: its ink lies between them.
  int minX = mask->size.width();
  int maxX = -1;
  for (int y = 0; y < mask->size.height(); ++y) {
    for (int x = 0; x < mask->size.width(); ++x) {
      if (testing::alphaAt(mask->emojiPixels, mask->size, x, y) > 8) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
    }
  }
  ASSERT_GE(maxX, 0);
  EXPECT_GT(minX, mask->size.width() / 5);
  EXPECT_LT(maxX, mask->size.width() * 4 / 5);
  // Two clusters: the emoji takes no cluster.
  EXPECT_EQ(mask->paintClusterSources, (std::vector<std::int64_t>{0, 2}));

  // Characters that are emoji only through their marks stay out of the emoji bitmap.
  const auto keycap = fitted(QString::fromUtf16(u"\u0031\uFE0F\u20E3 \u00A9\uFE0F"), QSizeF(4096, 96), 3.6);
  ASSERT_TRUE(keycap);
  EXPECT_TRUE(testing::allZero(keycap->emojiPixels));
  EXPECT_GT(testing::inkPixelCount(keycap->pixels), 0);
}

TEST_F(FittedRasterizerTest, SpacesOnlyGiveAnUntrimmedBlankMask) {
  const auto mask = fitted(QStringLiteral("   "), QSizeF(4096, 96), 3.6);
  ASSERT_TRUE(mask);
  EXPECT_TRUE(testing::allZero(mask->pixels));
  EXPECT_GT(mask->size.width(), 4);
  EXPECT_TRUE(mask->paintClusters.empty());
}

TEST_F(FittedRasterizerTest, IdentifiersCoverTheClusters) {
  const auto mask =
      fitted(QStringLiteral("Hi there"), QSizeF(4096, 96), 3.6, false, FontSelection::systemHeavy(), 1, true);
  ASSERT_TRUE(mask);
  ASSERT_EQ(mask->paintIdentifiers.size(), mask->pixels.size());
  EXPECT_EQ(mask->paintClusters.size(), 7u);
  std::set<int> identifiers;
  for (int y = 0; y < mask->size.height(); ++y) {
    for (int x = 0; x < mask->size.width(); ++x) {
      const int identifier = testing::identifierAt(mask->paintIdentifiers, mask->size, x, y);
      identifiers.insert(identifier);
      // The map lines up with the cropped pixels: identified pixels are inked.
      if (identifier != 0) {
        EXPECT_GT(testing::alphaAt(mask->pixels, mask->size, x, y), 0);
      }
    }
  }
  EXPECT_EQ(identifiers, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  const Float4 bounds = mask->paintBounds();
  EXPECT_GT(bounds[0], 0);
  EXPECT_LT(bounds[2], 1);
}

TEST_F(FittedRasterizerTest, CancellationStopsWorkAndGivesNoMask) {
  const QString message = QStringLiteral("Cancelled");
  for (int cancelAt = 1; cancelAt <= 3; ++cancelAt) {
    SCOPED_TRACE(cancelAt);
    int asked = 0;
    const auto mask = fitted(message, QSizeF(800, 200), 1, true, FontSelection::systemHeavy(), 1, true,
                             [&] { return ++asked >= cancelAt; });
    EXPECT_FALSE(mask);
    EXPECT_EQ(asked, cancelAt);  // stops at the first true answer
  }
  int asked = 0;
  EXPECT_TRUE(fitted(message, QSizeF(800, 200), 1, true, FontSelection::systemHeavy(), 1, true, [&] {
    ++asked;
    return false;
  }));
  EXPECT_GE(asked, 4);
}

TEST_F(FittedRasterizerTest, FieldsThatAreNotFiniteGiveNoMask) {
  EXPECT_FALSE(fitted(QStringLiteral("A"), QSizeF(qInf(), 100)));
  EXPECT_FALSE(fitted(QStringLiteral("A"), QSizeF(100, 100), qQNaN()));
}

}  // namespace
}  // namespace lumivane
