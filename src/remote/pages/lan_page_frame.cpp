/*
 * Builds the HTML that the LAN pages share: the start and end of the document, two hidden fields
 * and the comment form. A page is the start, the caller's body markup and the end, joined in that
 * order, because the start leaves the body open and the end closes it. Labels are looked up
 * through PageTextSource and then escaped before they enter the markup.
 */
#include "remote/pages/lan_page_frame.h"

#include "platform/localization.h"
#include "remote/pages/html_escape.h"
#include "remote/pages/lan_page_stylesheet.h"

#include <QtGlobal>

namespace lumivane {
namespace {

// QT_TRANSLATE_NOOP needs the context as a literal, while lookups at run time pass this constant;
// the two must stay equal or the translation is not found.
constexpr const char* kCommentFormContext = "LANCommentForm";
constexpr const char* kCommentPlaceholder = QT_TRANSLATE_NOOP("LANCommentForm", "Stream a comment");
constexpr const char* kCommentButton = QT_TRANSLATE_NOOP("LANCommentForm", "Comment");

constexpr const char* kPageContext = "LANPage";
constexpr const char* kNotSent = QT_TRANSLATE_NOOP("LANPage", "Not sent. Try again in a moment.");

}  // namespace

QString PageTextSource::text(const char* context, const char* source) const {
  if (language) return Localization::text(*language, context, source, nullptr);
  return Localization::text(context, source, nullptr);
}

QString pageDocumentStart(const QString& language, bool rightToLeft, const QString& title) {
  QString html = QStringLiteral("<!DOCTYPE html><html lang=") + language;
  if (rightToLeft) html += QStringLiteral(" dir=\"rtl\"");
  html += QStringLiteral(
      " data-theme=\"dark\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1,viewport-fit=cover\"><title>");
  // The title is escaped, but the stylesheet is not, because browsers do not decode entities
  // inside a style element.
  html += htmlEscape(title) + QStringLiteral("</title><style>") + lanPageStylesheet() +
          QStringLiteral("</style></head><body>");
  return html;
}

QString pageDocumentEnd(const char* script, const PageTextSource& texts) {
  // The note has to precede the script, which looks it up by id as soon as it runs and would get
  // null otherwise.
  return QStringLiteral("<p id=\"notsent\" class=\"hint notsent\" role=\"status\" hidden>") +
         htmlEscape(texts.text(kPageContext, kNotSent)) + QStringLiteral("</p><script>") + QString::fromUtf8(script) +
         QStringLiteral("</script></body></html>");
}

QString returnFieldHTML(const QString& returnPath) {
  return QStringLiteral("<input type=\"hidden\" name=\"r\" value=\"") + htmlEscape(returnPath) + QStringLiteral("\">");
}

QString langFieldHTML(const QString& language) {
  return QStringLiteral("<input type=\"hidden\" name=\"lang\" value=\"") + htmlEscape(language) + QStringLiteral("\">");
}

QString commentFormHTML(const std::optional<QString>& returnPath, const PageTextSource& texts,
                        const std::optional<QString>& language, bool autofocus) {
  QString html = QStringLiteral("<form method=\"post\" action=\"/comment\" class=\"sendrow\">");
  if (returnPath) html += returnFieldHTML(*returnPath);
  if (language) html += langFieldHTML(*language);
  html += QStringLiteral("<input name=\"c\" type=\"text\" maxlength=\"20\" placeholder=\"") +
          htmlEscape(texts.text(kCommentFormContext, kCommentPlaceholder)) + QStringLiteral("\"");
  if (autofocus) html += QStringLiteral(" autofocus enterkeyhint=\"send\" autocomplete=\"off\"");
  // A button without a type submits its form, so this one needs no attribute.
  html += QStringLiteral("><button>") + htmlEscape(texts.text(kCommentFormContext, kCommentButton)) +
          QStringLiteral("</button></form>");
  return html;
}

}  // namespace lumivane
