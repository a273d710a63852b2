/*
 * Exercises RecipeColorMode: its stored strings, JSON decoding, equality, spoken labels and
 * conversion to and from ColorMode. Strings and kinds have to agree between the two types, because
 * the conversion test compares them directly before converting back. An accepted string is taken
 * through three forms, from text to mode to JSON and back to an equal mode. Failures appear as an
 * empty optional from fromRawValue and as a DecodingError from fromJson.
 */
#include "model/look/recipe_color_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumivane {
namespace {

using Kind = RecipeColorMode::Kind;

TEST(LEDColorModeTest, RawStringsReadAndWriteBackLikeTheSignsColourMode) {
  struct Case {
    std::string_view raw;
    std::optional<RecipeColorMode> mode;
    std::string_view written;  // empty when refused
  };
  // Written text is canonical: #ff8800 and the spelling with a space both become custom:#FF8800.
  // +12345 is taken as the number 0x012345, so its channels are 1, 35 and 69, and the output pads
  // it to six digits. Refused rows have five digits, letters outside A to F, wrong case, or no
  // text.
  const Case cases[] = {
      {"white", RecipeColorMode::named(Kind::white), "white"},
      {"warmWhite", RecipeColorMode::named(Kind::warmWhite), "warmWhite"},
      {"red", RecipeColorMode::named(Kind::red), "red"},
      {"pink", RecipeColorMode::named(Kind::pink), "pink"},
      {"blue", RecipeColorMode::named(Kind::blue), "blue"},
      {"green", RecipeColorMode::named(Kind::green), "green"},
      {"rainbow", RecipeColorMode::named(Kind::rainbow), "rainbow"},
      {"custom:#ff8800", RecipeColorMode::custom({255, 136, 0}), "custom:#FF8800"},
      {"custom: #FF8800", RecipeColorMode::custom({255, 136, 0}), "custom:#FF8800"},
      {"custom:+12345", RecipeColorMode::custom({1, 35, 69}), "custom:#012345"},
      {"custom:#FF880", std::nullopt, ""},
      {"custom:#GG0000", std::nullopt, ""},
      {"Custom:#FF8800", std::nullopt, ""},
      {"warmwhite", std::nullopt, ""},
      {"WHITE", std::nullopt, ""},
      {"", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.raw));
    const auto mode = RecipeColorMode::fromRawValue(c.raw);
    EXPECT_EQ(mode, c.mode);
    // A refused row ends here, as there is no mode to write or encode.
    if (mode) {
      EXPECT_EQ(mode->rawValue(), c.written);
      EXPECT_EQ(RecipeColorMode::fromJson(mode->toJson()), *mode);
    }
  }
}

TEST(LEDColorModeTest, JsonRefusesUnknownStringsWithItsOwnText) {
  try {
    RecipeColorMode::fromJson("mauve");
    FAIL() << "expected a decoding error";
  } catch (const DecodingError& error) {
    EXPECT_EQ(error.kind(), DecodingError::Kind::dataCorrupted);
    // The message says LED color mode, not the type's own name; anything that matches on this text
    // depends on it.
    EXPECT_EQ(error.description(), "Unknown LED color mode mauve");
  }
  try {
    RecipeColorMode::fromJson(3);
    FAIL() << "expected a decoding error";
  } catch (const DecodingError& error) {
    // The kind separates a value of the wrong JSON type from a string that is no known mode.
    EXPECT_EQ(error.kind(), DecodingError::Kind::typeMismatch);
  }
}

TEST(LEDColorModeTest, EqualityComparesCustomColoursOnly) {
  // Two modes of the same named kind are equal whatever colour they carry, so the leftover 9, 9, 9
  // has no effect.
  EXPECT_EQ(RecipeColorMode::named(Kind::red), RecipeColorMode(Kind::red, {9, 9, 9}));
  EXPECT_NE(RecipeColorMode::named(Kind::red), RecipeColorMode::named(Kind::pink));
  EXPECT_EQ(RecipeColorMode::custom({1, 2, 3}), RecipeColorMode::custom({1, 2, 3}));
  EXPECT_NE(RecipeColorMode::custom({1, 2, 3}), RecipeColorMode::custom({1, 2, 4}));
  // Looking the same is not enough: the kinds differ, and so do the strings they are stored as.
  EXPECT_NE(RecipeColorMode::custom({255, 0, 0}), RecipeColorMode::named(Kind::red));
  EXPECT_EQ(RecipeColorMode(), RecipeColorMode::named(Kind::white));
}

TEST(LEDColorModeTest, ConvertsToAndFromTheSignsColourModeCaseForCase) {
  // Copied into a vector so that custom modes can be appended to the named ones.
  std::vector<ColorMode> modes(ColorMode::namedCases().begin(), ColorMode::namedCases().end());
  modes.push_back(ColorMode::custom({255, 136, 0}));
  modes.push_back(ColorMode::custom({1, 2, 3}));
  for (const ColorMode& mode : modes) {
    SCOPED_TRACE(mode.rawValue());
    const RecipeColorMode led(mode);
    EXPECT_EQ(led.kind, mode.kind);
    // Equal raw values mean that text stored by one type can be read by the other.
    EXPECT_EQ(led.rawValue(), mode.rawValue());
    if (mode.kind == Kind::custom) {
      EXPECT_EQ(led.customColor, mode.customColor);
    }
    EXPECT_EQ(ColorMode(led), mode);
  }
  // Starts from the recipe side, so this direction is also tested with a colour that did not come
  // from a ColorMode first.
  const ColorMode fromLED(RecipeColorMode::custom({0, 200, 255}));
  EXPECT_EQ(fromLED, ColorMode::custom({0, 200, 255}));
}

TEST(LEDColorModeTest, SpokenLabels) {
  struct Case {
    RecipeColorMode mode;
    const char* label;
  };
  // The label depends on the colour as well as the kind: two custom rows give different texts, one
  // a colour name and one the general wording.
  const Case cases[] = {
      {RecipeColorMode::named(Kind::white), "White LEDs"},
      {RecipeColorMode::named(Kind::warmWhite), "Warm white LEDs"},
      {RecipeColorMode::named(Kind::rainbow), "Rainbow LEDs"},
      {RecipeColorMode::custom({173, 102, 255}), "Purple LEDs"},
      {RecipeColorMode::custom({1, 2, 3}), "Custom LED color"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.mode.accessibilityLabel(), c.label);
  }
}

}  // namespace
}  // namespace lumivane
