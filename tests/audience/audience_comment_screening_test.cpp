#include "audience/audience_comment_screening.h"

#include "platform/bundle.h"
#include "support/temp_dir.h"

#include <QFile>

namespace lumivane {
namespace {

using testing::TempDirTest;

// The word "spam", the phrase "buy now", a word in Katakana (written without spaces, so matched
// anywhere), and two lines that look like notes.
const QByteArray kFixtureList =
    "spam\n"
    "buy now\n"
    "\xE3\x83\x90\xE3\x82\xAB\n"  // バカ
    "  # not a comment\n"
    "#note\n"
    "\n";

class AudienceScreeningTest : public TempDirTest {
 protected:
  AudienceBlocklist writtenList(const QByteArray& bytes) {
    const QString file = path(QStringLiteral("blocklist.txt"));
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    return AudienceBlocklist::load(file);
  }
};

TEST_F(AudienceScreeningTest, BlocksListedWordsInTheirDisguisesAndAllowsTheRest) {
  const AudienceBlocklist list = writtenList(kFixtureList);
  struct Case {
    const char16_t* text;
    bool allowed;
  };
  const Case cases[] = {
      {u"SPAM", false},
      {u"Spam!", false},
      {u"sp4m", false},  // a digit for a letter
      {u"5pam", false},
      {u"spaaaam", false},  // stretched
      {u"sppaammm", false},
      {u"buy spam now", false},
      {u"ｓｐａｍ", false},  // full-width letters
      {u"ＳＰ４Ｍ", false},  // full-width, upper case and a digit
      {u"s.p.a.m", false},   // punctuation between the letters leaves "spam"
      {u"spammer", true},    // no whole word, and "spam" is not matched inside words
      {u"sp4aam", true},     // digits and stretching are undone separately, not together
      {u"Buy now!", false},  // the phrase, with its space and punctuation dropped
      {u"buy-now", false},
      {u"BUYNOW", false},
      {u"buy it now", true},
      {u"\u30D0\u30AB", false},                                      // バカ
      {u"\u3070\u304B", false},                                      // ばか: Hiragana folds to Katakana
      {u"\u3042\u306A\u305F\u306F\u30D0\u30AB\u3067\u3059", false},  // inside a longer run
      {u"\u30D0\u30B9", true},                                       // バス, another word
      {u"!!! ???", true},                                            // nothing to compare
      {u"", true},
      {u"great show", true},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(isCommentAllowed(text, list), c.allowed) << text.toStdString();
  }
}

TEST_F(AudienceScreeningTest, ReadsTheListLineByLine) {
  const AudienceBlocklist list = writtenList(kFixtureList);
  EXPECT_EQ(list.words, (QSet<QString>{QStringLiteral("spam")}));
  EXPECT_EQ(list.substrings, (QSet<QString>{QStringLiteral("buynow"), QString::fromUtf16(u"\u30D0\u30AB"),
                                            QStringLiteral("#notacomment")}));
}

TEST_F(AudienceScreeningTest, ListWithCarriageReturnLineEndsReadsAsWithLineFeeds) {
  QByteArray crlf = kFixtureList;
  crlf.replace("\n", "\r\n");
  const AudienceBlocklist fromCRLF = writtenList(crlf);
  EXPECT_EQ(fromCRLF.words, writtenList(kFixtureList).words);
  EXPECT_EQ(fromCRLF.substrings, writtenList(kFixtureList).substrings);
  EXPECT_FALSE(isCommentAllowed(QStringLiteral("sp4m"), fromCRLF));
  EXPECT_FALSE(isCommentAllowed(QStringLiteral("Buy now!"), fromCRLF));
}

TEST_F(AudienceScreeningTest, ListThatCannotBeReadScreensNothing) {
  const QByteArray notUTF8 = "spam\n\xFF\xFE broken\n";
  for (const AudienceBlocklist& list :
       {AudienceBlocklist::load(path(QStringLiteral("missing.txt"))), writtenList(notUTF8)}) {
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(isCommentAllowed(QStringLiteral("spam"), list));
  }
}

TEST(AudienceScreeningSteps, FoldsAsDescribed) {
  EXPECT_EQ(normalizeCommentForScreening(QString::fromUtf16(u"ＨＥＬＬＯ \u3070")),
            QString::fromUtf16(u"hello \u30D0"));
  EXPECT_EQ(foldLeetspeak(QStringLiteral("h3ll0 w0r1d 4567 89")), QStringLiteral("hello worid asgt bg"));
  // A digit carrying a mark (a keycap) stays a digit.
  EXPECT_EQ(foldLeetspeak(QString::fromUtf16(u"1\uFE0F\u20E3")), QString::fromUtf16(u"1\uFE0F\u20E3"));
  EXPECT_EQ(collapseRepeats(QStringLiteral("heeelllo")), QStringLiteral("helo"));
  EXPECT_EQ(collapseRepeats(QString::fromUtf16(u"e\u0301e\u0301e")), QString::fromUtf16(u"e\u0301e"));
  EXPECT_EQ(keepAlphanumerics(QStringLiteral("b-u y!2")), QStringLiteral("buy2"));
  EXPECT_EQ(splitCommentTokens(QStringLiteral("  buy, spam-now!")),
            (QStringList{QStringLiteral("buy"), QStringLiteral("spam"), QStringLiteral("now")}));
}

TEST(AudienceScreeningBundle, ShipsAWordListThatScreensSpam) {
  const auto file = Bundle::resourcePath(QString::fromLatin1(AudienceBlocklist::kResourceName),
                                         QString::fromLatin1(AudienceBlocklist::kResourceExtension));
  ASSERT_TRUE(file.has_value());
  QFile text(*file);
  ASSERT_TRUE(text.open(QIODevice::ReadOnly));
  EXPECT_FALSE(text.readAll().contains('\r')) << "the list is written with plain line feeds";
  EXPECT_FALSE(AudienceBlocklist::bundled().isEmpty());
  EXPECT_FALSE(isCommentAllowed(QStringLiteral("Buy followers here!")));
  EXPECT_FALSE(isCommentAllowed(QStringLiteral("SH1T")));
  EXPECT_TRUE(isCommentAllowed(QStringLiteral("Great stream! 🎉 GG")));
  EXPECT_TRUE(isCommentAllowed(QStringLiteral("hello from Berlin")));
}

}  // namespace
}  // namespace lumivane
