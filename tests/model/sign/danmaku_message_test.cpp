/*
 * Tests how DanmakuModel cleans message text and decides whether there is anything to show.
 * Lengths are counted in characters as a reader sees them, not in QString units.
 */
#include "model/sign/danmaku_model.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(MessageNormalizationTest, Table) {
  const QString letters400(400, QLatin1Char('a'));
  const QString family = QString::fromUtf8("👨‍👩‍👧‍👦");  // one character of seven scalars
  struct Case {
    QString input;
    QString expected;
  };
  // Runs of whitespace shrink to one space, lines are trimmed, and empty lines disappear. Unicode
  // line separators and vertical tabs break lines too, and \r\n counts as one break. At most 6
  // lines and 320 characters are kept.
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
      // The cut falls just after a space and keeps it.
      {QString(319, QLatin1Char('x')) + " yz", QString(319, QLatin1Char('x')) + " "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DanmakuModel::normalizeMessage(c.input), c.expected) << c.input.toStdString();
  }
}

TEST(MessageNormalizationTest, GraphemeClustersCountAsOneCharacter) {
  const QString family = QString::fromUtf8("👨‍👩‍👧‍👦");
  QString input;
  for (int i = 0; i < 330; ++i) input += family;
  const QString normalized = DanmakuModel::normalizeMessage(input);
  // size() counts UTF-16 units, 11 for this family, so 320 characters kept means 3520 units.
  EXPECT_EQ(normalized.size(), 320 * family.size());
  // A newline counts as one character too.
  EXPECT_EQ(DanmakuModel::normalizeMessage(QString(200, 'a') + "\n" + QString(200, 'b')),
            QString(200, 'a') + "\n" + QString(119, 'b'));
}

TEST(MessageNormalizationTest, DisplayableContent) {
  EXPECT_FALSE(DanmakuModel::hasDisplayableContent("   ", DynamicOverlayKind::none));
  // A clock overlay is content by itself, so empty text is enough.
  EXPECT_TRUE(DanmakuModel::hasDisplayableContent("", DynamicOverlayKind::clock));
  EXPECT_TRUE(DanmakuModel::hasDisplayableContent(" x ", DynamicOverlayKind::none));
}

}  // namespace
}  // namespace lumivane
