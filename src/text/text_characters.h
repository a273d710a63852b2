#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <string>

namespace lumivane {

// Character classes the rasterisers decide with. A "character" is a user-perceived
// character: an extended grapheme cluster of the text.

// Whether any code point of `text` is an emoji by itself: it has the Emoji_Presentation or the
// Emoji_Modifier_Base property. Characters that become emoji only through a variation selector
// or a keycap mark (U+0031 U+FE0F U+20E3, U+00A9 U+FE0F) do not count.
bool containsEmoji(QStringView text);

// Whether `text` has a code point outside the whitespace-and-newline set; false when empty.
bool containsVisibleCharacter(QStringView text);

// Whether a code point is whitespace or a line or paragraph break.
bool isWhitespaceOrNewline(char32_t codePoint);

// Whether a code point separates lines: U+000A to U+000D, U+0085, U+2028, U+2029.
bool isNewline(char32_t codePoint);

// Whether a code point draws nothing by itself and needs no glyph of the face (variation
// selectors, joiners, tags: the Default_Ignorable_Code_Point property).
bool isDefaultIgnorable(char32_t codePoint);

// `text` with every character that begins with an ASCII digit, canonically normalised,
// replaced by "0": "5", the keycap "1" U+FE0F U+20E3 and the keycap "9" alike; a full-width
// digit is not. Clock texts measured this way have a width that depends only on where their
// digits are.
QString monospacedMeasureText(const QString& text);

// The lines of `text`: every newline code point separates, so a carriage return followed by
// a line feed has an empty line between them.
QList<QStringView> textLineComponents(QStringView text);

// The code points of `text`.
std::u32string codePointsOf(QStringView text);

// Calls `visit(start, end)` for each character of `text`, in order, with UTF-16 offsets.
template <class Visit>
void forEachCharacter(QStringView text, Visit&& visit);

// The offsets at which the characters of `text` start, followed by its length.
QList<qsizetype> characterBoundaries(QStringView text);

template <class Visit>
void forEachCharacter(QStringView text, Visit&& visit) {
  const QList<qsizetype> boundaries = characterBoundaries(text);
  for (qsizetype i = 0; i + 1 < boundaries.size(); ++i) visit(boundaries[i], boundaries[i + 1]);
}

}  // namespace lumivane
