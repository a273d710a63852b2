/*
 * Follows command buffers from encoding through commit to completion or failure, with attention to
 * when completion handlers run. Handlers are held back until the buffer is waited for or the
 * device is polled, so a test can count exactly which call ran them. Mistakes made while encoding
 * do not stop the caller at once; they turn up as an error status once the buffer has been
 * committed and waited for.
 */
#include "gl_device_test_support.h"
#include "platform/gpu/null_device.h"

#include <gtest/gtest.h>

#include <functional>

namespace lumivane::gpu {
namespace {

using testing::GLDeviceTest;

TEST_F(GLDeviceTest, CompletionHandlersRunWhenTheWorkIsWaitedForOrPolled) {
  auto target = device_->makeTexture({2, 2, PixelFormat::bgra8Unorm});
  // Gives a buffer with one ended clear pass, not yet committed, so that each use below can add
  // its handler first.
  const auto clearFrame = [&] {
    auto commands = device_->makeCommandBuffer();
    commands->makeRenderCommandEncoder(gpu::clearingRenderPass(target, {1, 0, 0, 1}))->endEncoding();
    return commands;
  };

  int waited = 0;
  auto first = clearFrame();
  first->addCompletedHandler([&] { ++waited; });
  first->commit();
  EXPECT_EQ(waited, 0) << "a handler ran inside commit()";
  first->waitUntilCompleted();
  // Waiting ran the handler before returning, with no poll needed.
  EXPECT_EQ(waited, 1);
  EXPECT_TRUE(first->isCompleted());
  EXPECT_EQ(first->status(), CommandBufferStatus::completed);

  int polled = 0;
  auto second = clearFrame();
  second->addCompletedHandler([&] { ++polled; });
  second->commit();
  // Fences signal in order: once the third buffer is done, so is the second.
  auto third = clearFrame();
  third->commit();
  third->waitUntilCompleted();
  // The work is done by now, yet waiting for one buffer does not run another's handlers; the poll
  // below does.
  EXPECT_EQ(polled, 0);
  device_->pollCompletions();
  EXPECT_EQ(polled, 1);
  EXPECT_FALSE(device_->hasWorkInFlight());

  // A handler added after the work finished still runs, once, at the next poll.
  int late = 0;
  second->addCompletedHandler([&] { ++late; });
  device_->pollCompletions();
  // The second poll shows that a handler is dropped once it has run.
  device_->pollCompletions();
  EXPECT_EQ(late, 1);
  EXPECT_EQ(polled, 1);
}

TEST_F(GLDeviceTest, AnUncommittedBufferNeitherBlocksNorCompletes) {
  auto commands = device_->makeCommandBuffer();
  int handled = 0;
  commands->addCompletedHandler([&] { ++handled; });
  // Must return at once: nothing was submitted, so waiting for completion here would hang the
  // test.
  commands->waitUntilCompleted();
  device_->pollCompletions();
  EXPECT_EQ(handled, 0);
  EXPECT_FALSE(commands->isCompleted());
  EXPECT_EQ(commands->status(), CommandBufferStatus::notCommitted);
}

TEST_F(GLDeviceTest, BrokenPassesFailTheirCommandBufferWithoutCrashing) {
  writeShader(QStringLiteral("quad.vert"), testing::kQuadVertexSource);
  writeShader(QStringLiteral("paint.frag"), testing::kPaintFragmentSource);
  auto target = device_->makeTexture({2, 2, PixelFormat::bgra8Unorm});
  auto bgraPipeline = pipeline(QStringLiteral("quad"), QStringLiteral("paint"));
  // Differs from the target only in pixel format, which is what the first case trips over.
  auto halfFloatPipeline = pipeline(QStringLiteral("quad"), QStringLiteral("paint"), PixelFormat::rgba16Float);
  NullDevice otherDevice;
  auto foreignTexture = otherDevice.makeTexture({2, 2, PixelFormat::bgra8Unorm});

  struct Case {
    const char* label;
    std::function<void(RenderCommandEncoder&)> encode;
  };
  const Case cases[] = {
      {"pipeline of another pixel format",
       [&](RenderCommandEncoder& e) {
         e.setRenderPipelineState(halfFloatPipeline);
         e.drawTriangles(0, 6);
       }},
      {"binding index out of range", [&](RenderCommandEncoder& e) { e.setVertexTexture(target, kBindingsPerStage); }},
      {"draw without a pipeline", [&](RenderCommandEncoder& e) { e.drawTriangles(0, 6); }},
      {"texture of another device",
       [&](RenderCommandEncoder& e) {
         // A valid pipeline is set first, so the foreign texture is the only thing wrong with the
         // pass.
         e.setRenderPipelineState(bgraPipeline);
         e.setFragmentTexture(foreignTexture, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Every case gets a fresh buffer, so an error from one cannot make the next one pass.
    auto commands = device_->makeCommandBuffer();
    auto encoder = commands->makeRenderCommandEncoder(gpu::clearingRenderPass(target, {0, 0, 0, 1}));
    c.encode(*encoder);
    encoder->endEncoding();
    int handled = 0;
    commands->addCompletedHandler([&] { ++handled; });
    commands->commit();
    commands->waitUntilCompleted();
    EXPECT_EQ(commands->status(), CommandBufferStatus::error);
    EXPECT_TRUE(commands->isCompleted());
    EXPECT_FALSE(commands->errorDescription().empty());
    // Handlers run exactly once for a failed buffer too, so code that releases resources or
    // continues from a handler is not left waiting.
    EXPECT_EQ(handled, 1);
  }
  // The device keeps working after a failed buffer.
  auto commands = device_->makeCommandBuffer();
  commands->makeRenderCommandEncoder(gpu::clearingRenderPass(target, {0, 0, 0, 1}))->endEncoding();
  commands->commit();
  commands->waitUntilCompleted();
  EXPECT_EQ(commands->status(), CommandBufferStatus::completed) << commands->errorDescription();
}

}  // namespace
}  // namespace lumivane::gpu
