#include "platform/localization.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(LocalizationTest, LooksUpOneLanguageWithoutSwitchingTheApplication) {
  ASSERT_TRUE(Localization::availableLanguages().contains("de"));
  EXPECT_EQ(Localization::text("de", "TextEffect", "Off", "Danmaku text effect: none"), "Aus");
  EXPECT_EQ(Localization::text("de-AT", "TextEffect", "Blink", "Danmaku text effect: blink"), "Blinken");
  // The application itself stays in English.
  EXPECT_EQ(Localization::text("TextEffect", "Off", "Danmaku text effect: none"), "Off");
}

TEST(LocalizationTest, MissingLanguageOrStringFallsBackToEnglish) {
  EXPECT_EQ(Localization::text("xx", "TextEffect", "Off", "Danmaku text effect: none"), "Off");
  EXPECT_EQ(Localization::text("de", "Nowhere", "Not a catalogue string", nullptr), "Not a catalogue string");
}

// Menus and the tray panel word their items through small helpers of their own, which the
// catalogue tool cannot follow; their texts must reach the catalogue all the same.
TEST(LocalizationTest, TextsPassedThroughAFilesOwnHelperAreTranslated) {
  const struct {
    const char* context;
    const char* source;
    const char* comment;
    const char* german;
  } cases[] = {
      {"TrayPanel", "Templates", nullptr, "Vorlagen"},
      {"BoardMenu", "Stop Board", nullptr, "Tafel anhalten"},
      {"lumivane::AppMenus", "Tray Panel", "Window menu: the tray's panel as a window, where there is no tray",
       "Tray-Bedienfeld"},
      // The inspector's section headers.
      {"lumivane::SignInspector", "Motion", nullptr, "Bewegung"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(Localization::text("de", each.context, each.source, each.comment), QString::fromUtf8(each.german))
        << each.source;
  }
}

// Qt lays the widgets out in the direction the loaded translation gives for its own text.
TEST(LocalizationTest, EachLanguageGivesQtItsLayoutDirection) {
  const char* comment =
      "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages "
      "(such as Hebrew and Arabic) to get proper widget layout.";
  const struct {
    const char* language;
    const char* direction;
  } cases[] = {{"ar", "RTL"}, {"de", "LTR"}, {"fr", "LTR"}, {"ja", "LTR"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Localization::text(QString::fromLatin1(c.language), "QGuiApplication", "QT_LAYOUT_DIRECTION", comment),
              QLatin1String(c.direction))
        << c.language;
  }
}

// Directions that name a setting and a file keep both placeholders in every language, or the
// reader is told to set nothing nowhere.
TEST(LocalizationTest, TheCommentRoomsDirectionsAreTranslatedWithBothPlaceholders) {
  const char* const source = "To use one, set its address as \u201c%1\u201d in %2 and choose Remote again.";
  const char* const comment =
      "How to configure the internet comment room's relay service: %1 is the setting's name, %2 the settings file";
  const QStringList languages = Localization::availableLanguages();
  for (const char* language : {"de", "fr", "ja", "ar"}) {
    ASSERT_TRUE(languages.contains(QLatin1String(language))) << language;
    const QString text = Localization::text(QLatin1String(language), "AudienceLiveRelay", source, comment);
    EXPECT_NE(text, QString::fromUtf8(source)) << language << " is untranslated";
    const QString filled = text.arg(QStringLiteral("SETTING"), QStringLiteral("/FILE"));
    EXPECT_TRUE(filled.contains(QStringLiteral("SETTING")) && filled.contains(QStringLiteral("/FILE")))
        << language << ": " << filled.toStdString();
  }
}

}  // namespace
}  // namespace lumivane
