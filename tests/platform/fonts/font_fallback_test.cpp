/*
 * Checks which font file is picked for a string of code points, with colour preferred or not.
 * Fontconfig is pinned to a known set of files during static initialisation, and set-up stops a
 * test if that failed. Each test then asks for a covering face and compares its bare file name
 * with the expected one.
 */
#include "platform/fonts/font_fallback.h"

#include "platform/fonts/pinned_fonts.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

const bool kFontsPinned = testing::pinTestFonts().ok;

class FontFallbackTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kFontsPinned) << "the pinned font files are missing"; }

  // Compares names without folders, since the pinned files are reached through a temporary
  // directory whose path differs from run to run. No face gives a null string, which compares
  // equal to the empty names in the table.
  static QString fileFor(std::u32string_view codePoints, bool preferColor) {
    const auto face = FontFallback::faceCovering(codePoints, preferColor);
    return face ? QFileInfo(face->face.filePath).fileName() : QString();
  }
};

TEST_F(FontFallbackTest, FindsTheFirstFaceInThePreferredOrderThatCoversTheCharacter) {
  struct Case {
    const char* name;
    std::u32string codePoints;
    bool preferColor;
    const char* file;  // empty: none
  };
  const Case cases[] = {
      {"Latin in the preferred sans", U"A", false, "DejaVuSans.ttf"},
      {"Arabic", U"\u0645", false, "DejaVuSans.ttf"},
      {"an emoji", U"\U0001F600", true, "NotoColorEmoji.ttf"},
      {"a digit asked for in colour", U"1", true, "NotoColorEmoji.ttf"},
      {"a digit as text", U"1", false, "DejaVuSans.ttf"},
      {"no face has it", U"\U000E0FFF", false, ""},
      {"nothing asked", U"", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fileFor(c.codePoints, c.preferColor), QLatin1String(c.file));
  }
  const auto emoji = FontFallback::faceCovering(U"\U0001F600", true);
  ASSERT_TRUE(emoji);
  EXPECT_TRUE(emoji->color);
  EXPECT_EQ(emoji->face.postScriptName, QLatin1String("NotoColorEmoji"));
}

TEST_F(FontFallbackTest, PrefersAFaceThatCoversTheWholeCharacter) {
  // Thumbs up with a skin tone: only the colour face has both.
  EXPECT_EQ(fileFor(U"\U0001F44D\U0001F3FD", false), QLatin1String("NotoColorEmoji.ttf"));
  // A letter with a code point no face has: the first face with the letter.
  EXPECT_EQ(fileFor(U"A\U000E0FFF", false), QLatin1String("DejaVuSans.ttf"));
}

}  // namespace
}  // namespace lumivane
