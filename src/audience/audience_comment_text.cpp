#include "audience/audience_comment_text.h"

#include "model/sign/sign_model.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace lumivane {
namespace {

// The first `count` characters of well-formed text.
QString firstCharacters(const QString& text, int count) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  int taken = 0;
  while (taken < count && graphemes.toNextBoundary() != -1) {
    const qsizetype position = graphemes.position();
    // Qt may report a boundary between the halves of a surrogate pair; no character ends there.
    if (position < text.size() && text.at(position).isLowSurrogate()) continue;
    ++taken;
    if (taken == count) return text.left(position);
  }
  return text;
}

}  // namespace

QString sanitizeCommentText(const QString& text) {
  const QStringList lines = SignModel::normalizeMessage(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  return firstCharacters(lines.join(QLatin1Char(' ')), kAudienceCommentMaxCharacters);
}

}  // namespace lumivane
