/*
 * Connects a stored configuration to a live board that exists only while there is a GL device. A
 * configuration may arrive before the device: it is kept, and applied once the board is made.
 */
#include "ui/window/danmaku_board_view.h"

namespace lumivane {

DanmakuBoardView::DanmakuBoardView(QWidget* parent) : DanmakuBoardWidget(parent) {
  onLayout = [this] {
    if (board_) board_->apply(*this, false);
  };
}

// This cannot be left to the base destructor: by then deviceDidChange no longer dispatches to this
// class, and board_ is already destroyed.
DanmakuBoardView::~DanmakuBoardView() {
  // The board's GL objects go while their context is current.
  if (board_) {
    makeCurrent();
    board_.reset();
    doneCurrent();
  }
}

void DanmakuBoardView::setConfiguration(DanmakuBoardConfiguration configuration, bool forDraw) {
  setRenderingScale(configuration.renderingScale);
  configuration_ = std::move(configuration);
  applyStoredConfiguration(forDraw);
}

void DanmakuBoardView::applyStoredConfiguration(bool forDraw) {
  if (!board_ || !configuration_) return;
  board_->setHostedConfiguration(*configuration_);
  board_->apply(*this, forDraw);
}

void DanmakuBoardView::deviceDidChange(const std::shared_ptr<gpu::GLDevice>& device) {
  // The old board goes before a new one is made. A null device means the GL context is ending, and
  // the configuration stays for the next board.
  board_.reset();
  if (!device) return;
  board_ = std::make_unique<DanmakuLiveBoard>(device);
  board_->renderer().setTransparentHousing(hasTransparentBackground());
  // Build the configured material's pipeline off the drawing path, so the first frame finds it.
  const LEDMaterialStyle material =
      configuration_ ? configuration_->materialStyle : DanmakuBoardRenderer::kDefaultMaterialStyle;
  board_->renderer().warmPipeline(material, DanmakuBoardRenderer::kViewPixelFormat);
  applyStoredConfiguration();
}

bool DanmakuBoardView::drawBoardFrame() { return board_ && board_->drawFrame(*this); }

void DanmakuBoardView::drawableSizeChanged(QSize drawablePixels) {
  if (board_) board_->handleDrawableResize(*this, drawablePixels);
}

}  // namespace lumivane
