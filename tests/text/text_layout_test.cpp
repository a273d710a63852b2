#include "text/text_layout.h"

#include "text/text_bitmap.h"
#include "text_mask_test_support.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <vector>

namespace lumivane {
namespace {

using testing::namedSelection;

class TextLayoutTest : public testing::PinnedFontsTest {
 protected:
  static QString fileOfGlyphsAt(const TextLayout& layout, qsizetype start, qsizetype end) {
    QString file;
    for (int glyph : layout.glyphsOfCharacters(start, end)) {
      const QString glyphFile =
          QFileInfo(
              layout.faces[static_cast<std::size_t>(layout.glyphs[static_cast<std::size_t>(glyph)].face)].font.filePath)
              .fileName();
      if (!file.isEmpty() && file != glyphFile) return QStringLiteral("mixed");
      file = glyphFile;
    }
    return file;
  }
};

TEST_F(TextLayoutTest, CharactersTheFaceLacksComeFromFallbackFaces) {
  struct Case {
    const char* name;
    const char16_t* text;
    qsizetype start;  // the character looked at
    qsizetype end;
    const char* file;
  };
  const Case cases[] = {
      {"Latin stays in Inter", u"Hi \u0645\u0631", 0, 1, "Inter-roman.var.ttf"},
      {"Arabic falls back", u"Hi \u0645\u0631", 3, 4, "DejaVuSans.ttf"},
      {"an emoji takes the colour face", u"A\U0001F600", 1, 3, "NotoColorEmoji.ttf"},
      {"an emoji with a skin tone stays whole", u"\U0001F44D\U0001F3FD", 0, 4, "NotoColorEmoji.ttf"},
      {"a text-style symbol stays in a text face", u"\u00A9\uFE0F", 0, 2, "Inter-roman.var.ttf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto layout = layOutText(QString::fromUtf16(c.text), namedSelection("Inter").font(24));
    ASSERT_TRUE(layout->valid);
    EXPECT_EQ(fileOfGlyphsAt(*layout, c.start, c.end), QLatin1String(c.file));
  }
}

TEST_F(TextLayoutTest, EmojiGlyphsAreMarkedAndColored) {
  const auto layout = layOutText(QString::fromUtf16(u"a\U0001F600"), namedSelection("DejaVuSans").font(24));
  ASSERT_EQ(layout->glyphs.size(), 2u);
  EXPECT_FALSE(layout->glyphs[0].inEmojiCharacter);
  EXPECT_TRUE(layout->glyphs[1].inEmojiCharacter);
  EXPECT_FALSE(layout->faces[static_cast<std::size_t>(layout->glyphs[0].face)].color);
  EXPECT_TRUE(layout->faces[static_cast<std::size_t>(layout->glyphs[1].face)].color);
  // The colour face's advance is scaled from its bitmap strike to the point size.
  EXPECT_GT(layout->usedRect.width(), 24);
  EXPECT_LT(layout->usedRect.width(), 24 * 2.5);
}

TEST_F(TextLayoutTest, LinesBreakOnlyAtNewlines) {
  const Font font = namedSelection("DejaVuSans").font(20);
  const auto layout = layOutText(QStringLiteral("one two three\r\nfour\u2028five"), font);
  ASSERT_EQ(layout->lines.size(), 3u);
  EXPECT_EQ(layout->lines[0].end, 13);
  EXPECT_EQ(layout->lines[1].start, 15);
  EXPECT_DOUBLE_EQ(layout->lines[1].top, layout->lines[0].height);
  EXPECT_DOUBLE_EQ(layout->usedRect.height(), 3 * layout->lines[0].height);
  EXPECT_DOUBLE_EQ(layout->usedRect.width(), layout->lines[0].width);
  // DejaVu Sans: ascender 0.928, descender 0.236 of the em.
  EXPECT_NEAR(layout->lines[0].height, 20 * 1.164, 0.05);
}

TEST_F(TextLayoutTest, LigaturesJoinTheirCharactersIntoOneCluster) {
  // Arabic lam and alef form one glyph in DejaVu Sans.
  const auto layout = layOutText(QString::fromUtf16(u"\u0644\u0627"), namedSelection("DejaVuSans").font(20));
  ASSERT_TRUE(layout->valid);
  EXPECT_EQ(layout->clusterEnds[0], 2);
}

TEST_F(TextLayoutTest, LettersOfSeparateLetterScriptsFormNoOptionalLigatures) {
  // On an LED grid "ffi" set as one ligature glyph reads as one blob: every letter stays its own
  // cluster, in the fonts that have such ligatures as in those that have none.
  for (const char* font : {"DejaVuSans", "Inter"}) {
    for (const bool gridFitted : {false, true}) {
      SCOPED_TRACE(::testing::Message() << font << (gridFitted ? ", grid-fitted" : ""));
      const QString text = QStringLiteral("office фф φφ fifl");
      const auto layout = layOutText(text, namedSelection(font).font(gridFitted ? 10 : 40), gridFitted);
      ASSERT_TRUE(layout->valid);
      for (qsizetype i = 0; i < text.size(); ++i) EXPECT_EQ(layout->clusterEnds[static_cast<std::size_t>(i)], i + 1);
      EXPECT_EQ(layout->glyphs.size(), static_cast<std::size_t>(text.size()));
    }
  }
}

TEST_F(TextLayoutTest, GridFittedLettersStandOnWholePixelsAColumnApart) {
  const auto layout = layOutText(QStringLiteral("ffAVTy"), namedSelection("DejaVuSans").font(10), true);
  ASSERT_TRUE(layout->valid);
  ASSERT_EQ(layout->glyphs.size(), 6u);
  for (const TextLayout::Glyph& glyph : layout->glyphs) {
    EXPECT_EQ(glyph.origin.x(), std::round(glyph.origin.x()));
    EXPECT_EQ(glyph.origin.y(), std::round(glyph.origin.y()));
  }
  // Drawn, every pair of neighbours leaves at least one blank column between its inks.
  auto bitmap = TextBitmap::make(static_cast<std::int64_t>(layout->usedRect.width()) + 8, 24);
  ASSERT_TRUE(bitmap);
  bitmap->drawLayout(*layout, QPointF(2, 2), TextForeground::white);
  std::vector<bool> inkedColumns(static_cast<std::size_t>(bitmap->width()), false);
  for (int x = 0; x < bitmap->width(); ++x) {
    for (int y = 0; y < bitmap->height(); ++y) {
      if (testing::alphaAt(bitmap->bytes(), QSize(bitmap->width(), bitmap->height()), x, y) >= 8) {
        inkedColumns[static_cast<std::size_t>(x)] = true;
      }
    }
  }
  int runs = 0;
  for (std::size_t x = 0; x < inkedColumns.size(); ++x) {
    if (inkedColumns[x] && (x == 0 || !inkedColumns[x - 1])) ++runs;
  }
  EXPECT_EQ(runs, 6);
}

// Words of a grid-fitted line stand well apart, about half a capital's height, so that they do
// not run together when every pixel is a lamp.
TEST_F(TextLayoutTest, GridFittedWordsStandFurtherApartThanLetters) {
  const auto layout = layOutText(QStringLiteral("Wi-Fi free"), FontSelection::systemHeavy().font(11), true);
  ASSERT_TRUE(layout->valid);
  auto bitmap = TextBitmap::make(static_cast<std::int64_t>(layout->usedRect.width()) + 8, 40);
  ASSERT_TRUE(bitmap);
  bitmap->drawLayout(*layout, QPointF(2, 2), TextForeground::white);
  std::vector<bool> inked(static_cast<std::size_t>(bitmap->width()), false);
  for (int x = 0; x < bitmap->width(); ++x) {
    for (int y = 0; y < bitmap->height(); ++y) {
      if (testing::alphaAt(bitmap->bytes(), QSize(bitmap->width(), bitmap->height()), x, y) >= 8) {
        inked[static_cast<std::size_t>(x)] = true;
      }
    }
  }
  // The blank runs between inked columns, left to right.
  std::vector<int> gaps;
  int blank = -1;
  for (const bool column : inked) {
    if (column) {
      if (blank > 0) gaps.push_back(blank);
      blank = 0;
    } else if (blank >= 0) {
      ++blank;
    }
  }
  ASSERT_FALSE(gaps.empty());
  const int widest = *std::max_element(gaps.begin(), gaps.end());
  // The board's heavy face at 11 pixels has an ascent of 11: the word gap is at least 4 columns
  // (its own space leaves 3), and only the one word gap is that wide.
  EXPECT_GE(widest, 4);
  EXPECT_EQ(std::count_if(gaps.begin(), gaps.end(), [](int gap) { return gap >= 4; }), 1);
}

TEST_F(TextLayoutTest, BidirectionalLinesStandInVisualOrder) {
  struct Case {
    const char* name;
    const char16_t* text;
    const char* font;
    // UTF-16 offsets of characters of one line, in the order they must stand from left to right.
    std::vector<qsizetype> leftToRight;
  };
  const Case cases[] = {
      // A right-to-left line: the number keeps its digits' order and stands at the left.
      {"Hebrew with digits",
       u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD 123",
       "DejaVuSans",
       {10, 11, 12, 8, 7, 6, 5, 3, 2, 1, 0}},
      {"Arabic with a Latin word",
       u"\u0645\u0631\u062D\u0628\u0627 abc \u0639\u0627\u0644\u0645",
       "DejaVuSans",
       {13, 12, 11, 10, 6, 7, 8, 4, 3, 2, 1, 0}},
      // A left-to-right line: only the Arabic word turns round.
      {"Latin with an Arabic word",
       u"one \u0645\u0631\u062D\u0628\u0627 two",
       "DejaVuSans",
       {0, 1, 2, 8, 7, 6, 5, 4, 10, 11, 12}},
      // Latin in Inter, the rest from a fallback face. The digits after Arabic are Arabic
      // numbers: they join the right-to-left run and stand at its left, still in order.
      {"Latin, Hebrew, Arabic and digits",
       u"Hi \u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 42",
       "Inter",
       {0, 1, 14, 15, 12, 11, 10, 9, 8, 6, 5, 4, 3}},
      // Two left-to-right items (Latin, Greek) inside a right-to-left line keep their order.
      {"Hebrew with a Latin and a Greek word",
       u"\u05E9\u05DC\u05D5\u05DD abc \u03B1\u03B2\u03B3",
       "DejaVuSans",
       {5, 6, 7, 9, 10, 11, 3, 2, 1, 0}},
      // Each line takes its direction from its own first strong character.
      {"a left-to-right line after a right-to-left one",
       u"\u05E9\u05DC\u05D5\u05DD\nab \u05E9\u05DC\u05D5\u05DD",
       "DejaVuSans",
       {5, 6, 11, 10, 9, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto layout = layOutText(QString::fromUtf16(c.text), namedSelection(c.font).font(24));
    ASSERT_TRUE(layout->valid);
    double previous = -1;
    for (qsizetype offset : c.leftToRight) {
      SCOPED_TRACE(offset);
      const std::vector<int> glyphs = layout->glyphsOfCharacters(offset, offset + 1);
      ASSERT_EQ(glyphs.size(), 1u);
      const TextLayout::Glyph& glyph = layout->glyphs[static_cast<std::size_t>(glyphs.front())];
      EXPECT_EQ(glyph.cluster, offset);
      EXPECT_GT(glyph.origin.x(), previous);
      previous = glyph.origin.x();
    }
    // The glyphs are listed as they stand, and every line still starts at x = 0.
    for (std::size_t i = 1; i < layout->glyphs.size(); ++i) {
      if (layout->glyphs[i].origin.y() == layout->glyphs[i - 1].origin.y()) {
        EXPECT_GE(layout->glyphs[i].origin.x(), layout->glyphs[i - 1].origin.x()) << i;
      } else {
        EXPECT_EQ(layout->glyphs[i].origin.x(), 0) << i;
      }
    }
  }
}

TEST_F(TextLayoutTest, AFontThatCannotBeLoadedLaysOutNothing) {
  Font missing;
  missing.filePath = QStringLiteral("/nonexistent/font.ttf");
  missing.pointSize = 20;
  EXPECT_FALSE(layOutText(QStringLiteral("A"), missing)->valid);
  EXPECT_FALSE(layOutText(QStringLiteral("A"), namedSelection("DejaVuSans").font(Font::kMaxPointSize * 2))->valid);
}

}  // namespace
}  // namespace lumivane
