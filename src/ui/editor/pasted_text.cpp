/*
 * Cleans the text first and cuts it to length second, so that dropped control characters and the
 * second half of a CR LF pair use up none of the limit.
 */
#include "ui/editor/pasted_text.h"

#include "model/sign/sign_model.h"

#include <QTextBoundaryFinder>

namespace lumivane {

namespace {

QString withTypedCharactersOnly(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text.at(i).unicode();
    if (c == u'\r') {
      kept += QLatin1Char('\n');
      // CR LF is consumed as a pair and yields one break, while two CRs in a row yield two.
      if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
    } else if (c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
      kept += QLatin1Char('\n');
    } else if (c == u'\t' || c == u'\v' || c == u'\f') {
      kept += QLatin1Char(' ');
    } else if (c < 0x20 || (c >= 0x7f && c < 0xa0)) {
      continue;
    } else {
      kept += text.at(i);
    }
  }
  return kept;
}

QString firstCharacters(const QString& text, int count) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  for (int taken = 0; taken < count; ++taken) {
    // Text with fewer characters than the limit, empty text included, comes back whole.
    if (graphemes.toNextBoundary() < 0) return text;
  }
  // Cutting at a grapheme boundary never splits a surrogate pair or parts a letter from its
  // combining marks.
  return text.left(graphemes.position());
}

}  // namespace

QString pastedPlainText(const QString& text) {
  return firstCharacters(withTypedCharactersOnly(text), SignModel::kMaxMessageCharacters);
}

}  // namespace lumivane
