#include "content/qr_board.h"
#include "qr_test_support.h"

namespace lumivane {
namespace {

using testing::hasFinderPattern;

QString repeated(const QString& unit, int count) { return unit.repeated(count); }

TEST(QRBoardEncodingTest, OneCharacterGivesAVersionOneCodeWithFinderPatternsInThreeCorners) {
  const auto matrix = QRBoard::makeMatrix(QStringLiteral("A"));
  ASSERT_TRUE(matrix);
  EXPECT_EQ(matrix->size, 21);
  ASSERT_EQ(matrix->cells.size(), 21u * 21u);
  EXPECT_TRUE(hasFinderPattern(*matrix, 0, 0));
  EXPECT_TRUE(hasFinderPattern(*matrix, 0, 14));
  EXPECT_TRUE(hasFinderPattern(*matrix, 14, 0));
  EXPECT_FALSE(hasFinderPattern(*matrix, 14, 14));
  // The light separators beside the top-left finder, and the alternating timing row between
  // the two upper finders.
  for (int i = 0; i < 8; ++i) {
    EXPECT_FALSE(matrix->isDark(7, i)) << i;
    EXPECT_FALSE(matrix->isDark(i, 7)) << i;
  }
  for (int c = 8; c <= 12; ++c) EXPECT_EQ(matrix->isDark(6, c), c % 2 == 0) << c;
}

// Byte-mode capacities at error correction level "M": 14 bytes in version 1, 26 in version 2,
// 2331 in version 40. Level L would fit 17 bytes in version 1 and level Q only 11, so the
// boundaries pin the level as well as the byte count (UTF-8 bytes, not characters).
TEST(QRBoardEncodingTest, SizeFollowsTheUTF8ByteCountAtLevelM) {
  struct Case {
    const char* name;
    QString text;
    std::optional<int> size;
  };
  const Case cases[] = {
      {"14 bytes", repeated(QStringLiteral("a"), 14), 21},
      {"15 bytes", repeated(QStringLiteral("a"), 15), 25},
      {"26 bytes", repeated(QStringLiteral("a"), 26), 25},
      {"27 bytes", repeated(QStringLiteral("a"), 27), 29},
      {"4 × 3-byte euro signs (12 bytes)", repeated(QStringLiteral("€"), 4), 21},
      {"5 × 3-byte euro signs (15 bytes)", repeated(QStringLiteral("€"), 5), 25},
      {"2331 bytes", repeated(QStringLiteral("a"), 2331), 177},
      {"2332 bytes", repeated(QStringLiteral("a"), 2332), std::nullopt},
      {"2331 bytes inside 5000 spaces",
       repeated(QStringLiteral(" "), 2500) + repeated(QStringLiteral("a"), 2331) + repeated(QStringLiteral(" "), 2500),
       177},
      {"777 euro signs (2331 bytes)", repeated(QStringLiteral("€"), 777), 177},
      {"778 euro signs (2334 bytes)", repeated(QStringLiteral("€"), 778), std::nullopt},
      {"digits are still bytes", repeated(QStringLiteral("7"), 15), 25},
  };
  for (const auto& c : cases) {
    const auto matrix = QRBoard::makeMatrix(c.text);
    ASSERT_EQ(matrix.has_value(), c.size.has_value()) << c.name;
    if (!matrix) continue;
    EXPECT_EQ(matrix->size, *c.size) << c.name;
    EXPECT_TRUE(matrix->isValid()) << c.name;
  }
}

TEST(QRBoardEncodingTest, BlankOrOverlongTextGivesNoMatrix) {
  const QString blanks[] = {
      QString(),
      QStringLiteral("   "),
      QStringLiteral(" \n\t\r\n "),
      QString(QChar(0x2028)) + QChar(0x00A0) + QChar(0x3000),  // line separator, no-break and ideographic spaces
      repeated(QStringLiteral("x"), 10'000'000),               // a pasted document
  };
  for (const auto& text : blanks) EXPECT_FALSE(QRBoard::makeMatrix(text)) << text.left(20).toStdString();
}

TEST(QRBoardEncodingTest, EncodesTheTrimmedTextAndEveryByteOfIt) {
  const auto trimmed = QRBoard::makeMatrix(QStringLiteral("https://example.com/a"));
  ASSERT_TRUE(trimmed);
  EXPECT_EQ(QRBoard::makeMatrix(QStringLiteral("  https://example.com/a \n")), trimmed);
  // White space inside the link is part of it.
  EXPECT_NE(QRBoard::makeMatrix(QStringLiteral("https://example.com/ a")), trimmed);

  // An embedded NUL does not cut the text short: "a\0b" is not the code of "a".
  const QString withNul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
  const auto nul = QRBoard::makeMatrix(withNul);
  ASSERT_TRUE(nul);
  EXPECT_NE(nul, QRBoard::makeMatrix(QStringLiteral("a")));
  EXPECT_NE(nul, QRBoard::makeMatrix(QStringLiteral("ab")));

  // An unpaired surrogate still encodes (as a replacement character) rather than failing.
  const auto lone = QRBoard::makeMatrix(QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y"));
  ASSERT_TRUE(lone);
  EXPECT_EQ(lone->size, 21);
}

}  // namespace
}  // namespace lumivane
