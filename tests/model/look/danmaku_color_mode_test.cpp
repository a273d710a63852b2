/*
 * Holds DanmakuColorMode to its stored strings, JSON errors, colours and spoken labels, and
 * LEDGlyphColor to its JSON object. The central rule is that reading is more lenient than writing:
 * several spellings of a custom colour are accepted, but one uppercase form with # comes out.
 * Unknown text gives an empty optional from fromRawValue and a DecodingError from fromJson. The
 * raw string table is shared at namespace scope, while the other tables sit inside their tests.
 */
#include "model/look/danmaku_color_mode.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using Kind = DanmakuColorMode::Kind;

struct RawCase {
  std::string_view raw;
  std::optional<DanmakuColorMode> mode;
  std::string_view written;  // raw string written back; empty when refused
};

// Rows cover the named modes, then accepted custom spellings, then refusals. Lowercase digits, a
// missing #, a space before # and a trailing newline all lead to custom:#FF8800. Whitespace inside
// the digits, a second #, and five or seven digits are refused. The signed rows show that the six
// characters are read as a number: +12345 is 0x12345, so red is 0x01 = 1, green 0x23 = 35 and blue
// 0x45 = 69.
const RawCase kRawCases[] = {
    {"white", DanmakuColorMode::named(Kind::white), "white"},
    {"warmWhite", DanmakuColorMode::named(Kind::warmWhite), "warmWhite"},
    {"red", DanmakuColorMode::named(Kind::red), "red"},
    {"pink", DanmakuColorMode::named(Kind::pink), "pink"},
    {"blue", DanmakuColorMode::named(Kind::blue), "blue"},
    {"green", DanmakuColorMode::named(Kind::green), "green"},
    {"rainbow", DanmakuColorMode::named(Kind::rainbow), "rainbow"},
    {"custom:#ff8800", DanmakuColorMode::custom({255, 136, 0}), "custom:#FF8800"},
    {"custom:FF8800", DanmakuColorMode::custom({255, 136, 0}), "custom:#FF8800"},
    {"custom: #FF8800", DanmakuColorMode::custom({255, 136, 0}), "custom:#FF8800"},
    {"custom:#FF8800\n", DanmakuColorMode::custom({255, 136, 0}), "custom:#FF8800"},
    {"custom:+12345", DanmakuColorMode::custom({1, 35, 69}), "custom:#012345"},
    {"custom:-00000", DanmakuColorMode::custom({0, 0, 0}), "custom:#000000"},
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
    const auto mode = DanmakuColorMode::fromRawValue(c.raw);
    // Compares optionals, so a refused row passes just when parsing also gave no value.
    EXPECT_EQ(mode, c.mode);
    if (mode) {
      EXPECT_EQ(mode->rawValue(), c.written);
    }
  }
}

TEST(ColorModeTest, JsonRefusesUnknownStringsWithTheirText) {
  EXPECT_EQ(DanmakuColorMode::fromJson("pink"), DanmakuColorMode::named(Kind::pink));
  try {
    // The handler below checks the kind and the full message, including the rejected word, so a
    // change to the wording breaks this test.
    DanmakuColorMode::fromJson("mauve");
    FAIL() << "expected a decoding error";
  } catch (const DecodingError& error) {
    EXPECT_EQ(error.kind(), DecodingError::Kind::dataCorrupted);
    EXPECT_EQ(error.description(), "Unknown danmaku color mode mauve");
  }
  // Here the JSON type itself is wrong; the test asks for a DecodingError but leaves its kind
  // open.
  EXPECT_THROW(DanmakuColorMode::fromJson(3), DecodingError);
}

TEST(ColorModeTest, ColoursBadgesAndTints) {
  struct Case {
    DanmakuColorMode mode;
    Float3 rgb;
    Float4 tint;
    const char* badge;
  };
  // Channels are divided by 255 as floats and compared exactly, so 136 must give 136 / 255.0f with
  // no tolerance. Rainbow is the special row: its tint holds -1 in three lanes, which no channel
  // divided by 255 can produce, while rgb() still gives a usable colour.
  const Case cases[] = {
      {DanmakuColorMode::named(Kind::white), {1, 0.98f, 0.95f}, {1, 0.98f, 0.95f, 0}, "WHITE"},
      {DanmakuColorMode::named(Kind::warmWhite), {1, 0.82f, 0.52f}, {1, 0.82f, 0.52f, 0}, "WARM"},
      {DanmakuColorMode::named(Kind::rainbow), {1, 0.3f, 0.012f}, {-1, -1, -1, 0}, "RAINBOW"},
      {DanmakuColorMode::custom({255, 136, 0}), {1, 136 / 255.0f, 0}, {1, 136 / 255.0f, 0, 0}, "ORANGE"},
      {DanmakuColorMode::custom({0, 200, 255}), {0, 200 / 255.0f, 1}, {0, 200 / 255.0f, 1, 0}, "CYAN"},
      {DanmakuColorMode::custom({1, 2, 3}),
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
  EXPECT_EQ(DanmakuColorMode::named(Kind::warmWhite).accessibilityLabel(), "Warm white LEDs");
  // A custom colour may be spoken by a colour name, as with 173, 102, 255; one without a match
  // gets the general label.
  EXPECT_EQ(DanmakuColorMode::custom({173, 102, 255}).accessibilityLabel(), "Purple LEDs");
  EXPECT_EQ(DanmakuColorMode::custom({1, 2, 3}).accessibilityLabel(), "Custom LED color");
}

TEST(ColorModeTest, EqualityComparesCustomColoursOnly) {
  EXPECT_EQ(DanmakuColorMode::named(Kind::red), (DanmakuColorMode{Kind::red, {9, 9, 9}}));
  EXPECT_NE(DanmakuColorMode::custom({1, 2, 3}), DanmakuColorMode::custom({1, 2, 4}));
  // Fixes the ends of the list: white comes first and rainbow last, with custom not at either end.
  EXPECT_EQ(DanmakuColorMode::namedCases().front(), DanmakuColorMode::named(Kind::white));
  EXPECT_EQ(DanmakuColorMode::namedCases().back(), DanmakuColorMode::named(Kind::rainbow));
}

TEST(GlyphColorTest, JsonNeedsAllThreeChannelsInRange) {
  EXPECT_EQ(LEDGlyphColor::fromJson(Json::parse(R"({"red":1,"green":2,"blue":3})")), (LEDGlyphColor{1, 2, 3}));
  // Channels must be dumped in the order red, green, blue, since the text is compared as a whole.
  EXPECT_EQ((LEDGlyphColor{255, 0, 7}.toJson().dump()), R"({"red":255,"green":0,"blue":7})");
  // Both range limits are tested by near misses, 256 and -1. Values are not converted to fit: 1.5
  // is not rounded, and the string "1" is not parsed.
  for (const char* json :
       {R"({"red":1,"green":2})", R"({"red":256,"green":2,"blue":3})", R"({"red":-1,"green":2,"blue":3})",
        R"({"red":1.5,"green":2,"blue":3})", R"({"red":"1","green":2,"blue":3})", R"([1,2,3])"}) {
    SCOPED_TRACE(json);
    EXPECT_THROW(LEDGlyphColor::fromJson(Json::parse(json)), DecodingError);
  }
}

}  // namespace
}  // namespace lumivane
