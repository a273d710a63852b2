/*
 * Runs the GPU interface against a device that keeps everything in memory, with no graphics
 * context. Command buffers record each pass as a list of commands, which the tests take apart with
 * std::get_if, and misuse shows up as an error status rather than an exception. Completion
 * handlers and background pipeline builds report only when pollCompletions() is called, so tests
 * check the state both before and after the poll. Tests that need a pipeline first write tiny
 * shader files into the fixture's temporary folder, then make the default library.
 */
#include "platform/gpu/null_device.h"
#include "integer_texture_cases.h"
#include "platform/gpu/gpu_error.h"
#include "shader_bundle_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace lumivane::gpu {
namespace {

using NullDeviceTest = testing::ShaderBundleTest;

// Sets the first colour attachment's texture and leaves the rest of the descriptor at its
// defaults. Other tests also take the colorAttachment out of the result to serve as a second
// attachment.
RenderPassDescriptor passInto(std::shared_ptr<Texture> texture) {
  RenderPassDescriptor pass;
  pass.colorAttachment.texture = std::move(texture);
  return pass;
}

TEST_F(NullDeviceTest, BuffersAndTexturesKeepTheirBytesWithoutAContext) {
  NullDevice device;
  // A zero-length buffer is refused with a null pointer, not an exception or an empty buffer.
  EXPECT_EQ(device.makeBuffer(0), nullptr);
  auto buffer = device.makeBuffer(12);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer->lengthBytes(), 12u);
  for (std::byte b : buffer->contents()) EXPECT_EQ(b, std::byte{0});
  buffer->contents()[11] = std::byte{9};
  // The range may end exactly at the buffer's end: 8 + 4 = 12 is accepted, 8 + 5 = 13 is refused.
  // Neither call disturbs the contents.
  EXPECT_TRUE(buffer->uploadRange(8, 4));
  EXPECT_FALSE(buffer->uploadRange(8, 5));
  EXPECT_EQ(buffer->contents()[11], std::byte{9});

  EXPECT_EQ(device.makeTexture({0, 1, PixelFormat::bgra8Unorm}), nullptr);
  // One texel over the limit in a single dimension is enough for a refusal, even when the other
  // side is 1.
  EXPECT_EQ(device.makeTexture({1, NullDevice::kMaxTextureSide + 1, PixelFormat::bgra8Unorm}), nullptr);
  auto texture = device.makeTexture({2, 2, PixelFormat::bgra8Unorm});
  ASSERT_NE(texture, nullptr);
  const std::vector<std::uint8_t> pixel = {1, 2, 3, 4};
  ASSERT_TRUE(texture->replaceRegion({1, 1, 1, 1}, pixel, 4));
  // Column 2 lies just outside a texture two texels wide, so the upload is refused and the earlier
  // pixels must stay as they were.
  EXPECT_FALSE(texture->replaceRegion({2, 1, 1, 1}, pixel, 4));
  std::vector<std::uint8_t> expected(16, 0);
  // Texel (1, 1) of a 2 × 2 texture with four bytes per texel starts at byte (1 × 2 + 1) × 4 = 12.
  // The twelve bytes before it must still be zero.
  std::copy(pixel.begin(), pixel.end(), expected.begin() + 12);
  EXPECT_EQ(texture->readBGRA8Pixels(), expected);

  const SamplerDescriptor clampToZero{SamplerFilter::linear, SamplerFilter::linear, SamplerAddressMode::clampToZero,
                                      SamplerAddressMode::clampToZero};
  EXPECT_EQ(device.makeSamplerState(clampToZero)->descriptor(), clampToZero);
}

TEST_F(NullDeviceTest, CommandBuffersKeepTheirPassesAndCompleteAtThePoll) {
  NullDevice device;
  writeShader(QStringLiteral("v.vert"), "#version 430 core\n");
  writeShader(QStringLiteral("f.frag"), "#version 430 core\n");
  const auto library = ShaderLibrary::makeDefault();
  // Functions are looked up by file name without the extension; the extension gives the stage. The
  // sources hold only a version line, which is enough here because the null device runs no shader.
  auto pipeline = device.makeRenderPipelineState(makePremultipliedPipelineDescriptor(
      library.makeFunction(QStringLiteral("v")), library.makeFunction(QStringLiteral("f")), PixelFormat::rgba16Float));
  auto target = device.makeTexture({4, 4, PixelFormat::rgba16Float});
  auto cells = device.makeBuffer(16);

  auto commands = device.makeCommandBuffer();
  auto encoder = commands->makeRenderCommandEncoder(passInto(target));
  ASSERT_NE(encoder, nullptr);
  // Only one encoder may be open on a command buffer, so a second request gets null until
  // endEncoding() is called on the first.
  EXPECT_EQ(commands->makeComputeCommandEncoder(), nullptr) << "two encoders open at once";
  encoder->setRenderPipelineState(pipeline);
  encoder->setVertexBuffer(cells, 2);
  encoder->drawTriangles(0, 6, 4);
  encoder->endEncoding();

  ASSERT_EQ(commands->passes().size(), 1u);
  const EncodedPass& pass = commands->passes().front();
  ASSERT_TRUE(pass.renderPass.has_value());
  EXPECT_EQ(pass.renderPass->colorAttachment.texture, target);
  // Commands keep the order of the calls: pipeline, buffer, draw. Ending the encoder adds no entry
  // of its own, hence three.
  ASSERT_EQ(pass.commands.size(), 3u);
  const auto* bound = std::get_if<command::BindBuffer>(&pass.commands[1]);
  ASSERT_NE(bound, nullptr);
  EXPECT_EQ(bound->stage, BindingStage::vertex);
  EXPECT_EQ(bound->index, 2);
  EXPECT_EQ(bound->buffer, cells);
  const auto* draw = std::get_if<command::DrawTriangles>(&pass.commands[2]);
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(draw->instanceCount, 4);

  int handled = 0;
  commands->addCompletedHandler([&] { ++handled; });
  commands->commit();
  EXPECT_EQ(handled, 0) << "a handler ran inside commit()";
  // Completion and its delivery are separate steps: after commit() the buffer already counts as
  // completed, yet the device reports work in flight until the poll has run the handler. Code that
  // waits for handlers must poll, not just look at isCompleted().
  EXPECT_TRUE(commands->isCompleted());
  EXPECT_TRUE(device.hasWorkInFlight());
  device.pollCompletions();
  EXPECT_EQ(handled, 1);
  EXPECT_FALSE(device.hasWorkInFlight());
  EXPECT_EQ(commands->makeRenderCommandEncoder(passInto(target)), nullptr) << "encoding after commit";
}

// Each misuse must leave the command buffer in the error state with a description, without
// throwing, so a caller can check one status after encoding a whole frame.
TEST_F(NullDeviceTest, MisusedEncodersFailTheCommandBuffer) {
  NullDevice device;
  auto target = device.makeTexture({1, 1, PixelFormat::bgra8Unorm});
  auto commands = device.makeCommandBuffer();
  EXPECT_EQ(commands->makeRenderCommandEncoder(RenderPassDescriptor{}), nullptr) << "a pass without a texture";

  struct Case {
    const char* label;
    std::function<void(RecordedCommandBuffer&)> encode;
  };
  const Case cases[] = {
      {"negative binding index",
       [&](RecordedCommandBuffer& c) { c.makeRenderCommandEncoder(passInto(target))->setVertexBuffer(nullptr, -1); }},
      {"draw without a pipeline",
       [&](RecordedCommandBuffer& c) { c.makeRenderCommandEncoder(passInto(target))->drawTriangles(0, 3); }},
      {"dispatch without a pipeline",
       [&](RecordedCommandBuffer& c) { c.makeComputeCommandEncoder()->dispatchThreadgroups(1, 1, 1); }},
      {"encoding after the end",
       [&](RecordedCommandBuffer& c) {
         // The encoder is held in a local so that it can still be called after its pass has ended.
         auto encoder = c.makeComputeCommandEncoder();
         encoder->endEncoding();
         encoder->setTexture(target, 0);
       }},
      {"commit with a pass still open",
       [&](RecordedCommandBuffer& c) {
         // Holding the encoder in a local keeps the pass open while commit() runs. As a temporary
         // it would be gone by then, and the blit test below shows that such a pass commits
         // normally.
         auto encoder = c.makeRenderCommandEncoder(passInto(target));
         c.commit();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto buffer = device.makeCommandBuffer();
    c.encode(*buffer);
    // The open-pass case has already committed its buffer itself, so commit() is called here only
    // where the status is still notCommitted.
    if (buffer->status() == CommandBufferStatus::notCommitted) buffer->commit();
    EXPECT_EQ(buffer->status(), CommandBufferStatus::error);
    EXPECT_FALSE(buffer->errorDescription().empty());
  }
}

TEST_F(NullDeviceTest, PipelinesAreCheckedAndBackgroundBuildsReportAtThePoll) {
  NullDevice device;
  writeShader(QStringLiteral("v.vert"), "#version 430 core\n");
  writeShader(QStringLiteral("f.frag"), "#version 430 core\n");
  writeShader(QStringLiteral("c.comp"), "#version 430 core\n");
  const auto library = ShaderLibrary::makeDefault();
  const auto vertex = library.makeFunction(QStringLiteral("v"));
  const auto fragment = library.makeFunction(QStringLiteral("f"));
  // The fragment function sits in the vertex position and the other way round. The overload
  // without a callback reports this by throwing.
  EXPECT_THROW(
      device.makeRenderPipelineState(makePremultipliedPipelineDescriptor(fragment, vertex, PixelFormat::bgra8Unorm)),
      GPUError);
  EXPECT_THROW(device.makeComputePipelineState(vertex), GPUError);
  // The compute source declares no local size, and the pipeline reports a default-constructed
  // ThreadgroupSize.
  EXPECT_EQ(device.makeComputePipelineState(library.makeFunction(QStringLiteral("c")))->threadgroupSize(),
            ThreadgroupSize{});

  int built = 0;
  int failed = 0;
  // Counts only clean outcomes: a pipeline without an error, or an error without a pipeline. A
  // callback given both or neither raises no counter, so the totals below would then come out
  // wrong. The counters are captured by reference, so the poll must happen before they go out of
  // scope.
  const auto count = [&](std::shared_ptr<RenderPipelineState> pipeline, std::optional<GPUError> error) {
    if (pipeline && !error) ++built;
    if (!pipeline && error) ++failed;
  };
  device.makeRenderPipelineState(makePremultipliedPipelineDescriptor(vertex, fragment, PixelFormat::bgra8Unorm), count);
  // The same swapped stages that throw in the direct overload must arrive here as an error passed
  // to the callback.
  device.makeRenderPipelineState(makePremultipliedPipelineDescriptor(fragment, vertex, PixelFormat::bgra8Unorm), count);
  EXPECT_EQ(built + failed, 0);
  device.pollCompletions();
  EXPECT_EQ(built, 1);
  EXPECT_EQ(failed, 1);
}

TEST_F(NullDeviceTest, OneByteTexturesReadBackAsGrey) {
  NullDevice device;
  auto grey = device.makeTexture({3, 1, PixelFormat::r8Unorm});
  ASSERT_TRUE(grey->replaceRegion({0, 0, 3, 1}, std::vector<std::uint8_t>{0, 9, 255}, 3));
  // Each byte fills blue, green and red, with alpha at 255: 9 becomes 9, 9, 9, 255.
  EXPECT_EQ(grey->readBGRA8Pixels(), (std::vector<std::uint8_t>{0, 0, 0, 255, 9, 9, 9, 255, 255, 255, 255, 255}));
}

TEST_F(NullDeviceTest, IntegerTexturesReadBackTheirValues) {
  NullDevice device;
  testing::expectIntegerTexturesReadBack(device);
}

TEST_F(NullDeviceTest, BlitPassesKeepTheirCopiesAndRefuseUnlikeTextures) {
  NullDevice device;
  auto source = device.makeTexture({4, 2, PixelFormat::bgra8Unorm});
  auto destination = device.makeTexture({4, 2, PixelFormat::bgra8Unorm});
  auto commands = device.makeCommandBuffer();
  auto blit = commands->makeBlitCommandEncoder();
  ASSERT_NE(blit, nullptr);
  // The refusal returns null but does no harm to the command buffer: the blit pass that is already
  // open carries on, and the commit below completes.
  EXPECT_EQ(commands->makeComputeCommandEncoder(), nullptr) << "two encoders open at once";
  blit->copyTexture(source, destination);
  blit->endEncoding();
  ASSERT_EQ(commands->passes().size(), 1u);
  const EncodedPass& pass = commands->passes().front();
  EXPECT_EQ(pass.kind, PassKind::blit);
  // A blit pass has no attachments, so kind is what tells it from a render pass and renderPass
  // stays empty.
  EXPECT_FALSE(pass.renderPass.has_value());
  ASSERT_EQ(pass.commands.size(), 1u);
  const auto* copy = std::get_if<command::CopyTexture>(&pass.commands[0]);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->source, source);
  EXPECT_EQ(copy->destination, destination);
  commands->commit();
  EXPECT_EQ(commands->status(), CommandBufferStatus::completed);

  // A copy needs equal width, equal height and equal format; each failing case breaks just one of
  // these, or has no destination at all.
  struct Case {
    const char* label;
    std::shared_ptr<Texture> destination;
    bool copies;
  };
  const Case cases[] = {
      {"alike", device.makeTexture({4, 2, PixelFormat::bgra8Unorm}), true},
      {"narrower", device.makeTexture({3, 2, PixelFormat::bgra8Unorm}), false},
      {"shorter", device.makeTexture({4, 1, PixelFormat::bgra8Unorm}), false},
      {"another format", device.makeTexture({4, 2, PixelFormat::rgba16Float}), false},
      {"missing", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // canCopy() takes references, so the missing destination can only be tried through the
    // encoder.
    if (c.destination) {
      EXPECT_EQ(BlitCommandEncoder::canCopy(*source, *c.destination), c.copies);
    }
    auto buffer = device.makeCommandBuffer();
    // There is no endEncoding() here: the returned encoder pointer is a temporary that goes away
    // with the statement, and the alike case still expects a completed buffer. Compare the
    // open-pass case above, where a local keeps the encoder alive across commit() and the buffer
    // fails.
    buffer->makeBlitCommandEncoder()->copyTexture(source, c.destination);
    buffer->commit();
    EXPECT_EQ(buffer->status(), c.copies ? CommandBufferStatus::completed : CommandBufferStatus::error);
  }
}

// Runs every case twice, once through pipelineFitsPass() and once as a recorded draw, so that the
// predicate and the encoder cannot come to disagree. Formats must match attachment by attachment,
// and the number of attachments must match too.
TEST_F(NullDeviceTest, PipelinesDrawOnlyInPassesOfTheirAttachments) {
  NullDevice device;
  writeShader(QStringLiteral("v.vert"), "#version 430 core\n");
  writeShader(QStringLiteral("f.frag"), "#version 430 core\n");
  const auto library = ShaderLibrary::makeDefault();
  const auto makePipeline = [&](PixelFormat first, std::optional<PixelFormat> second) {
    RenderPipelineDescriptor descriptor;
    descriptor.vertexFunction = library.makeFunction(QStringLiteral("v"));
    descriptor.fragmentFunction = library.makeFunction(QStringLiteral("f"));
    descriptor.colorAttachment.pixelFormat = first;
    // The second attachment is optional: emplace() creates it with defaults, and without it the
    // pipeline writes to one target only.
    if (second) descriptor.secondColorAttachment.emplace().pixelFormat = *second;
    return device.makeRenderPipelineState(descriptor);
  };
  // Both textures are 2 × 2, so the cases differ only in formats and in the number of attachments,
  // never in size.
  const auto makePass = [&](PixelFormat first, std::optional<PixelFormat> second) {
    RenderPassDescriptor pass = passInto(device.makeTexture({2, 2, first}));
    if (second) pass.secondColorAttachment = passInto(device.makeTexture({2, 2, *second})).colorAttachment;
    return pass;
  };
  constexpr PixelFormat bgra = PixelFormat::bgra8Unorm;
  constexpr PixelFormat half = PixelFormat::rgba16Float;
  struct Case {
    const char* label;
    PixelFormat pipelineFirst;
    std::optional<PixelFormat> pipelineSecond;
    PixelFormat passFirst;
    std::optional<PixelFormat> passSecond;
    bool fits;
  };
  const Case cases[] = {
      {"one alike", bgra, std::nullopt, bgra, std::nullopt, true},
      {"two alike", bgra, half, bgra, half, true},
      {"one of another format", half, std::nullopt, bgra, std::nullopt, false},
      {"second of another format", bgra, bgra, bgra, half, false},
      {"one pipeline attachment for two", bgra, std::nullopt, bgra, half, false},
      {"two pipeline attachments for one", bgra, half, bgra, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto pipeline = makePipeline(c.pipelineFirst, c.pipelineSecond);
    const RenderPassDescriptor pass = makePass(c.passFirst, c.passSecond);
    EXPECT_EQ(pipelineFitsPass(*pipeline, pass), c.fits);
    auto commands = device.makeCommandBuffer();
    auto encoder = commands->makeRenderCommandEncoder(pass);
    // A mismatch is not noticed when the pass opens, since the pass knows no pipeline yet; it
    // turns up as the buffer's status after the draw and the commit.
    ASSERT_NE(encoder, nullptr);
    encoder->setRenderPipelineState(pipeline);
    encoder->drawTriangles(0, 3);
    encoder->endEncoding();
    commands->commit();
    EXPECT_EQ(commands->status(), c.fits ? CommandBufferStatus::completed : CommandBufferStatus::error);
  }

  // The second attachment needs a texture of the first one's size.
  auto commands = device.makeCommandBuffer();
  RenderPassDescriptor lacking = makePass(bgra, std::nullopt);
  // A second attachment that is present but has no texture is not the same as an absent one: the
  // absent one is allowed, this one refuses the encoder.
  lacking.secondColorAttachment = RenderPassColorAttachment{};
  EXPECT_EQ(commands->makeRenderCommandEncoder(lacking), nullptr);
  RenderPassDescriptor unequal = makePass(bgra, std::nullopt);
  // Three rows against the first attachment's two. The pair of formats is one that the "two alike"
  // case accepts, so the size alone causes the refusal.
  unequal.secondColorAttachment = passInto(device.makeTexture({2, 3, half})).colorAttachment;
  EXPECT_EQ(commands->makeRenderCommandEncoder(unequal), nullptr);
}

TEST_F(NullDeviceTest, RenderPassesRecordScissorsAndInlineBytes) {
  NullDevice device;
  auto commands = device.makeCommandBuffer();
  auto encoder = commands->makeRenderCommandEncoder(passInto(device.makeTexture({4, 4, PixelFormat::bgra8Unorm})));
  const float level = 0.5f;
  // The rectangle spans rows 2 to 6 of a target four rows high, and is recorded as given, without
  // clipping.
  encoder->setScissorRect({1, 2, 3, 4});
  encoder->setVertexBytes(std::as_bytes(std::span(&level, 1)), 3);
  // An empty block is still recorded, but with some bytes in it, as the check on fragmentBytes
  // below requires.
  encoder->setFragmentBytes({}, 1);
  // Valid indices run from 0 to kBindingsPerStage - 1, so this is the first one out of range. The
  // call records nothing, which is why three commands are expected from four calls, but it marks
  // the buffer so that commit() ends in an error.
  encoder->setFragmentBytes(std::as_bytes(std::span(&level, 1)), kBindingsPerStage);
  encoder->endEncoding();

  const auto& recorded = commands->passes().front().commands;
  ASSERT_EQ(recorded.size(), 3u);
  const auto* scissor = std::get_if<command::SetScissorRect>(&recorded[0]);
  ASSERT_NE(scissor, nullptr);
  EXPECT_EQ(scissor->region.y, 2);
  EXPECT_EQ(scissor->region.height, 4);
  const auto* vertexBytes = std::get_if<command::BindBytes>(&recorded[1]);
  ASSERT_NE(vertexBytes, nullptr);
  EXPECT_EQ(vertexBytes->stage, BindingStage::vertex);
  EXPECT_EQ(vertexBytes->index, 3);
  EXPECT_EQ(vertexBytes->bytes.size(), sizeof level);
  const auto* fragmentBytes = std::get_if<command::BindBytes>(&recorded[2]);
  ASSERT_NE(fragmentBytes, nullptr);
  EXPECT_EQ(fragmentBytes->stage, BindingStage::fragment);
  EXPECT_FALSE(fragmentBytes->bytes.empty()) << "GL cannot bind an empty block";
  commands->commit();
  EXPECT_EQ(commands->status(), CommandBufferStatus::error) << "a binding index out of range";
}

}  // namespace
}  // namespace lumivane::gpu
