#pragma once

#include "render/still/recording_frame_renderer.h"

#include <functional>
#include <memory>
#include <optional>

namespace lumivane {

// The frame tap a video recorder puts into a board configuration: while it records, each apply
// of that configuration may start one small frame of the board, at most 30 a second and one at
// a time, and the recorder receives the finished frames through `onFrame`.
//
// Main thread only.
class VideoRecordingFrameHandle {
 public:
  static constexpr double kMinFrameIntervalSeconds = 1.0 / 30;
  // Frames are scaled down to this many pixels on their longer side, never up.
  static constexpr double kMaxFrameSidePixels = 480;
  static constexpr int kMinFrameSidePixels = 2;

  VideoRecordingFrameHandle() = default;
  VideoRecordingFrameHandle(const VideoRecordingFrameHandle&) = delete;
  VideoRecordingFrameHandle& operator=(const VideoRecordingFrameHandle&) = delete;

  // The board that draws the frames; apply points it at its renderer's.
  std::weak_ptr<RecordingFrameRenderer> renderer;
  std::function<void(std::shared_ptr<RecordingPixelBuffer>)> onFrame;
  bool isRecording = false;
  bool renderInFlight = false;
  std::optional<double> lastFrameTime;  // seconds of the media clock: start of the last frame

  // Starts one frame when one is due. Caller: the renderer, at the end of every apply.
  void captureFrameIfDue();
  void captureFrameIfDue(double nowSeconds);

  // The frame size for a viewport: at most 480 pixels on the longer side, at least 2 on each.
  // No value for a viewport of 1 point or less on a side, or one that is not finite.
  static std::optional<QSize> frameSize(QSizeF viewportPoints);

 private:
  // Expires with the handle, so a frame finishing after it is gone goes nowhere.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace lumivane
