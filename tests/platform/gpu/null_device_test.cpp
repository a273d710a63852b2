#include "platform/gpu/null_device.h"
#include "platform/gpu/gpu_error.h"
#include "shader_bundle_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace lumivane::gpu {
namespace {

using NullDeviceTest = testing::ShaderBundleTest;

RenderPassDescriptor passInto(std::shared_ptr<Texture> texture) {
  RenderPassDescriptor pass;
  pass.colorAttachment.texture = std::move(texture);
  return pass;
}

TEST_F(NullDeviceTest, BuffersAndTexturesKeepTheirBytesWithoutAContext) {
  NullDevice device;
  EXPECT_EQ(device.makeBuffer(0), nullptr);
  auto buffer = device.makeBuffer(12);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer->lengthBytes(), 12u);
  for (std::byte b : buffer->contents()) EXPECT_EQ(b, std::byte{0});
  buffer->contents()[11] = std::byte{9};
  EXPECT_TRUE(buffer->uploadRange(8, 4));
  EXPECT_FALSE(buffer->uploadRange(8, 5));
  EXPECT_EQ(buffer->contents()[11], std::byte{9});

  EXPECT_EQ(device.makeTexture({0, 1, PixelFormat::bgra8Unorm}), nullptr);
  EXPECT_EQ(device.makeTexture({1, NullDevice::kMaxTextureSide + 1, PixelFormat::bgra8Unorm}), nullptr);
  auto texture = device.makeTexture({2, 2, PixelFormat::bgra8Unorm});
  ASSERT_NE(texture, nullptr);
  const std::vector<std::uint8_t> pixel = {1, 2, 3, 4};
  ASSERT_TRUE(texture->replaceRegion({1, 1, 1, 1}, pixel, 4));
  EXPECT_FALSE(texture->replaceRegion({2, 1, 1, 1}, pixel, 4));
  std::vector<std::uint8_t> expected(16, 0);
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
  auto pipeline = device.makeRenderPipelineState(makePremultipliedPipelineDescriptor(
      library.makeFunction(QStringLiteral("v")), library.makeFunction(QStringLiteral("f")), PixelFormat::rgba16Float));
  auto target = device.makeTexture({4, 4, PixelFormat::rgba16Float});
  auto cells = device.makeBuffer(16);

  auto commands = device.makeCommandBuffer();
  auto encoder = commands->makeRenderCommandEncoder(passInto(target));
  ASSERT_NE(encoder, nullptr);
  EXPECT_EQ(commands->makeComputeCommandEncoder(), nullptr) << "two encoders open at once";
  encoder->setRenderPipelineState(pipeline);
  encoder->setVertexBuffer(cells, 2);
  encoder->drawTriangles(0, 6, 4);
  encoder->endEncoding();

  ASSERT_EQ(commands->passes().size(), 1u);
  const EncodedPass& pass = commands->passes().front();
  ASSERT_TRUE(pass.renderPass.has_value());
  EXPECT_EQ(pass.renderPass->colorAttachment.texture, target);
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
  EXPECT_TRUE(commands->isCompleted());
  EXPECT_TRUE(device.hasWorkInFlight());
  device.pollCompletions();
  EXPECT_EQ(handled, 1);
  EXPECT_FALSE(device.hasWorkInFlight());
  EXPECT_EQ(commands->makeRenderCommandEncoder(passInto(target)), nullptr) << "encoding after commit";
}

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
         auto encoder = c.makeComputeCommandEncoder();
         encoder->endEncoding();
         encoder->setTexture(target, 0);
       }},
      {"commit with a pass still open",
       [&](RecordedCommandBuffer& c) {
         auto encoder = c.makeRenderCommandEncoder(passInto(target));
         c.commit();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto buffer = device.makeCommandBuffer();
    c.encode(*buffer);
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
  EXPECT_THROW(
      device.makeRenderPipelineState(makePremultipliedPipelineDescriptor(fragment, vertex, PixelFormat::bgra8Unorm)),
      GPUError);
  EXPECT_THROW(device.makeComputePipelineState(vertex), GPUError);
  EXPECT_EQ(device.makeComputePipelineState(library.makeFunction(QStringLiteral("c")))->threadgroupSize(),
            ThreadgroupSize{});

  int built = 0;
  int failed = 0;
  const auto count = [&](std::shared_ptr<RenderPipelineState> pipeline, std::optional<GPUError> error) {
    if (pipeline && !error) ++built;
    if (!pipeline && error) ++failed;
  };
  device.makeRenderPipelineState(makePremultipliedPipelineDescriptor(vertex, fragment, PixelFormat::bgra8Unorm), count);
  device.makeRenderPipelineState(makePremultipliedPipelineDescriptor(fragment, vertex, PixelFormat::bgra8Unorm), count);
  EXPECT_EQ(built + failed, 0);
  device.pollCompletions();
  EXPECT_EQ(built, 1);
  EXPECT_EQ(failed, 1);
}

}  // namespace
}  // namespace lumivane::gpu
