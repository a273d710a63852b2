/*
 * Checks the map from mask pixels to paint coordinates: for a pixel that names a listed cluster,
 * red and green give its place across and down that cluster, blue gives the cluster's index and
 * alpha marks it as covered. The tests build or rasterise a TextMask, upload its pixels with
 * textTexture, record the work into a command buffer, run the buffer and read the result back as
 * bytes. The result has to be read after run, since makeCoordinateTexture takes the buffer to
 * record into. Refusals are covered as well: a mask without clusters gives null, while identifiers
 * of a wrong size and a missing shader throw ObjectRenderError.
 */
#include "objects/text/text_paint_coordinate_map.h"

#include "objects/object_gpu_test_support.h"
#include "objects/object_render_error.h"
#include "text/font_selection.h"

#include <gtest/gtest.h>

#include <set>

namespace lumivane {
namespace {

using Kind = ObjectRenderError::Kind;

// An 8 × 4 mask whose left half is cluster 1 and right half cluster 2, with a column of
// pixels of no cluster and one naming a cluster past the list.
TextMask twoHalvesMask() {
  TextMask mask;
  mask.size = QSize(8, 4);
  mask.bytesPerRow = 32;
  mask.pixels = QByteArray(32 * 4, '\xff');
  mask.emojiPixels = QByteArray(32 * 4, '\0');
  // The first four numbers are left, top, right and bottom edges as fractions of the mask, not a
  // width and height: the second box runs from 0.5 to 1 and so is 0.5 wide. The first number of
  // the second group is the index expected back in blue.
  mask.paintClusters = {TextPaintCluster{{0, 0, 0.5F, 1}, {0, 0, 0, 0}},
                        TextPaintCluster{{0.5F, 0, 1, 1}, {1, 0, 0, 0}}};
  mask.paintIdentifiers = QByteArray(32 * 4, '\0');
  for (int y = 0; y < 4; ++y) {
    // Starting at 1 leaves column 0 with identifier 0, which stands for no cluster. Identifiers
    // count from 1, so 1 and 2 name the two list entries and the 3 in column 7 is one past the
    // end.
    for (int x = 1; x < 8; ++x) {
      // Blue, green, red, alpha: the identifier's low byte is red.
      const int identifier = x == 7 ? 3 : x < 4 ? 1 : 2;
      mask.paintIdentifiers[y * 32 + x * 4 + 2] = static_cast<char>(identifier);
      mask.paintIdentifiers[y * 32 + x * 4 + 3] = static_cast<char>(0xff);
    }
  }
  return mask;
}

class TextPaintCoordinateMapTest : public testing::ObjectGPUTest {
 protected:
  void SetUp() override {
    ObjectGPUTest::SetUp();
    map_ = std::make_unique<TextPaintCoordinateMap>(device_, gpu::ShaderLibrary::makeDefault());
  }
  void TearDown() override {
    // The map was built on the base class's device, so it goes before the base class tears down.
    map_.reset();
    ObjectGPUTest::TearDown();
  }

  // Uploads the pixels as one block, so the mask's rows must be exactly width × 4 bytes, without
  // padding.
  std::shared_ptr<gpu::Texture> textTexture(const TextMask& mask) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(mask.pixels.constData());
    return bgraTexture(mask.size.width(), mask.size.height(),
                       std::vector<std::uint8_t>(bytes, bytes + mask.pixels.size()));
  }

  std::unique_ptr<TextPaintCoordinateMap> map_;
};

TEST_F(TextPaintCoordinateMapTest, PixelsGetTheirPlaceInTheirClusterAndItsIndex) {
  const auto mask = twoHalvesMask();
  auto buffer = commandBuffer();
  const auto coordinates = map_->makeCoordinateTexture(mask, textTexture(mask), *buffer);
  ASSERT_NE(coordinates, nullptr);
  EXPECT_EQ(coordinates->pixelFormat(), gpu::PixelFormat::rgba16Float);
  run(*buffer);
  // The half-float channels come back as bytes in blue, green, red, alpha order: 0.125 reads as
  // 32, 0.375 as 96 and 0.875 as 223.
  const auto pixels = coordinates->readBGRA8Pixels();
  // Pixel (1, 0): centre at x 1.5 / 8 across a cluster of half the width, y 0.5 / 4 down it.
  EXPECT_TRUE(near(pixelAt(pixels, 8, 1, 0), {0, 32, 96, 255}));
  // Pixel (5, 3) in cluster 2 (index 1): x (5.5 / 8 − 0.5) / 0.5, y 3.5 / 4.
  EXPECT_TRUE(near(pixelAt(pixels, 8, 5, 3), {255, 223, 96, 255}));
  // No cluster, and a cluster past the list: nothing.
  EXPECT_EQ(pixelAt(pixels, 8, 0, 2), (Pixel{0, 0, 0, 0}));
  EXPECT_EQ(pixelAt(pixels, 8, 7, 2), (Pixel{0, 0, 0, 0}));
}

TEST_F(TextPaintCoordinateMapTest, AMaskWithoutClustersNeedsNoTexture) {
  auto mask = twoHalvesMask();
  mask.paintClusters.clear();
  auto buffer = commandBuffer();
  EXPECT_EQ(map_->makeCoordinateTexture(mask, textTexture(mask), *buffer), nullptr);
  EXPECT_TRUE(buffer->passes().empty());
}

TEST_F(TextPaintCoordinateMapTest, IdentifiersOfAnotherSizeAreRefusedAndTheBufferStaysUsable) {
  const auto good = twoHalvesMask();
  auto buffer = commandBuffer();
  // The right size is 32 × 4 = 128 bytes. The cases are one pixel short (124), one pixel over
  // (132) and empty.
  for (qsizetype size : {good.paintIdentifiers.size() - 4, good.paintIdentifiers.size() + 4, qsizetype{0}}) {
    auto bad = good;
    bad.paintIdentifiers.resize(size);
    try {
      map_->makeCoordinateTexture(bad, textTexture(bad), *buffer);
      ADD_FAILURE() << size << " identifier bytes accepted";
    } catch (const ObjectRenderError& error) {
      EXPECT_EQ(error.kind(), Kind::invalidSource);
    }
  }
  // The refusal must come before a pass is recorded, or the good mask below would share its buffer
  // with half-made work.
  EXPECT_TRUE(buffer->passes().empty());
  const auto coordinates = map_->makeCoordinateTexture(good, textTexture(good), *buffer);
  run(*buffer);
  EXPECT_EQ(pixelAt(coordinates->readBGRA8Pixels(), 8, 5, 3)[3], 255);
}

TEST_F(TextPaintCoordinateMapTest, ARasterisedTextMarksItsGlyphsWithTheirClusters) {
  const auto natural = TextMask::rasterizeAtPointSize(QStringLiteral("AB"), FontSelection::systemHeavy(), std::nullopt,
                                                      40, false, true, {});
  ASSERT_TRUE(natural.has_value());
  const TextMask& mask = natural->mask;
  ASSERT_EQ(mask.paintClusters.size(), 2u);
  const int width = mask.size.width();
  auto buffer = commandBuffer();
  const auto coordinates = map_->makeCoordinateTexture(mask, textTexture(mask), *buffer);
  ASSERT_NE(coordinates, nullptr);
  run(*buffer);
  const auto pixels = coordinates->readBGRA8Pixels();

  std::set<int> clustersSeen;
  for (int y = 0; y < mask.size.height(); ++y) {
    for (int x = 0; x < width; ++x) {
      const auto at = static_cast<qsizetype>((y * width + x) * 4);
      // The identifier spans two bytes, red low and green high, so red 2 with green 1 would be
      // 258.
      const int identifier = static_cast<std::uint8_t>(mask.paintIdentifiers[at + 2]) +
                             256 * static_cast<std::uint8_t>(mask.paintIdentifiers[at + 1]);
      const Pixel pixel = pixelAt(pixels, width, x, y);
      if (identifier == 0) {
        ASSERT_EQ(pixel, (Pixel{0, 0, 0, 0})) << x << ", " << y;
        continue;
      }
      clustersSeen.insert(identifier);
      // Blue holds the cluster's index (0 or 1, as a byte 0 or 255); alpha marks it.
      ASSERT_EQ(pixel[3], 255) << x << ", " << y;
      ASSERT_EQ(pixel[0], identifier == 1 ? 0 : 255) << x << ", " << y;
    }
  }
  // Guards against an empty success: a mask with identifier 0 everywhere would get through the
  // loop without checking a single glyph pixel.
  EXPECT_EQ(clustersSeen, (std::set<int>{1, 2}));
}

TEST_F(TextPaintCoordinateMapTest, AMissingShaderMakesTheMapUnavailable) {
  // The fixture's own map_ was made in SetUp, while the shader was still there, so the test has to
  // construct a second map.
  testing::ShadersWithout shaders(QStringLiteral("ledTextPaintCoordinates.comp"));
  try {
    TextPaintCoordinateMap map(device_, gpu::ShaderLibrary::makeDefault());
    ADD_FAILURE() << "made";
  } catch (const ObjectRenderError& error) {
    EXPECT_EQ(error.kind(), Kind::unavailableGPU);
  }
}

}  // namespace
}  // namespace lumivane
