/*
 * Starts small offscreen renders one at a time, paced by the media clock, and passes each finished
 * picture to the recorder's callback. A request passes its gates in order (recording, nothing in
 * flight, a live renderer, enough time elapsed, a usable size) before any state changes, so a
 * refused one leaves nothing behind and the next apply tries again. The in-flight flag is lowered
 * either by the completion or by a start that was refused.
 */
#include "render/still/video_recording_frame_handle.h"

#include "platform/media_clock.h"

#include <algorithm>
#include <cmath>

namespace lumivane {

std::optional<QSize> VideoRecordingFrameHandle::frameSize(QSizeF viewportPoints) {
  const double width = viewportPoints.width();
  const double height = viewportPoints.height();
  if (!std::isfinite(width) || !std::isfinite(height) || !(width > 1) || !(height > 1)) return std::nullopt;
  // A 1920 by 1080 viewport gives a scale of 0.25 and a frame of 480 by 270; a 300 by 200 one
  // keeps its size. A 4800 by 10 strip would come out 1 pixel high and is raised to 2.
  const double scale = std::min(1.0, kMaxFrameSidePixels / std::max(width, height));
  // The longer side caps both at 480 pixels, so they always fit an int.
  return QSize(std::max(static_cast<int>(std::floor(width * scale)), kMinFrameSidePixels),
               std::max(static_cast<int>(std::floor(height * scale)), kMinFrameSidePixels));
}

void VideoRecordingFrameHandle::captureFrameIfDue() { captureFrameIfDue(mediaTimeSeconds()); }

void VideoRecordingFrameHandle::captureFrameIfDue(double nowSeconds) {
  if (!isRecording || renderInFlight) return;
  const auto frameRenderer = renderer.lock();
  if (!frameRenderer) return;
  if (lastFrameTime && nowSeconds - *lastFrameTime < kMinFrameIntervalSeconds) return;
  const auto size = frameSize(frameRenderer->captureViewportSize());
  if (!size) return;

  // Set before the call, so a completion that runs inside it lowers the flag after it was raised.
  // The start time stays recorded even when the start is refused, so the retry waits out the
  // interval too.
  renderInFlight = true;
  lastFrameTime = nowSeconds;
  // The handle may be let go before the frame arrives: then nobody wants it.
  std::weak_ptr<bool> alive = alive_;
  const bool started = frameRenderer->renderRecordingFrame(size->width(), size->height(),
                                                           [this, alive](std::shared_ptr<RecordingPixelBuffer> frame) {
                                                             // Checked before any member is touched: once the
                                                             // handle is gone, `this` points at nothing.
                                                             if (alive.expired()) return;
                                                             renderInFlight = false;
                                                             if (isRecording && frame && onFrame)
                                                               onFrame(std::move(frame));
                                                           });
  if (!started) renderInFlight = false;
}

}  // namespace lumivane
