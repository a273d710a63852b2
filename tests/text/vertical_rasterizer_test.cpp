#include "text/text_mask.h"

#include "text_mask_test_support.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using testing::namedSelection;

class VerticalRasterizerTest : public testing::PinnedFontsTest {
 protected:
  static std::optional<TextMask> still(const QString& message, QSizeF field, double textScale = 1,
                                       double pixelScale = 1,
                                       const FontSelection& font = FontSelection::systemHeavy()) {
    return TextMask::rasterizeVertical(message, true, font, std::nullopt, field, textScale, pixelScale, std::nullopt,
                                       false, false, {});
  }
  static std::optional<TextMask> scrolling(const QString& message, QSizeF field, double textScale = 1,
                                           const FontSelection& font = FontSelection::systemHeavy()) {
    return TextMask::rasterizeVertical(message, false, font, std::nullopt, field, textScale, 1, std::nullopt, false,
                                       false, {});
  }
  static std::optional<TextMask> explicitSize(const QString& message, double pointSize,
                                              std::optional<std::int64_t> rows, bool identifiers = false) {
    return TextMask::rasterizeVertical(message, false, FontSelection::systemHeavy(), pointSize, QSizeF(300, 300), 1, 1,
                                       rows, false, identifiers, {});
  }

  // The centre of a cluster in mask pixels.
  static QPointF clusterCentre(const TextMask& mask, std::size_t index) {
    const Float4& bounds = mask.paintClusters.at(index).bounds;
    return QPointF((bounds[0] + bounds[2]) / 2 * mask.size.width(), (bounds[1] + bounds[3]) / 2 * mask.size.height());
  }
};

TEST_F(VerticalRasterizerTest, StillTextFollowsTheWorkedGeometry) {
  struct Case {
    const char* name;
    QString message;
    QSizeF field;
    QSize size;
    std::int64_t rows;
  };
  const Case cases[] = {
      // H = 288, H / 12 = 24 ≥ 18: one column of 24-point cells, column pitch 22.08.
      {"12 characters in 120 × 400", QStringLiteral("ABCDEFGHIJKL"), QSizeF(120, 400), QSize(27, 292), 12},
      // H / 40 = 7.2 < 18: ⌈18 × 40 / 288⌉ = 3 columns of 14 cells of 288 / 14.
      {"40 characters wrap into 3 columns", QString(40, u'x'), QSizeF(120, 400), QSize(61, 292), 14},
      // Whitespace and line breaks are dropped before counting.
      {"spaces and line breaks do not count", QStringLiteral("ABC DEF\nGHI JKL"), QSizeF(120, 400), QSize(27, 292), 12},
      // Still text never looks at the width: the mask is wider than a 10-point field.
      {"the field's width is ignored", QString(40, u'x'), QSizeF(10, 400), QSize(61, 292), 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto mask = still(c.message, c.field);
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->size, c.size);
    EXPECT_EQ(mask->verticalRows, c.rows);
    EXPECT_EQ(mask->bytesPerRow, 4 * c.size.width());
    EXPECT_EQ(mask->pixels.size(), mask->bytesPerRow * c.size.height());
  }
}

TEST_F(VerticalRasterizerTest, ColumnsRunRightToLeftAndTheLastColumnFillsFromTheTop) {
  // 40 characters in 3 columns of 14: the last column holds 12 and is empty below.
  const auto mask = still(QString(40, u'x'), QSizeF(120, 400));
  ASSERT_TRUE(mask);
  ASSERT_EQ(mask->paintClusters.size(), 40u);
  EXPECT_GT(clusterCentre(*mask, 0).x(), clusterCentre(*mask, 14).x());
  EXPECT_GT(clusterCentre(*mask, 14).x(), clusterCentre(*mask, 28).x());
  EXPECT_LT(clusterCentre(*mask, 0).y(), clusterCentre(*mask, 13).y());
  EXPECT_NEAR(clusterCentre(*mask, 28).y(), clusterCentre(*mask, 0).y(), 0.5);
  EXPECT_LT(clusterCentre(*mask, 39).y(), clusterCentre(*mask, 13).y());
  // Not trimmed: the border and the empty end of the last column stay.
  EXPECT_EQ(mask->size.height(), 292);
}

TEST_F(VerticalRasterizerTest, RightToLeftTextStacksInTextOrder) {
  // "שלום 12": one column, the first character on top, the digits below the letters.
  const auto mask = explicitSize(QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD 12"), 30, 10, true);
  ASSERT_TRUE(mask);
  ASSERT_EQ(mask->paintClusters.size(), 6u);
  for (std::size_t i = 1; i < mask->paintClusters.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(clusterCentre(*mask, i).y(), clusterCentre(*mask, i - 1).y());
  }
}

TEST_F(VerticalRasterizerTest, ExplicitSizesSetCellsOfPointSizeOver086) {
  // 4 characters at 43 points, 2 per column: cells of 50, pitch 46.
  const auto mask = explicitSize(QStringLiteral("ABCD"), 43, 2);
  ASSERT_TRUE(mask);
  EXPECT_EQ(mask->size, QSize(96, 104));
  EXPECT_EQ(mask->verticalRows, 2);
  // The first two characters stand in the right column, top to bottom.
  EXPECT_GT(clusterCentre(*mask, 0).x(), 48);
  EXPECT_GT(clusterCentre(*mask, 1).x(), 48);
  EXPECT_LT(clusterCentre(*mask, 2).x(), 48);
  EXPECT_LT(clusterCentre(*mask, 0).y(), 52);
  EXPECT_GT(clusterCentre(*mask, 1).y(), 52);
  // Each glyph is centred in its 46 × 50 slot.
  EXPECT_NEAR(clusterCentre(*mask, 0).x(), 2 + 46 + 23, 3);
  EXPECT_NEAR(clusterCentre(*mask, 0).y(), 2 + 25, 4);

  // More rows than characters: one column of all of them.
  const auto single = explicitSize(QStringLiteral("ABCD"), 43, 10);
  ASSERT_TRUE(single);
  EXPECT_EQ(single->verticalRows, 4);
  EXPECT_EQ(single->size, QSize(50, 204));
}

TEST_F(VerticalRasterizerTest, ExplicitLayoutsOutsideTheLimitsGiveNoMask) {
  struct Case {
    const char* name;
    double pointSize;
    std::optional<std::int64_t> rows;
    const char* message = "ABCD";
  };
  const Case cases[] = {
      {"zero rows", 20, 0},
      {"4097 rows", 20, 4097},
      {"zero point size", 0, 2},
      {"negative point size", -5, 2},
      {"infinite point size", qInf(), 2},
      {"taller than 16384 pixels", 4000, 4},  // 4 × 4651 + 4
      // One cell of 10465 fits, but the fonts layer sets nothing above 8192 points: drawn,
      // the glyph would be missing from a 9632 × 10470 mask.
      {"beyond the largest font size", 9000, 1, "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(explicitSize(QString::fromUtf8(c.message), c.pointSize, c.rows));
  }
  EXPECT_TRUE(explicitSize(QStringLiteral("ABCD"), 20, 4096));
}

TEST_F(VerticalRasterizerTest, ScrollingTextTakesItsCellFromTheFieldsWidth) {
  // m = 8, c = (100 − 16) × 0.5 = 42: one column of 42-point cells.
  const auto mask = scrolling(QStringLiteral("ABCDE"), QSizeF(100, 50), 2);
  ASSERT_TRUE(mask);
  EXPECT_EQ(mask->size, QSize(43, 214));
  EXPECT_EQ(mask->verticalRows, 5);

  // 200 characters of 42 would be 8404 high: cells become 8188 / 200 = 40.94, exactly 8192.
  const auto capped = scrolling(QString(200, u'x'), QSizeF(100, 50), 2);
  ASSERT_TRUE(capped);
  EXPECT_EQ(capped->size.height(), 8192);
  EXPECT_EQ(capped->verticalRows, 200);
}

TEST_F(VerticalRasterizerTest, WhitespaceDoesNotChangeTheMask) {
  EXPECT_FALSE(still(QStringLiteral("  \n \t"), QSizeF(120, 400)));
  const auto joined = still(QStringLiteral("AB"), QSizeF(120, 400));
  const auto spaced = still(QStringLiteral("A B"), QSizeF(120, 400));
  ASSERT_TRUE(joined && spaced);
  EXPECT_EQ(*joined, *spaced);
}

TEST_F(VerticalRasterizerTest, StillTextUsesTheSystemFontForFacesWithoutVerticalSupport) {
  const QString message = QStringLiteral("ABC");
  const auto heavy = still(message, QSizeF(120, 400));
  const auto refused = still(message, QSizeF(120, 400), 1, 1, namedSelection("DejaVuSans", false));
  const auto accepted = still(message, QSizeF(120, 400), 1, 1, namedSelection("DejaVuSans", true));
  ASSERT_TRUE(heavy && refused && accepted);
  EXPECT_EQ(refused->pixels, heavy->pixels);
  EXPECT_NE(accepted->pixels, heavy->pixels);
  // Scrolling text is set in the selection's own face whatever it says.
  const auto scrolled = scrolling(message, QSizeF(100, 400), 2, namedSelection("DejaVuSans", false));
  const auto scrolledHeavy = scrolling(message, QSizeF(100, 400), 2);
  ASSERT_TRUE(scrolled && scrolledHeavy);
  EXPECT_NE(scrolled->pixels, scrolledHeavy->pixels);
}

TEST_F(VerticalRasterizerTest, EmojiAreCentredAndDrawnIntoTheEmojiLayer) {
  const auto mask = TextMask::rasterizeVertical(QString::fromUtf16(u"A\U0001F600B"), true, FontSelection::systemHeavy(),
                                                std::nullopt, QSizeF(120, 400), 1, 1, std::nullopt, true, true, {});
  ASSERT_TRUE(mask);
  EXPECT_TRUE(testing::hasColoredPixel(mask->emojiPixels));
  ASSERT_TRUE(mask->revealLayout);
  // The emoji has a cluster only in the reveal layout, which also carries its map.
  EXPECT_EQ(mask->paintClusterSources, (std::vector<std::int64_t>{0, 2}));
  EXPECT_EQ(mask->revealLayout->sources, (std::vector<std::int64_t>{0, 1, 2}));
  EXPECT_EQ(mask->revealLayout->identifiers.size(), mask->pixels.size());
  EXPECT_EQ(mask->revealLayout->placementIndices, (std::vector<std::int64_t>{0, 1, 2}));
  // Emoji ink in the middle cell only, centred across the column.
  int minX = mask->size.width();
  int maxX = -1;
  int minY = mask->size.height();
  int maxY = -1;
  for (int y = 0; y < mask->size.height(); ++y) {
    for (int x = 0; x < mask->size.width(); ++x) {
      if (testing::alphaAt(mask->emojiPixels, mask->size, x, y) <= 8) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  // H = 288, three cells of 96, pitch 88.32; the middle cell is centred at y = 2 + 144.
  EXPECT_NEAR((minX + maxX) / 2.0, 2 + 88.32 / 2, 3);
  EXPECT_NEAR((minY + maxY) / 2.0, 2 + 144, 6);
  EXPECT_GT(minY, 2 + 96 - 6);
  EXPECT_LT(maxY, 2 + 192 + 6);
}

TEST_F(VerticalRasterizerTest, CancellationGivesNoMask) {
  int asked = 0;
  EXPECT_FALSE(TextMask::rasterizeVertical(QStringLiteral("ABC"), true, FontSelection::systemHeavy(), std::nullopt,
                                           QSizeF(120, 400), 1, 1, std::nullopt, false, false,
                                           [&] { return ++asked >= 2; }));
  EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace lumivane
