/*
 * Keeps the preset texts untranslated as constants and looks each one up when the list is built,
 * so a list fetched before a language change keeps its old texts until it is fetched again.
 */
#include "content/template_messages.h"

#include "model/sign/label_text.h"

namespace lumivane {
namespace {

// Must equal the context literal in each marker below; the texts are extracted under that literal,
// and a lookup under another context would not find them.
constexpr const char* kContext = "TemplateMessages";

// The marker macro only tags the text for extraction; the translation itself happens in
// templateMessages().
constexpr LabelText kWelcome = QT_TRANSLATE_NOOP3("TemplateMessages", "Welcome!", "Sign preset");
constexpr LabelText kNowOpen = QT_TRANSLATE_NOOP3("TemplateMessages", "Now open", "Sign preset");
constexpr LabelText kNowClosed = QT_TRANSLATE_NOOP3("TemplateMessages", "Now closed", "Sign preset");
constexpr LabelText kThankYou = QT_TRANSLATE_NOOP3("TemplateMessages", "Thank you!", "Sign preset");
constexpr LabelText kHappyBirthday = QT_TRANSLATE_NOOP3("TemplateMessages", "Happy birthday!", "Sign preset");
constexpr LabelText kBeRightBack = QT_TRANSLATE_NOOP3("TemplateMessages", "Be right back", "Sign preset");

// The opening hours stay in this form in every language, so the preset is always two lines.
constexpr char16_t kOpeningHours[] = u"\n10:00 \u2013 19:00";

}  // namespace

QStringList templateMessages() {
  // Translated once and used twice: alone, and as the first line of the preset with hours, which
  // in English reads "Now open" above "10:00 – 19:00".
  const QString nowOpen = kNowOpen.translated(kContext);
  return {kWelcome.translated(kContext),
          nowOpen,
          nowOpen + QString::fromUtf16(kOpeningHours),
          kNowClosed.translated(kContext),
          kThankYou.translated(kContext),
          kHappyBirthday.translated(kContext),
          kBeRightBack.translated(kContext)};
}

}  // namespace lumivane
