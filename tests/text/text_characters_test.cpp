#include "text/text_characters.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(TextCharactersTest, EmojiAreCharactersThatAreEmojiByThemselves) {
  struct Case {
    const char16_t* text;
    bool emoji;
  };
  const Case cases[] = {
      {u"\U0001F600", true},            // grinning face
      {u"\U0001F44D", true},            // thumbs up, a modifier base
      {u"\U0001F44D\U0001F3FD", true},  // with a skin tone
      {u"\U0001F1EF\U0001F1F5", true},  // a flag
      {u"ok \U0001F389", true},
      {u"\u0031\uFE0F\u20E3", false},  // keycap one: an emoji only through its marks
      {u"\u00A9\uFE0F", false},        // copyright sign with the emoji selector
      {u"\u263A", false},              // text-style smiley
      {u"Lights 123", false},
      {u"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
    EXPECT_EQ(containsEmoji(QString::fromUtf16(c.text)), c.emoji);
  }
}

TEST(TextCharactersTest, VisibleCharactersAreThoseOutsideWhitespaceAndNewlines) {
  EXPECT_FALSE(containsVisibleCharacter(u""));
  EXPECT_FALSE(containsVisibleCharacter(u" \t\r\n\u00A0\u3000\u2028\u2029\u0085"));
  EXPECT_TRUE(containsVisibleCharacter(u"  a "));
  EXPECT_TRUE(containsVisibleCharacter(u"\u200B"));  // a format character is not whitespace
}

TEST(TextCharactersTest, MonospacedMeasureTextZeroesCharactersBeginningWithADigit) {
  struct Case {
    const char16_t* text;
    const char16_t* measured;
  };
  const Case cases[] = {
      {u"12:59", u"00:00"},
      {u"v9.8 ok", u"v0.0 ok"},
      {u"\uFF11\uFF12", u"\uFF11\uFF12"},  // full-width digits stay
      {u"\u0663", u"\u0663"},              // Arabic-Indic three stays
      {u"\u0031\uFE0F\u20E3!", u"0!"},     // a keycap one is one character, replaced whole
      {u"\u0039\uFE0F\u20E3", u"0"},       // so is a keycap nine, which sorts after "9"
      {u"/:", u"/:"},                      // the neighbours of the digits stay
      {u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
    EXPECT_EQ(monospacedMeasureText(QString::fromUtf16(c.text)), QString::fromUtf16(c.measured));
  }
}

TEST(TextCharactersTest, EveryNewlineSeparatesALine) {
  EXPECT_EQ(textLineComponents(u"a\r\nb").size(), 3);  // an empty line between CR and LF
  EXPECT_EQ(textLineComponents(u"a\u2028b\u2029c\u0085d").size(), 4);
  EXPECT_EQ(textLineComponents(u"\nab\n").size(), 3);
  EXPECT_EQ(textLineComponents(u"").size(), 1);
}

TEST(TextCharactersTest, CharacterBoundariesFollowGraphemes) {
  const QString text = QString::fromUtf16(u"e\u0301\U0001F44D\U0001F3FD\r\nx");
  EXPECT_EQ(characterBoundaries(text), (QList<qsizetype>{0, 2, 6, 8, 9}));
}

}  // namespace
}  // namespace lumivane
