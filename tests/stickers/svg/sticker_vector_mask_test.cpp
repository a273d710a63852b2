/*
 * Checks StickerLayer::vectorMask, which turns filled paths into one coverage byte per pixel, row
 * by row from the top, with 255 inside and 0 outside. The tests draw squares whose edges fall on
 * pixel borders where an exact value is expected, then compare whole regions. Together they fix
 * the scaling from view box to pixels, the fill rules, the handling of unusable paths and the
 * sizes that give no mask.
 */
#include "stickers/assets/sticker_layer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace lumivane {
namespace {

using Path = SymbolDefinitionPath;
using Rule = SymbolDefinitionPath::Rule;
using Mask = std::vector<std::uint8_t>;

// Every byte of the rows and columns [x0, x1) × [y0, y1) of a mask `width` bytes wide.
std::vector<std::uint8_t> region(const Mask& mask, int width, int x0, int y0, int x1, int y1) {
  // Rows lie end to end without padding, so in a mask 16 wide the pixel (5, 5) is byte 85. Bounds
  // are not checked; callers keep the region inside the mask.
  std::vector<std::uint8_t> bytes;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) bytes.push_back(mask[static_cast<std::size_t>(y * width + x)]);
  }
  return bytes;
}

bool all(const std::vector<std::uint8_t>& bytes, std::uint8_t value) {
  for (const std::uint8_t byte : bytes) {
    if (byte != value) return false;
  }
  // An empty region fails, so a mistaken range can't pass by comparing nothing.
  return !bytes.empty();
}

TEST(StickerVectorMaskTest, ASquareOverTheViewBoxCoversEveryPixel) {
  // A view box away from the origin and a width that QImage pads to whole words.
  const std::vector<Path> square{{"M10 20 H14 V24 H10 Z", Rule::winding}};
  const auto mask = StickerLayer::vectorMask(square, {10, 20, 4, 4}, 13, 7);
  ASSERT_TRUE(mask);
  // An 8-bit QImage row of 13 pixels takes 16 bytes. The mask must hold 91 bytes, not 112, so the
  // padding has to be dropped.
  ASSERT_EQ(mask->size(), 13u * 7u);
  EXPECT_TRUE(all(*mask, 255));
}

TEST(StickerVectorMaskTest, EachPathKeepsItsOwnRule) {
  const char* nested = "M0 0 H8 V8 H0 Z M2 2 H6 V6 H2 Z";
  const auto evenOdd = StickerLayer::vectorMask(std::vector<Path>{{nested, Rule::evenOdd}}, {0, 0, 8, 8}, 16, 16);
  ASSERT_TRUE(evenOdd);
  // One unit is two pixels here, so the inner square from 2 to 6 covers pixels 4 to 12. Sampling 5
  // to 11 keeps a pixel away from its edges.
  EXPECT_TRUE(all(region(*evenOdd, 16, 5, 5, 11, 11), 0));   // the inner square
  EXPECT_TRUE(all(region(*evenOdd, 16, 0, 0, 16, 3), 255));  // the ring's top
  const auto winding = StickerLayer::vectorMask(std::vector<Path>{{nested, Rule::winding}}, {0, 0, 8, 8}, 16, 16);
  ASSERT_TRUE(winding);
  // Both squares run the same way round, so the inner one has winding number 2 and stays filled.
  EXPECT_TRUE(all(*winding, 255));
}

TEST(StickerVectorMaskTest, TheMinimumYIsTheTopRow) {
  // The upper half of a view box whose y runs from -4 to 4.
  const std::vector<Path> upper{{"M-4 -4 H4 V0 H-4 Z", Rule::winding}};
  const auto mask = StickerLayer::vectorMask(upper, {-4, -4, 8, 8}, 8, 8);
  ASSERT_TRUE(mask);
  EXPECT_TRUE(all(region(*mask, 8, 0, 0, 8, 4), 255));
  // Starting at 4 with extent -8 also spans -4 to 4.
  EXPECT_TRUE(all(region(*mask, 8, 0, 4, 8, 8), 0));
  // A stored negative extent measures the same rectangle.
  EXPECT_EQ(StickerLayer::vectorMask(upper, {4, 4, -8, -8}, 8, 8), mask);
}

TEST(StickerVectorMaskTest, BadPathsCostOnlyThemselves) {
  const Path bad{"M0 0 A1 1 0 0 1 2 2", Rule::winding};
  const Path leftHalf{"M0 0 H2 V4 H0 Z", Rule::winding};
  const auto mask =
      StickerLayer::vectorMask(std::vector<Path>{bad, leftHalf, {"Z", Rule::evenOdd}}, {0, 0, 4, 4}, 4, 4);
  ASSERT_TRUE(mask);
  // The path with an arc command and the lone "Z" add nothing, yet the left half is still drawn.
  EXPECT_TRUE(all(region(*mask, 4, 0, 0, 2, 4), 255));
  EXPECT_TRUE(all(region(*mask, 4, 2, 0, 4, 4), 0));
  // When no path can be drawn the result is empty, not a mask of zeros.
  EXPECT_FALSE(StickerLayer::vectorMask(std::vector<Path>{bad, {"", Rule::winding}}, {0, 0, 4, 4}, 4, 4));
  EXPECT_FALSE(StickerLayer::vectorMask(std::vector<Path>{}, {0, 0, 4, 4}, 4, 4));
}

TEST(StickerVectorMaskTest, NoMaskWithoutArea) {
  const std::vector<Path> square{{"M0 0 H4 V4 H0 Z", Rule::winding}};
  constexpr std::int64_t huge = std::numeric_limits<std::int64_t>::max();
  struct Case {
    StickerViewBox viewBox;
    std::int64_t width;
    std::int64_t height;
  };
  // Besides zero and negative sizes, huge times 2 overflows 64 bits, and 1LL << 32 would become 0
  // if narrowed to a 32-bit int.
  const Case cases[] = {
      {{0, 0, 4, 4}, 0, 4}, {{0, 0, 4, 4}, 4, 0},    {{0, 0, 4, 4}, -4, 4},   {{0, 0, 4, 0}, 4, 4},
      {{0, 0, 0, 4}, 4, 4}, {{0, 0, 4, 4}, huge, 2}, {{0, 0, 4, 4}, 2, huge}, {{0, 0, 4, 4}, 1LL << 32, 1},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(StickerLayer::vectorMask(square, c.viewBox, c.width, c.height))
        << c.width << " x " << c.height << ", view box " << c.viewBox.width << " x " << c.viewBox.height;
  }
}

}  // namespace
}  // namespace lumivane
