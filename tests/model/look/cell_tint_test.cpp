/*
 * Checks how float colours become packed tint words, and how hue, saturation and brightness become
 * RGB.
 */
#include "model/look/cell_tint.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(CellTintTest, PacksClampedRoundedChannels) {
  struct Case {
    Float3 rgb;
    CellTint word;
  };
  // Red, green and blue fill the low three bytes under a top byte of 0x01. In the last row 0.002 *
  // 255 = 0.51 rounds up to 1, while 0.998 * 255 = 254.49 rounds down to 0xFE.
  const Case cases[] = {
      {{1.2f, 0.5f, -0.1f}, 0x01FF8000},  // 127.5 rounds away from zero
      {{0, 0, 0}, 0x01000000},            // black is still a tint, never "none"
      {{1, 1, 1}, 0x01FFFFFF},
      {{0.002f, 0.001f, 0.998f}, 0x010100FE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(packCellTint(c.rgb), c.word) << std::hex << c.word;
  }
}

TEST(CellTintTest, HsbToRgbAtPrimaryAndMixedHues) {
  struct Case {
    float h, s, b;
    Float3 rgb;
  };
  // Hue is a fraction of a full turn, so 1/3 is green.
  const Case cases[] = {
      {0, 1, 1, {1, 0, 0}},        {1.0f / 3, 1, 1, {0, 1, 0}},         {2.0f / 3, 1, 1, {0, 0, 1}},
      {1.0f / 6, 1, 1, {1, 1, 0}}, {0.5f, 0, 0.5f, {0.5f, 0.5f, 0.5f}}, {0.25f, 0.5f, 1, {0.75f, 1, 0.5f}},
  };
  for (const auto& c : cases) {
    const Float3 rgb = hsbToRGB(c.h, c.s, c.b);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(rgb[k], c.rgb[k], 1e-5) << "hue " << c.h << " channel " << k;
  }
}

}  // namespace
}  // namespace lumivane
