/*
 * Tests LEDColorMode on its own and as a counterpart of DanmakuColorMode. Both use the same raw
 * strings, so a mode can pass from one type to the other and back without loss, and the conversion
 * test checks kind, text and custom colour along the way. Their decoding errors differ in wording,
 * which is why the message is checked here separately. Equality and the default value are pinned
 * because the round trips rely on comparing whole modes.
 */
#include "model/look/led_color_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumivane {
namespace {

using Kind = LEDColorMode::Kind;

TEST(LEDColorModeTest, RawStringsReadAndWriteBackLikeTheSignsColourMode) {
  struct Case {
    std::string_view raw;
    std::optional<LEDColorMode> mode;
    std::string_view written;  // empty when refused
  };
  // A shorter set of the spellings a custom colour may take. Hex case and a space before # are
  // forgiven, and +12345 counts as six characters with value 0x012345. Wrong length, non-hex
  // letters and a changed case in a name or prefix are refused.
  const Case cases[] = {
      {"white", LEDColorMode::named(Kind::white), "white"},
      {"warmWhite", LEDColorMode::named(Kind::warmWhite), "warmWhite"},
      {"red", LEDColorMode::named(Kind::red), "red"},
      {"pink", LEDColorMode::named(Kind::pink), "pink"},
      {"blue", LEDColorMode::named(Kind::blue), "blue"},
      {"green", LEDColorMode::named(Kind::green), "green"},
      {"rainbow", LEDColorMode::named(Kind::rainbow), "rainbow"},
      {"custom:#ff8800", LEDColorMode::custom({255, 136, 0}), "custom:#FF8800"},
      {"custom: #FF8800", LEDColorMode::custom({255, 136, 0}), "custom:#FF8800"},
      {"custom:+12345", LEDColorMode::custom({1, 35, 69}), "custom:#012345"},
      {"custom:#FF880", std::nullopt, ""},
      {"custom:#GG0000", std::nullopt, ""},
      {"Custom:#FF8800", std::nullopt, ""},
      {"warmwhite", std::nullopt, ""},
      {"WHITE", std::nullopt, ""},
      {"", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.raw));
    const auto mode = LEDColorMode::fromRawValue(c.raw);
    EXPECT_EQ(mode, c.mode);
    if (mode) {
      EXPECT_EQ(mode->rawValue(), c.written);
      // Runs for accepted rows only, and proves that the JSON form decodes to an equal mode, even
      // where the written text differs from the input.
      EXPECT_EQ(LEDColorMode::fromJson(mode->toJson()), *mode);
    }
  }
}

TEST(LEDColorModeTest, JsonRefusesUnknownStringsWithItsOwnText) {
  try {
    LEDColorMode::fromJson("mauve");
    FAIL() << "expected a decoding error";
  } catch (const DecodingError& error) {
    EXPECT_EQ(error.kind(), DecodingError::Kind::dataCorrupted);
    EXPECT_EQ(error.description(), "Unknown LED color mode mauve");
  }
  // A number fails as typeMismatch, unlike the unknown string above, which has the right type but
  // bad content and so fails as dataCorrupted.
  try {
    LEDColorMode::fromJson(3);
    FAIL() << "expected a decoding error";
  } catch (const DecodingError& error) {
    EXPECT_EQ(error.kind(), DecodingError::Kind::typeMismatch);
  }
}

TEST(LEDColorModeTest, EqualityComparesCustomColoursOnly) {
  EXPECT_EQ(LEDColorMode::named(Kind::red), LEDColorMode(Kind::red, {9, 9, 9}));
  EXPECT_NE(LEDColorMode::named(Kind::red), LEDColorMode::named(Kind::pink));
  EXPECT_EQ(LEDColorMode::custom({1, 2, 3}), LEDColorMode::custom({1, 2, 3}));
  EXPECT_NE(LEDColorMode::custom({1, 2, 3}), LEDColorMode::custom({1, 2, 4}));
  // A custom colour of pure red is still not the named red: the kind is compared before any colour
  // counts.
  EXPECT_NE(LEDColorMode::custom({255, 0, 0}), LEDColorMode::named(Kind::red));
  // A default-constructed mode is white.
  EXPECT_EQ(LEDColorMode(), LEDColorMode::named(Kind::white));
}

TEST(LEDColorModeTest, ConvertsToAndFromTheSignsColourModeCaseForCase) {
  // Starts from namedCases(), so a named mode added to that list is covered here without editing
  // the test. Custom modes are added by hand: one with a colour name of its own and one without.
  std::vector<DanmakuColorMode> modes(DanmakuColorMode::namedCases().begin(), DanmakuColorMode::namedCases().end());
  modes.push_back(DanmakuColorMode::custom({255, 136, 0}));
  modes.push_back(DanmakuColorMode::custom({1, 2, 3}));
  for (const DanmakuColorMode& mode : modes) {
    SCOPED_TRACE(mode.rawValue());
    const LEDColorMode led(mode);
    EXPECT_EQ(led.kind, mode.kind);
    EXPECT_EQ(led.rawValue(), mode.rawValue());
    // The colour is compared for custom modes only, since for a named kind it has no meaning and
    // equality ignores it.
    if (mode.kind == Kind::custom) {
      EXPECT_EQ(led.customColor, mode.customColor);
    }
    // Converting back must give an equal mode, which catches a pair of kinds swapped in one
    // direction.
    EXPECT_EQ(DanmakuColorMode(led), mode);
  }
  const DanmakuColorMode fromLED(LEDColorMode::custom({0, 200, 255}));
  EXPECT_EQ(fromLED, DanmakuColorMode::custom({0, 200, 255}));
}

TEST(LEDColorModeTest, SpokenLabels) {
  struct Case {
    LEDColorMode mode;
    const char* label;
  };
  // Named kinds and the custom colour 173, 102, 255 get a colour name, while 1, 2, 3 gets the
  // fallback text.
  const Case cases[] = {
      {LEDColorMode::named(Kind::white), "White LEDs"},      {LEDColorMode::named(Kind::warmWhite), "Warm white LEDs"},
      {LEDColorMode::named(Kind::rainbow), "Rainbow LEDs"},  {LEDColorMode::custom({173, 102, 255}), "Purple LEDs"},
      {LEDColorMode::custom({1, 2, 3}), "Custom LED color"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.mode.accessibilityLabel(), c.label);
  }
}

}  // namespace
}  // namespace lumivane
