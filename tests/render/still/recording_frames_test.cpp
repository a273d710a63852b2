/*
 * Checks how a board's frames reach a recorder: the size they are scaled to, the pool their
 * buffers come from, and the handle that starts and delivers them. A fixture wires a renderer to a
 * null device through callbacks that tests can change. A capture starts work and marks the handle
 * as in flight; finishGPUWork then runs the completion and the posted delivery, after which the
 * handle is free again. Tests step the time by hand, so no real waiting is involved.
 */
#include "platform/gpu/null_device.h"
#include "render/still/recording_frame_renderer.h"
#include "render/still/recording_pixel_pool.h"
#include "render/still/video_recording_frame_handle.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <limits>

namespace lumivane {
namespace {

TEST(RecordingFramesTest, FramesAreAtMost480PixelsOnTheLongerSide) {
  struct Case {
    QSizeF viewport;
    std::optional<QSize> frame;
  };
  // 1920 × 1080 shrinks by 480 / 1920 = 0.25 to 480 × 270. 4800 × 10 shrinks by 0.1, which leaves
  // a height of 1 that is raised to 2. A viewport side of 1 point gives no frame at all, so the
  // raise applies to the scaled side and not to the viewport's own.
  const Case cases[] = {
      {{1920, 1080}, QSize(480, 270)},
      {{200, 100}, QSize(200, 100)},  // never scaled up
      {{1, 100}, std::nullopt},
      {{100, 1}, std::nullopt},
      {{4800, 10}, QSize(480, 2)},  // a side below 2 pixels is raised to 2
      {{std::numeric_limits<double>::infinity(), 100}, std::nullopt},
      {{std::numeric_limits<double>::quiet_NaN(), 100}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VideoRecordingFrameHandle::frameSize(c.viewport), c.frame)
        << c.viewport.width() << " × " << c.viewport.height();
  }
}

TEST(RecordingFramesTest, PoolRefusesASixthFrameWhileFiveAreHeld) {
  RecordingPixelPool pool(8, 4);
  std::vector<std::shared_ptr<RecordingPixelBuffer>> held;
  for (int i = 0; i < RecordingPixelPool::kMaxBuffersInUse; ++i) {
    held.push_back(pool.makeBuffer());
    ASSERT_NE(held.back(), nullptr);
    // 8 pixels across at 4 bytes each make a row of 32 bytes without padding, and 4 rows make 128.
    EXPECT_EQ(held.back()->bytes.size(), 8u * 4u * 4u);
    EXPECT_EQ(held.back()->bytesPerRow, 32);
  }
  EXPECT_EQ(pool.makeBuffer(), nullptr);
  // Kept only to compare addresses. Popping the vector drops the sole owner, which hands the
  // buffer back to the pool and brings the count from five to four.
  const RecordingPixelBuffer* returned = held.back().get();
  held.pop_back();
  EXPECT_EQ(pool.buffersInUse(), 4);
  EXPECT_EQ(pool.makeBuffer().get(), returned);  // reused, not made anew
}

TEST(RecordingFramesTest, AFrameMayOutliveItsPool) {
  std::shared_ptr<RecordingPixelBuffer> frame;
  {
    // The pool is destroyed at the end of this block while the frame is still held, so releasing
    // the frame later must not depend on a living pool.
    RecordingPixelPool pool(2, 2);
    frame = pool.makeBuffer();
  }
  ASSERT_NE(frame, nullptr);
  frame.reset();  // must neither crash nor leak
}

// A board whose pass clears the target; it can be told to fail to encode, or to encode a pass
// that fails on the GPU.
class RecordingFramesFixture : public ::testing::Test {
 public:
  enum class Pass { draws, encodesNothing, failsOnTheGPU };

  // A new gate is closed until it is marked as launched; the "gate closed" case relies on that by
  // putting in a fresh one.
  void SetUp() override { gate_->markLaunched(); }

  std::shared_ptr<RecordingFrameRenderer> makeRenderer() {
    RecordingFrameRenderer::BoardAccess access;
    access.encodeBoardPass = [this](const gpu::RenderPassDescriptor& descriptor, gpu::RecordedCommandBuffer& commands) {
      // Counted before the early return, so encodedPasses_ tells how often a pass was asked for,
      // not how often one was encoded.
      ++encodedPasses_;
      passPixelSize_ = QSize(descriptor.colorAttachment.texture->width(), descriptor.colorAttachment.texture->height());
      if (pass_ == Pass::encodesNothing) return false;
      auto encoder = commands.makeRenderCommandEncoder(descriptor);
      // The callback still returns true, so the capture counts as started and the failure comes
      // out only when the completions run.
      if (pass_ == Pass::failsOnTheGPU) encoder->setVertexBuffer(nullptr, 99);  // no such slot
      encoder->endEncoding();
      return true;
    };
    access.isDisplayActive = [this] { return displayActive_; };
    access.captureViewportSize = [this] { return viewport_; };
    // gate_ is dereferenced here, so a test that replaces the gate must do so before making the
    // renderer. The callbacks above read the fixture's fields when called, so those can change
    // later.
    return std::make_shared<RecordingFrameRenderer>(device_, QUuid::createUuid(), access, *gate_);
  }

  std::shared_ptr<VideoRecordingFrameHandle> makeHandle(const std::shared_ptr<RecordingFrameRenderer>& renderer) {
    auto handle = std::make_shared<VideoRecordingFrameHandle>();
    // The handle does not keep the renderer alive, so a test must hold the returned renderer for
    // as long as it wants frames.
    handle->renderer = renderer;
    handle->isRecording = true;
    handle->onFrame = [this](std::shared_ptr<RecordingPixelBuffer> frame) { received_.push_back(std::move(frame)); };
    return handle;
  }

  // What the application's frame loop does: run GPU completions, then the main thread's queue.
  void finishGPUWork() {
    // The order matters: a completion posts the delivery to the main thread's queue, and the
    // second call runs it. The other way round, the frame would stay queued until the next call.
    device_->pollCompletions();
    QCoreApplication::sendPostedEvents();
  }

  std::unique_ptr<gpu::SubmissionGate> gate_ = std::make_unique<gpu::SubmissionGate>();
  std::shared_ptr<gpu::NullDevice> device_ = std::make_shared<gpu::NullDevice>();
  Pass pass_ = Pass::draws;
  bool displayActive_ = true;
  QSizeF viewport_{1920, 1080};
  int encodedPasses_ = 0;
  QSize passPixelSize_;
  std::vector<std::shared_ptr<RecordingPixelBuffer>> received_;
};

TEST_F(RecordingFramesFixture, DeliversOneFrameAtATimeAndAtMost30ASecond) {
  auto renderer = makeRenderer();
  auto handle = makeHandle(renderer);

  handle->captureFrameIfDue(100);
  EXPECT_TRUE(handle->renderInFlight);
  handle->captureFrameIfDue(200);  // in flight: nothing new, whatever the time
  EXPECT_EQ(encodedPasses_, 1);
  EXPECT_EQ(passPixelSize_, QSize(480, 270));
  EXPECT_TRUE(received_.empty());  // delivered later, never inside the call

  finishGPUWork();
  ASSERT_EQ(received_.size(), 1u);
  ASSERT_NE(received_[0], nullptr);
  EXPECT_EQ(received_[0]->width, 480);
  EXPECT_EQ(received_[0]->height, 270);
  EXPECT_FALSE(handle->renderInFlight);

  handle->captureFrameIfDue(100 + 0.02);  // within 1/30 s of the last start
  EXPECT_EQ(encodedPasses_, 1);
  // 0.04 s is past 1/30 s, about 0.033 s, counted from the start at 100. The refused call at 200
  // must not have moved that start, or this one would be refused too.
  handle->captureFrameIfDue(100 + 0.04);
  EXPECT_EQ(encodedPasses_, 2);
  finishGPUWork();
  EXPECT_EQ(received_.size(), 2u);
}

TEST_F(RecordingFramesFixture, NoFrameIsStartedWhenTheBoardCannotDrawOne) {
  struct Case {
    const char* what;
    void (*change)(RecordingFramesFixture&);
  };
  const Case cases[] = {
      {"display off", [](RecordingFramesFixture& f) { f.displayActive_ = false; }},
      {"gate closed", [](RecordingFramesFixture& f) { f.gate_ = std::make_unique<gpu::SubmissionGate>(); }},
      {"a viewport of one point",
       [](RecordingFramesFixture& f) {
         f.viewport_ = {1, 100};
       }},
      {"nothing encoded", [](RecordingFramesFixture& f) { f.pass_ = Pass::encodesNothing; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case changes one condition and leaves it changed, so all of them are put back first,
    // including the gate that one case replaces.
    gate_ = std::make_unique<gpu::SubmissionGate>();
    gate_->markLaunched();
    displayActive_ = true;
    viewport_ = {1920, 1080};
    pass_ = Pass::draws;
    c.change(*this);

    auto renderer = makeRenderer();
    auto handle = makeHandle(renderer);
    handle->captureFrameIfDue(10);
    EXPECT_FALSE(handle->renderInFlight);  // the next apply may try again
    finishGPUWork();
    EXPECT_TRUE(received_.empty());
  }
}

TEST_F(RecordingFramesFixture, AFrameTheGPUFailedReachesNobodyAndFreesTheHandle) {
  pass_ = Pass::failsOnTheGPU;
  auto renderer = makeRenderer();
  auto handle = makeHandle(renderer);
  handle->captureFrameIfDue(10);
  EXPECT_TRUE(handle->renderInFlight);
  finishGPUWork();
  EXPECT_TRUE(received_.empty());
  EXPECT_FALSE(handle->renderInFlight);
}

TEST_F(RecordingFramesFixture, ARecordingThatStoppedOrAHandleThatWentGetsNoFrame) {
  auto renderer = makeRenderer();
  auto handle = makeHandle(renderer);
  handle->captureFrameIfDue(10);
  // Recording stops after the frame was started but before it is delivered, so the flag has to be
  // looked at on delivery as well.
  handle->isRecording = false;
  finishGPUWork();
  EXPECT_TRUE(received_.empty());

  handle->isRecording = true;
  handle->captureFrameIfDue(20);
  // This drops the only owner while a frame is under way, so the pending work must not keep the
  // handle alive or assume that it exists.
  handle.reset();
  finishGPUWork();  // must not touch the handle
  EXPECT_TRUE(received_.empty());
}

TEST_F(RecordingFramesFixture, FramesHeldByASlowRecorderMakeTheBoardSkipFrames) {
  auto renderer = makeRenderer();
  auto handle = makeHandle(renderer);
  // The captures are a second apart, so the limit of 30 a second refuses none of them and only the
  // pool can.
  for (int i = 0; i < RecordingPixelPool::kMaxBuffersInUse + 1; ++i) {
    handle->captureFrameIfDue(10 + i);
    finishGPUWork();
  }
  // The recorder keeps every frame it got: the sixth found the pool exhausted.
  EXPECT_EQ(received_.size(), static_cast<std::size_t>(RecordingPixelPool::kMaxBuffersInUse));
  EXPECT_FALSE(handle->renderInFlight);

  // Giving one frame back leaves four held, so the next capture finds a buffer and the count
  // returns to five.
  received_.pop_back();
  handle->captureFrameIfDue(100);
  finishGPUWork();
  EXPECT_EQ(received_.size(), static_cast<std::size_t>(RecordingPixelPool::kMaxBuffersInUse));
}

TEST_F(RecordingFramesFixture, AHandleWhoseRendererWentDoesNothing) {
  auto renderer = makeRenderer();
  auto handle = makeHandle(renderer);
  renderer.reset();
  handle->captureFrameIfDue(10);
  EXPECT_FALSE(handle->renderInFlight);
  EXPECT_EQ(encodedPasses_, 0);
}

}  // namespace
}  // namespace lumivane
