/*
 * Checks a picture cache that is bounded by bytes, not by number of pictures, and that counts a
 * find as a use.
 */
#include "ui/thumbnails/thumbnail_picture_cache.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// A 10 × 10 RGB32 picture: 400 bytes.
QImage picture(QRgb colour) {
  QImage image(10, 10, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TEST(ThumbnailPictureCacheTest, KeepsAtMostItsBoundAndEvictsTheLeastRecentlyUsed) {
  // Two pictures take 800 bytes; a third would make 1200, so one has to go.
  ThumbnailPictureCache cache(1000);  // room for two pictures
  cache.insert("a", picture(0xff0000));
  cache.insert("b", picture(0x00ff00));
  EXPECT_EQ(cache.bytes(), 800);
  // Reading "a" makes "b" the least recently used.
  EXPECT_EQ(cache.find("a").pixel(0, 0), QColor(0xff0000).rgb());
  cache.insert("c", picture(0x0000ff));
  EXPECT_LE(cache.bytes(), cache.byteLimit());
  EXPECT_TRUE(cache.contains("a"));
  EXPECT_FALSE(cache.contains("b"));
  EXPECT_TRUE(cache.contains("c"));
  EXPECT_TRUE(cache.find("b").isNull());
}

TEST(ThumbnailPictureCacheTest, ReplacesAKeyAndRefusesAPictureLargerThanTheBound) {
  ThumbnailPictureCache cache(500);
  cache.insert("a", picture(0xff0000));
  cache.insert("a", picture(0x00ff00));
  EXPECT_EQ(cache.count(), 1);
  // The replaced picture's bytes are given back: 400, not 800.
  EXPECT_EQ(cache.bytes(), 400);
  EXPECT_EQ(cache.find("a").pixel(0, 0), QColor(0x00ff00).rgb());

  // 20 × 20 × 4 is 1600 bytes, over the bound of 500, and the refusal must not cost "a" its place.
  QImage large(20, 20, QImage::Format_RGB32);
  large.fill(Qt::white);
  cache.insert("large", large);
  EXPECT_FALSE(cache.contains("large"));
  EXPECT_TRUE(cache.contains("a"));
}

}  // namespace
}  // namespace lumivane
