#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lumivane {

// The languages the LAN pages can be shown in, and how the audience page picks one per request:
// the "lang" query field, else the browser's Accept-Language header, else the application's own
// language.

// English plus every language with a compiled translation in the bundle.
QStringList bundleLocalizations();

// One entry of the audience page's language picker.
struct LanguageChoice {
  QString identifier;  // a bundle localisation, such as "de"
  QString name;        // the language's name in itself ("Deutsch"), or the identifier

  friend bool operator==(const LanguageChoice&, const LanguageChoice&) = default;
};

// Every bundle localisation with its own name, sorted by name in code-point order. Built once
// per process; thread-safe.
const std::vector<LanguageChoice>& languageChoices();

// The bundle localisation a requested language names: trimmed of spaces and tabs, it must be 2
// to 12 letters (any script) or "-", and the best bundle match must share its primary subtag.
// Also judges the "lang" field of a native comment post before it goes into the redirect.
std::optional<QString> queryLocalization(const std::optional<QString>& requested);

// The best bundle localisation for an Accept-Language header's value, taking its tags in
// header order (quality values are not read; "*" and empty tags are skipped).
std::optional<QString> acceptLanguageLocalization(const QString& acceptLanguage);

// The language the application runs in, as a bundle localisation ("en" when none fits): the
// remote control page's language and the audience page's fallback.
QString applicationLocalization();

// The audience page's language for one request: the query's, else the Accept-Language header's,
// else the application's.
QString pageLocalization(const std::optional<QString>& acceptLanguage, const std::optional<QString>& queryLanguage);

// Whether `language` is written right to left.
bool isRightToLeft(const QString& language);

}  // namespace lumivane
