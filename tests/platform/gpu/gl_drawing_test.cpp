/*
 * Draws small images on a headless GL device and compares the pixels read back, covering blending,
 * instancing, samplers, uploads and drawing into a framebuffer made elsewhere. A drawing test
 * writes its shaders into the bundle, builds a pipeline from them, encodes one pass, commits,
 * waits and only then reads the target. Row order runs through all of it: textures count rows from
 * the top, while GL counts them from the bottom. The remaining tests upload bytes directly and
 * check the limits on regions, ranges and sizes.
 */
#include "gl_device_test_support.h"
#include "platform/gpu/encoded_pass.h"

#include <epoxy/gl.h>

#include <gtest/gtest.h>

namespace lumivane::gpu {
namespace {

using testing::GLDeviceTest;
using testing::kFragmentBufferZeroBinding;

// The shader source spells its binding number out, so a change to the mapping must stop the build
// here and not leave the paint colour unbound.
static_assert(glBindingPoint(BindingStage::fragment, 0) == kFragmentBufferZeroBinding);

// Quad rectangles in clip space: the top half of the target, and the whole target.
const std::vector<float> kTopHalf = {-1, 0, 1, 1};

// A quad over the upper half of clip space must land in rows 0 and 1 of the pixels read back, with
// the clear colour left in rows 2 and 3. Running it in both formats shows that the half-float
// target blends and reads back like the byte one.
TEST_F(GLDeviceTest, PremultipliedQuadBlendsOverTheClearColourTopRowFirst) {
  writeShader(QStringLiteral("quad.vert"), testing::kQuadVertexSource);
  writeShader(QStringLiteral("paint.frag"), testing::kPaintFragmentSource);
  // Snapshots draw into bytes, views into half floats.
  for (PixelFormat format : {PixelFormat::bgra8Unorm, PixelFormat::rgba16Float}) {
    SCOPED_TRACE(format == PixelFormat::bgra8Unorm ? "bgra8Unorm" : "rgba16Float");
    auto target = device_->makeTexture({4, 4, format});
    ASSERT_NE(target, nullptr);

    auto commands = device_->makeCommandBuffer();
    auto encoder = commands->makeRenderCommandEncoder(gpu::clearingRenderPass(target, {0, 0, 1, 1}));
    ASSERT_NE(encoder, nullptr);
    // The pipeline is built for the format of the target, since a pass fails when the two differ.
    encoder->setRenderPipelineState(pipeline(QStringLiteral("quad"), QStringLiteral("paint"), format));
    encoder->setVertexBuffer(floatBuffer(kTopHalf), 0);
    // Half-transparent red, premultiplied.
    encoder->setFragmentBuffer(floatBuffer({0.5f, 0, 0, 0.5f}), 0);
    // Six vertices make the two triangles of one quad; the vertex shader derives the corners from
    // the vertex number, so only the rectangle comes from a buffer.
    encoder->drawTriangles(0, 6);
    encoder->endEncoding();
    commands->commit();
    commands->waitUntilCompleted();
    ASSERT_EQ(commands->status(), CommandBufferStatus::completed) << commands->errorDescription();

    const auto pixels = target->readBGRA8Pixels();
    // Checked first, because the loop below indexes into the pixels.
    ASSERT_EQ(pixels.size(), 4u * 4u * 4u);
    // Red 0.5 + 0 × 0.5; blue 0 + 1 × 0.5; alpha 0.5 + 1 × 0.5.
    const Pixel blended = {128, 0, 128, 255};
    // Opaque blue, in the order blue, green, red, alpha that the readback uses.
    const Pixel clear = {255, 0, 0, 255};
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        EXPECT_TRUE(near(pixelAt(pixels, 4, x, y), y < 2 ? blended : clear)) << "pixel " << x << ", " << y;
      }
    }
  }
}

// Two instances each fill one pixel of a 2 × 1 target with the grey level at their own index.
// Changing both levels in CPU memory but uploading only one shows that the GPU sees uploaded
// ranges and not the memory itself.
TEST_F(GLDeviceTest, InstancesReadTheirCellFromAStorageBufferAsUploaded) {
  writeShader(QStringLiteral("quad.vert"), testing::kQuadVertexSource);
  writeShader(QStringLiteral("cells.vert"), R"(#version 430 core
layout(std430, binding = 1) readonly buffer Levels { float levels[]; };
out float level;
void main() {
  const vec2 corners[6] = vec2[](vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(0, 1), vec2(1, 0), vec2(1, 1));
  float left = -1.0 + float(gl_InstanceID);
  gl_Position = vec4(mix(vec2(left, -1), vec2(left + 1.0, 1), corners[gl_VertexID]), 0, 1);
  level = levels[gl_InstanceID];
}
)");
  writeShader(QStringLiteral("grey.frag"), R"(#version 430 core
in float level;
out vec4 fragColor;
void main() { fragColor = vec4(level, level, level, 1); }
)");
  auto target = device_->makeTexture({2, 1, PixelFormat::bgra8Unorm});
  ASSERT_NE(target, nullptr);
  auto levels = floatBuffer({0.25f, 0.5f});
  // Both cells change on the CPU, but only the second one is uploaded.
  const float changed[2] = {1.0f, 1.0f};
  std::memcpy(levels->contents().data(), changed, sizeof changed);
  // Skips the first float: offset 4, length 4, so only the second level is sent.
  ASSERT_TRUE(levels->uploadRange(sizeof(float), sizeof(float)));

  auto commands = device_->makeCommandBuffer();
  auto encoder = commands->makeRenderCommandEncoder(gpu::clearingRenderPass(target, {0, 0, 0, 0}));
  encoder->setRenderPipelineState(pipeline(QStringLiteral("cells"), QStringLiteral("grey")));
  // Slot 1 matches the storage block's binding in the vertex shader.
  encoder->setVertexBuffer(levels, 1);
  encoder->drawTriangles(0, 6, 2);
  encoder->endEncoding();
  commands->commit();
  commands->waitUntilCompleted();
  ASSERT_EQ(commands->status(), CommandBufferStatus::completed) << commands->errorDescription();

  const auto pixels = target->readBGRA8Pixels();
  // The first cell still shows the old 0.25, about 64, although its CPU copy is now 1.
  EXPECT_TRUE(near(pixelAt(pixels, 2, 0, 0), {64, 64, 64, 255}));
  EXPECT_TRUE(near(pixelAt(pixels, 2, 1, 0), {255, 255, 255, 255}));
}

// In texel units a cell samples at 2u − 0.5. Cell 1 has u = −0.125 and so lies at −0.75, a quarter
// of the way from the border to the first texel: 0.25 × 255 is about 64. Cell 2 lies at −0.25 and
// gets three quarters, about 191. Cell 0 is wholly outside and gets 0, and the right side mirrors
// the left.
TEST_F(GLDeviceTest, ClampToZeroSamplerReadsTransparentOutsideTheTexture) {
  // Eight cells sample a white 2 × 2 texture in the vertex stage, as the board samples its
  // text, at u = −0.375 ... 1.375 across the target.
  writeShader(QStringLiteral("probe.vert"), R"(#version 430 core
layout(binding = 0) uniform sampler2D image;
out vec4 sampled;
void main() {
  const vec2 corners[6] = vec2[](vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(0, 1), vec2(1, 0), vec2(1, 1));
  float left = -1.0 + float(gl_InstanceID) * 0.25;
  gl_Position = vec4(mix(vec2(left, -1), vec2(left + 0.25, 1), corners[gl_VertexID]), 0, 1);
  float u = (float(gl_InstanceID) + 0.5) / 8.0 * 2.0 - 0.5;
  sampled = textureLod(image, vec2(u, 0.5), 0.0);
}
)");
  writeShader(QStringLiteral("sampled.frag"), R"(#version 430 core
in vec4 sampled;
out vec4 fragColor;
void main() { fragColor = sampled; }
)");
  auto image = device_->makeTexture({2, 2, PixelFormat::bgra8Unorm});
  ASSERT_NE(image, nullptr);
  // White with full alpha, so the alpha read from a cell is directly the share of the texture in
  // its sample.
  const std::vector<std::uint8_t> white(2 * 2 * 4, 255);
  ASSERT_TRUE(image->replaceRegion({0, 0, 2, 2}, white, 8));

  struct Case {
    SamplerAddressMode addressMode;
    std::array<int, 8> alpha;  // per cell
  };
  // Linear filtering blends the edge texels with what lies outside: the transparent border,
  // or the edge texel repeated.
  const Case cases[] = {
      {SamplerAddressMode::clampToZero, {0, 64, 191, 255, 255, 191, 64, 0}},
      {SamplerAddressMode::clampToEdge, {255, 255, 255, 255, 255, 255, 255, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.addressMode == SamplerAddressMode::clampToZero ? "clamp to zero" : "clamp to edge");
    SamplerDescriptor samplerDescriptor{SamplerFilter::linear, SamplerFilter::linear, c.addressMode, c.addressMode};
    auto sampler = device_->makeSamplerState(samplerDescriptor);
    ASSERT_NE(sampler, nullptr);
    auto target = device_->makeTexture({8, 1, PixelFormat::bgra8Unorm});
    auto commands = device_->makeCommandBuffer();
    auto encoder = commands->makeRenderCommandEncoder(gpu::clearingRenderPass(target, {0, 0, 0, 0}));
    encoder->setRenderPipelineState(pipeline(QStringLiteral("probe"), QStringLiteral("sampled")));
    // Texture and sampler are bound apart, but both at index 0, where the shader's single
    // sampler2D expects them.
    encoder->setVertexTexture(image, 0);
    encoder->setVertexSamplerState(sampler, 0);
    encoder->drawTriangles(0, 6, 8);
    encoder->endEncoding();
    commands->commit();
    commands->waitUntilCompleted();
    ASSERT_EQ(commands->status(), CommandBufferStatus::completed) << commands->errorDescription();
    const auto pixels = target->readBGRA8Pixels();
    for (int x = 0; x < 8; ++x) {
      // Two steps of tolerance allow for the limited precision of filtering in GL drivers.
      EXPECT_NEAR(pixelAt(pixels, 8, x, 0)[3], c.alpha[static_cast<std::size_t>(x)], 2) << "cell " << x;
    }
  }
}

TEST_F(GLDeviceTest, UploadsAndReadsBackPixelsTopRowFirst) {
  auto texture = device_->makeTexture({3, 2, PixelFormat::bgra8Unorm});
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 2);
  std::vector<std::uint8_t> rows(3 * 2 * 4);
  // The bytes run up to 23 × 7 = 161 without wrapping, so every one is distinct and a flipped row
  // or swapped channel would show.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<std::uint8_t>(i * 7);
  ASSERT_TRUE(texture->replaceRegion({0, 0, 3, 2}, rows, 12));
  EXPECT_EQ(texture->readBGRA8Pixels(), rows);

  // Two pixels of the bottom row from a source whose rows are padded to three pixels.
  const std::vector<std::uint8_t> patch = {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0};
  // The region starts at column 1 of row 1 and is 2 pixels wide, so 8 of the 12 bytes in the
  // source row are used and the last 4 are padding.
  ASSERT_TRUE(texture->replaceRegion({1, 1, 2, 1}, patch, 12));
  std::vector<std::uint8_t> expected = rows;
  // Row 1, column 1 is pixel 1 × 3 + 1 = 4, which starts at byte 16.
  std::copy(patch.begin(), patch.begin() + 8, expected.begin() + 16);
  EXPECT_EQ(texture->readBGRA8Pixels(), expected);

  struct Rejected {
    const char* label;
    PixelRegion region;
    std::size_t byteCount;
    std::size_t bytesPerRow;
  };
  // The rows break one rule at a time. For instance, 2 + 2 passes the width of 3, 23 bytes is one
  // short of 2 × 12, and a stride of 10 is long enough for two pixels but no multiple of 4.
  const Rejected rejected[] = {
      {"past the right edge", {2, 0, 2, 1}, 8, 8},    {"past the bottom", {0, 1, 3, 2}, 24, 12},
      {"negative origin", {-1, 0, 1, 1}, 4, 4},       {"empty", {0, 0, 0, 1}, 4, 4},
      {"too few bytes", {0, 0, 3, 2}, 23, 12},        {"row shorter than the region", {0, 0, 3, 1}, 12, 8},
      {"row not whole pixels", {0, 0, 2, 2}, 20, 10},
  };
  for (const Rejected& r : rejected) {
    SCOPED_TRACE(r.label);
    const std::vector<std::uint8_t> bytes(r.byteCount, 0xEE);
    EXPECT_FALSE(texture->replaceRegion(r.region, bytes, r.bytesPerRow));
  }
  // None of the refused uploads wrote anything, not even in part; a stray 0xEE would show here.
  EXPECT_EQ(texture->readBGRA8Pixels(), expected);
}

TEST_F(GLDeviceTest, HalfFloatTexturesReadBackAsClampedBytes) {
  auto texture = device_->makeTexture({1, 1, PixelFormat::rgba16Float});
  ASSERT_NE(texture, nullptr);
  // Red 1, green 0.5, blue 0, alpha 2 (beyond the displayable range), as half floats.
  const std::uint16_t halves[4] = {0x3C00, 0x3800, 0x0000, 0x4000};
  std::vector<std::uint8_t> bytes(8);
  std::memcpy(bytes.data(), halves, 8);
  ASSERT_TRUE(texture->replaceRegion({0, 0, 1, 1}, bytes, 8));
  const auto pixels = texture->readBGRA8Pixels();
  ASSERT_EQ(pixels.size(), 4u);
  // The readback swaps the channels into blue, green, red, alpha and holds the alpha of 2 at 255.
  EXPECT_TRUE(near(pixelAt(pixels, 1, 0, 0), {0, 128, 255, 255}));
}

TEST_F(GLDeviceTest, BuffersAndTexturesRefuseImpossibleSizes) {
  EXPECT_EQ(device_->makeBuffer(0), nullptr);
  auto buffer = device_->makeBuffer(8);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer->lengthBytes(), 8u);
  // 4 + 8 reaches byte 12 of a buffer of 8.
  EXPECT_FALSE(buffer->uploadRange(4, 8));
  // An offset past the end is refused even for an empty range, whereas offset 8, exactly at the
  // end, is accepted below.
  EXPECT_FALSE(buffer->uploadRange(9, 0));
  EXPECT_TRUE(buffer->uploadRange(8, 0));
  EXPECT_EQ(device_->makeTexture({0, 4, PixelFormat::bgra8Unorm}), nullptr);
  // One more than the device's own limit, so the test holds whatever that limit is.
  EXPECT_EQ(device_->makeTexture({device_->maxTextureSide() + 1, 1, PixelFormat::bgra8Unorm}), nullptr);
}

// The framebuffer is made with plain GL calls and only wrapped by the device. The top half is
// painted red over blue, and the raw GL rows must show it the right way up, with red in GL's
// second row.
TEST_F(GLDeviceTest, AViewsFramebufferIsDrawnUprightForTheScreen) {
  writeShader(QStringLiteral("quad.vert"), testing::kQuadVertexSource);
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
  // Unbound again, so the pass has to bind the framebuffer from the handle it was given.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  auto target = device_->makeFramebufferTarget(GLFramebufferHandle(framebuffer), 2, 2, PixelFormat::bgra8Unorm);
  ASSERT_NE(target, nullptr);
  // A wrapped framebuffer offers no pixel readback and returns an empty result, which is why the
  // test reads it with glReadPixels below.
  EXPECT_TRUE(target->readBGRA8Pixels().empty());
  auto commands = device_->makeCommandBuffer();
  auto encoder = commands->makeRenderCommandEncoder(gpu::clearingRenderPass(target, {0, 0, 1, 1}));
  encoder->setRenderPipelineState(pipeline(QStringLiteral("quad"), QStringLiteral("paint")));
  encoder->setVertexBuffer(floatBuffer(kTopHalf), 0);
  encoder->setFragmentBuffer(floatBuffer({1, 0, 0, 1}), 0);
  encoder->drawTriangles(0, 6);
  encoder->endEncoding();
  commands->commit();
  commands->waitUntilCompleted();
  ASSERT_EQ(commands->status(), CommandBufferStatus::completed) << commands->errorDescription();

  std::vector<std::uint8_t> pixels(2 * 2 * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, 2, 2, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL reads the bottom row first, and the screen shows it at the bottom.
  EXPECT_TRUE(near(pixelAt(pixels, 2, 0, 0), {255, 0, 0, 255}));
  EXPECT_TRUE(near(pixelAt(pixels, 2, 0, 1), {0, 0, 255, 255}));
  // The wrapper leaves the view's framebuffer alone.
  target.reset();
  // The command buffer goes too, so that nothing still holding the target can delay its
  // destruction until after the check.
  commands.reset();
  EXPECT_EQ(glIsFramebuffer(framebuffer), GL_TRUE);
  // The test created both objects and so deletes them itself.
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &renderbuffer);
}

}  // namespace
}  // namespace lumivane::gpu
