/*
 * Checks that LEDBoardBackground reads and writes its stored names, gives a base colour and a
 * label, and names unknown text when decoding fails. Reading goes through an optional, while JSON
 * decoding throws. One older-looking spelling is accepted on input but never written, so a round
 * trip need not return the same string.
 */
#include "model/look/led_board_background.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using Kind = LEDBoardBackground::Kind;

TEST(BoardBackgroundTest, RawStringsReadAndWriteBack) {
  struct Case {
    std::string_view raw;
    std::optional<LEDBoardBackground> background;
    std::string_view written;
  };
  // Both crossScan and matrixGrid read as Kind::crossScan, and both are written as crossScan, so
  // saving replaces the second name. Custom digits are written in uppercase: #0a0b0c holds 10, 11,
  // 12 and comes back as #0A0B0C. Names are case-sensitive, so Black is refused.
  const Case cases[] = {
      {"black", LEDBoardBackground::named(Kind::black), "black"},
      {"navyBlack", LEDBoardBackground::named(Kind::navyBlack), "navyBlack"},
      {"charcoal", LEDBoardBackground::named(Kind::charcoal), "charcoal"},
      {"studioBlue", LEDBoardBackground::named(Kind::studioBlue), "studioBlue"},
      {"burgundy", LEDBoardBackground::named(Kind::burgundy), "burgundy"},
      {"forest", LEDBoardBackground::named(Kind::forest), "forest"},
      {"indigo", LEDBoardBackground::named(Kind::indigo), "indigo"},
      {"ambientNoise", LEDBoardBackground::named(Kind::ambientNoise), "ambientNoise"},
      {"discoWall", LEDBoardBackground::named(Kind::discoWall), "discoWall"},
      {"crossScan", LEDBoardBackground::named(Kind::crossScan), "crossScan"},
      {"matrixGrid", LEDBoardBackground::named(Kind::crossScan), "crossScan"},
      {"graphicEQ", LEDBoardBackground::named(Kind::graphicEQ), "graphicEQ"},
      {"custom:#0a0b0c", LEDBoardBackground::custom({10, 11, 12}), "custom:#0A0B0C"},
      {"custom:xyz", std::nullopt, ""},
      {"Black", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.raw));
    const auto background = LEDBoardBackground::fromRawValue(c.raw);
    EXPECT_EQ(background, c.background);
    if (background) {
      EXPECT_EQ(background->rawValue(), c.written);
    }
  }
}

TEST(BoardBackgroundTest, ColoursOfPlainAndPatternedBackgrounds) {
  EXPECT_EQ(LEDBoardBackground::named(Kind::navyBlack).color(), (Float3{6 / 255.0f, 10 / 255.0f, 22 / 255.0f}));
  // A patterned background still answers color(), here with black.
  EXPECT_EQ(LEDBoardBackground::named(Kind::discoWall).color(), (Float3{0, 0, 0}));
  // Channels are scaled by 255, so 51 becomes 0.2.
  EXPECT_EQ(LEDBoardBackground::custom({255, 0, 51}).color(), (Float3{1, 0, 0.2f}));
  // The label keeps the wording of the matrixGrid spelling although the kind is crossScan.
  EXPECT_EQ(LEDBoardBackground::named(Kind::crossScan).label(), "Matrix grid");
  EXPECT_EQ(LEDBoardBackground::custom({1, 1, 1}).label(), "Custom board color");
}

TEST(BoardBackgroundTest, DecodingUnknownTextNamesIt) {
  try {
    // Must throw; reaching the next line fails the test.
    LEDBoardBackground::fromJson("plaid");
    FAIL();
  } catch (const DecodingError& error) {
    EXPECT_EQ(error.description(), "Unknown board background plaid");
  }
}

}  // namespace
}  // namespace lumivane
