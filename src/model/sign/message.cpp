#include "model/sign/sign_model.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <optional>

namespace lumivane {
namespace {

// Unicode's stream-safe text format allows this many non-starters (combining class not 0) in
// a row. Without a bound one character could carry any number of marks past the message's
// character limit, and the rasterisers would stack every one of them.
constexpr int kMaxNonStartersInARow = 30;

// Code points of one character. Marks are bounded above, but other code points extend a
// character too (enclosing marks, joiners between pictographs, Hangul jamo), and one character
// of thousands of them takes seconds to draw. The longest emoji sequences take ten, a letter
// with its 30 marks 31.
constexpr int kMaxCodePointsPerCharacter = 32;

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
// Tabs become spaces here, before any character is measured: a tab ends its character, but the
// space that replaces it takes the marks after it into its own, and the characters the later
// steps see must be the ones measured (marks after any whitespace vanish with it).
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
      if (c == U'\t') c = U' ';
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

// Code points of a piece of well-formed text.
int codePointCount(QStringView text) {
  int count = 0;
  for (const QChar c : text) count += c.isLowSurrogate() ? 0 : 1;
  return count;
}

// Calls `visit(start, end)` for each character of well-formed text.
template <class Visit>
void forEachCharacter(const QString& text, Visit visit) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  qsizetype start = 0;
  qsizetype end = 0;
  while ((end = nextGraphemeBoundary(graphemes, text)) != -1 && end > start) {
    visit(start, end);
    start = end;
  }
}

// Well-formed text whose characters hold at most kMaxCodePointsPerCharacter code points each.
// A longer character keeps its first ones; those are still one character, and what stood
// before it still ends where it did. But the cut can let the character join the next one (a
// Hangul leading consonant meets the one beginning the next syllable), so any character still
// too long is replaced by U+FFFD: nothing joins it on either side (what follows a character
// never extends another), and the characters around it stay as they were. Both passes are
// linear; a text whose characters all fit comes back as it is.
QString boundedCharacters(const QString& text) {
  constexpr int kMax = kMaxCodePointsPerCharacter;
  // The text with each character that is too long replaced; none when every one fits.
  const auto pass = [](const QString& input, auto replacement) -> std::optional<QString> {
    QString output;
    bool changed = false;
    forEachCharacter(input, [&](qsizetype start, qsizetype end) {
      const QStringView character = QStringView(input).mid(start, end - start);
      if (codePointCount(character) <= kMax) {
        output.append(character);
      } else {
        output.append(replacement(character));
        changed = true;
      }
    });
    if (!changed) return std::nullopt;
    return output;
  };
  const std::optional<QString> cut = pass(text, [](QStringView character) {
    qsizetype length = 0;
    for (int kept = 0; kept < kMax; ++kept) length += character.at(length).isHighSurrogate() ? 2 : 1;
    return character.first(length);
  });
  if (!cut) return text;
  return pass(*cut, [](QStringView) { return QStringView(u"\uFFFD"); }).value_or(*cut);
}

// Words of a line: grapheme clusters whose first scalar is Unicode whitespace separate them.
// Marks after a space join its cluster and vanish with it (tabs are spaces by now).
QString collapseWhitespace(const QString& line) {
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

QString SignModel::normalizeMessage(const QString& text) {
  QStringList kept;
  for (const QString& line : splitLines(boundedCharacters(wellFormedScalars(text)))) {
    const QString collapsed = collapseWhitespace(line);
    if (collapsed.isEmpty()) continue;
    kept.push_back(collapsed);
    if (kept.size() == kMaxMessageLines) break;
  }
  return firstGraphemes(kept.join(QLatin1Char('\n')), kMaxMessageCharacters);
}

}  // namespace lumivane
