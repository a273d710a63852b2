#include "model/sign/danmaku_model.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace lumivane {
namespace {

// The platform's newline set; each code point ends a line on its own, so "\r\n" leaves an
// empty line between its two halves (blank lines are dropped anyway).
bool isLineBreak(char32_t c) {
  return c == 0x0A || c == 0x0B || c == 0x0C || c == 0x0D || c == 0x85 || c == 0x2028 || c == 0x2029;
}

QStringList splitLines(const QString& text) {
  QStringList lines;
  QString current;
  for (qsizetype i = 0; i < text.size();) {
    const char32_t c = text.at(i).isHighSurrogate() && i + 1 < text.size()
                           ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                           : text.at(i).unicode();
    const qsizetype width = c > 0xFFFF ? 2 : 1;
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

// Words of a line: grapheme clusters whose first scalar is Unicode whitespace separate them.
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
  while (graphemes.toNextBoundary() != -1) {
    const qsizetype end = graphemes.position();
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

QString firstGraphemes(const QString& text, int count) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  int taken = 0;
  while (taken < count && graphemes.toNextBoundary() != -1) ++taken;
  if (taken < count) return text;
  return text.left(graphemes.position());
}

}  // namespace

QString DanmakuModel::normalizeMessage(const QString& text) {
  QStringList kept;
  for (const QString& line : splitLines(text)) {
    const QString collapsed = collapseWhitespace(line);
    if (collapsed.isEmpty()) continue;
    kept.push_back(collapsed);
    if (kept.size() == kMaxMessageLines) break;
  }
  return firstGraphemes(kept.join(QLatin1Char('\n')), kMaxMessageCharacters);
}

}  // namespace lumivane
