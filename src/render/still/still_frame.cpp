#include "render/still/still_frame.h"

#include "render/board/board_host_view.h"

namespace lumivane {
namespace {

// The view a still frame is applied to: its size, always in a window, never running.
class StillFrameView : public BoardHostView {
 public:
  explicit StillFrameView(QSizeF size) : size_(size) {}

  QSizeF boundsSize() const override { return size_; }
  bool isInWindow() const override { return true; }
  QSize drawableSize() const override { return size_.toSize(); }
  bool isPaused() const override { return true; }
  void setPaused(bool) override {}
  void setDrawsOnRequest(bool) override {}
  void setPreferredFramesPerSecond(int) override {}
  bool isSuspendedForVisibility() const override { return false; }
  void draw() override {}
  std::optional<gpu::RenderPassDescriptor> currentRenderPassDescriptor() override { return std::nullopt; }

 private:
  QSizeF size_;
};

}  // namespace

void loadStillFrame(BoardRenderer& renderer, const BoardConfiguration& view, QSizeF viewSize,
                    const LiveBoard::BakedShowLevels& bakedShowLevels) {
  // From scratch: the cell layers start again whatever the renderer drew before.
  renderer.setGrid(GridLayout{});
  LiveBoard board(renderer);
  if (bakedShowLevels) board.setBakedShowLevels(bakedShowLevels);
  StillFrameView host(viewSize);
  board.setHostedConfiguration(view);
  board.applyStillFrame(host);
  // The stored configuration is the one asked for, whatever apply went through on the way.
  renderer.setHostedConfiguration(view);
}

}  // namespace lumivane
