#pragma once

#include "platform/gpu/device.h"
#include "platform/gpu/render_pass_descriptor.h"
#include "platform/gpu/submission_gate.h"
#include "render/still/recording_pixel_pool.h"

#include <QSizeF>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumivane {

// Draws small offscreen frames of one board for a video recorder: the board pass into a
// texture, read back into a pooled frame once the GPU has finished. The board's renderer owns
// one and lends it (weakly) to the recording handle of its configuration.
//
// Main thread only (the device's context thread).
class RecordingFrameRenderer {
 public:
  // Called once per submitted frame, on the main thread: the frame, or null when the GPU failed.
  using FrameCallback = std::function<void(std::shared_ptr<RecordingPixelBuffer> frame)>;
  // Encodes the board pass into the command buffer; false when nothing was drawn.
  using BoardPassEncoder = std::function<bool(const gpu::RenderPassDescriptor&, gpu::RecordedCommandBuffer&)>;

  // What the renderer lends.
  struct BoardAccess {
    BoardPassEncoder encodeBoardPass;
    // False while an applied configuration turns the display off.
    std::function<bool()> isDisplayActive;
    // The view's bounds at the renderer's last apply, in points.
    std::function<QSizeF()> captureViewportSize;
  };

  // Without a device no frame is ever drawn. `gate` must outlive the renderer.
  RecordingFrameRenderer(std::shared_ptr<gpu::Device> device, QUuid submissionOwnerID, BoardAccess board,
                         gpu::SubmissionGate& gate = gpu::SubmissionGate::shared());

  // Starts one frame of width × height pixels. True when it was committed: `callback` is then
  // called exactly once, later. False, without calling it, when the display is off, the gate
  // is closed, a side is not positive, the pool has kMaxBuffersInUse frames out, or nothing
  // could be encoded.
  bool renderRecordingFrame(int width, int height, FrameCallback callback);

  QSizeF captureViewportSize() const;
  // The pixel size of the current pool (empty before the first frame).
  QSize recordingPixelSize() const { return pool_ ? pool_->size() : QSize(); }

 private:
  std::shared_ptr<gpu::Texture> takeTarget(int width, int height);

  std::shared_ptr<gpu::Device> device_;
  QUuid submissionOwnerID_;
  BoardAccess board_;
  gpu::SubmissionGate& gate_;
  std::optional<RecordingPixelPool> pool_;
  // Render targets of the pool's size not in flight; shared with the completions that return them.
  std::shared_ptr<std::vector<std::shared_ptr<gpu::Texture>>> spareTargets_ =
      std::make_shared<std::vector<std::shared_ptr<gpu::Texture>>>();
};

}  // namespace lumivane
