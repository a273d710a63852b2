// What a normalised message promises, measured independently of the normaliser; shared by its
// tests and its fuzzer.
#pragma once

#include <QList>
#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace lumivane::testing {

// Characters of well-formed text. Qt's finder also reports a boundary inside a surrogate pair
// after some letters (Devanagari, Thai); no character ends there.
inline int graphemeCount(const QString& text) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  while (graphemes.toNextBoundary() != -1) {
    if (graphemes.position() == text.size() || !text.at(graphemes.position()).isLowSurrogate()) ++count;
  }
  return count;
}

// Code points of the longest character (grapheme cluster) of well-formed text, counted as the
// normaliser's own finder splits them.
inline int longestCharacter(const QString& text) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  int longest = 0;
  qsizetype start = 0;
  while (graphemes.toNextBoundary() != -1) {
    const qsizetype end = graphemes.position();
    if (end < text.size() && text.at(end).isLowSurrogate()) continue;
    int codePoints = 0;
    for (qsizetype i = start; i < end; ++i) codePoints += text.at(i).isLowSurrogate() ? 0 : 1;
    longest = std::max(longest, codePoints);
    start = end;
  }
  return longest;
}

// The longest run of characters with a non-zero canonical combining class.
inline int longestNonStarterRun(const QString& text) {
  int longest = 0;
  int run = 0;
  for (char32_t c : text.toUcs4()) {
    run = QChar::combiningClass(c) == 0 ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

}  // namespace lumivane::testing
