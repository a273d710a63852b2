/*
 * Checks the running sums of a mask's ink and colours, and the test for blank masks, on small
 * buffers whose sums can be worked out by hand. The padding bytes hold non-zero values where they
 * must be ignored, so reading them would change a result.
 */
#include "text/ink_sums.h"

#include <QByteArray>
#include <QSize>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace lumivane {
namespace {

// A 3 × 2 mask, rows 16 bytes apart (4 bytes of padding), blue, green, red, alpha.
QByteArray paddedMask() {
  const std::vector<std::uint8_t> bytes = {
      1, 2, 3, 10, 0, 0, 0, 20, 5, 5, 5, 30, 0xEE, 0xEE, 0xEE, 0xEE,  // row 0 and its padding
      0, 0, 0, 40, 7, 8, 9, 50, 0, 0, 0, 60, 0xEE, 0xEE, 0xEE, 0xEE,  // row 1
  };
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

TEST(InkSumsTest, EachEntrySumsTheRectangleAboveAndLeftOfItIgnoringRowPadding) {
  // The alphas are 10, 20, 30 over 40, 50, 60. The second row alone runs 40, 90, 150; adding the
  // sums above it, 10, 30, 60, gives 50, 120, 210.
  EXPECT_EQ(summedInk(paddedMask(), QSize(3, 2), 16), (std::vector<std::uint32_t>{10, 30, 60, 50, 120, 210}));
  // Red, green, blue, alpha per pixel.
  const std::vector<std::uint32_t> colours = summedColours(paddedMask(), QSize(3, 2), 16);
  ASSERT_EQ(colours.size(), 24u);
  // The first pixel is stored as blue 1, green 2, red 3, so the sums come out in the reverse
  // colour order.
  EXPECT_EQ((std::vector<std::uint32_t>(colours.begin(), colours.begin() + 4)),
            (std::vector<std::uint32_t>{3, 2, 1, 10}));
  EXPECT_EQ((std::vector<std::uint32_t>(colours.end() - 4, colours.end())),
            (std::vector<std::uint32_t>{17, 15, 13, 210}));
}

TEST(InkSumsTest, MasksThatEndEarlyOrHaveNoPixelsGiveNothing) {
  struct Case {
    const char* what;
    QSize size;
    std::int64_t bytesPerRow;
  };
  // The mask has 32 bytes. With rows of 24 the last pixel would end at 24 + 12 = 36, and with
  // three rows of 16 at 32 + 12 = 44; a row of 8 cannot hold three pixels.
  const Case cases[] = {
      {"rows longer than the bytes", QSize(3, 2), 24},
      {"more rows than the bytes", QSize(3, 3), 16},
      {"rows shorter than a row of pixels", QSize(3, 2), 8},
      {"empty size", QSize(0, 2), 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(summedInk(paddedMask(), c.size, c.bytesPerRow).empty());
    EXPECT_TRUE(summedColours(paddedMask(), c.size, c.bytesPerRow).empty());
    // These bytes are all zero, so only the unusable geometry can make the answer false.
    EXPECT_FALSE(isBlankMask(QByteArray(paddedMask().size(), '\0'), c.size, c.bytesPerRow));
  }
}

TEST(InkSumsTest, AMaskIsBlankOnlyWhenEveryByteUpToItsLastPixelIsZero) {
  // Three blocks of the comparison and a part: a byte late in the mask is still seen.
  const QSize size(1000, 5);
  const std::int64_t bytesPerRow = 4 * 1000 + 8;
  const qsizetype lastPixelEnd = static_cast<qsizetype>(bytesPerRow * 4 + 4 * 1000);
  // The 8 extra bytes are the last row's padding, which lets the final case write at lastPixelEnd.
  const QByteArray zeros(lastPixelEnd + 8, '\0');
  EXPECT_TRUE(isBlankMask(zeros, size, bytesPerRow));
  struct Case {
    const char* what;
    qsizetype at;
    bool blank;
  };
  const Case cases[] = {
      {"the first byte", 0, false},
      {"an alpha byte in the middle", static_cast<qsizetype>(bytesPerRow * 2 + 4 * 500 + 3), false},
      {"the last byte of the last pixel", lastPixelEnd - 1, false},
      {"padding after the last row", lastPixelEnd, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QByteArray bytes = zeros;
    bytes[c.at] = 1;
    EXPECT_EQ(isBlankMask(bytes, size, bytesPerRow), c.blank);
  }
}

}  // namespace
}  // namespace lumivane
