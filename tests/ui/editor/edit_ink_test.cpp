#include "ui/editor/edit_ink.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumivane {
namespace {

constexpr Float3 kWhite{1, 1, 1};
constexpr double kNow = 1'000'000;

// A 10 × 10 grid of 10-point cells.
GridLayout grid10() { return GridLayout{10, 10, QSizeF(10, 10)}; }

double levelAt(const SignFieldEditInk& ink, int row, int column) {
  return ink.levels[static_cast<std::size_t>(row * 10 + column)];
}

std::vector<std::pair<int, int>> litCells(const SignFieldEditInk& ink) {
  std::vector<std::pair<int, int>> cells;
  for (int i = 0; i < static_cast<int>(ink.levels.size()); ++i) {
    if (ink.levels[static_cast<std::size_t>(i)] > 0) cells.emplace_back(i / 10, i % 10);
  }
  return cells;
}

TEST(EditInkChangedRanges, FindsTheDifferingSpanByWholeCharacters) {
  using Range = std::optional<TextRange>;
  struct Case {
    const char16_t* before;
    const char16_t* after;
    Range oldRange;
    Range newRange;
  };
  const Case cases[] = {
      {u"same", u"same", std::nullopt, std::nullopt},
      {u"ac", u"abc", std::nullopt, TextRange{1, 1}},
      {u"abc", u"ac", TextRange{1, 1}, std::nullopt},
      {u"", u"hi", std::nullopt, TextRange{0, 2}},
      {u"aaa", u"aaaa", std::nullopt, TextRange{3, 1}},  // the suffix never overlaps the prefix
      {u"cat", u"cut", TextRange{1, 1}, TextRange{1, 1}},
      // An emoji is one character of two code units; a combining accent joins its letter.
      {u"a\U0001F600b", u"ab", TextRange{1, 2}, std::nullopt},
      {u"cafe", u"cafe\u0301", TextRange{3, 1}, TextRange{3, 2}},
  };
  for (const Case& c : cases) {
    const EditInk::ChangedRanges ranges =
        EditInk::changedRanges(QString::fromUtf16(c.before), QString::fromUtf16(c.after));
    EXPECT_EQ(ranges.before, c.oldRange) << QString::fromUtf16(c.before).toStdString() << " → "
                                         << QString::fromUtf16(c.after).toStdString();
    EXPECT_EQ(ranges.after, c.newRange) << QString::fromUtf16(c.before).toStdString() << " → "
                                        << QString::fromUtf16(c.after).toStdString();
  }
}

TEST(EditSparkBurst, ThrowsTenSparksJustOutsideTheGlyphAlongCyclicDirections) {
  const QRectF glyph(100, 50, 20, 40);  // centre (110, 70)
  const std::vector<EditSpark> sparks = EditSpark::burst(0, glyph, kNow);
  ASSERT_EQ(sparks.size(), 10u);
  for (const EditSpark& spark : sparks) {
    EXPECT_EQ(spark.birth, kNow);
    EXPECT_EQ(spark.rect.size(), QSizeF(5, 5));
  }
  // Direction 0 is (1, −0.25) at 62 points a second: it leaves through the right edge, 3.5 points out.
  const double length = std::hypot(1.0, 0.25);
  const QPointF unit(1 / length, -0.25 / length);
  const double edge = 10 / unit.x() + 3.5;
  EXPECT_NEAR(sparks[0].rect.center().x(), 110 + edge * unit.x(), 1e-9);
  EXPECT_NEAR(sparks[0].rect.center().y(), 70 + edge * unit.y(), 1e-9);
  EXPECT_NEAR(sparks[0].velocity.x(), 62 * unit.x(), 1e-9);
  // Direction 3 (0.15, −1) leaves through the top edge.
  EXPECT_NEAR(sparks[3].rect.center().y(), 70 - (20 / (1 / std::hypot(0.15, 1.0)) + 3.5) / std::hypot(0.15, 1.0), 1e-9);

  // The directions repeat after fourteen: seed 14 equals seed 0, seed 10 starts where the tenth left off.
  EXPECT_EQ(EditSpark::burst(14, glyph, kNow), sparks);
  const std::vector<EditSpark> next = EditSpark::burst(10, glyph, kNow);
  EXPECT_EQ(next[4], sparks[0]);
  EXPECT_NE(next[0], sparks[0]);
}

TEST(EditInkAccent, IsTheComplementWithAtLeast85PercentSaturationAndBrightness) {
  EXPECT_EQ(editInkAccent(kWhite), 0x0126FFFFu);
  // Dark grey has no hue either, and its brightness is raised to 0.85.
  EXPECT_EQ(editInkAccent({0.2f, 0.2f, 0.2f}), 0x0121D9D9u);
  // Pure red's complement is cyan at full saturation and brightness.
  EXPECT_EQ(editInkAccent({1, 0, 0}), 0x0100FFFFu);
  const HSBColor hsb = rgbToHSB({0, 0, 1});
  EXPECT_NEAR(hsb.hue, 2.0 / 3.0, 1e-6);
  EXPECT_FLOAT_EQ(hsb.saturation, 1);
  EXPECT_NEAR(rgbToHSB({1, 0, 0.5f}).hue, 1 - 1.0 / 12.0, 1e-6);  // negative hues wrap
}

TEST(EditInkRasterize, LayersComposeByMaximumAndEveryLitCellTakesTheAccent) {
  EditInk ink;
  ink.selection = {QRectF(0, 0, 30, 20)};  // cells (0...1, 0...2)
  ink.marked = {QRectF(10, 0, 20, 10)};    // band under it: row 1, columns 1...2
  ink.caret = QRectF(29, 0, 2, 30);        // column 3 with anchor free, rows 0...2
  const std::optional<SignFieldEditInk> result = ink.rasterize(grid10(), kWhite, kNow);
  ASSERT_TRUE(result);
  EXPECT_DOUBLE_EQ(levelAt(*result, 0, 0), 0.45);
  EXPECT_DOUBLE_EQ(levelAt(*result, 1, 0), 0.45);
  EXPECT_DOUBLE_EQ(levelAt(*result, 1, 1), 0.9);  // marked over selection
  EXPECT_DOUBLE_EQ(levelAt(*result, 0, 1), 0.45);
  EXPECT_DOUBLE_EQ(levelAt(*result, 0, 3), 0.85);
  EXPECT_DOUBLE_EQ(levelAt(*result, 2, 3), 0.85);
  EXPECT_DOUBLE_EQ(levelAt(*result, 3, 3), 0);

  // The caret crossing the marked band leaves it at 0.9; over a selection it rises to 0.85.
  EditInk crossing;
  crossing.selection = {QRectF(0, 0, 100, 10)};
  crossing.marked = {QRectF(0, 0, 100, 10)};
  crossing.caret = QRectF(54, 0, 2, 20);
  const auto crossed = crossing.rasterize(grid10(), kWhite, kNow);
  ASSERT_TRUE(crossed);
  EXPECT_DOUBLE_EQ(levelAt(*crossed, 1, 5), 0.9);
  EXPECT_DOUBLE_EQ(levelAt(*crossed, 0, 5), 0.85);
  EXPECT_DOUBLE_EQ(levelAt(*crossed, 0, 4), 0.45);

  ASSERT_EQ(result->tints.size(), 100u);
  for (std::size_t i = 0; i < 100; ++i) {
    EXPECT_EQ(result->tints[i], result->levels[i] > 0 ? 0x0126FFFFu : 0u) << i;
  }
}

TEST(EditInkRasterize, NothingOnTheGridGivesNoInk) {
  EXPECT_FALSE(EditInk{}.rasterize(grid10(), kWhite, kNow));
  EditInk thin;
  thin.selection = {QRectF(6, 6, 3, 3)};  // covers no cell centre
  EXPECT_FALSE(thin.rasterize(grid10(), kWhite, kNow));
  EditInk drifted;
  drifted.sparks = {{QRectF(95, 95, 5, 5), kNow - 0.1, QPointF(100, 0)}};
  EXPECT_FALSE(drifted.rasterize(grid10(), kWhite, kNow));
  EditInk caret;
  caret.caret = QRectF(10, 10, 2, 20);
  EXPECT_FALSE(caret.rasterize(GridLayout{10, 10, QSizeF(0, 10)}, kWhite, kNow));
}

TEST(EditInkRasterize, CaretColumnFollowsItsAnchorAndStaysOnTheGrid) {
  struct Case {
    double caretX;  // left edge of the 2-point caret
    CaretAnchor anchor;
    int column;
  };
  const Case cases[] = {
      {44, CaretAnchor::Free, 4},     {44, CaretAnchor::Precedes, 3}, {44, CaretAnchor::Follows, 5},
      {-1, CaretAnchor::Precedes, 0}, {0, CaretAnchor::Precedes, 0},  {99, CaretAnchor::Follows, 9},
      {140, CaretAnchor::Follows, 9}, {-30, CaretAnchor::Free, 0},
  };
  for (const Case& c : cases) {
    EditInk ink;
    ink.caret = QRectF(c.caretX, 20, 2, 10);  // row 2 only
    ink.caretAnchor = c.anchor;
    const auto result = ink.rasterize(grid10(), kWhite, kNow);
    ASSERT_TRUE(result) << c.caretX;
    EXPECT_EQ(litCells(*result), (std::vector<std::pair<int, int>>{{2, c.column}})) << c.caretX;
    EXPECT_DOUBLE_EQ(levelAt(*result, 2, c.column), 0.85);
  }
}

TEST(EditInkSparks, GlowFadesWithAgeAlongTheirDriftAndEndsAtTheLifetime) {
  struct Case {
    double age;
    std::optional<std::pair<int, int>> cell;
    double level;
  };
  // Born centred in cell (2, 2), drifting 100 points a second to the right; at time 0 the ages
  // are exact.
  const Case cases[] = {
      {-0.2, std::pair{2, 2}, 1},  // born later: full glow where it will start
      {0, std::pair{2, 2}, 1},
      {0.1, std::pair{2, 3}, std::exp(-0.1 / 0.12)},
      {0.3, std::pair{2, 5}, std::exp(-0.3 / 0.12)},
      {0.45, std::nullopt, 0},
      {2, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    EditInk ink;
    ink.sparks = {{QRectF(22.5, 22.5, 5, 5), -c.age, QPointF(100, 0)}};
    EXPECT_EQ(ink.hasLiveSparks(0), c.cell.has_value()) << c.age;
    const auto result = ink.rasterize(grid10(), kWhite, 0);
    ASSERT_EQ(result.has_value(), c.cell.has_value()) << c.age;
    if (!result) continue;
    EXPECT_EQ(litCells(*result), (std::vector<std::pair<int, int>>{*c.cell})) << c.age;
    EXPECT_NEAR(levelAt(*result, c.cell->first, c.cell->second), c.level, 1e-12) << c.age;
  }
}

TEST(EditInkSparks, ADimSparkDoesNotDarkenABrighterCell) {
  EditInk ink;
  ink.caret = QRectF(24, 20, 2, 10);  // cell (2, 2) at 0.85
  ink.sparks = {{QRectF(22.5, 22.5, 5, 5), kNow - 0.2, QPointF()}};
  const auto result = ink.rasterize(grid10(), kWhite, kNow);
  ASSERT_TRUE(result);
  EXPECT_DOUBLE_EQ(levelAt(*result, 2, 2), 0.85);
}

TEST(EditInkEquality, ComparesRectanglesExactly) {
  EditInk a;
  a.caret = QRectF(10, 10, 2, 20);
  EditInk b = a;
  EXPECT_EQ(a, b);
  b.caret = QRectF(10 + 1e-13, 10, 2, 20);  // QRectF's own == would call these equal
  EXPECT_NE(a, b);
  b = a;
  b.caretAnchor = CaretAnchor::Follows;
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace lumivane
