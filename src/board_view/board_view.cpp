#include "board_view/board_view.h"

namespace lumivane {

BoardView::BoardView(QWidget* parent) : BoardWidget(parent) {
  onLayout = [this] {
    if (board_) board_->apply(*this, false);
  };
}

BoardView::~BoardView() {
  // The board's GL objects go while their context is current.
  if (board_) {
    makeCurrent();
    board_.reset();
    doneCurrent();
  }
}

void BoardView::setConfiguration(BoardConfiguration configuration, bool forDraw) {
  setRenderingScale(configuration.renderingScale);
  configuration_ = std::move(configuration);
  applyStoredConfiguration(forDraw);
}

void BoardView::applyStoredConfiguration(bool forDraw) {
  if (!board_ || !configuration_) return;
  board_->setHostedConfiguration(*configuration_);
  board_->apply(*this, forDraw);
}

void BoardView::deviceDidChange(const std::shared_ptr<gpu::GLDevice>& device) {
  board_.reset();
  if (!device) return;
  board_ = std::make_unique<LiveBoard>(device);
  board_->renderer().setTransparentHousing(hasTransparentBackground());
  // The text rasterises on a thread of its own while the pipeline builds: the first frame
  // needs both.
  if (configuration_) board_->prepareText(*configuration_, boundsSize());
  // Build the configured material's pipeline off the drawing path, so the first frame finds it.
  const MaterialStyle material = configuration_ ? configuration_->materialStyle : BoardRenderer::kDefaultMaterialStyle;
  board_->renderer().warmPipeline(BoardRenderer::viewPipelineKey(material));
  applyStoredConfiguration();
}

BoardFrameOutcome BoardView::drawBoardFrame() { return board_ ? board_->drawFrame(*this) : BoardFrameOutcome::none; }

bool BoardView::redrawBoardFrame() { return board_ && board_->redrawFrame(*this); }

void BoardView::drawableSizeChanged(QSize drawablePixels) {
  if (board_) board_->handleDrawableResize(*this, drawablePixels);
}

}  // namespace lumivane
