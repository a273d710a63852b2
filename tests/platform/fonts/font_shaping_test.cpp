/*
 * Measures and shapes short strings with real fonts and checks the widths, glyphs and cluster
 * indices that come back. Most expectations compare two measurements, such as thin against black
 * or one size against another, so they do not depend on exact font metrics. The fonts are found by
 * PostScript name in the pinned set, and the variants are copies of them with one or two fields
 * changed. Shaping keeps a face per thread that several fonts share, so some tests switch settings
 * back and forth to show that none leaks into the next call.
 */
#include "platform/fonts/font_shaping.h"

#include "platform/fonts/font_database.h"
#include "platform/fonts/pinned_fonts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace lumivane {
namespace {

const bool kFontsPinned = testing::pinTestFonts().ok;

constexpr double kPointSize = 100;

// Gives a default Font when the name is unknown, so callers check isValid() before measuring. The
// result has no weight set and proportional digits, the baseline from which the tests derive their
// variants.
Font fontNamed(const char* postScriptName) {
  const auto face = FontDatabase::faceByPostScriptName(QString::fromLatin1(postScriptName));
  if (!face) return {};
  return Font{face->postScriptName, face->filePath, face->faceIndex, kPointSize, std::nullopt, false};
}

class FontShapingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kFontsPinned) << "the pinned font files are missing";
    inter_ = fontNamed("Inter");
    ASSERT_TRUE(inter_.isValid());
  }
  Font inter_;
};

TEST_F(FontShapingTest, AdvanceWidthsScaleWithThePointSize) {
  const double at100 = advanceWidthPoints(inter_, u"Lights");
  EXPECT_GT(at100, 0);
  // Half the size should give half the width, to within one point.
  EXPECT_NEAR(advanceWidthPoints(inter_.withPointSize(50), u"Lights"), at100 / 2, 1.0);
}

TEST_F(FontShapingTest, WeightAxisWidensAVariableFace) {
  Font thin = inter_;
  thin.weightAxisValue = 100;
  Font black = inter_;
  black.weightAxisValue = 900;
  const double thinWidth = advanceWidthPoints(thin, u"Lights on");
  const double blackWidth = advanceWidthPoints(black, u"Lights on");
  // The margin of a point makes sure the weight really reached the outlines' advances and that the
  // difference is no rounding noise.
  EXPECT_GT(blackWidth, thinWidth + 1);
  // Values beyond the axis are held at its ends.
  Font beyond = inter_;
  beyond.weightAxisValue = 5000;
  // 5000 is measured exactly like 900, so the axis ends there and larger values neither fail nor
  // extrapolate.
  EXPECT_DOUBLE_EQ(advanceWidthPoints(beyond, u"Lights on"), blackWidth);
  // The per-thread face is shared between fonts: going back to no variation restores it.
  EXPECT_DOUBLE_EQ(advanceWidthPoints(inter_, u"Lights on"), advanceWidthPoints(inter_, u"Lights on"));
  // With no weight set the width falls strictly between the two extremes, so neither the 900 nor
  // the 100 used above is still applied to the shared face.
  EXPECT_LT(advanceWidthPoints(inter_, u"Lights on"), blackWidth);
  EXPECT_GT(advanceWidthPoints(inter_, u"Lights on"), thinWidth);
}

TEST_F(FontShapingTest, WeightAxisIsIgnoredByAFixedFace) {
  Font dejaVu = fontNamed("DejaVuSans");
  ASSERT_TRUE(dejaVu.isValid());
  Font weighted = dejaVu;
  weighted.weightAxisValue = 900;
  EXPECT_DOUBLE_EQ(advanceWidthPoints(weighted, u"Lights"), advanceWidthPoints(dejaVu, u"Lights"));
}

TEST_F(FontShapingTest, MonospacedDigitsGiveEveryDigitOneAdvance) {
  Font tabular = inter_;
  tabular.monospacedDigits = true;
  const double proportionalOne = advanceWidthPoints(inter_, u"1");
  const double proportionalZero = advanceWidthPoints(inter_, u"0");
  // Without this difference the equal widths below could come from the default digits and say
  // nothing about the setting.
  ASSERT_NE(proportionalOne, proportionalZero) << "Inter's default digits are proportional";
  const double tabularOne = advanceWidthPoints(tabular, u"1");
  for (const char16_t* digit : {u"0", u"2", u"4", u"7", u"8"}) {
    EXPECT_DOUBLE_EQ(advanceWidthPoints(tabular, digit), tabularOne);
  }
  // The setting has to change real text too: four narrow ones take another width once each has the
  // common digit advance.
  EXPECT_NE(advanceWidthPoints(tabular, u"11:11"), advanceWidthPoints(inter_, u"11:11"));
}

TEST_F(FontShapingTest, UnusableFontsShapeNothing) {
  Font missing = inter_;
  missing.filePath = QStringLiteral("/nonexistent/font.ttf");
  Font noSize = inter_.withPointSize(0);
  Font nanSize = inter_.withPointSize(std::nan(""));
  Font huge = inter_.withPointSize(Font::kMaxPointSize * 2);
  Font nanWeight = inter_;
  nanWeight.weightAxisValue = std::nan("");
  // Each font is unusable for a single reason, apart from the default one. All must give no glyphs
  // and a width of exactly 0, so callers need not test for NaN sizes or missing files first.
  for (const Font& font : {Font{}, missing, noSize, nanSize, huge, nanWeight}) {
    EXPECT_TRUE(shapeText(font, u"abc").empty());
    EXPECT_EQ(advanceWidthPoints(font, u"abc"), 0);
  }
}

TEST_F(FontShapingTest, ClustersIndexUtf16CodeUnits) {
  const auto glyphs = shapeText(inter_, u"a\U0001F600b");
  // Counts only a lower bound, because Inter may lack the emoji and the number of glyphs standing
  // for it is not the point. The first and last glyphs belong to the letters: a is at unit 0, the
  // emoji fills units 1 and 2, and b is at 3.
  ASSERT_GE(glyphs.size(), 3u);
  EXPECT_EQ(glyphs.front().cluster, 0u);
  EXPECT_EQ(glyphs.back().cluster, 3u);  // the emoji takes two code units
}

TEST_F(FontShapingTest, BitmapEmojiAreMeasuredAtTheSizeAskedFor) {
  // The colour emoji come in fixed bitmap strikes; advances are scaled to the font's size.
  const Font emoji = fontNamed("NotoColorEmoji");
  ASSERT_TRUE(emoji.isValid());
  const auto small = shapeText(emoji.withPointSize(20), u"\U0001F600");
  const auto large = shapeText(emoji.withPointSize(80), u"\U0001F600");
  ASSERT_EQ(small.size(), 1u);
  ASSERT_EQ(large.size(), 1u);
  // Glyph 0 is the missing-glyph box, which would also have an advance and could pass the size
  // checks.
  EXPECT_NE(small.front().glyphId, 0u);
  EXPECT_GT(small.front().xAdvancePoints, 10);
  // 80 points is four times 20, so the advance must be four times as large; an unscaled strike
  // would give the same advance twice.
  EXPECT_NEAR(large.front().xAdvancePoints, 4 * small.front().xAdvancePoints, 0.5);
}

TEST_F(FontShapingTest, ThreadsShapeAtTheSameTimeWithTheirOwnFaces) {
  Font black = inter_;
  black.weightAxisValue = 900;
  black.monospacedDigits = true;
  // The expected widths are taken on the main thread before any other starts.
  const double expectedRegular = advanceWidthPoints(inter_, u"12:34 Lights");
  const double expectedBlack = advanceWidthPoints(black, u"12:34 Lights");
  constexpr int kThreads = 4;
  constexpr int kRounds = 50;
  // Sized up front, with one slot per thread, so the threads count without a lock and no slot
  // moves while they run.
  std::vector<int> mismatches(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < kRounds; ++round) {
        // Alternate so each thread keeps re-setting its shared face.
        const bool heavy = (round + t) % 2 == 0;
        const double width = advanceWidthPoints(heavy ? black : inter_, u"12:34 Lights");
        // Compares exactly: the same font and text must give the same bits on every thread, and a
        // tolerance could hide a weight left over from the previous round.
        if (width != (heavy ? expectedBlack : expectedRegular)) ++mismatches[t];
      }
    });
  }
  // The counters are read only after every thread has ended.
  for (auto& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace lumivane
