/*
 * Checks the pieces shared by the LAN pages: the comment form, the document's opening and closing
 * markup, and the stylesheet placed between them. Form and closing markup are compared as complete
 * strings, so an extra attribute or field fails too. Their texts come from a PageTextSource, while
 * the language tag in the markup is a separate argument that the caller must keep in step. The
 * stylesheet is checked by the order of its rules, since later CSS rules win over earlier ones of
 * equal weight.
 */
#include "remote/pages/lan_page_frame.h"

#include "remote/pages/lan_page_stylesheet.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(LanPageFrameTest, CommentFormCarriesOnlyTheHiddenFieldsItIsGiven) {
  // With both optionals empty and the flag false, no hidden input and no focus attributes may
  // appear.
  const QString bare = commentFormHTML(std::nullopt, PageTextSource::application(), std::nullopt, false);
  EXPECT_EQ(bare,
            "<form method=\"post\" action=\"/comment\" class=\"sendrow\">"
            "<input name=\"c\" type=\"text\" maxlength=\"20\" placeholder=\"Stream a comment\">"
            "<button>Comment</button></form>");

  // The quote in the return path must come out as &quot;, or it would end the value attribute
  // early. Text language and posted language differ on purpose: English words beside lang=de show
  // that neither is derived from the other.
  const QString full =
      commentFormHTML(QStringLiteral("/audience\"x"), PageTextSource::inLanguage("en"), QStringLiteral("de"), true);
  EXPECT_EQ(full,
            "<form method=\"post\" action=\"/comment\" class=\"sendrow\">"
            "<input type=\"hidden\" name=\"r\" value=\"/audience&quot;x\">"
            "<input type=\"hidden\" name=\"lang\" value=\"de\">"
            "<input name=\"c\" type=\"text\" maxlength=\"20\" placeholder=\"Stream a comment\""
            " autofocus enterkeyhint=\"send\" autocomplete=\"off\">"
            "<button>Comment</button></form>");
}

TEST(LanPageFrameTest, CommentFormTextsFollowTheRequestedLanguage) {
  const QString german = commentFormHTML(std::nullopt, PageTextSource::inLanguage("de"), std::nullopt, false);
  EXPECT_TRUE(german.contains("placeholder=\"Kommentar schreiben\"")) << german.toStdString();
  // The button is checked apart from the placeholder, as the two texts are looked up separately.
  EXPECT_TRUE(german.contains("<button>Kommentieren</button>")) << german.toStdString();
  // A language without a translation shows the English text.
  const QString unknown = commentFormHTML(std::nullopt, PageTextSource::inLanguage("xx"), std::nullopt, false);
  EXPECT_TRUE(unknown.contains("placeholder=\"Stream a comment\""));
}

TEST(LanPageFrameTest, DocumentStartsWithTheDarkThemeAndTheStylesheet) {
  // The direction comes from the second argument and adds dir="rtl"; with false, as in the English
  // case below, the attribute is left out instead of being written as "ltr".
  EXPECT_TRUE(pageDocumentStart("ar", true, "Lumivane")
                  .startsWith("<!DOCTYPE html><html lang=ar dir=\"rtl\" data-theme=\"dark\"><head>"
                              "<meta charset=\"utf-8\"><meta name=\"viewport\" "
                              "content=\"width=device-width,initial-scale=1,viewport-fit=cover\">"
                              "<title>Lumivane</title><style>"));
  const QString english = pageDocumentStart("en", false, "Lumivane Sign");
  EXPECT_TRUE(english.startsWith("<!DOCTYPE html><html lang=en data-theme=\"dark\">"));
  EXPECT_TRUE(english.endsWith("</style></head><body>"));
  // The whole stylesheet is embedded in the page, so no second request is needed for it.
  EXPECT_TRUE(english.contains(lanPageStylesheet()));
  // The refusal note waits hidden, in the page's language, ahead of the script that shows it.
  EXPECT_EQ(pageDocumentEnd("go()", PageTextSource::inLanguage("en")),
            "<p id=\"notsent\" class=\"hint notsent\" role=\"status\" hidden>Not sent. Try again in a moment.</p>"
            "<script>go()</script></body></html>");
  // An empty script is accepted, and the note is still present in German.
  EXPECT_TRUE(pageDocumentEnd("", PageTextSource::inLanguage("de")).contains(">Nicht gesendet."));
}

TEST(LanPageFrameTest, StylesheetIsPicoFollowedByThePageRules) {
  const QString& css = lanPageStylesheet();
  // Fatal, because the position checks below mean nothing unless Pico comes first.
  ASSERT_TRUE(css.startsWith("@charset \"UTF-8\";/*!\n * Pico CSS ✨ v2.1.1"));
  EXPECT_TRUE(css.contains("#01aaff"));
  // The page rules come after all of Pico, in their fixed order, the wide layout last.
  const qsizetype picoEnd = css.indexOf(".frame-img{");
  ASSERT_GT(picoEnd, 80000);
  const char* inOrder[] = {".frame-img{",
                           ".optgrid{",
                           ".sendrow input[type=text]{",
                           ".stage{",
                           ".presetrow .chip{",
                           ".tabs button.active{",
                           "main article h2:first-child{",
                           "@media (min-width:880px){"};
  qsizetype previous = -1;
  for (const char* selector : inOrder) {
    SCOPED_TRACE(selector);
    // Searching from picoEnd keeps a similar selector inside Pico from counting. A missing one
    // gives -1, which is not greater than the previous position and so fails.
    const qsizetype at = css.indexOf(QLatin1String(selector), picoEnd);
    EXPECT_GT(at, previous);
    previous = at;
  }
  // Nothing may follow the wide layout, whose media query adds no weight: a later rule of equal
  // weight would override it on wide screens.
  EXPECT_TRUE(css.endsWith(
      "main.container{margin-left:min(42%,600px);width:auto;max-width:680px;padding:1.4rem 1.6rem 3rem}}"));
}

}  // namespace
}  // namespace lumivane
