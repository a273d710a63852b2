#include "platform/localization.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(LocalizationTest, LooksUpOneLanguageWithoutSwitchingTheApplication) {
  ASSERT_TRUE(Localization::availableLanguages().contains("de"));
  EXPECT_EQ(Localization::text("de", "DanmakuTextEffect", "Off", "Danmaku text effect: none"), "Aus");
  EXPECT_EQ(Localization::text("de-AT", "DanmakuTextEffect", "Blink", "Danmaku text effect: blink"), "Blinken");
  // The application itself stays in English.
  EXPECT_EQ(Localization::text("DanmakuTextEffect", "Off", "Danmaku text effect: none"), "Off");
}

TEST(LocalizationTest, MissingLanguageOrStringFallsBackToEnglish) {
  EXPECT_EQ(Localization::text("xx", "DanmakuTextEffect", "Off", "Danmaku text effect: none"), "Off");
  EXPECT_EQ(Localization::text("de", "Nowhere", "Not a catalogue string", nullptr), "Not a catalogue string");
}

}  // namespace
}  // namespace lumivane
