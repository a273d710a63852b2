/*
 * Copies textures on the GPU through a blit pass and checks the result by reading pixels back. The
 * first test places the copy before a pass that clears the source, which shows that passes run in
 * the order they were encoded. The second asks for a copy that is not allowed and expects the
 * failure in the command buffer's status.
 */
#include "gl_device_test_support.h"

#include <gtest/gtest.h>

namespace lumivane::gpu {
namespace {

using testing::GLDeviceTest;

TEST_F(GLDeviceTest, ABlitPassCopiesWholeTexturesBetweenOtherPasses) {
  struct Case {
    PixelFormat format;
    std::vector<std::uint8_t> bytes;  // 3 × 2 pixels
  };
  std::vector<std::uint8_t> bgra(3 * 2 * 4);
  // The largest value is 23 × 9 = 207, so no byte wraps and all differ; a shifted or swapped pixel
  // would show.
  for (std::size_t i = 0; i < bgra.size(); ++i) bgra[i] = static_cast<std::uint8_t>(i * 9);
  const Case cases[] = {{PixelFormat::bgra8Unorm, bgra}, {PixelFormat::r8Unorm, {1, 2, 3, 4, 5, 6}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(pixelFormatName(c.format));
    auto source = device_->makeTexture({3, 2, c.format});
    auto destination = device_->makeTexture({3, 2, c.format});
    const std::size_t bytesPerRow = 3 * bytesPerPixel(c.format);
    ASSERT_TRUE(source->replaceRegion({0, 0, 3, 2}, c.bytes, bytesPerRow));
    // Read through the texture and not taken from the case's bytes, since a one-channel texture
    // reads back in another layout than it was uploaded in.
    const std::vector<std::uint8_t> expected = source->readBGRA8Pixels();

    auto commands = device_->makeCommandBuffer();
    auto blit = commands->makeBlitCommandEncoder();
    ASSERT_NE(blit, nullptr);
    blit->copyTexture(source, destination);
    blit->endEncoding();
    // The source changes after the copy, in a later pass; the copy keeps what it had.
    commands->makeRenderCommandEncoder(clearingRenderPass(source, {0, 0, 0, 0}))->endEncoding();
    commands->commit();
    commands->waitUntilCompleted();
    ASSERT_EQ(commands->status(), CommandBufferStatus::completed) << commands->errorDescription();
    EXPECT_EQ(destination->readBGRA8Pixels(), expected);
    // Proves the later clear really ran, without which the check above would say nothing about
    // order.
    EXPECT_NE(source->readBGRA8Pixels(), expected);
  }
}

TEST_F(GLDeviceTest, CopiesBetweenUnlikeTexturesFailTheCommandBuffer) {
  auto source = device_->makeTexture({2, 2, PixelFormat::bgra8Unorm});
  auto otherFormat = device_->makeTexture({2, 2, PixelFormat::rgba16Float});
  // The sizes match, so the format alone rules the copy out.
  EXPECT_FALSE(BlitCommandEncoder::canCopy(*source, *otherFormat));
  auto commands = device_->makeCommandBuffer();
  commands->makeBlitCommandEncoder()->copyTexture(source, otherFormat);
  commands->commit();
  commands->waitUntilCompleted();
  EXPECT_EQ(commands->status(), CommandBufferStatus::error);
}

}  // namespace
}  // namespace lumivane::gpu
