#include "text/text_layout.h"

#include "text_mask_test_support.h"

#include <QFileInfo>

#include <gtest/gtest.h>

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

TEST_F(TextLayoutTest, AFontThatCannotBeLoadedLaysOutNothing) {
  Font missing;
  missing.filePath = QStringLiteral("/nonexistent/font.ttf");
  missing.pointSize = 20;
  EXPECT_FALSE(layOutText(QStringLiteral("A"), missing)->valid);
  EXPECT_FALSE(layOutText(QStringLiteral("A"), namedSelection("DejaVuSans").font(Font::kMaxPointSize * 2))->valid);
}

}  // namespace
}  // namespace lumivane
