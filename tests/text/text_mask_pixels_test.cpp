/*
 * Checks the pixel steps that turn a drawn bitmap into a mask: finding the ink, cropping to a
 * rectangle, trimming around the ink and supplying blank pixels. It also checks the paint bounds
 * and generation stamp of the mask itself. Bitmaps are built with ink at a few chosen pixels, so
 * each expected rectangle follows from their coordinates.
 */
#include "text/text_mask_pixels.h"

#include "text_mask_test_support.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// Each entry is x, y and alpha. Rows have no padding, so callers pass four times the width as
// bytes per row. All four channels get the alpha value, which makes the pixel premultiplied white.
QByteArray bitmapWithAlphas(int width, int height, std::initializer_list<std::tuple<int, int, int>> inked) {
  QByteArray bytes(width * height * 4, '\0');
  for (const auto& [x, y, alpha] : inked) {
    for (int c = 0; c < 4; ++c) bytes[(y * width + x) * 4 + c] = static_cast<char>(alpha);
  }
  return bytes;
}

TEST(TextMaskPixelsTest, InkIsAlphaAboveEight) {
  EXPECT_FALSE(inkBounds(bitmapWithAlphas(4, 3, {{1, 1, 8}}), nullptr, 4, 3, 16));
  EXPECT_EQ(inkBounds(bitmapWithAlphas(4, 3, {{1, 1, 9}}), nullptr, 4, 3, 16), (PixelBounds{1, 1, 1, 1}));
}

TEST(TextMaskPixelsTest, InkOfTwoBitmapsIsTheirUnion) {
  const QByteArray text = bitmapWithAlphas(6, 5, {{1, 3, 255}});
  const QByteArray emoji = bitmapWithAlphas(6, 5, {{4, 1, 200}});
  // The text has ink at (1, 3) and the emoji at (4, 1), so the union spans x from 1 to 4 and y
  // from 1 to 3, with corners that neither bitmap has inked.
  EXPECT_EQ(inkBounds(text, &emoji, 6, 5, 24), (PixelBounds{1, 1, 4, 3}));
  // A buffer shorter than the geometry says has no bounds.
  const QByteArray shortEmoji = emoji.left(emoji.size() - 4);
  EXPECT_FALSE(inkBounds(text, &shortEmoji, 6, 5, 24));
}

TEST(TextMaskPixelsTest, CropCopiesRowsOrReturnsItsInputUnchanged) {
  const QByteArray pixels = bitmapWithAlphas(4, 4, {{2, 1, 255}});
  const QByteArray emoji = bitmapWithAlphas(4, 4, {{1, 2, 100}});

  // Positions shift by the rectangle's origin: the text pixel at (2, 1) moves to (1, 0) and the
  // emoji pixel at (1, 2) to (0, 1). The new rows are packed, 2 × 4 = 8 bytes.
  const CroppedMaskPixels cropped = cropMaskPixels(pixels, &emoji, 4, 4, 16, QRect(1, 1, 2, 2));
  EXPECT_EQ(cropped.size, QSize(2, 2));
  EXPECT_EQ(cropped.bytesPerRow, 8);
  EXPECT_EQ(cropped.origin, QPoint(1, 1));
  EXPECT_EQ(testing::alphaAt(cropped.pixels, cropped.size, 1, 0), 255);
  EXPECT_EQ(testing::alphaAt(cropped.emojiPixels, cropped.size, 0, 1), 100);
  EXPECT_EQ(testing::inkPixelCount(cropped.pixels), 1);

  struct Case {
    const char* name;
    QRect rect;
  };
  // A rectangle that leaves the bitmap is not clipped: 2 + 3 = 5 passes the width of 4, so the
  // whole input comes back.
  const Case unchangedCases[] = {
      {"whole bitmap", QRect(0, 0, 4, 4)},
      {"past the right edge", QRect(2, 0, 3, 2)},
      {"negative origin", QRect(-1, 0, 2, 2)},
      {"empty", QRect(1, 1, 0, 2)},
  };
  for (const Case& c : unchangedCases) {
    SCOPED_TRACE(c.name);
    const CroppedMaskPixels same = cropMaskPixels(pixels, nullptr, 4, 4, 16, c.rect);
    EXPECT_EQ(same.pixels, pixels);
    EXPECT_EQ(same.size, QSize(4, 4));
    EXPECT_EQ(same.origin, QPoint(0, 0));
    // Without an emoji bitmap the result still carries one of full size, 4 × 4 × 4 = 64 zero
    // bytes.
    EXPECT_EQ(same.emojiPixels, QByteArray(64, '\0'));
  }
}

TEST(TextMaskPixelsTest, TrimKeepsTwoPixelsAroundTheInkWithinTheBitmap) {
  struct Case {
    const char* name;
    int x;
    int y;
    QRect expected;  // size and origin of the trimmed bitmap
  };
  // Ink at x = 5 keeps columns 3 to 7, five in all. At x = 0 the left margin is cut off, leaving
  // columns 0 to 2, and at x = 9 the right one, leaving 7 to 9.
  const Case cases[] = {
      {"middle", 5, 4, QRect(3, 2, 5, 5)},
      {"top-left corner", 0, 0, QRect(0, 0, 3, 3)},
      {"bottom-right corner", 9, 7, QRect(7, 5, 3, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray pixels = bitmapWithAlphas(10, 8, {{c.x, c.y, 255}});
    // The bytes per row come before the width and height here, while inkBounds and cropMaskPixels
    // take them after.
    const CroppedMaskPixels trimmed = trimToInk(pixels, nullptr, 40, 10, 8);
    EXPECT_EQ(QRect(trimmed.origin, trimmed.size), c.expected);
    EXPECT_EQ(testing::alphaAt(trimmed.pixels, trimmed.size, c.x - c.expected.x(), c.y - c.expected.y()), 255);
    EXPECT_TRUE(testing::allZero(trimmed.emojiPixels));
    EXPECT_EQ(trimmed.emojiPixels.size(), trimmed.pixels.size());
  }
  // With no ink there is nothing to trim to, so the bitmap keeps its full size and origin.
  const QByteArray blank(40 * 8, '\0');
  const CroppedMaskPixels untrimmed = trimToInk(blank, nullptr, 40, 10, 8);
  EXPECT_EQ(untrimmed.size, QSize(10, 8));
  EXPECT_EQ(untrimmed.origin, QPoint(0, 0));
  EXPECT_EQ(untrimmed.emojiPixels.size(), blank.size());
}

TEST(TextMaskPixelsTest, BlankPixelsAreZeroAndWritableCopies) {
  QByteArray blank = blankMaskPixels(3, 2);
  ASSERT_EQ(blank.size(), 24);
  EXPECT_TRUE(testing::allZero(blank));
  blank[0] = 'x';  // the blank region is shared; a write goes to a copy
  EXPECT_TRUE(testing::allZero(blankMaskPixels(3, 2)));
  EXPECT_TRUE(blankMaskPixels(0, 2).isEmpty());
}

TEST(TextMaskPixelsTest, PaintBoundsAreTheUnionOfTheClusters) {
  TextMask mask;
  // A mask without clusters reports the whole unit square rather than an empty rectangle.
  EXPECT_EQ(mask.paintBounds(), (Float4{0, 0, 1, 1}));
  mask.paintClusters.push_back({{0.2f, 0.3f, 0.4f, 0.9f}, {0, 0, 0, 0}});
  EXPECT_EQ(mask.paintBounds(), (Float4{0.2f, 0.3f, 0.4f, 0.9f}));
  mask.paintClusters.push_back({{0.5f, 0.1f, 0.8f, 0.7f}, {1, 0, 0, 0}});
  // The first two values take the minimum and the last two the maximum: 0.2 and 0.9 come from the
  // first cluster, 0.1 and 0.8 from the second.
  EXPECT_EQ(mask.paintBounds(), (Float4{0.2f, 0.1f, 0.8f, 0.9f}));
}

TEST(TextMaskPixelsTest, WithGenerationChangesOnlyTheGeneration) {
  TextMask mask;
  mask.pixels = QByteArray(16, '\x7f');
  mask.emojiPixels = QByteArray(16, '\0');
  mask.size = QSize(2, 2);
  mask.bytesPerRow = 8;
  mask.paintClusters.push_back({{0, 0, 1, 1}, {0, 0, 0, 0}});
  mask.paintClusterSources = {0};
  mask.verticalRows = 2;
  const TextMask stamped = mask.withGeneration(7);
  EXPECT_EQ(stamped.generation, 7);
  // Equal addresses prove the sharing; constData is used because it does not detach a shared
  // array.
  EXPECT_EQ(stamped.pixels.constData(), mask.pixels.constData());  // shared, not copied
  // Stamping 0 again must give a mask equal to the original, so the other compared fields came
  // through both calls.
  EXPECT_EQ(stamped.withGeneration(0), mask);
}

}  // namespace
}  // namespace lumivane
