/*
 * Classifies and splits text for layout and measuring. Character classes are tested on whole code
 * points, lines are split on UTF-16 units, and boundaries follow graphemes, so that a combined
 * sequence counts as one character.
 */
#include "text/text_characters.h"

#include <QChar>
#include <QTextBoundaryFinder>

#include <unicode/uchar.h>

namespace lumivane {

std::u32string codePointsOf(QStringView text) {
  std::u32string codePoints;
  codePoints.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t value = text[i].unicode();
    // A surrogate without its partner is passed on as its own value, so no input is rejected or
    // dropped.
    if (QChar::isHighSurrogate(value) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      value = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    codePoints.push_back(value);
  }
  return codePoints;
}

bool containsEmoji(QStringView text) {
  for (char32_t codePoint : codePointsOf(text)) {
    const auto value = static_cast<UChar32>(codePoint);
    // The modifier bases add characters such as U+261D that default to text style. Plain digits
    // have neither property, though Unicode lists them as emoji.
    if (u_hasBinaryProperty(value, UCHAR_EMOJI_PRESENTATION) || u_hasBinaryProperty(value, UCHAR_EMOJI_MODIFIER_BASE)) {
      return true;
    }
  }
  return false;
}

bool isNewline(char32_t codePoint) {
  return (codePoint >= 0x0A && codePoint <= 0x0D) || codePoint == 0x85 || codePoint == 0x2028 || codePoint == 0x2029;
}

bool isWhitespaceOrNewline(char32_t codePoint) { return isNewline(codePoint) || QChar::isSpace(codePoint); }

bool isDefaultIgnorable(char32_t codePoint) {
  return u_hasBinaryProperty(static_cast<UChar32>(codePoint), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool containsVisibleCharacter(QStringView text) {
  for (char32_t codePoint : codePointsOf(text)) {
    if (!isWhitespaceOrNewline(codePoint)) return true;
  }
  return false;
}

// Runs from 0 to the text's length, so n characters give n + 1 entries; empty text gives the
// single entry 0.
QList<qsizetype> characterBoundaries(QStringView text) {
  QList<qsizetype> boundaries;
  if (text.isEmpty()) {
    boundaries.append(0);
    return boundaries;
  }
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
  for (qsizetype position = 0; position >= 0; position = finder.toNextBoundary()) boundaries.append(position);
  return boundaries;
}

// Puts "0" for each character that starts with a digit, so "12:45" and "09:31" both measure as
// "00:00".
QString monospacedMeasureText(const QString& text) {
  QString result;
  result.reserve(text.size());
  forEachCharacter(text, [&](qsizetype start, qsizetype end) {
    const QStringView character = QStringView(text).sliced(start, end - start);
    // Compared whole, a keycap nine ("9" U+FE0F U+20E3) would sort after "9" and keep its
    // width while every other keycap digit is measured as "0": a clock showing it would
    // change size. Every character that begins with a digit once normalised counts.
    const QString normalized = character.toString().normalized(QString::NormalizationForm_C);
    const char16_t first = normalized.isEmpty() ? u'\0' : normalized.front().unicode();
    if (first >= u'0' && first <= u'9') {
      result.append(u'0');
    } else {
      result.append(character);
    }
  });
  return result;
}

QList<QStringView> textLineComponents(QStringView text) {
  QList<QStringView> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Testing single units is enough, as no newline needs a surrogate pair. Each one ends a line:
    // "a\r\nb" gives "a", "" and "b".
    if (isNewline(text[i].unicode())) {
      lines.append(text.sliced(start, i - start));
      start = i + 1;
    }
  }
  // Added even when empty, so the result has at least one line. The views point into `text`, whose
  // characters must outlive them.
  lines.append(text.sliced(start));
  return lines;
}

}  // namespace lumivane
