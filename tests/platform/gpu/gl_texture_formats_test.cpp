/*
 * Checks one-byte and integer textures on a real OpenGL device, from byte upload through to
 * reading back. Two tests stay on the CPU side of the texture calls; the last one draws a
 * full-target triangle whose fragment shader copies texel values into colour channels, so the
 * read-back pixels show what the shader sampled. That test writes its shaders before asking for
 * the pipeline, and waits for the command buffer before it reads the target.
 */
#include "gl_device_test_support.h"
#include "gl_test_shaders.h"
#include "integer_texture_cases.h"

#include <gtest/gtest.h>

namespace lumivane::gpu {
namespace {

using testing::GLDeviceTest;

TEST_F(GLDeviceTest, OneBytePixelsUploadInRowsOfAnyLengthAndReadBackAsGrey) {
  auto texture = device_->makeTexture({3, 2, PixelFormat::r8Unorm});
  ASSERT_NE(texture, nullptr);
  // Rows of three bytes: not a multiple of GL's default four-byte row alignment.
  const std::vector<std::uint8_t> rows = {10, 20, 30, 40, 50, 60};
  ASSERT_TRUE(texture->replaceRegion({0, 0, 3, 2}, rows, 3));
  // Two pixels of the bottom row from rows five bytes apart.
  const std::vector<std::uint8_t> patch = {7, 8, 0, 0, 0, 9, 9};
  // The region is x 1, y 0, two wide and two high, so 10 20 30 / 40 50 60 becomes 10 7 8 / 40 9 9.
  // The last row needs only its own two bytes, not a full stride: 5 + 2 = 7 bytes suffice.
  ASSERT_TRUE(texture->replaceRegion({1, 0, 2, 2}, patch, 5));
  const std::vector<std::uint8_t> expectedGrey = {10, 7, 8, 40, 9, 9};
  std::vector<std::uint8_t> expected;
  for (std::uint8_t level : expectedGrey) expected.insert(expected.end(), {level, level, level, 255});
  EXPECT_EQ(texture->readBGRA8Pixels(), expected);
  EXPECT_FALSE(texture->replaceRegion({0, 0, 3, 2}, rows, 2)) << "a row shorter than the region";
  EXPECT_FALSE(texture->replaceRegion({0, 0, 3, 2}, std::span(rows).first(5), 3)) << "too few bytes";
}

TEST_F(GLDeviceTest, IntegerTexturesReadBackTheirValues) { testing::expectIntegerTexturesReadBack(*device_); }

TEST_F(GLDeviceTest, ShadersReadOneByteTexturesAsAFractionAndAsAnInteger) {
  writeShader(QStringLiteral("full.vert"), testing::kFullTargetVertexSource);
  // Red from the r8Unorm texture at unit 8, green from the r8Uint texture at unit 9 (its value
  // as a count of 255ths).
  writeShader(QStringLiteral("bytes.frag"), R"(#version 430 core
layout(binding = 8) uniform sampler2D fraction;
layout(binding = 9) uniform usampler2D integer;
out vec4 fragColor;
void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  fragColor = vec4(texelFetch(fraction, at, 0).r, float(texelFetch(integer, at, 0).r) / 255.0, 0, 1);
}
)");
  auto fraction = device_->makeTexture({3, 1, PixelFormat::r8Unorm});
  auto integer = device_->makeTexture({3, 1, PixelFormat::r8Uint});
  auto target = device_->makeTexture({3, 1, PixelFormat::bgra8Unorm});
  ASSERT_TRUE(fraction->replaceRegion({0, 0, 3, 1}, std::vector<std::uint8_t>{0, 128, 255}, 3));
  ASSERT_TRUE(integer->replaceRegion({0, 0, 3, 1}, std::vector<std::uint8_t>{5, 0, 200}, 3));

  auto commands = device_->makeCommandBuffer();
  auto encoder = commands->makeRenderCommandEncoder(clearingRenderPass(target, {0, 0, 0, 0}));
  encoder->setRenderPipelineState(pipeline(QStringLiteral("full"), QStringLiteral("bytes")));
  // Encoder index 0 is the shader's unit 8 and index 1 its unit 9: fragment textures start at unit
  // 8.
  encoder->setFragmentTexture(fraction, 0);
  encoder->setFragmentTexture(integer, 1);
  encoder->drawTriangles(0, 3);
  encoder->endEncoding();
  commands->commit();
  commands->waitUntilCompleted();
  ASSERT_EQ(commands->status(), CommandBufferStatus::completed) << commands->errorDescription();

  const auto pixels = target->readBGRA8Pixels();
  // Read-back order is blue, green, red, alpha, so the fraction's red comes third. Pixel 1 holds
  // 128 and 0, which gives {0, 0, 128, 255}.
  EXPECT_TRUE(near(pixelAt(pixels, 3, 0, 0), {0, 5, 0, 255}));
  EXPECT_TRUE(near(pixelAt(pixels, 3, 1, 0), {0, 0, 128, 255}));
  EXPECT_TRUE(near(pixelAt(pixels, 3, 2, 0), {0, 200, 255, 255}));
}

}  // namespace
}  // namespace lumivane::gpu
