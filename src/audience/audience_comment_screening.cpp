/*
 * Decides whether a comment may be shown by comparing it with a block list. The text is normalised
 * first; then its compact form is checked against words and substrings, and finally each of its
 * tokens against words. Helpers walk the text by scalar where a code point's category or range
 * decides, and by grapheme where a base and its marks must stay together. The list is parsed from
 * a UTF-8 file, and a failed load gives an empty list.
 */
#include "audience/audience_comment_screening.h"

#include "platform/bundle.h"
#include "platform/log.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

namespace lumivane {
namespace {

constexpr char32_t kHiraganaFirst = 0x3041, kHiraganaLast = 0x3096, kHiraganaToKatakana = 0x60;

// The scalars of well-formed text, one at a time.
template <class Visit>
void forEachScalar(const QString& text, Visit&& visit) {
  for (qsizetype i = 0; i < text.size();) {
    // A surrogate without its partner is visited alone, as its own code unit, so the walk always
    // advances.
    const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    const char32_t c = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
    visit(c, QStringView(text).mid(i, pair ? 2 : 1));
    i += pair ? 2 : 1;
  }
}

// The user-perceived characters of a text.
template <class Visit>
void forEachCharacter(const QString& text, Visit&& visit) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  qsizetype start = 0;
  while (graphemes.toNextBoundary() != -1) {
    const qsizetype end = graphemes.position();
    // Qt may report a boundary inside a surrogate pair; no character ends there.
    if (end < text.size() && text.at(end).isLowSurrogate()) continue;
    // A skipped boundary leaves `start` where it was, so both halves of the pair go out in one
    // piece.
    if (end > start) visit(QStringView(text).mid(start, end - start));
    start = end;
  }
}

// The character must not be empty; forEachCharacter passes no empty ones.
char32_t firstScalar(QStringView character) {
  if (character.size() > 1 && character.at(0).isHighSurrogate() && character.at(1).isLowSurrogate()) {
    return QChar::surrogateToUcs4(character.at(0), character.at(1));
  }
  return character.at(0).unicode();
}

bool isLetterOrNumber(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
      return true;
    default:
      return false;
  }
}

bool isMark(char32_t c) {
  const QChar::Category category = QChar::category(c);
  return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
         category == QChar::Mark_Enclosing;
}

bool isSubstringScript(char32_t c) {
  return (c >= 0x0E00 && c <= 0x0E7F) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3040 && c <= 0x30FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF);
}

QChar leetLetter(QChar digit) {
  switch (digit.unicode()) {
    case u'0':
      return u'o';
    case u'1':
      return u'i';
    case u'3':
      return u'e';
    case u'4':
      return u'a';
    case u'5':
      return u's';
    case u'6':
    case u'9':
      return u'g';
    case u'7':
      return u't';
    case u'8':
      return u'b';
    default:
      return digit;
  }
}

// The two rewrites are tried separately on the same text: with "bad" in the list, "b4d" is found
// by the first and "baaad" by the second.
bool isListed(const QString& text, const AudienceBlocklist& list) {
  return list.words.contains(text) || list.words.contains(foldLeetspeak(text)) ||
         list.words.contains(collapseRepeats(text));
}

bool isAllowedNormalized(const QString& normalized, const AudienceBlocklist& list) {
  // Dropping spaces and punctuation joins letters that were spread out, so "b.a.d" is compared as
  // "bad".
  const QString compact = keepAlphanumerics(normalized);
  if (isListed(compact, list)) return false;
  for (const QString& entry : list.substrings) {
    // Entries of the substring set are compared with the compact text as it is, without the digit
    // or repeat rewrites.
    if (entry.size() <= compact.size() && compact.contains(entry)) return false;
  }
  // Finds a listed word inside a longer comment. Only whole tokens count: "so bad!" yields "so"
  // and "bad", while "badge" does not match "bad".
  for (const QString& token : splitCommentTokens(normalized)) {
    if (isListed(token, list)) return false;
  }
  return true;
}

}  // namespace

QString normalizeCommentForScreening(const QString& text) {
  // NFKC comes first so that compatibility forms meet their plain ones: a full-width "Ａ" becomes
  // "A", then "a". Half-width Katakana becomes ordinary Katakana the same way.
  const QString lowered = text.normalized(QString::NormalizationForm_KC).toLower();
  QString folded;
  folded.reserve(lowered.size());
  forEachScalar(lowered, [&](char32_t c, QStringView scalar) {
    if (c >= kHiraganaFirst && c <= kHiraganaLast) {
      // The two kana blocks run in parallel, so a fixed offset converts: U+304B (か) becomes U+30AB
      // (カ).
      folded.append(QChar(static_cast<char16_t>(c + kHiraganaToKatakana)));
    } else {
      folded.append(scalar);
    }
  });
  return folded;
}

bool needsSubstringMatch(const QString& line) {
  bool found = false;
  forEachScalar(line, [&](char32_t c, QStringView) { found = found || isSubstringScript(c); });
  return found;
}

QString keepAlphanumerics(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  forEachScalar(text, [&](char32_t c, QStringView scalar) {
    // Marks are kept because vowel signs and accents are part of the word in scripts such as Thai.
    if (isLetterOrNumber(c) || isMark(c)) kept.append(scalar);
  });
  return kept;
}

QStringList splitCommentTokens(const QString& text) {
  QStringList tokens;
  QString token;
  forEachCharacter(text, [&](QStringView character) {
    // The first scalar decides for the whole character, so a letter followed by combining marks
    // stays in its token.
    if (isLetterOrNumber(firstScalar(character))) {
      token.append(character);
    } else if (!token.isEmpty()) {
      tokens.push_back(token);
      token.clear();
    }
  });
  // The last token has no separator after it to push it.
  if (!token.isEmpty()) tokens.push_back(token);
  return tokens;
}

QString foldLeetspeak(const QString& text) {
  QString folded;
  folded.reserve(text.size());
  forEachCharacter(text, [&](QStringView character) {
    // A digit that carries marks (a keycap) is not a letter in disguise.
    if (character.size() == 1) {
      folded.append(leetLetter(character.at(0)));
    } else {
      folded.append(character);
    }
  });
  return folded;
}

QString collapseRepeats(const QString& text) {
  QString collapsed;
  collapsed.reserve(text.size());
  QStringView previous;
  forEachCharacter(text, [&](QStringView character) {
    if (character == previous) return;
    const qsizetype at = collapsed.size();
    collapsed.append(character);
    // Set again after each append, which may have moved the buffer an older view pointed into.
    previous = QStringView(collapsed).mid(at);
  });
  return collapsed;
}

AudienceBlocklist AudienceBlocklist::parse(const QString& text) {
  AudienceBlocklist list;
  for (QStringView line : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
    // Word lists edited on other systems end their lines in CR LF; the CR belongs to no entry.
    if (line.endsWith(u'\r')) line.chop(1);
    // Empty parts were dropped by the split, but a line holding only a carriage return becomes
    // empty just above.
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    // Spaces are removed because the comment is compared without them too: the line "bad phrase"
    // is stored as "badphrase".
    if (line.contains(u' ') || needsSubstringMatch(line.toString())) {
      QString entry = line.toString();
      entry.remove(u' ');
      // A line of spaces alone would leave an empty entry, which every text contains, and so block
      // every comment.
      if (!entry.isEmpty()) list.substrings.insert(entry);
    } else {
      list.words.insert(line.toString());
    }
  }
  return list;
}

AudienceBlocklist AudienceBlocklist::load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    qCWarning(lcResources) << "comment word list" << path << "cannot be read; comments are not screened";
    return {};
  }
  const QByteArray bytes = file.readAll();
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString text = decoder(bytes);
  // Both errors show only after the fact: readAll returns whatever it got, and the decoder
  // replaces invalid bytes and remembers that it did.
  if (decoder.hasError() || file.error() != QFileDevice::NoError) {
    qCWarning(lcResources) << "comment word list" << path << "is not UTF-8 text; comments are not screened";
    return {};
  }
  return parse(text);
}

const AudienceBlocklist& AudienceBlocklist::bundled() {
  // Runs once, even when several threads arrive together. A failed load is kept as well: the empty
  // list stays until the process ends.
  static const AudienceBlocklist list = [] {
    const auto path = Bundle::resourcePath(QString::fromLatin1(kResourceName), QString::fromLatin1(kResourceExtension));
    if (!path) {
      qCWarning(lcResources) << "the bundle has no comment word list; comments are not screened";
      return AudienceBlocklist();
    }
    return load(*path);
  }();
  return list;
}

bool isCommentAllowed(const QString& text, const AudienceBlocklist& list) {
  const QString normalized = normalizeCommentForScreening(text);
  return normalized.isEmpty() || isAllowedNormalized(normalized, list);
}

bool isCommentAllowed(const QString& text) {
  const QString normalized = normalizeCommentForScreening(text);
  // The list is fetched behind the emptiness test; handing bundled() to the other overload would
  // load it even for empty text.
  return normalized.isEmpty() || isAllowedNormalized(normalized, AudienceBlocklist::bundled());
}

}  // namespace lumivane
