/*
 * Checks how a page language is chosen, from the general matcher up to the choice made for a
 * request. The matcher compares a list of preferences with the available tags; the request
 * functions put the query first, then the Accept-Language header, then English. A last group
 * covers the picker, whose entries must match the bundle's languages one for one, and the writing
 * direction of a language.
 */
#include "remote/pages/audience_language.h"

#include "remote/pages/localization_matcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace lumivane {
namespace {

TEST(AudienceLanguageTest, BundleOffersEnglishAndEveryTranslation) {
  const QStringList localizations = bundleLocalizations();
  EXPECT_EQ(localizations.front(), "en");
  for (const char* language : {"de", "fr", "ja", "ar"}) EXPECT_TRUE(localizations.contains(language)) << language;
}

TEST(AudienceLanguageTest, MatcherTriesEachPreferenceExactlyThenByDroppedSubtags) {
  // List order decides between equal candidates: "zh" fits both Chinese entries and gets zh-Hans,
  // which comes first. "pt-PT" has no exact entry, so it is shortened to "pt", which pt-BR
  // answers.
  const QStringList available{"en", "zh-Hans", "zh-Hant", "pt-BR"};
  struct Case {
    QStringList preferences;
    std::optional<QString> expected;
  };
  const Case cases[] = {
      {{"zh-Hant-TW"}, "zh-Hant"},        {{"ZH_hans"}, "zh-Hans"},   {{"pt-PT"}, "pt-BR"},   {{"zh"}, "zh-Hans"},
      {{"xx", "EN-gb", "zh-Hant"}, "en"}, {{"", "-", "pt"}, "pt-BR"}, {{"xx"}, std::nullopt}, {{}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preferences.join(',').toStdString());
    // Compares optionals, so "no match" is a result of its own and differs from an empty tag.
    EXPECT_EQ(preferredLocalization(available, c.preferences), c.expected);
  }
}

TEST(AudienceLanguageTest, PageLanguageComesFromTheQueryThenTheHeaderThenTheApplication) {
  struct Case {
    std::optional<QString> query;
    const char* header;
    const char* expected;
  };
  // The header differs from the expected query language in the rows that test the query, so the
  // result tells which source decided. "en_US" falls through to French: an underscore is refused
  // in the query, although the matcher accepts one in "ZH_hans".
  const Case cases[] = {
      {"ja", "de", "ja"},
      {" ja-JP\t", "de", "ja"},
      {"EN-gb", "de", "en"},
      {"xx", "de", "de"},  // a language the bundle lacks: the header decides
      {"e", "fr", "fr"},
      {"en_US", "fr", "fr"},
      {"--", "fr", "fr"},
      {"de1", "fr", "fr"},
      {"thirteenchars", "fr", "fr"},
      {"", "fr", "fr"},
      {std::nullopt, "fr-CH, fr;q=0.9, en;q=0.8, *;q=0.5", "fr"},
      // Quality values do not reorder; "*", empty and unknown tags are skipped.
      {std::nullopt, "en;q=0.1, ar;q=0.9", "en"},
      {std::nullopt, "xx, *;q=0.5, ,;q=1, ar-EG", "ar"},
      {std::nullopt, "*", "en"},
      {std::nullopt, nullptr, "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query.value_or("(none)").toStdString() + " / " + (c.header ? c.header : "(no header)"));
    // A null header in the table becomes an absent header, not an empty one.
    EXPECT_EQ(pageLocalization(c.header ? std::optional(QString::fromUtf8(c.header)) : std::nullopt, c.query),
              QString::fromUtf8(c.expected));
  }
}

TEST(AudienceLanguageTest, QueryLanguageAcceptsOnlyBundleLanguagesOfTheSamePrimarySubtag) {
  EXPECT_EQ(queryLocalization(std::nullopt), std::nullopt);
  EXPECT_EQ(queryLocalization(QStringLiteral("DE")), "de");
  EXPECT_EQ(queryLocalization(QStringLiteral("de-AT")), "de");
  EXPECT_EQ(queryLocalization(QStringLiteral("xx")), std::nullopt);
  EXPECT_EQ(queryLocalization(QStringLiteral("d e")), std::nullopt);
  // Letters of any script pass the form check, but no bundle language answers them.
  EXPECT_EQ(queryLocalization(QStringLiteral("日本")), std::nullopt);
}

TEST(AudienceLanguageTest, ChoicesNameEachLanguageInItselfSortedByCodePoint) {
  // Held by reference because the last check compares its address with that of a second call.
  const auto& choices = languageChoices();
  QStringList identifiers;
  for (const LanguageChoice& choice : choices) identifiers.push_back(choice.identifier);
  QStringList expected = bundleLocalizations();
  std::sort(expected.begin(), expected.end());
  std::sort(identifiers.begin(), identifiers.end());
  // Both lists are sorted first, because the picker is ordered by name and the bundle by its own
  // order; only the contents must agree.
  EXPECT_EQ(identifiers, expected);
  for (std::size_t i = 1; i < choices.size(); ++i) {
    // Strictly less, so two languages with the same name fail as well. toUcs4 makes this a
    // comparison of code points, where QString's own operator would compare UTF-16 units.
    EXPECT_LT(choices[i - 1].name.toUcs4(), choices[i].name.toUcs4());
  }
  // Each language by its own name alone: no country a locale would default to ("American
  // English"), and capitalised where the script has capitals even if the language writes its
  // name in lower case inside a sentence.
  const std::map<QString, QString> ownNames = {
      {"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}, {"ja", "日本語"}, {"ar", "العربية"}};
  for (const auto& [identifier, name] : ownNames) {
    const auto choice =
        std::find_if(choices.begin(), choices.end(), [&](const auto& c) { return c.identifier == identifier; });
    // Fatal, because the next line dereferences the iterator.
    ASSERT_NE(choice, choices.end()) << identifier.toStdString();
    EXPECT_EQ(choice->name, name) << identifier.toStdString();
  }
  EXPECT_EQ(&languageChoices(), &choices);
}

TEST(AudienceLanguageTest, OnlyRightToLeftScriptsGetTheRightToLeftDirection) {
  EXPECT_TRUE(isRightToLeft("ar"));
  EXPECT_TRUE(isRightToLeft("he"));
  for (const char* language : {"en", "de", "fr", "ja"}) EXPECT_FALSE(isRightToLeft(language)) << language;
}

}  // namespace
}  // namespace lumivane
