/*
 * Chooses the translation a LAN page is shown in. pageLocalization tries the query field, then the
 * Accept-Language header, then the application's language, which falls back to "en", so a page has
 * a language in every case. Each step matches against the one list from bundleLocalizations, and
 * the picker's choices are built from that list as well.
 */
#include "remote/pages/audience_language.h"

#include "platform/language_names.h"
#include "platform/localization.h"
#include "remote/http/http_request_text.h"
#include "remote/pages/code_point_order.h"
#include "remote/pages/localization_matcher.h"

#include <QLocale>

#include <algorithm>

namespace lumivane {
namespace {

// Counts code points, not UTF-16 units, so a letter outside the basic plane counts once. "pt-BR"
// passes with 5; "d" is too short, and "en_US" fails on its underscore.
bool isLanguageText(const QString& text) {
  const auto codePoints = text.toUcs4();
  if (codePoints.size() < 2 || codePoints.size() > 12) return false;
  return std::all_of(codePoints.begin(), codePoints.end(), [](char32_t c) { return c == U'-' || QChar::isLetter(c); });
}

std::vector<LanguageChoice> buildLanguageChoices() {
  std::vector<LanguageChoice> choices;
  for (const QString& identifier : bundleLocalizations()) {
    choices.push_back({identifier, ownLanguageName(identifier)});
  }
  // The sort is stable, so languages with equal names keep their bundle order.
  std::stable_sort(choices.begin(), choices.end(),
                   [](const LanguageChoice& a, const LanguageChoice& b) { return codePointLess(a.name, b.name); });
  return choices;
}

}  // namespace

QStringList bundleLocalizations() {
  // The bundle does not change while the application runs; every audience request and comment
  // redirect asks, so the folder is listed once.
  static const QStringList localizations = [] {
    QStringList found{QStringLiteral("en")};
    for (const QString& language : Localization::availableLanguages()) {
      // Language tags use hyphens, so "pt_BR" is listed as "pt-BR". The check that ignores case
      // keeps out repeats, among them a second "en".
      const QString identifier = QString(language).replace(QLatin1Char('_'), QLatin1Char('-'));
      if (!found.contains(identifier, Qt::CaseInsensitive)) found.push_back(identifier);
    }
    return found;
  }();
  return localizations;
}

const std::vector<LanguageChoice>& languageChoices() {
  static const std::vector<LanguageChoice> choices = buildLanguageChoices();
  return choices;
}

std::optional<QString> queryLocalization(const std::optional<QString>& requested) {
  if (!requested) return std::nullopt;
  const QString language = trimmedOfSpacesAndTabs(*requested);
  if (!isLanguageText(language)) return std::nullopt;
  const auto match = preferredLocalization(bundleLocalizations(), {language});
  // A language the bundle lacks gives none rather than some other language.
  if (!match || primaryLanguageSubtag(*match) != primaryLanguageSubtag(language)) return std::nullopt;
  return match;
}

std::optional<QString> acceptLanguageLocalization(const QString& acceptLanguage) {
  QStringList tags;
  // For "de-CH;q=0.9, *;q=0.5, fr" the tags are "de-CH" and "fr": what follows ";" is cut off and
  // "*" is skipped.
  for (const QString& piece : acceptLanguage.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QStringList segments = piece.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // A piece made only of ";" has no segments, and front() needs at least one.
    if (segments.isEmpty()) continue;
    const QString tag = trimmedOfSpacesAndTabs(segments.front());
    if (tag.isEmpty() || tag == QLatin1String("*")) continue;
    tags.push_back(tag);
  }
  return preferredLocalization(bundleLocalizations(), tags);
}

QString applicationLocalization() {
  return preferredLocalization(bundleLocalizations(), QLocale().uiLanguages()).value_or(QStringLiteral("en"));
}

QString pageLocalization(const std::optional<QString>& acceptLanguage, const std::optional<QString>& queryLanguage) {
  // A query language that is malformed or not in the bundle gives no value here, so the header
  // still gets its turn.
  if (auto language = queryLocalization(queryLanguage)) return *language;
  if (acceptLanguage) {
    if (auto language = acceptLanguageLocalization(*acceptLanguage)) return *language;
  }
  return applicationLocalization();
}

bool isRightToLeft(const QString& language) { return QLocale(language).textDirection() == Qt::RightToLeft; }

}  // namespace lumivane
