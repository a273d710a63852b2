/*
 * Draws a board into an offscreen texture and delivers the pixels as a pooled frame. Each request
 * takes a frame and a target, records the board pass and commits it through the submission gate.
 * The completion handler then reads the texture back, returns the target for reuse and passes the
 * frame on. Pool and targets share one size and are replaced together when a request asks for
 * another.
 */
#include "render/still/recording_frame_renderer.h"

#include "platform/main_thread.h"

#include <algorithm>
#include <cstring>

namespace lumivane {
namespace {

// Hands the frame over on a later turn of the main loop, as a GPU completion would, so a
// recorder never runs inside the renderer's own calls.
void deliverLater(RecordingFrameRenderer::FrameCallback callback, std::shared_ptr<RecordingPixelBuffer> frame) {
  if (QCoreApplication* app = QCoreApplication::instance()) {
    dispatchToMain(
        app, [callback = std::move(callback), frame = std::move(frame)]() mutable { callback(std::move(frame)); });
  } else {
    // Without an application object there is no main loop to defer to.
    callback(std::move(frame));
  }
}

// Copies the texture's pixels into the frame; false when they cannot be read.
bool readInto(const gpu::Texture& texture, RecordingPixelBuffer& frame) {
  const std::vector<std::uint8_t> pixels = texture.readBGRA8Pixels();
  if (pixels.size() != frame.bytes.size()) return false;
  std::memcpy(frame.bytes.data(), pixels.data(), pixels.size());
  return true;
}

}  // namespace

RecordingFrameRenderer::RecordingFrameRenderer(std::shared_ptr<gpu::Device> device, QUuid submissionOwnerID,
                                               BoardAccess board, gpu::SubmissionGate& gate)
    : device_(std::move(device)), submissionOwnerID_(submissionOwnerID), board_(std::move(board)), gate_(gate) {}

QSizeF RecordingFrameRenderer::captureViewportSize() const {
  return board_.captureViewportSize ? board_.captureViewportSize() : QSizeF(0, 0);
}

// Needs no size check, because renderRecordingFrame replaces the list whenever the size changes.
std::shared_ptr<gpu::Texture> RecordingFrameRenderer::takeTarget(int width, int height) {
  if (!spareTargets_->empty()) {
    auto target = std::move(spareTargets_->back());
    spareTargets_->pop_back();
    return target;
  }
  return device_->makeTexture({width, height, gpu::PixelFormat::bgra8Unorm});
}

bool RecordingFrameRenderer::renderRecordingFrame(int width, int height, FrameCallback callback) {
  if (board_.isDisplayActive && !board_.isDisplayActive()) return false;
  if (!gate_.isApplicationActive()) return false;
  if (width <= 0 || height <= 0 || !device_ || !board_.encodeBoardPass) return false;
  auto commandBuffer = device_->makeCommandBuffer();
  if (!commandBuffer) return false;

  if (!pool_ || pool_->size() != QSize(width, height)) {
    pool_.emplace(width, height);
    // Targets of the old size still in flight return to the old list, which goes with them.
    spareTargets_ = std::make_shared<std::vector<std::shared_ptr<gpu::Texture>>>();
  }
  auto frame = pool_->makeBuffer();
  if (!frame) return false;
  auto target = takeTarget(width, height);
  if (!target) return false;

  if (!board_.encodeBoardPass(gpu::clearingRenderPass(target, {0, 0, 0, 1}), *commandBuffer)) {
    // Nothing was submitted, so the target can be reused at once; the frame goes back to the pool
    // as its pointer is dropped.
    spareTargets_->push_back(std::move(target));
    return false;
  }

  // Weak, since a strong pointer in the buffer's own handler would keep the buffer alive in a
  // cycle.
  std::weak_ptr<gpu::RecordedCommandBuffer> weakCommands = commandBuffer;
  std::weak_ptr<std::vector<std::shared_ptr<gpu::Texture>>> weakSpares = spareTargets_;
  // Holds no pointer to the renderer, so it can still deliver after the renderer is gone.
  commandBuffer->addCompletedHandler([weakCommands, weakSpares, target, frame, callback]() mutable {
    const auto commands = weakCommands.lock();
    const bool completed = commands && commands->status() == gpu::CommandBufferStatus::completed;
    // Dropping the frame returns its buffer to the pool and leaves null for the callback.
    if (!completed || !readInto(*target, *frame)) frame.reset();
    // Only after the read-back, or a later frame could be drawn over pixels not yet copied.
    if (auto spares = weakSpares.lock()) spares->push_back(std::move(target));
    deliverLater(std::move(callback), std::move(frame));
  });

  return gate_.commitIfActive(submissionOwnerID_, commandBuffer);
}

}  // namespace lumivane
