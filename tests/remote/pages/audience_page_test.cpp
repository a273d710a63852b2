/*
 * Renders the audience page for several languages and feed states and looks for exact markup in
 * the result. The fixture's page() keeps the header and icon fixed, so a test varies only the
 * query language and the comment feed. The header asks for French, which makes a French page the
 * sign that the query was absent or unusable. Forms, picker and footer are compared as whole
 * fragments, so a change to attribute order in the page needs a matching change here.
 */
#include "remote/pages/audience_page.h"

#include "audience/audience_comment_feed.h"
#include "remote/pages/audience_language.h"

#include <QDate>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// Deliberately neither English nor the language a test asks for, so falling back to the header is
// visible in the output.
const QString kAcceptLanguage = QStringLiteral("fr-CH, fr;q=0.9");

class AudiencePageTest : public ::testing::Test {
 protected:
  // Reads the feed pointer at call time: after feed_.reset() the page is rendered with a null
  // feed, which counts as comments being unavailable.
  QString page(const std::optional<QString>& lang) const {
    return audiencePageHTML(kAcceptLanguage, lang, feed_.get(), QStringLiteral("data:image/png;base64,AAAA"));
  }

  std::unique_ptr<AudienceCommentFeed> feed_ = std::make_unique<AudienceCommentFeed>(nullptr);
};

TEST_F(AudiencePageTest, ShowsChipsAndTheCommentFormInThePageLanguage) {
  const QString html = page(QStringLiteral("en"));
  EXPECT_TRUE(html.startsWith("<!DOCTYPE html><html lang=en data-theme=\"dark\">"));
  EXPECT_TRUE(
      html.contains("<div class=\"brandmark\"><img src=\"data:image/png;base64,AAAA\" alt=\"\">"
                    "<strong>Lumivane</strong></div>"));
  EXPECT_TRUE(
      html.contains("<h2>Comment to the board</h2><form method=\"post\" action=\"/comment\" "
                    "class=\"presetrow\"><input type=\"hidden\" name=\"r\" value=\"/audience\">"
                    "<input type=\"hidden\" name=\"lang\" value=\"en\">"
                    "<button name=\"c\" class=\"chip\" value=\"👋 Hello!\">👋 Hello!</button>"));
  // The back-reference \1 demands that a chip's label repeats its value exactly, so what a visitor
  // sees is what gets posted. A chip whose two texts differ would not match and would lower the
  // count.
  const QRegularExpression chip(QStringLiteral("<button name=\"c\" class=\"chip\" value=\"([^\"]*)\">\\1</button>"));
  QStringList chips;
  for (auto it = chip.globalMatch(html); it.hasNext();) chips.push_back(it.next().captured(1));
  EXPECT_EQ(chips.size(), 12);
  // Skips the first five chips and compares the remaining seven, 12 - 5 = 7, in page order.
  EXPECT_EQ(chips.mid(5), (QStringList{"❤️ Love it!", "😮", "👍", "💯", "🎉", "🔥", "✨"}));
  // The free text form repeats the hidden return path and language, since a browser posts only the
  // fields of the form that was submitted.
  EXPECT_TRUE(
      html.contains("<input type=\"hidden\" name=\"r\" value=\"/audience\"><input type=\"hidden\" "
                    "name=\"lang\" value=\"en\"><input name=\"c\" type=\"text\" maxlength=\"20\" "
                    "placeholder=\"Stream a comment\" autofocus"));
  EXPECT_TRUE(html.contains("<p class=\"hint\">Keep it friendly — inappropriate comments may be blocked.</p>"));
  // The year is taken from the current date, so the expectation does not age. The fragment runs on
  // past the end of main to pin that the refusal note follows it.
  EXPECT_TRUE(html.contains(QStringLiteral("<footer class=\"sitefoot\"><span>© %1 Lumivane</span>"
                                           "<a href=\"https://lumivane.app\" target=\"_blank\" rel=\"noopener\">"
                                           "lumivane.app</a></footer></main><p id=\"notsent\"")
                                .arg(QDate::currentDate().year())));
}

TEST_F(AudiencePageTest, GermanRequestGetsGermanTextsChipsAndFields) {
  const QString html = page(QStringLiteral("de"));
  EXPECT_TRUE(html.startsWith("<!DOCTYPE html><html lang=de data-theme=\"dark\">"));
  // The fragments cover headings, chips, an accessibility label, the hidden field and a button, so
  // a text that ignores the page language is noticed. The last chip is a bare emoji and stays the
  // same in German.
  for (const char* text :
       {"<h2>Kommentar an die Tafel</h2>", "value=\"👋 Hallo!\">👋 Hallo!</button>", "aria-label=\"Sprache\"",
        "<input type=\"hidden\" name=\"lang\" value=\"de\">", "placeholder=\"Kommentar schreiben\"",
        "<button>Kommentieren</button>", "Kommentare ziehen einmal über die Tafel und verblassen dann.",
        "<button name=\"c\" class=\"chip\" value=\"✨\">"}) {
    EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text;
  }
  // The English placeholder must be gone, not merely joined by the German one.
  EXPECT_FALSE(html.contains("Stream a comment"));
}

TEST_F(AudiencePageTest, RightToLeftOnlyForRightToLeftLanguages) {
  EXPECT_TRUE(page(QStringLiteral("ar")).startsWith("<!DOCTYPE html><html lang=ar dir=\"rtl\" data-theme=\"dark\">"));
  EXPECT_TRUE(page(QStringLiteral("ja")).startsWith("<!DOCTYPE html><html lang=ja data-theme=\"dark\">"));
  // Without a usable query the header's French decides.
  EXPECT_TRUE(page(QStringLiteral("de1")).startsWith("<!DOCTYPE html><html lang=fr data-theme=\"dark\">"));
}

TEST_F(AudiencePageTest, PickerListsEveryLanguageInOrderWithThePageLanguageSelected) {
  const QString html = page(QStringLiteral("ja"));
  QString options;
  for (const LanguageChoice& choice : languageChoices()) {
    // Builds the expected options from languageChoices(), so a new translation needs no change
    // here. The three values go in with one arg() call, which keeps a percent sign in a name from
    // being taken for a placeholder.
    options +=
        QStringLiteral("<option value=\"%1\"%2>%3")
            .arg(choice.identifier, choice.identifier == "ja" ? QStringLiteral(" selected") : QString(), choice.name);
  }
  EXPECT_TRUE(
      html.contains("<form method=\"get\" action=\"/audience\" class=\"langpick\"><select name=\"lang\" "
                    "onchange=\"this.form.submit()\" aria-label=\"言語\">" +
                    options + "</select><noscript><button>OK</button></noscript></form>"));
  // Counts with the leading space, as the attribute is written, so exactly one option is
  // preselected.
  EXPECT_EQ(html.count(" selected"), 1);
  // The options are written without end tags, which HTML permits; the expected string above relies
  // on it.
  EXPECT_FALSE(html.contains("</option>"));
}

TEST_F(AudiencePageTest, WithoutCommentsOnlyTheNoticeReplacesTheForms) {
  feed_->setCommentsEnabled(false);
  // The first pass has a feed with comments switched off, the second has no feed, because the loop
  // body ends by resetting it. Both must give the same page.
  for (int gone = 0; gone < 2; ++gone) {
    SCOPED_TRACE(gone ? "feed gone" : "comments off");
    // No query, so the notice appears in the header's French.
    const QString html = page(std::nullopt);
    EXPECT_TRUE(
        html.contains("<article><h2>Commentez sur le panneau</h2><p class=\"hint\">Les commentaires sont "
                      "désactivés pour le moment.</p></article><footer class=\"sitefoot\">"));
    EXPECT_FALSE(html.contains("action=\"/comment\""));
    // The language picker stays, so a visitor can still read the notice in another language.
    EXPECT_TRUE(html.contains("class=\"langpick\""));
    feed_.reset();
  }
}

}  // namespace
}  // namespace lumivane
