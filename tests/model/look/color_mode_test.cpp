/*
 * Pins down the text, JSON, colour and label forms of ColorMode, and the JSON form of GlyphColor.
 * A raw string is parsed into an optional mode, and an accepted mode is written back in one
 * canonical spelling, which may differ from the input. The JSON path reports bad input by throwing
 * DecodingError instead of returning an empty optional. Most tests walk a local or shared table,
 * with a trace naming the failing row.
 */
#include "model/look/color_mode.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using Kind = ColorMode::Kind;

struct RawCase {
  std::string_view raw;
  std::optional<ColorMode> mode;
  std::string_view written;  // raw string written back; empty when refused
};

// Named modes match by exact case, and so does the custom prefix. After the prefix, whitespace
// around the value and a single # are optional, but exactly six characters must remain. A sign may
// take the place of a digit: +12345 reads as 0x012345, giving 1, 35, 69, and is written back with
// the leading zero. -00000 passes because it is zero, while -00001 is negative and refused.
const RawCase kRawCases[] = {
    {"white", ColorMode::named(Kind::white), "white"},
    {"warmWhite", ColorMode::named(Kind::warmWhite), "warmWhite"},
    {"red", ColorMode::named(Kind::red), "red"},
    {"pink", ColorMode::named(Kind::pink), "pink"},
    {"blue", ColorMode::named(Kind::blue), "blue"},
    {"green", ColorMode::named(Kind::green), "green"},
    {"rainbow", ColorMode::named(Kind::rainbow), "rainbow"},
    {"custom:#ff8800", ColorMode::custom({255, 136, 0}), "custom:#FF8800"},
    {"custom:FF8800", ColorMode::custom({255, 136, 0}), "custom:#FF8800"},
    {"custom: #FF8800", ColorMode::custom({255, 136, 0}), "custom:#FF8800"},
    {"custom:#FF8800\n", ColorMode::custom({255, 136, 0}), "custom:#FF8800"},
    {"custom:+12345", ColorMode::custom({1, 35, 69}), "custom:#012345"},
    {"custom:-00000", ColorMode::custom({0, 0, 0}), "custom:#000000"},
    {"custom:-00001", std::nullopt, ""},
    {"custom:#FF880", std::nullopt, ""},
    {"custom:#FF88001", std::nullopt, ""},
    {"custom:#GG0000", std::nullopt, ""},
    {"custom:##FF8800", std::nullopt, ""},
    {"custom:#FF 800", std::nullopt, ""},
    {"custom:#ＦＦ８８００", std::nullopt, ""},  // full-width digits are not hexadecimal
    {"Custom:#FF8800", std::nullopt, ""},
    {"warmwhite", std::nullopt, ""},
    {"White", std::nullopt, ""},
    {"WHITE", std::nullopt, ""},
    {"", std::nullopt, ""},
};

TEST(ColorModeTest, RawStringsReadAndWriteBack) {
  for (const auto& c : kRawCases) {
    SCOPED_TRACE(std::string(c.raw));
    const auto mode = ColorMode::fromRawValue(c.raw);
    EXPECT_EQ(mode, c.mode);
    // Guards the dereference: a refused string has no mode to write back.
    if (mode) {
      EXPECT_EQ(mode->rawValue(), c.written);
    }
  }
}

TEST(ColorModeTest, JsonRefusesUnknownStringsWithTheirText) {
  EXPECT_EQ(ColorMode::fromJson("pink"), ColorMode::named(Kind::pink));
  try {
    // Must throw. If it returns, FAIL records the failure and leaves the test, so the checks in
    // the handler can't be skipped unnoticed.
    ColorMode::fromJson("mauve");
    FAIL() << "expected a decoding error";
  } catch (const DecodingError& error) {
    EXPECT_EQ(error.kind(), DecodingError::Kind::dataCorrupted);
    EXPECT_EQ(error.description(), "Unknown danmaku color mode mauve");
  }
  // A number is refused with the same exception type, so callers need one handler for both wrong
  // text and wrong JSON types.
  EXPECT_THROW(ColorMode::fromJson(3), DecodingError);
}

TEST(ColorModeTest, ColoursBadgesAndTints) {
  struct Case {
    ColorMode mode;
    Float3 rgb;
    Float4 tint;
    const char* badge;
  };
  // The tint repeats the RGB value with a fourth lane of 0, except for rainbow, which has an
  // ordinary RGB colour but a tint of -1 in the first three lanes. Custom colours can still earn a
  // colour badge: 255, 136, 0 is ORANGE, while 1, 2, 3 falls back to CUSTOM.
  const Case cases[] = {
      {ColorMode::named(Kind::white), {1, 0.98f, 0.95f}, {1, 0.98f, 0.95f, 0}, "WHITE"},
      {ColorMode::named(Kind::warmWhite), {1, 0.82f, 0.52f}, {1, 0.82f, 0.52f, 0}, "WARM"},
      {ColorMode::named(Kind::rainbow), {1, 0.3f, 0.012f}, {-1, -1, -1, 0}, "RAINBOW"},
      {ColorMode::custom({255, 136, 0}), {1, 136 / 255.0f, 0}, {1, 136 / 255.0f, 0, 0}, "ORANGE"},
      {ColorMode::custom({0, 200, 255}), {0, 200 / 255.0f, 1}, {0, 200 / 255.0f, 1, 0}, "CYAN"},
      {ColorMode::custom({1, 2, 3}),
       {1 / 255.0f, 2 / 255.0f, 3 / 255.0f},
       {1 / 255.0f, 2 / 255.0f, 3 / 255.0f, 0},
       "CUSTOM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode.rawValue());
    EXPECT_EQ(c.mode.rgb(), c.rgb);
    EXPECT_EQ(c.mode.tintVector(), c.tint);
    EXPECT_EQ(c.mode.shortName(), c.badge);
  }
}

TEST(ColorModeTest, SpokenLabels) {
  EXPECT_EQ(ColorMode::named(Kind::warmWhite).accessibilityLabel(), "Warm white LEDs");
  EXPECT_EQ(ColorMode::custom({173, 102, 255}).accessibilityLabel(), "Purple LEDs");
  EXPECT_EQ(ColorMode::custom({1, 2, 3}).accessibilityLabel(), "Custom LED color");
}

TEST(ColorModeTest, EqualityComparesCustomColoursOnly) {
  // The stored 9, 9, 9 must not matter here, because a named kind ignores its custom colour when
  // compared.
  EXPECT_EQ(ColorMode::named(Kind::red), (ColorMode{Kind::red, {9, 9, 9}}));
  EXPECT_NE(ColorMode::custom({1, 2, 3}), ColorMode::custom({1, 2, 4}));
  EXPECT_EQ(ColorMode::namedCases().front(), ColorMode::named(Kind::white));
  EXPECT_EQ(ColorMode::namedCases().back(), ColorMode::named(Kind::rainbow));
}

TEST(GlyphColorTest, JsonNeedsAllThreeChannelsInRange) {
  EXPECT_EQ(GlyphColor::fromJson(Json::parse(R"({"red":1,"green":2,"blue":3})")), (GlyphColor{1, 2, 3}));
  EXPECT_EQ((GlyphColor{255, 0, 7}.toJson().dump()), R"({"red":255,"green":0,"blue":7})");
  // Each row breaks one rule: a missing channel, a value above 255, a negative, a fraction, a
  // number in quotes, and an array in place of an object.
  for (const char* json :
       {R"({"red":1,"green":2})", R"({"red":256,"green":2,"blue":3})", R"({"red":-1,"green":2,"blue":3})",
        R"({"red":1.5,"green":2,"blue":3})", R"({"red":"1","green":2,"blue":3})", R"([1,2,3])"}) {
    SCOPED_TRACE(json);
    EXPECT_THROW(GlyphColor::fromJson(Json::parse(json)), DecodingError);
  }
}

}  // namespace
}  // namespace lumivane
