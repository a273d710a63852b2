/*
 * Checks how message text is normalised: blanks and line breaks are folded, long runs of marks and
 * overlong characters are cut, broken surrogates are replaced, and the result is held to 6 lines
 * and 320 characters. Tables pin exact results for chosen input. A seeded generator then sends
 * 3000 random texts through, checking that the limits hold and that a second pass changes nothing.
 */
#include "message_properties.h"
#include "model/sign/sign_model.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace lumivane {
namespace {

using testing::graphemeCount;
using testing::longestCharacter;
using testing::longestNonStarterRun;

// Lets a case name invisible or combining characters by number. A code point above 0xFFFF becomes
// two QChars, so the result can be longer than the list: 0x1F600 alone gives a size of 2.
QString scalars(std::initializer_list<char32_t> codePoints) {
  QString text;
  for (char32_t c : codePoints) text += QString::fromUcs4(&c, 1);
  return text;
}

QString repeated(const QString& piece, int count) {
  QString text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

// A high surrogate directly followed by a low one is stepped over as a pair; any other surrogate
// counts as unpaired. A low one before a high one is caught at the first unit, and a high one at
// the very end is caught because the bound is tested before the next unit is read.
bool hasUnpairedSurrogate(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      ++i;
    } else if (text.at(i).isSurrogate()) {
      return true;
    }
  }
  return false;
}

TEST(MessageNormalizationTest, Table) {
  const QString letters400(400, QLatin1Char('a'));
  const QString family = QString::fromUtf8("👨‍👩‍👧‍👦");  // one character of seven scalars
  struct Case {
    QString input;
    QString expected;
  };
  // Runs of blanks shrink to one space and empty lines vanish, so "one\n\n   \ntwo" keeps a single
  // break. Unicode spaces and line separators are folded in the same way, to a plain space or
  // "\n".
  const Case cases[] = {
      {"  hello \t  world  ", "hello world"},
      {"one\n\n   \ntwo", "one\ntwo"},
      {"one\r\ntwo", "one\ntwo"},
      {QString::fromUtf8("a\u2028b\u0085c\u000Bd"), "a\nb\nc\nd"},
      {"1\n2\n3\n4\n5\n6\n7\n8", "1\n2\n3\n4\n5\n6"},
      {letters400, letters400.left(320)},
      {QString::fromUtf8("東京\u3000タワー"), QString::fromUtf8("東京 タワー")},
      {QString::fromUtf8("a\u00A0b"), "a b"},
      {"", ""},
      {" \t\n ", ""},
      // A cut just after a separator drops it, as normalising the result again would.
      {QString(319, QLatin1Char('x')) + " yz", QString(319, QLatin1Char('x'))},
      {QString(319, QLatin1Char('x')) + "\nyz", QString(319, QLatin1Char('x'))},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SignModel::normalizeMessage(c.input), c.expected) << c.input.toStdString();
  }
}

TEST(MessageNormalizationTest, HostileText) {
  const QString acute = scalars({0x0301});
  const QString replacement = scalars({0xFFFD});
  // Half a pair is no character of its own, so it is built from a single QChar and not through
  // scalars. The order matters in the cases: high then low would form a valid pair, while low then
  // high gives two replacements.
  const QString highSurrogate(QChar(0xDB00));
  const QString lowSurrogate(QChar(0xDC00));
  const QString grin = scalars({0x1F600});
  struct Case {
    const char* name;
    QString input;
    QString expected;
  };
  // A mark that follows a line break stays, unlike one that follows a blank. In the Devanagari
  // case 318 letters, the Devanagari letter and the emoji make exactly 320 characters, so "b" goes
  // and both halves of the emoji stay. Mixed marks share one limit: 20 pairs are 40 marks, and the
  // first 15 pairs, 30 marks, remain.
  const Case cases[] = {
      // Marks after any whitespace vanish with it, after a tab as after a space.
      {"mark after a tab", "a\t" + acute + "b", "a b"},
      {"mark after a space", "a " + acute + "b", "a b"},
      {"mark after an ideographic space", "a" + scalars({0x3000}) + acute + "b", "a b"},
      {"mark opening a line", "a\n" + acute + "b", "a\n" + acute + "b"},
      {"lone high surrogate before a line break", "A" + highSurrogate + "\nC", "A" + replacement + "\nC"},
      {"lone high surrogate at the end", "A" + highSurrogate, "A" + replacement},
      {"lone low surrogate", "A" + lowSurrogate + "B", "A" + replacement + "B"},
      {"low before high surrogate", lowSurrogate + highSurrogate, replacement + replacement},
      {"paired surrogates", "A" + grin + "B", "A" + grin + "B"},
      // Qt's grapheme finder splits the pair after a Devanagari letter; the cut must not.
      {"cut after a Devanagari letter and an emoji", QString(318, QLatin1Char('a')) + scalars({0x0915}) + grin + "b",
       QString(318, QLatin1Char('a')) + scalars({0x0915}) + grin},
      {"100000 marks on one letter", "a" + repeated(acute, 100000) + "b", "a" + repeated(acute, 30) + "b"},
      {"30 marks stay", "a" + repeated(acute, 30), "a" + repeated(acute, 30)},
      // A starter ends the run: each letter keeps its own 30 marks.
      {"runs split by a starter", repeated("a" + repeated(acute, 31), 2), repeated("a" + repeated(acute, 30), 2)},
      {"run of mixed marks", "a" + repeated(scalars({0x0301, 0x0323}), 20),
       "a" + repeated(scalars({0x0301, 0x0323}), 15)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SignModel::normalizeMessage(c.input), c.expected);
  }
}

TEST(MessageNormalizationTest, OneCharacterHoldsAtMost32CodePoints) {
  // Class 0 keeps this mark out of the limit of 30 combining marks, so the cases built on it reach
  // the limit of 32 code points instead.
  const QString circle = scalars({0x20DD});  // an enclosing mark of combining class 0
  const QString acute = scalars({0x0301});
  const QString person = scalars({0x1F9D1});
  const QString joiner = scalars({0x200D});
  const QString choseong = scalars({0x1100});   // a leading consonant: these join one another
  const QString jungseong = scalars({0x1161});  // a vowel after it
  struct Case {
    const char* name;
    QString input;
    QString expected;
  };
  // The 32 include the base letter, so "a" keeps 31 circles. With 30 acutes there is room for one
  // circle: 1 + 30 + 1. A person and a joiner are two code points, so 16 such links fill the limit
  // and the result ends in a joiner.
  const Case cases[] = {
      {"32 stay", "a" + repeated(circle, 31) + "b", "a" + repeated(circle, 31) + "b"},
      {"33 keep their first 32", "a" + repeated(circle, 32) + "b", "a" + repeated(circle, 31) + "b"},
      {"an enclosing mark 6000 times", "a" + repeated(circle, 6000) + "b", "a" + repeated(circle, 31) + "b"},
      {"marks of both kinds together", "a" + repeated(acute, 30) + repeated(circle, 5),
       "a" + repeated(acute, 30) + circle},
      {"a chain of joined pictographs", repeated(person + joiner, 3000) + person, repeated(person + joiner, 16)},
      {"leading consonants", repeated(choseong, 6000) + "x", repeated(choseong, 32) + "x"},
      // Cut to its first 32, the first syllable would take in the second one: it goes whole.
      {"a cut character that would join the next", repeated(choseong, 32) + jungseong + choseong + jungseong + "x",
       scalars({0xFFFD}) + "x"},
      // A tab's marks vanish with it as a space's do, however long the run after it.
      {"a tab before a long run", "a	" + repeated(circle, 100) + "b", "a b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cutting can leave pieces that join up with their neighbours in a new way, so each result is
    // normalised again and must come out unchanged.
    const QString once = SignModel::normalizeMessage(c.input);
    EXPECT_EQ(once, c.expected);
    EXPECT_EQ(SignModel::normalizeMessage(once), once);
  }

  // The character cut still counts characters: 400 long ones leave 320 of 32 code points.
  const QString longOne = "a" + repeated(circle, 99);
  // The result holds 320 × 32 = 10240 code points, so a message limit counted in code points would
  // cut it far too early.
  const QString message = SignModel::normalizeMessage(repeated(longOne, 400));
  EXPECT_EQ(message, repeated("a" + repeated(circle, 31), 320));
}

// Random text from the pieces that make normalisation hard.
class HostileTextGenerator {
 public:
  // The same seed gives the same engine output on every run. The standard leaves the
  // distribution's method open, however, so another standard library may produce different texts
  // from that seed.
  explicit HostileTextGenerator(std::uint32_t seed) : random_(seed) {}

  QString text() {
    // Mostly short texts; some of long lines that reach the 320-character cut.
    const bool longLines = pick(3) == 0;
    const int pieces = longLines ? between(150, 500) : between(0, 40);
    QString result;
    for (int i = 0; i < pieces; ++i) {
      QString next = piece();
      // In long texts about seven in eight lone line breaks become spaces. Otherwise the 6-line
      // limit would often end the text before the 320-character cut was reached.
      if (longLines && next.size() == 1 && isLineBreak(next.at(0)) && pick(8) != 0) next = QStringLiteral(" ");
      result += next;
    }
    return result;
  }

 private:
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  // Both ends of between are included, hence count - 1. The count must be at least 1, as a range
  // from 0 to -1 is not allowed.
  int pick(int count) { return between(0, count - 1); }
  // The list must not be empty, since pick needs a count above zero. The result refers into the
  // list, which is fine for the static lists passed here.
  template <class T>
  const T& oneOf(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(pick(static_cast<int>(items.size())))];
  }

  static bool isLineBreak(QChar c) {
    // These must match lineBreaks in piece; a break missing here would not be thinned out in long
    // texts.
    const std::u16string_view breaks = u"\n\v\f\r\u0085\u2028\u2029";
    return breaks.find(c.unicode()) != std::u16string_view::npos;
  }

  // Chooses among nine kinds with equal chance. Pieces are joined with nothing between them, so a
  // mark can land on the letter, blank or break before it, and two half surrogates can happen to
  // form a pair.
  QString piece() {
    static const std::vector<char32_t> whitespace = {0x20,   0x09,   0xA0,   0x1680, 0x2000,
                                                     0x2007, 0x200A, 0x202F, 0x205F, 0x3000};
    static const std::vector<char32_t> lineBreaks = {0x0A, 0x0B, 0x0C, 0x0D, 0x85, 0x2028, 0x2029};
    // Marks with and without a combining class, joiners, variation selectors, a virama,
    // a spacing mark, the grapheme joiner, an Arabic prepended mark.
    static const std::vector<char32_t> marks = {0x0301, 0x0308, 0x0323,  0x05B0, 0x093F, 0x094D, 0x200D, 0xFE0F,
                                                0x034F, 0x0600, 0x1F3FB, 0x20DD, 0x1100, 0x1161, 0x11A8};
    // Devanagari and Thai letters: Qt's finder splits a surrogate pair that follows them.
    static const std::vector<QString> clusters = {QString::fromUtf8("👨‍👩‍👧‍👦"),
                                                  QString::fromUtf8("👩🏽‍💻"),
                                                  QString::fromUtf8("🇯🇵"),
                                                  QString::fromUtf8("🏳️‍🌈"),
                                                  QString::fromUtf8("각"),
                                                  QString::fromUtf8("東京"),
                                                  scalars({0x1100, 0x1161, 0x11A8}),
                                                  scalars({0x1D400}),
                                                  scalars({0x1F1EF}),
                                                  scalars({0x0915}),
                                                  scalars({0x0E01})};
    switch (pick(9)) {
      case 0:
        return QString(QChar(static_cast<char16_t>(between(0x21, 0x7E))));
      case 1:
        // The index runs from 0 to 3, so it picks a, b, c or the space, but not the literal's
        // closing null.
        return QString(between(1, 4), QLatin1Char("abc "[pick(4)]));
      case 2:
        return scalars({oneOf(whitespace)});
      case 3:
        return scalars({oneOf(lineBreaks)});
      case 4:
        return scalars({oneOf(marks)});
      case 5:
        // 20 to 40 copies fall on both sides of the limits of 30 marks and 32 code points.
        return repeated(scalars({oneOf(marks)}), between(20, 40));
      case 6:
        return QString(QChar(static_cast<char16_t>(between(0xD800, 0xDFFF))));  // often unpaired
      case 7:
        return oneOf(clusters);
      default:
        // The range includes the null character, tab and several line breaks. A null does not end
        // the text early, because scalars passes an explicit length of 1.
        return scalars({static_cast<char32_t>(between(0, 0x1F)), 0x200B});
    }
  }

  std::mt19937 random_;
};

TEST(MessageNormalizationTest, NormalisingTwiceChangesNothingAndKeepsTheLimits) {
  HostileTextGenerator generator(20240501);
  for (int i = 0; i < 3000; ++i) {
    const QString input = generator.text();
    const QString once = SignModel::normalizeMessage(input);
    const QString twice = SignModel::normalizeMessage(once);
    ASSERT_EQ(twice, once) << "case " << i << ": " << input.toStdU32String().size() << " scalars";
    // Six lines have five breaks between them, hence the minus one.
    ASSERT_LE(once.count(QLatin1Char('\n')), SignModel::kMaxMessageLines - 1) << "case " << i;
    ASSERT_LE(graphemeCount(once), SignModel::kMaxMessageCharacters) << "case " << i;
    ASSERT_LE(longestNonStarterRun(once), 30) << "case " << i;
    ASSERT_LE(longestCharacter(once), 32) << "case " << i;
    ASSERT_FALSE(hasUnpairedSurrogate(once)) << "case " << i;
  }
}

// The limit counts what a reader sees as one character, however many code points it takes. With a
// line break in the middle, 200 letters, the break and 119 more letters make 320.
TEST(MessageNormalizationTest, GraphemeClustersCountAsOneCharacter) {
  const QString family = QString::fromUtf8("👨‍👩‍👧‍👦");
  QString input;
  for (int i = 0; i < 330; ++i) input += family;
  const QString normalized = SignModel::normalizeMessage(input);
  // Each family takes 11 QChars, four pairs and three joiners, so the 320 that remain of 330 have
  // a size of 3520.
  EXPECT_EQ(normalized.size(), 320 * family.size());
  // A newline counts as one character too.
  EXPECT_EQ(SignModel::normalizeMessage(QString(200, 'a') + "\n" + QString(200, 'b')),
            QString(200, 'a') + "\n" + QString(119, 'b'));
}

TEST(MessageNormalizationTest, DisplayableContent) {
  // Blanks alone show nothing, but a clock supplies its own text, so an empty message is enough
  // with it.
  EXPECT_FALSE(SignModel::hasDisplayableContent("   ", DynamicOverlayKind::none));
  EXPECT_TRUE(SignModel::hasDisplayableContent("", DynamicOverlayKind::clock));
  EXPECT_TRUE(SignModel::hasDisplayableContent(" x ", DynamicOverlayKind::none));
}

}  // namespace
}  // namespace lumivane
