#include "model/sign/danmaku_model.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace lumivane {
namespace {

// Unicode's stream-safe text format allows this many non-starters (combining class not 0) in
// a row. Without a bound one character could carry any number of marks past the message's
// character limit, and the rasterisers would stack every one of them.
constexpr int kMaxNonStartersInARow = 30;

// The platform's newline set; each code point ends a line on its own, so "\r\n" leaves an
// empty line between its two halves (blank lines are dropped anyway).
bool isLineBreak(char32_t c) {
  return c == 0x0A || c == 0x0B || c == 0x0C || c == 0x0D || c == 0x85 || c == 0x2028 || c == 0x2029;
}

void appendScalar(QString& text, char32_t c) {
  if (QChar::requiresSurrogates(c)) {
    text.append(QChar(QChar::highSurrogate(c)));
    text.append(QChar(QChar::lowSurrogate(c)));
  } else {
    text.append(QChar(static_cast<char16_t>(c)));
  }
}

// The text as well-formed scalars: an unpaired surrogate becomes U+FFFD (so a high surrogate
// never pairs with the line break after it), and marks beyond the stream-safe bound are dropped.
QString wellFormedScalars(const QString& text) {
  QString result;
  result.reserve(text.size());
  int nonStarters = 0;
  for (qsizetype i = 0; i < text.size();) {
    char32_t c = text.at(i).unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
      i += 2;
    } else {
      if (QChar::isSurrogate(c)) c = QChar::ReplacementCharacter;
      i += 1;
    }
    if (QChar::combiningClass(c) == 0) {
      nonStarters = 0;
    } else if (++nonStarters > kMaxNonStartersInARow) {
      continue;
    }
    appendScalar(result, c);
  }
  return result;
}

// Splits well-formed text (every high surrogate has its low one).
QStringList splitLines(const QString& text) {
  QStringList lines;
  QString current;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype width = text.at(i).isHighSurrogate() ? 2 : 1;
    const char32_t c = width == 2 ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
    if (isLineBreak(c)) {
      lines.push_back(current);
      current.clear();
    } else {
      current.append(text.mid(i, width));
    }
    i += width;
  }
  lines.push_back(current);
  return lines;
}

// The next grapheme boundary of well-formed text, or -1 at its end. Qt's finder reports a
// boundary between the halves of a surrogate pair after some letters (Devanagari, Thai),
// where no character can end.
qsizetype nextGraphemeBoundary(QTextBoundaryFinder& graphemes, const QString& text) {
  while (graphemes.toNextBoundary() != -1) {
    const qsizetype position = graphemes.position();
    if (position < text.size() && text.at(position).isLowSurrogate()) continue;
    return position;
  }
  return -1;
}

// Words of a line: grapheme clusters whose first scalar is Unicode whitespace separate them.
// Marks after a space join its cluster and vanish with it, but a tab ends its cluster, so the
// marks after a tab would begin the next word and, behind the space that replaces the tab,
// vanish only on the next normalisation. Read as spaces, tabs drop their marks at once.
QString collapseWhitespace(const QString& original) {
  QString line = original;
  line.replace(QLatin1Char('\t'), QLatin1Char(' '));
  QString result;
  QString word;
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
  qsizetype start = 0;
  auto flush = [&] {
    if (word.isEmpty()) return;
    if (!result.isEmpty()) result.append(QLatin1Char(' '));
    result.append(word);
    word.clear();
  };
  qsizetype end = 0;
  while ((end = nextGraphemeBoundary(graphemes, line)) != -1) {
    const QString cluster = line.mid(start, end - start);
    if (cluster.isEmpty()) break;
    const char32_t first = cluster.at(0).isHighSurrogate() && cluster.size() > 1
                               ? QChar::surrogateToUcs4(cluster.at(0), cluster.at(1))
                               : cluster.at(0).unicode();
    if (QChar::isSpace(first)) {
      flush();
    } else {
      word.append(cluster);
    }
    start = end;
  }
  flush();
  return result;
}

// The first `count` characters. A cut just after a separating space or line break drops the
// separator, which the next normalisation would drop anyway: a normal message stays as it is.
QString firstGraphemes(const QString& text, int count) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  qsizetype lastStart = 0;
  qsizetype end = 0;
  for (int taken = 0; taken < count; ++taken) {
    lastStart = end;
    end = nextGraphemeBoundary(graphemes, text);
    if (end == -1) return text;
  }
  const QStringView last = QStringView(text).mid(lastStart, end - lastStart);
  const bool endsInSeparator = last == u" " || last == u"\n";
  return text.left(endsInSeparator ? lastStart : end);
}

}  // namespace

QString DanmakuModel::normalizeMessage(const QString& text) {
  QStringList kept;
  for (const QString& line : splitLines(wellFormedScalars(text))) {
    const QString collapsed = collapseWhitespace(line);
    if (collapsed.isEmpty()) continue;
    kept.push_back(collapsed);
    if (kept.size() == kMaxMessageLines) break;
  }
  return firstGraphemes(kept.join(QLatin1Char('\n')), kMaxMessageCharacters);
}

}  // namespace lumivane
