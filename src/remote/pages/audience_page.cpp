/*
 * Builds the audience page as one HTML string. audiencePageHTML settles the language first,
 * because the texts, the writing direction, the picker's selected entry and the comment forms all
 * depend on it. It then joins the header with the picker, the comment section, the footer and the
 * closing part with the script. The helpers take the chosen language or its texts as arguments and
 * do not choose one themselves.
 */
#include "remote/pages/audience_page.h"

#include "audience/audience_comment_feed.h"
#include "remote/pages/audience_language.h"
#include "remote/pages/html_escape.h"
#include "remote/pages/lan_page_frame.h"
#include "remote/pages/lan_page_scripts.h"

#include <QDate>
#include <QtGlobal>

namespace lumivane {
namespace {

// The lookup context must equal the literal repeated in each QT_TRANSLATE_NOOP below, or the
// translations are not found. The macro only marks a text for extraction and leaves the English
// string; the lookup happens when a page is built.
constexpr const char* kContext = "LANAudiencePage";

constexpr const char* kHeading = QT_TRANSLATE_NOOP("LANAudiencePage", "Comment to the board");
constexpr const char* kCommentsOff = QT_TRANSLATE_NOOP("LANAudiencePage", "Comments are off right now.");
constexpr const char* kSweepHint =
    QT_TRANSLATE_NOOP("LANAudiencePage", "Comments sweep across the board once, then fade.");
constexpr const char* kFriendlyHint =
    QT_TRANSLATE_NOOP("LANAudiencePage", "Keep it friendly — inappropriate comments may be blocked.");
constexpr const char* kLanguage = QT_TRANSLATE_NOOP("LANAudiencePage", "Language");
// %1 is the current year.
constexpr const char* kCopyright = QT_TRANSLATE_NOOP("LANAudiencePage", "© %1 Lumivane");

// Chips that read as words are translated (the translation is also the comment they send); the
// single symbols are the same everywhere.
constexpr const char* kWordChips[] = {
    QT_TRANSLATE_NOOP("LANAudiencePage", "👋 Hello!"),   QT_TRANSLATE_NOOP("LANAudiencePage", "👏 Nice!"),
    QT_TRANSLATE_NOOP("LANAudiencePage", "🔥 Awesome!"), QT_TRANSLATE_NOOP("LANAudiencePage", "🎉 Congrats!"),
    QT_TRANSLATE_NOOP("LANAudiencePage", "😂 LOL"),      QT_TRANSLATE_NOOP("LANAudiencePage", "❤️ Love it!"),
};
constexpr const char* kSymbolChips[] = {"😮", "👍", "💯", "🎉", "🔥", "✨"};

constexpr const char* kSiteAddress = "https://lumivane.app";
constexpr const char* kSiteHost = "lumivane.app";

// A button without a type submits its form, so pressing a chip posts its value as "c" without any
// script.
QString chipButtonHTML(const QString& chip) {
  return QStringLiteral("<button name=\"c\" class=\"chip\" value=\"") + htmlEscape(chip) + QStringLiteral("\">") +
         chip + QStringLiteral("</button>");
}

QString languageOptionHTML(const LanguageChoice& choice, const QString& pageLanguage) {
  QString html = QStringLiteral("<option value=\"") + htmlEscape(choice.identifier) + QStringLiteral("\"");
  // The comparison is exact, so pageLanguage must be spelled as in the bundle list for its entry
  // to be preselected.
  if (choice.identifier == pageLanguage) html += QStringLiteral(" selected");
  return html + QStringLiteral(">") + htmlEscape(choice.name);
}

// Choosing an entry submits a GET form, so picking "de" loads /audience?lang=de and the query
// field then outranks the browser's header. Without scripts onchange does not fire, and the
// noscript button submits instead.
QString languagePickerHTML(const PageTextSource& texts, const QString& pageLanguage) {
  QString html = QStringLiteral(
                     "<form method=\"get\" action=\"/audience\" class=\"langpick\">"
                     "<select name=\"lang\" onchange=\"this.form.submit()\" aria-label=\"") +
                 htmlEscape(texts.text(kContext, kLanguage)) + QStringLiteral("\">");
  for (const LanguageChoice& choice : languageChoices()) html += languageOptionHTML(choice, pageLanguage);
  return html + QStringLiteral("</select><noscript><button>OK</button></noscript></form>");
}

QString commentSectionHTML(const PageTextSource& texts, const QString& pageLanguage, const AudienceCommentFeed* feed) {
  QString html = QStringLiteral("<h2>") + htmlEscape(texts.text(kContext, kHeading)) + QStringLiteral("</h2>");
  // A missing feed counts as comments switched off, and the null test must come first because the
  // second test uses the pointer. The heading stays, and the notice takes the place of both ways
  // to comment.
  if (feed == nullptr || !feed->commentsEnabled()) {
    return html + QStringLiteral("<p class=\"hint\">") + htmlEscape(texts.text(kContext, kCommentsOff)) +
           QStringLiteral("</p>");
  }
  // The chips and the free-text form get the same return path and page language, so change them
  // together.
  const QString returnPath = QStringLiteral("/audience");
  html += QStringLiteral("<form method=\"post\" action=\"/comment\" class=\"presetrow\">") +
          returnFieldHTML(returnPath) + langFieldHTML(pageLanguage);
  // The looked-up text is both the label and the posted value, so a German page sends the German
  // wording where a translation exists.
  for (const char* chip : kWordChips) html += chipButtonHTML(texts.text(kContext, chip));
  // These literals are UTF-8 and must be decoded as such; read as Latin-1, each symbol would turn
  // into several wrong characters.
  for (const char* chip : kSymbolChips) html += chipButtonHTML(QString::fromUtf8(chip));
  html += QStringLiteral("</form>") + commentFormHTML(returnPath, texts, pageLanguage, true);
  html += QStringLiteral("<p class=\"hint\">") + htmlEscape(texts.text(kContext, kSweepHint)) + QStringLiteral("</p>");
  html +=
      QStringLiteral("<p class=\"hint\">") + htmlEscape(texts.text(kContext, kFriendlyHint)) + QStringLiteral("</p>");
  return html;
}

QString footerHTML(const PageTextSource& texts) {
  // Plain %1 adds no digit grouping, so the year reads "2031" and not "2,031". A translation has
  // to keep the %1 for the year to appear.
  const QString copyright = texts.text(kContext, kCopyright).arg(qint64(QDate::currentDate().year()));
  return QStringLiteral("<footer class=\"sitefoot\"><span>") + htmlEscape(copyright) +
         QStringLiteral("</span><a href=\"") + QLatin1String(kSiteAddress) +
         QStringLiteral("\" target=\"_blank\" rel=\"noopener\">") + QLatin1String(kSiteHost) +
         QStringLiteral("</a></footer>");
}

}  // namespace

// iconURI goes into the src attribute as it stands, so it must not contain a double quote; a
// Base64 data address has none. feed may be null.
QString audiencePageHTML(const std::optional<QString>& acceptLanguage, const std::optional<QString>& queryLanguage,
                         const AudienceCommentFeed* feed, const QString& iconURI) {
  // Both arguments have the same type, so swapping them would still compile but let the browser's
  // header outrank the visitor's own choice.
  const QString language = pageLocalization(acceptLanguage, queryLanguage);
  const PageTextSource texts = PageTextSource::inLanguage(language);

  QString html = pageDocumentStart(language, isRightToLeft(language), QStringLiteral("Lumivane"));
  html += QStringLiteral("<header class=\"stage\"><div class=\"audiencebar\"><div class=\"brandmark\"><img src=\"") +
          iconURI + QStringLiteral("\" alt=\"\"><strong>Lumivane</strong></div>") +
          languagePickerHTML(texts, language) + QStringLiteral("</div></header>");
  html += QStringLiteral("<main class=\"container\"><article>") + commentSectionHTML(texts, language, feed) +
          QStringLiteral("</article>") + footerHTML(texts) + QStringLiteral("</main>");
  return html + pageDocumentEnd(kAudiencePageScript, texts);
}

}  // namespace lumivane
