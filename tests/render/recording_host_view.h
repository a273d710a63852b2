// A board host view for tests: it records what the board asks of it and draws into textures
// of its device.
#pragma once

#include "platform/gpu/device.h"
#include "platform/gpu/render_pass_descriptor.h"
#include "render/board/board_host_view.h"

namespace lumivane {

class RecordingHostView : public BoardHostView {
 public:
  explicit RecordingHostView(gpu::Device& device) : device_(device) {}

  QSizeF boundsSize() const override { return bounds; }
  bool isInWindow() const override { return inWindow; }
  QSize drawableSize() const override { return drawable; }
  bool isPaused() const override { return paused; }
  void setPaused(bool value) override { paused = value; }
  void setDrawsOnRequest(bool value) override { drawsOnRequest = value; }
  void setPreferredFramesPerSecond(int value) override { framesPerSecond = value; }
  bool isSuspendedForVisibility() const override { return suspended; }
  void draw() override { ++drawRequests; }
  std::optional<gpu::RenderPassDescriptor> currentRenderPassDescriptor() override {
    return gpu::clearingRenderPass(
        device_.makeTexture({drawable.width(), drawable.height(), gpu::PixelFormat::rgba16Float}), {0, 0, 0, 0});
  }

  QSizeF bounds{300, 100};
  bool inWindow = true;
  QSize drawable{300, 100};
  bool paused = true;  // views start paused, drawing on demand
  bool drawsOnRequest = true;
  int framesPerSecond = 60;
  bool suspended = false;
  int drawRequests = 0;

 private:
  gpu::Device& device_;
};

}  // namespace lumivane
