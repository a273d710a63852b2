#include "platform/language_names.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(LanguageNamesTest, EachLanguageIsNamedInItselfWithoutACountry) {
  const struct {
    const char* identifier;
    const char* name;
  } cases[] = {
      // The language alone, not the country a locale defaults to ("American English").
      {"en", "English"},
      {"de", "Deutsch"},
      // Lower case inside a French sentence; alone in a list it starts with a capital.
      {"fr", "Français"},
      // Scripts without capitals are left as they are.
      {"ja", "日本語"},
      {"ar", "العربية"},
      // A script is part of the name where the identifier gives one.
      {"zh-Hans", "中文（简体）"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ownLanguageName(QString::fromUtf8(c.identifier)), QString::fromUtf8(c.name)) << c.identifier;
  }
}

TEST(LanguageNamesTest, AnIdentifierWithoutAKnownLanguageNamesItself) {
  for (const char* identifier : {"xx", "qqq", ""}) {
    EXPECT_EQ(ownLanguageName(QString::fromLatin1(identifier)), QString::fromLatin1(identifier)) << identifier;
  }
}

}  // namespace
}  // namespace lumivane
