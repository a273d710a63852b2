#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace lumivane {

// The word list comments are screened against: whole words, and entries that block a comment
// wherever they occur in it (phrases, and words of scripts written without spaces). Entries are
// used as stored, so the list writes them in the form comments are compared in: NFKC, lower case,
// Katakana rather than Hiragana, phrases without their spaces.
struct AudienceBlocklist {
  // The bundle resource "audience-blocklist.txt".
  static constexpr const char* kResourceName = "audience-blocklist";
  static constexpr const char* kResourceExtension = "txt";

  QSet<QString> words;
  QSet<QString> substrings;

  bool isEmpty() const { return words.isEmpty() && substrings.isEmpty(); }

  // One entry per line; empty lines and lines beginning with "#" are skipped. A line with a
  // space, or with a character of a script written without spaces, is a substring entry (its
  // spaces removed); any other line is a word. Lines are not trimmed, but a line ending in
  // carriage return and line feed reads like one ending in a line feed.
  static AudienceBlocklist parse(const QString& text);
  // The list in a UTF-8 file; empty when the file is missing, unreadable or not UTF-8 (every
  // comment then passes, and a warning is logged).
  static AudienceBlocklist load(const QString& path);
  // The bundle's list, loaded on first use and kept for the life of the process.
  static const AudienceBlocklist& bundled();
};

// Whether a comment may be shown: false when its text, or one of its words, is in the list
// (also after undoing letter-for-digit spellings or stretched letters), or a substring entry
// occurs anywhere in it. The first form screens against the bundle's list, loaded only once a
// comment with something to compare arrives.
bool isCommentAllowed(const QString& text);
bool isCommentAllowed(const QString& text, const AudienceBlocklist& list);

// The steps of the comparison, exposed for the tests.
// NFKC, then lower case, then Hiragana folded to Katakana.
QString normalizeCommentForScreening(const QString& text);
// Whether a line holds a character of Thai, Hangul, Kana or CJK ideographs.
bool needsSubstringMatch(const QString& line);
// Only letters, marks and numbers, in order.
QString keepAlphanumerics(const QString& text);
// Maximal runs of letter or number characters.
QStringList splitCommentTokens(const QString& text);
// Digits that stand for letters ("h3ll0" is "hello"), per character.
QString foldLeetspeak(const QString& text);
// Each run of one repeated character kept once ("heeelllo" is "helo").
QString collapseRepeats(const QString& text);

}  // namespace lumivane
