/*
 * Draws small targets on a GL device and compares the pixels read back, covering scissor
 * rectangles, inline uniform bytes and passes with two colour attachments. The tests write their
 * shaders, build a pipeline, record a pass, end its encoding, then commit and wait; the status is
 * checked before any pixel is, since a failed command buffer would make the colours meaningless.
 * Expected pixels are in blue, green, red, alpha order, with row 0 at the top for textures read
 * through readBGRA8Pixels.
 */
#include "gl_device_test_support.h"
#include "gl_test_shaders.h"

#include <epoxy/gl.h>

#include <gtest/gtest.h>

#include <array>

namespace lumivane::gpu {
namespace {

using testing::GLDeviceTest;

// Drawing replaces what is there: blending off.
std::shared_ptr<RenderPipelineState> opaquePipeline(Device& device, const QString& vertex, const QString& fragment,
                                                    PixelFormat format = PixelFormat::bgra8Unorm) {
  // Both shader files must have been written before this call, as the functions are looked up here
  // by name.
  const auto library = ShaderLibrary::makeDefault();
  // Only the functions and the first attachment's format are set, so the pipeline has a single
  // colour attachment.
  RenderPipelineDescriptor descriptor;
  descriptor.vertexFunction = library.makeFunction(vertex);
  descriptor.fragmentFunction = library.makeFunction(fragment);
  descriptor.colorAttachment.pixelFormat = format;
  return device.makeRenderPipelineState(descriptor);
}

template <std::size_t Count>
std::span<const std::byte> bytesOf(const std::array<float, Count>& floats) {
  // The span views the caller's array and copies nothing, so the array has to outlive the use of
  // the span.
  return std::as_bytes(std::span(floats));
}

// Each case clears a target to blue, draws red over all of it and checks every pixel against the
// region that should have changed. The target is taller than it is wide and the regions are off
// centre, so counting rows from the wrong end or mixing up the axes shows.
TEST_F(GLDeviceTest, ScissoredDrawsChangeOnlyTheRegionCountedFromTheTopRow) {
  writeShader(QStringLiteral("full.vert"), testing::kFullTargetVertexSource);
  writeShader(QStringLiteral("paint.frag"), testing::kPaintFragmentSource);
  auto paint = opaquePipeline(*device_, QStringLiteral("full"), QStringLiteral("paint"));
  const std::array<float, 4> red = {1, 0, 0, 1};
  constexpr int kWidth = 4;
  constexpr int kHeight = 8;

  struct Case {
    const char* label;
    // Without a value, setScissorRect is not called at all.
    std::optional<PixelRegion> scissor;
    PixelRegion painted;  // what the draw changes, once clamped
  };
  // In the clamped case, x from -2 with width 4 covers columns -2 to 1, of which 0 and 1 exist; y
  // from 6 with height 10 covers rows 6 to 15, of which 6 and 7 exist. That leaves {0, 6, 2, 2}.
  // The outside case starts at column 4, one past the last.
  const Case cases[] = {
      {"unscissored", std::nullopt, {0, 0, kWidth, kHeight}},
      {"near the top", PixelRegion{1, 1, 2, 2}, {1, 1, 2, 2}},
      {"clamped at the bottom and left", PixelRegion{-2, 6, 4, 10}, {0, 6, 2, 2}},
      {"outside", PixelRegion{kWidth, 0, 2, 2}, {0, 0, 0, 0}},
      {"empty", PixelRegion{1, 1, 0, 3}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A new target for each case keeps one case's paint out of the next.
    auto target = device_->makeTexture({kWidth, kHeight, PixelFormat::bgra8Unorm});
    auto commands = device_->makeCommandBuffer();
    auto encoder = commands->makeRenderCommandEncoder(clearingRenderPass(target, {0, 0, 1, 1}));
    encoder->setRenderPipelineState(paint);
    encoder->setFragmentBytes(bytesOf(red), 0);
    if (c.scissor) encoder->setScissorRect(*c.scissor);
    encoder->drawTriangles(0, 3);
    encoder->endEncoding();
    commands->commit();
    commands->waitUntilCompleted();
    ASSERT_EQ(commands->status(), CommandBufferStatus::completed) << commands->errorDescription();

    const auto pixels = target->readBGRA8Pixels();
    const PixelRegion& p = c.painted;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // The right and bottom edges are exclusive, so a region of zero size contains no pixel and
        // the whole target must stay blue.
        const bool inside = x >= p.x && x < p.x + p.width && y >= p.y && y < p.y + p.height;
        EXPECT_EQ(pixelAt(pixels, kWidth, x, y), (inside ? Pixel{0, 0, 255, 255} : Pixel{255, 0, 0, 255}))
            << "pixel " << x << ", " << y;
      }
    }
  }
}

// The scissor is GL context state and limits clears as well as draws, so one left over from an
// earlier pass would cut down both in the next.
TEST_F(GLDeviceTest, AScissorLastsForItsPassOnly) {
  writeShader(QStringLiteral("full.vert"), testing::kFullTargetVertexSource);
  writeShader(QStringLiteral("paint.frag"), testing::kPaintFragmentSource);
  auto paint = opaquePipeline(*device_, QStringLiteral("full"), QStringLiteral("paint"));
  const std::array<float, 4> white = {1, 1, 1, 1};
  auto target = device_->makeTexture({2, 2, PixelFormat::bgra8Unorm});
  auto commands = device_->makeCommandBuffer();
  auto scissored = commands->makeRenderCommandEncoder(clearingRenderPass(target, {0, 0, 0, 1}));
  // This pass draws nothing; it only sets a scissor that could leak into the pass after it.
  scissored->setScissorRect({0, 0, 1, 1});
  scissored->endEncoding();
  // The next pass clears and draws everything.
  auto whole = commands->makeRenderCommandEncoder(clearingRenderPass(target, {0, 0, 0, 1}));
  whole->setRenderPipelineState(paint);
  whole->setFragmentBytes(bytesOf(white), 0);
  whole->drawTriangles(0, 3);
  whole->endEncoding();
  commands->commit();
  commands->waitUntilCompleted();
  ASSERT_EQ(commands->status(), CommandBufferStatus::completed) << commands->errorDescription();
  // Opaque white is 255 in every byte. With the 1 x 1 scissor still in force, three of the four
  // pixels would have stayed black.
  EXPECT_EQ(target->readBGRA8Pixels(), std::vector<std::uint8_t>(2 * 2 * 4, 255));
}

// GL counts scissor rows from the bottom of a framebuffer, while the callers count from the top.
// For the top row of this target, y 0 with height 1 out of 2 has to become GL row 2 - 0 - 1 = 1.
TEST_F(GLDeviceTest, AScissorOnAViewsFramebufferCountsRowsFromTheTopOfTheScreen) {
  writeShader(QStringLiteral("full.vert"), testing::kFullTargetVertexSource);
  writeShader(QStringLiteral("paint.frag"), testing::kPaintFragmentSource);
  // Stands in for a view's framebuffer, which the device does not own.
  GLuint renderbuffer = 0;
  GLuint framebuffer = 0;
  glGenRenderbuffers(1, &renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 2, 2);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  auto target = device_->makeFramebufferTarget(GLFramebufferHandle(framebuffer), 2, 2, PixelFormat::bgra8Unorm);
  const std::array<float, 4> red = {1, 0, 0, 1};
  auto commands = device_->makeCommandBuffer();
  auto encoder = commands->makeRenderCommandEncoder(clearingRenderPass(target, {0, 0, 1, 1}));
  encoder->setRenderPipelineState(opaquePipeline(*device_, QStringLiteral("full"), QStringLiteral("paint")));
  encoder->setFragmentBytes(bytesOf(red), 0);
  // The full width of the top row only, so a missing flip would paint the other row.
  encoder->setScissorRect({0, 0, 2, 1});
  encoder->drawTriangles(0, 3);
  encoder->endEncoding();
  commands->commit();
  commands->waitUntilCompleted();
  ASSERT_EQ(commands->status(), CommandBufferStatus::completed) << commands->errorDescription();

  std::vector<std::uint8_t> pixels(2 * 2 * 4);
  // The pixels are read with GL directly, which shows the framebuffer's own row order with no
  // conversion by the device.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, 2, 2, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL reads the bottom row first; the top row of the screen is its second.
  EXPECT_EQ(pixelAt(pixels, 2, 0, 1), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(pixelAt(pixels, 2, 0, 0), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST), GL_FALSE) << "the scissor outlived its pass";
  target.reset();
  commands.reset();
  // The test generated these names, so it deletes them itself.
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &renderbuffer);
}

// Both stages get their bytes at index 0 but with different contents. The right shape in the right
// colour shows that neither set of bytes replaced the other.
TEST_F(GLDeviceTest, InlineBytesReachBothStagesAsUniformBlocks) {
  writeShader(QStringLiteral("quad.vert"), testing::kQuadVertexSource);
  writeShader(QStringLiteral("paint.frag"), testing::kPaintFragmentSource);
  auto target = device_->makeTexture({2, 2, PixelFormat::bgra8Unorm});
  // The quad block holds four rectangles; the first one is the left half.
  const std::array<float, 16> rects = {-1, -1, 0, 1};
  const std::array<float, 4> green = {0, 1, 0, 1};
  auto commands = device_->makeCommandBuffer();
  auto encoder = commands->makeRenderCommandEncoder(clearingRenderPass(target, {0, 0, 0, 1}));
  encoder->setRenderPipelineState(opaquePipeline(*device_, QStringLiteral("quad"), QStringLiteral("paint")));
  encoder->setVertexBytes(bytesOf(rects), 0);
  encoder->setFragmentBytes(bytesOf(green), 0);
  encoder->drawTriangles(0, 6);
  encoder->endEncoding();
  commands->commit();
  commands->waitUntilCompleted();
  ASSERT_EQ(commands->status(), CommandBufferStatus::completed) << commands->errorDescription();
  const auto pixels = target->readBGRA8Pixels();
  for (int y = 0; y < 2; ++y) {
    // The left column's centre lies at clip x -0.5, inside the rectangle, and the right one's at
    // 0.5, outside it, so that column keeps the clear colour.
    EXPECT_EQ(pixelAt(pixels, 2, 0, y), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(pixelAt(pixels, 2, 1, y), (Pixel{0, 0, 0, 255}));
  }
}

// Each attachment has its own format, shader output and clear colour, so a swap between the two
// would show in both the drawn and the cleared row. The same pass descriptor is then altered and
// reused for the load action and for the pipeline mismatch.
TEST_F(GLDeviceTest, TwoAttachmentsTakeTheirOwnOutputAndLoadActions) {
  writeShader(QStringLiteral("quad.vert"), testing::kQuadVertexSource);
  writeShader(QStringLiteral("two.frag"), R"(#version 430 core
layout(location = 0) out vec4 first;
layout(location = 1) out vec4 second;
void main() {
  first = vec4(1, 0, 0, 1);
  second = vec4(0.25, 0.5, 0.75, 1);
}
)");
  const auto library = ShaderLibrary::makeDefault();
  RenderPipelineDescriptor descriptor;
  descriptor.vertexFunction = library.makeFunction(QStringLiteral("quad"));
  descriptor.fragmentFunction = library.makeFunction(QStringLiteral("two"));
  descriptor.colorAttachment.pixelFormat = PixelFormat::bgra8Unorm;
  descriptor.secondColorAttachment.emplace().pixelFormat = PixelFormat::rgba16Float;
  auto pipeline = device_->makeRenderPipelineState(descriptor);
  ASSERT_TRUE(pipeline->secondColorAttachment().has_value());

  auto colour = device_->makeTexture({2, 2, PixelFormat::bgra8Unorm});
  auto extra = device_->makeTexture({2, 2, PixelFormat::rgba16Float});
  RenderPassDescriptor pass = clearingRenderPass(colour, {0, 0, 1, 1});
  pass.secondColorAttachment = RenderPassColorAttachment{extra, LoadAction::clear, StoreAction::store, {0, 1, 0, 1}};
  // Clip y from 0 to 1 is the upper half, which must land in row 0 and leave row 1 cleared.
  const std::array<float, 16> topHalf = {-1, 0, 1, 1};

  auto commands = device_->makeCommandBuffer();
  auto encoder = commands->makeRenderCommandEncoder(pass);
  ASSERT_NE(encoder, nullptr);
  encoder->setRenderPipelineState(pipeline);
  encoder->setVertexBytes(bytesOf(topHalf), 0);
  encoder->drawTriangles(0, 6);
  encoder->endEncoding();
  commands->commit();
  commands->waitUntilCompleted();
  ASSERT_EQ(commands->status(), CommandBufferStatus::completed) << commands->errorDescription();

  const Pixel drawnFirst = {0, 0, 255, 255};
  const Pixel clearedFirst = {255, 0, 0, 255};
  // The output 0.25, 0.5, 0.75 scales to about 64, 128 and 191, listed here with blue first. The
  // attachment holds half floats, so the read back converts them to bytes.
  const Pixel drawnSecond = {191, 128, 64, 255};
  const Pixel clearedSecond = {0, 255, 0, 255};
  auto colourPixels = colour->readBGRA8Pixels();
  auto extraPixels = extra->readBGRA8Pixels();
  for (int x = 0; x < 2; ++x) {
    EXPECT_TRUE(near(pixelAt(colourPixels, 2, x, 0), drawnFirst));
    EXPECT_TRUE(near(pixelAt(colourPixels, 2, x, 1), clearedFirst));
    EXPECT_TRUE(near(pixelAt(extraPixels, 2, x, 0), drawnSecond));
    EXPECT_TRUE(near(pixelAt(extraPixels, 2, x, 1), clearedSecond));
  }

  // A pass keeping the first attachment and clearing only the second.
  pass.colorAttachment.loadAction = LoadAction::load;
  pass.secondColorAttachment->clearColor = {1, 1, 1, 1};
  commands = device_->makeCommandBuffer();
  // The pass has no draws; its load and clear actions must take effect all the same.
  commands->makeRenderCommandEncoder(pass)->endEncoding();
  commands->commit();
  commands->waitUntilCompleted();
  ASSERT_EQ(commands->status(), CommandBufferStatus::completed) << commands->errorDescription();
  // An exact match with the earlier read, since loading must leave the first attachment as it was.
  EXPECT_EQ(colour->readBGRA8Pixels(), colourPixels);
  EXPECT_EQ(extra->readBGRA8Pixels(), std::vector<std::uint8_t>(2 * 2 * 4, 255));

  // A one-attachment pipeline cannot draw in the two-attachment pass.
  writeShader(QStringLiteral("paint.frag"), testing::kPaintFragmentSource);
  commands = device_->makeCommandBuffer();
  encoder = commands->makeRenderCommandEncoder(pass);
  // Building this pipeline is valid in itself; it only fails to match the pass, which still has
  // its second attachment.
  encoder->setRenderPipelineState(opaquePipeline(*device_, QStringLiteral("quad"), QStringLiteral("paint")));
  encoder->endEncoding();
  commands->commit();
  commands->waitUntilCompleted();
  // The mismatch is reported through the command buffer's status, and setting the pipeline is
  // enough to cause it without a draw.
  EXPECT_EQ(commands->status(), CommandBufferStatus::error);
}

}  // namespace
}  // namespace lumivane::gpu
