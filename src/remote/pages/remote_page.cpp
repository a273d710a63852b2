/*
 * Renders the remote control page as one HTML string from the given sources. remotePageHTML checks
 * the model, prepares the template buttons and then joins the document start, the header with its
 * tab rail, the four panels and the script. The names "msg", "style", "motion" and "time" tie
 * these together: a tab button and its panel must carry the same one, and the page script falls
 * back to "msg" for a name it does not know.
 */
#include "remote/pages/remote_page.h"

#include "audience/audience_comment_feed.h"
#include "model/sign/sign_model.h"
#include "remote/pages/audience_language.h"
#include "remote/pages/html_escape.h"
#include "remote/pages/lan_page_frame.h"
#include "remote/pages/lan_page_scripts.h"
#include "remote/pages/remote_page_controls.h"
#include "remote/pages/remote_page_texts.h"

namespace lumivane {
namespace {

namespace text = remote_page_text;

QString heading(const LabelText& label) {
  return QStringLiteral("<h2>") + htmlEscape(text::text(label)) + QStringLiteral("</h2>");
}

// `tab` enters the markup unescaped and has to stay a plain ASCII word; "style" gives the data-tab
// "style" and points aria-controls at the panel id "p-style".
QString tabButtonHTML(const char* tab, const QString& emoji, const LabelText& label) {
  const QString name = QString::fromLatin1(tab);
  return QStringLiteral("<button type=\"button\" role=\"tab\" data-tab=\"") + name +
         QStringLiteral("\" aria-controls=\"p-") + name + QStringLiteral("\">") + emoji + QStringLiteral(" ") +
         htmlEscape(text::text(label)) + QStringLiteral("</button>");
}

// The header lies outside main, so the script's swap after a post leaves the image, the tab
// buttons and their click listeners in place. The script finds the image by its id "b".
QString headerHTML() {
  return QStringLiteral(
             "<header class=\"stage\"><span class=\"brand\">Lumivane</span>"
             "<img id=\"b\" class=\"frame-img\" src=\"/frame.png\" alt=\"") +
         htmlEscape(text::text(text::kBoardPreview)) +
         QStringLiteral("\"><nav class=\"tabs\" role=\"tablist\" aria-label=\"") +
         htmlEscape(text::text(text::kBoardControls)) + QStringLiteral("\">") +
         tabButtonHTML("msg", QStringLiteral("\U0001F4AC"), text::kMessageTab) +
         tabButtonHTML("style", QStringLiteral("\U0001F3A8"), text::kStyleTab) +
         tabButtonHTML("motion", QStringLiteral("\U0001F39E"), text::kMotionTab) +
         tabButtonHTML("time", QStringLiteral("\U0001F550"), text::kTimeTab) + QStringLiteral("</nav></header>");
}

// `content` is finished markup and goes in as it is, so its texts must be escaped beforehand. No
// panel is hidden here: without script all four are visible, and the script hides all but one.
QString panelHTML(const char* tab, const QString& content) {
  const QString name = QString::fromLatin1(tab);
  return QStringLiteral("<article data-tab=\"") + name + QStringLiteral("\" role=\"tabpanel\" id=\"p-") + name +
         QStringLiteral("\">") + content + QStringLiteral("</article>");
}

// Shown only while the feed takes comments; the form posts to the audience entrance.
QString remoteCommentSectionHTML(const AudienceCommentFeed* feed) {
  if (feed == nullptr || !feed->commentsEnabled()) return {};
  // With no return path and no language given, this form posts "c" alone.
  return heading(text::kCommentHeading) +
         commentFormHTML(std::nullopt, PageTextSource::application(), std::nullopt, false) +
         QStringLiteral("<p class=\"hint\">") + htmlEscape(text::text(text::kCommentHint)) + QStringLiteral("</p>");
}

// Escaping the message keeps a "</textarea>" typed into it from ending the field early.
QString messagePanelHTML(const RemotePageSources& sources, const QString& templateButtons) {
  return QStringLiteral(
             "<form method=\"post\" action=\"/msg\" class=\"sendrow\"><textarea name=\"m\" rows=\"2\" "
             "placeholder=\"") +
         htmlEscape(text::text(text::kMessagePlaceholder)) + QStringLiteral("\">") +
         htmlEscape(sources.model->message()) + QStringLiteral("</textarea><button>") +
         htmlEscape(text::text(text::kSend)) + QStringLiteral("</button></form>") + heading(text::kTemplateHeading) +
         QStringLiteral("<div class=\"optgrid\">") + templateButtons + QStringLiteral("</div>") +
         remoteCommentSectionHTML(sources.feed);
}

QString stylePanelHTML(const RemotePageSources& sources) {
  // The model is dereferenced without a check, because remotePageHTML has already returned for a
  // null one.
  const SignModel& model = *sources.model;
  return heading(text::kLookGroup) + optionGridHTML(QStringLiteral("look"), lookTiles(sources.look)) +
         heading(text::kColorGroup) + optionGridHTML(QStringLiteral("color"), colorTiles(model)) +
         heading(text::kFontGroup) + fontSelectHTML(model, sources.systemFontLabel, sources.installedFaces) +
         heading(text::kSizeGroup) + optionGridHTML(QStringLiteral("size"), sizeTiles(model));
}

QString motionPanelHTML(const SignModel& model) {
  return heading(text::kMotionGroup) + optionGridHTML(QStringLiteral("mode"), modeTiles(model)) +
         motionOptionsHTML(model);
}

}  // namespace

QString remotePageHTML(const RemotePageSources& sources) {
  // This check also covers the panel helpers below. Callers can tell the case by the empty string,
  // since a rendered page has at least its doctype.
  if (sources.model == nullptr) return {};
  const SignModel& model = *sources.model;

  QString templateButtons;
  for (const QString& templateText : sources.templateTexts) templateButtons += templateButtonHTML(templateText, model);

  QString html = pageDocumentStart(applicationLocalization(), false, QStringLiteral("Lumivane Sign"));
  html += headerHTML();
  // The panels have to be inside main, the element whose content the script replaces with a
  // freshly fetched one after a post.
  html += QStringLiteral("<main class=\"container\">") + panelHTML("msg", messagePanelHTML(sources, templateButtons)) +
          panelHTML("style", stylePanelHTML(sources)) + panelHTML("motion", motionPanelHTML(model)) +
          panelHTML("time", timeControlsHTML(model)) + QStringLiteral("</main>");
  return html + pageDocumentEnd(kRemotePageScript, PageTextSource::application());
}

}  // namespace lumivane
