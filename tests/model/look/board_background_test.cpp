/*
 * Converts board backgrounds from stored text and back, and checks their colours and labels.
 * Unknown text gives no value through fromRawValue, whereas fromJson throws a DecodingError that
 * names it.
 */
#include "model/look/board_background.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using Kind = BoardBackground::Kind;

TEST(BoardBackgroundTest, RawStringsReadAndWriteBack) {
  struct Case {
    std::string_view raw;
    std::optional<BoardBackground> background;
    // Compared only when reading gave a background, so it is left empty for texts that must be
    // refused.
    std::string_view written;
  };
  // Writing does not always return the text that was read. "matrixGrid" is a second name for
  // crossScan and is written as "crossScan", and hex digits are read in lower case but written in
  // upper case. Names are case-sensitive, so "Black" is refused.
  const Case cases[] = {
      {"black", BoardBackground::named(Kind::black), "black"},
      {"navyBlack", BoardBackground::named(Kind::navyBlack), "navyBlack"},
      {"charcoal", BoardBackground::named(Kind::charcoal), "charcoal"},
      {"studioBlue", BoardBackground::named(Kind::studioBlue), "studioBlue"},
      {"burgundy", BoardBackground::named(Kind::burgundy), "burgundy"},
      {"forest", BoardBackground::named(Kind::forest), "forest"},
      {"indigo", BoardBackground::named(Kind::indigo), "indigo"},
      {"ambientNoise", BoardBackground::named(Kind::ambientNoise), "ambientNoise"},
      {"discoWall", BoardBackground::named(Kind::discoWall), "discoWall"},
      {"crossScan", BoardBackground::named(Kind::crossScan), "crossScan"},
      {"matrixGrid", BoardBackground::named(Kind::crossScan), "crossScan"},
      {"graphicEQ", BoardBackground::named(Kind::graphicEQ), "graphicEQ"},
      {"custom:#0a0b0c", BoardBackground::custom({10, 11, 12}), "custom:#0A0B0C"},
      {"custom:xyz", std::nullopt, ""},
      {"Black", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.raw));
    const auto background = BoardBackground::fromRawValue(c.raw);
    EXPECT_EQ(background, c.background);
    if (background) {
      EXPECT_EQ(background->rawValue(), c.written);
    }
  }
}

TEST(BoardBackgroundTest, ColoursOfPlainAndPatternedBackgrounds) {
  EXPECT_EQ(BoardBackground::named(Kind::navyBlack).color(), (Float3{6 / 255.0f, 10 / 255.0f, 22 / 255.0f}));
  // A patterned background still has a plain colour, here black.
  EXPECT_EQ(BoardBackground::named(Kind::discoWall).color(), (Float3{0, 0, 0}));
  // Components are divided by 255, so 51 becomes 0.2.
  EXPECT_EQ(BoardBackground::custom({255, 0, 51}).color(), (Float3{1, 0, 0.2f}));
  EXPECT_EQ(BoardBackground::named(Kind::crossScan).label(), "Matrix grid");
  EXPECT_EQ(BoardBackground::custom({1, 1, 1}).label(), "Custom board color");
}

TEST(BoardBackgroundTest, DecodingUnknownTextNamesIt) {
  try {
    BoardBackground::fromJson("plaid");
    // Reached only if nothing was thrown.
    FAIL();
  } catch (const DecodingError& error) {
    EXPECT_EQ(error.description(), "Unknown board background plaid");
  }
}

}  // namespace
}  // namespace lumivane
