/*
 * Runs the rasterizer that reduces an image to a grid of LED cells on a real device and compares
 * the resulting pixels. The fixture paints images that are red on the left and blue on the right,
 * so a cell's colour tells which source columns went into it. Its helper records the work in a
 * command buffer, runs it and then reads the cells back. Other tests cover the limits on grid
 * sides and construction without a needed shader.
 */
#include "objects/images/generated_image_rasterizer.h"

#include "objects/object_gpu_test_support.h"
#include "objects/object_render_error.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumivane {
namespace {

using Kind = ObjectRenderError::Kind;

// The bytes stand in the order blue, green, red, alpha, matching the BGRA textures.
constexpr testing::ObjectGPUTest::Pixel kRed{0, 0, 255, 255};
constexpr testing::ObjectGPUTest::Pixel kBlue{255, 0, 0, 255};
// Red and blue averaged in linear light: half of each, encoded back to sRGB (not 128).
constexpr testing::ObjectGPUTest::Pixel kRedBlueMean{188, 0, 188, 255};

class GeneratedImageRasterizerTest : public testing::ObjectGPUTest {
 protected:
  // The base class goes first, because the rasterizer is built on its device.
  void SetUp() override {
    ObjectGPUTest::SetUp();
    rasterizer_ = std::make_unique<GeneratedImageRasterizer>(device_, gpu::ShaderLibrary::makeDefault());
  }
  // Releases the rasterizer before the base class tears down what it was built on.
  void TearDown() override {
    rasterizer_.reset();
    ObjectGPUTest::TearDown();
  }

  // An opaque image whose left `split` columns are red and the rest blue.
  std::shared_ptr<gpu::Texture> redThenBlue(int width, int height, int split) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Pixel p = x < split ? kRed : kBlue;
        pixels.insert(pixels.end(), p.begin(), p.end());
      }
    }
    return bgraTexture(width, height, pixels);
  }

  // Quantizing just records work, so the cells hold their colours only once the buffer has run;
  // reading them has to come last.
  std::vector<std::uint8_t> quantized(const std::shared_ptr<gpu::Texture>& source, ImageLEDSampling sampling,
                                      double width, double height) {
    auto buffer = commandBuffer();
    auto cells = rasterizer_->quantize(source, sampling, *buffer, width, height);
    run(*buffer);
    return cells->readBGRA8Pixels();
  }

  std::unique_ptr<GeneratedImageRasterizer> rasterizer_;
};

TEST_F(GeneratedImageRasterizerTest, GridSidesMustBeWholeCellsWithinTheLimit) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    double width, height;
    bool accepted;
  } cases[] = {
      {16384, 1, true}, {1, 16384, true},     {2.7, 1.2, true}, {16385, 1, false}, {0.5, 1, false},
      {nan, 4, false},  {4, infinity, false}, {0, 4, false},    {-3, 4, false},
  };
  const auto source = redThenBlue(2, 2, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    // A buffer for each case, so that an empty pass list shows the refused call itself recorded
    // nothing.
    auto buffer = commandBuffer();
    try {
      const auto cells = rasterizer_->quantize(source, ImageLEDSampling::nearest, *buffer, c.width, c.height);
      EXPECT_TRUE(c.accepted);
      // Reached only after a grid was accepted, which keeps NaN and infinity away from a cast that
      // is undefined for them.
      EXPECT_EQ(cells->width(), static_cast<int>(c.width));
      EXPECT_EQ(cells->height(), static_cast<int>(c.height));
    } catch (const ObjectRenderError& error) {
      EXPECT_FALSE(c.accepted);
      EXPECT_EQ(error.kind(), Kind::invalidSource);
      EXPECT_TRUE(buffer->passes().empty());
    }
  }
}

// The mean of full and no light is 0.5 in linear terms, which sRGB encodes as about 0.735, or 188
// of 255. Averaging the encoded bytes would give about 128 and fail here.
TEST_F(GeneratedImageRasterizerTest, NearestSamplesTheCellCentreWhileAveragingMixesInLinearLight) {
  const auto source = redThenBlue(2, 1, 1);
  // One cell over both pixels: its centre lies on the blue one.
  EXPECT_TRUE(near(pixelAt(quantized(source, ImageLEDSampling::nearest, 1, 1), 1, 0, 0), kBlue));
  EXPECT_TRUE(near(pixelAt(quantized(source, ImageLEDSampling::areaAverage, 1, 1), 1, 0, 0), kRedBlueMean, 2));
  // A cell per pixel: both modes give the pixels back.
  for (auto sampling : {ImageLEDSampling::nearest, ImageLEDSampling::areaAverage}) {
    const auto cells = quantized(source, sampling, 2, 1);
    EXPECT_TRUE(near(pixelAt(cells, 2, 0, 0), kRed));
    EXPECT_TRUE(near(pixelAt(cells, 2, 1, 0), kBlue));
  }
}

TEST_F(GeneratedImageRasterizerTest, EveryCellOfAGridOffTheGroupSizeIsWritten) {
  // 33 × 9 cells leave partial work groups on both axes.
  const auto cells = quantized(redThenBlue(66, 18, 33), ImageLEDSampling::areaAverage, 33, 9);
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 33; ++x) {
      // Each cell covers 2 by 2 pixels. The colours meet at column 33, so cell 16, over columns 32
      // and 33, holds one of each and gets the mean.
      EXPECT_TRUE(near(pixelAt(cells, 33, x, y), x < 16 ? kRed : x == 16 ? kRedBlueMean : kBlue, 2)) << x << ", " << y;
    }
  }
}

// The colours split at half the width, so a single cell has to weigh both equally. With two cells
// the split falls on their border, and neither may pick up colour from its neighbour.
TEST_F(GeneratedImageRasterizerTest, ABigImageAveragesToItsMeanColour) {
  // 1024 pixels a cell each way, far past the taps a cell takes.
  const auto cells = quantized(redThenBlue(2048, 1024, 1024), ImageLEDSampling::areaAverage, 1, 1);
  EXPECT_TRUE(near(pixelAt(cells, 1, 0, 0), kRedBlueMean, 2));
  const auto halves = quantized(redThenBlue(2048, 1024, 1024), ImageLEDSampling::areaAverage, 2, 1);
  EXPECT_TRUE(near(pixelAt(halves, 2, 0, 0), kRed));
  EXPECT_TRUE(near(pixelAt(halves, 2, 1, 0), kBlue));
}

TEST_F(GeneratedImageRasterizerTest, AMissingShaderMakesTheRasterizerUnavailable) {
  // Needs a name to outlive this statement; a temporary would be gone before the rasterizer is
  // built.
  testing::ShadersWithout shaders(QStringLiteral("ledPixelObjectQuantize.comp"));
  try {
    // The constructor itself has to throw, so no rasterizer exists that would fail later when
    // used.
    GeneratedImageRasterizer rasterizer(device_, gpu::ShaderLibrary::makeDefault());
    ADD_FAILURE() << "made";
  } catch (const ObjectRenderError& error) {
    EXPECT_EQ(error.kind(), Kind::unavailableGPU);
  }
}

}  // namespace
}  // namespace lumivane
