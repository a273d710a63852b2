/*
 * Pins the text form of a color: # and six or eight hexadecimal digits, read into channels from 0
 * to 1 and written in lower case. Reading refuses malformed text, writing forces stray channels
 * into range, and isValid judges channels as they are.
 */
#include "stickers/assets/sticker_color.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <optional>
#include <string>

namespace lumivane {
namespace {

using Color = StickerColor;

TEST(StickerColorTest, HexReading) {
  struct Case {
    const char* text;
    std::optional<Color> color;
  };
  // Each pair of digits is divided by 255, so 80 becomes 128 / 255, just above one half. Blanks
  // are dropped at the ends only. General number parsers accept signs and 0x, so these rows need
  // every character checked as a digit. The full-width row is two literals because its last \x
  // escape would otherwise take in the digits 8000.
  const Case cases[] = {
      {" #FF8000\n", Color{1, 128.0 / 255, 0, 1}},
      {"#ff800080", Color{1, 128.0 / 255, 0, 128.0 / 255}},
      {"#0a0B0c", Color{10.0 / 255, 11.0 / 255, 12.0 / 255, 1}},
      {"#00000000", Color{0, 0, 0, 0}},
      // Unicode white space and newlines are trimmed too.
      {"\t\u3000#FFFFFF\r\n\u2029", Color{1, 1, 1, 1}},
      {"ff8000", std::nullopt},
      {"#fff", std::nullopt},
      {"#ff80000", std::nullopt},
      {"#ff8000ff0", std::nullopt},
      {"#gg8000", std::nullopt},
      {"##ff8000", std::nullopt},
      {"# ff8000", std::nullopt},
      {"#ff 8000", std::nullopt},
      {"#+f8000", std::nullopt},
      {"#-00000", std::nullopt},
      {"#0x8000", std::nullopt},
      {"#\xEF\xBD\x86\xEF\xBD\x86"
       "8000",
       std::nullopt},                 // full-width letters
      {"#ff8000\xC0", std::nullopt},  // a malformed byte is no blank
      {"#", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Color::fromHex(c.text), c.color) << c.text;
}

TEST(StickerColorTest, HexWriting) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    Color color;
    const char* text;
  };
  // Channels are limited to 0 to 1, scaled by 255 and rounded, with NaN written as 00. The alpha
  // pair is left out when it rounds to 255: 0.999 gives 254.745, so 255, while 0.998 gives 254.49,
  // so fe.
  const Case cases[] = {
      {{1, 128.0 / 255, 0, 1}, "#ff8000"}, {{1, 128.0 / 255, 0, 128.0 / 255}, "#ff800080"},
      {{0.5, 0, 0, 1}, "#800000"},                                         // 127.5 rounds away from zero
      {{-0.2, 1.3, -0.0, 1}, "#00ff00"},   {{0, 0, 0, 0.999}, "#000000"},  // alpha rounds to 255
      {{0, 0, 0, 0.998}, "#000000fe"},     {{0, 0, 0, 0}, "#00000000"},
      {{nan, 0, 0, nan}, "#00000000"},     {{std::numeric_limits<double>::infinity(), 0, 0, 1}, "#ff0000"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.color.hexString(), c.text) << c.text;
}

// Every byte written in either case reads back to the value it was written from.
TEST(StickerColorTest, EveryByteRoundTrips) {
  for (unsigned n = 0; n < 256; ++n) {
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02x%02x%02x", n, 255 - n, n / 2, n);
    const auto color = Color::fromHex(text);
    ASSERT_TRUE(color) << text;
    EXPECT_TRUE(color->isValid()) << text;
    char lower[10];
    // For n = 171 the text #AB5455ab must come back as #ab5455ab. At 255 the writer drops the
    // alpha pair, so the shorter format applies, and printf ignores the spare argument.
    std::snprintf(lower, sizeof lower, n == 255 ? "#%02x%02x%02x" : "#%02x%02x%02x%02x", n, 255 - n, n / 2, n);
    EXPECT_EQ(color->hexString(), lower);
    EXPECT_EQ(Color::fromHex(color->hexString()), color) << text;
  }
}

TEST(StickerColorTest, Validity) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    Color color;
    bool valid;
  };
  // Both ends of the range are valid, and so is -0.0, which compares equal to 0.
  const Case cases[] = {
      {{0, 0, 0, 0}, true},       {{1, 1, 1, 1}, true},     {{-0.0, 0.5, 1, 0}, true},
      {{nan, 0, 0, 1}, false},    {{0, inf, 0, 1}, false},  {{0, 0, -0.0001, 1}, false},
      {{0, 0, 0, 1.0001}, false}, {{0, 0, 0, -inf}, false}, {{0, 0, 0, nan}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.color.isValid(), c.valid) << c.color.r << " " << c.color.g << " " << c.color.b << " " << c.color.a;
  }
}

}  // namespace
}  // namespace lumivane
