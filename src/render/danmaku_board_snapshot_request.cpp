#include "render/danmaku_board_snapshot_request.h"

#include "render/danmaku_led_frame_cells.h"
#include "render/danmaku_still_frame.h"

namespace lumivane {

DanmakuBoardConfiguration boardSnapshotConfiguration(const DanmakuBoardSnapshotRequest& request) {
  DanmakuBoardConfiguration view;
  view.message = request.message;
  view.materialStyle = request.materialStyle;
  view.tintScale = request.tintScale;
  view.ledPitch = request.ledPitch;
  view.textScale = request.textScale;
  view.fontSelection = request.fontSelection;
  view.playbackMode = request.playbackMode;
  view.timestamp = request.timeSeconds;
  view.scrollTimestamp = request.timeSeconds;
  applySignColorAndEffect(view, request.color, request.textEffect, request.timeSeconds);
  view.bannerPaint = request.textPaint;
  view.stageEffect = request.stageEffect;
  view.stageEffectReduceMotion = request.reduceMotion;
  view.isMirrored = request.mirrored;
  // The frame's cells on the grid the picture's size gives, the grid the renderer lays out.
  const LEDGridLayout grid = LEDGridLayout::forField(QSizeF(request.pixelSize), request.ledPitch);
  const bool animated = ledFrameIsAnimated(request.ledFrame);
  view.ledFrameLevels =
      ledFrameCellLevels(request.ledFrame, grid.rows, grid.columns, std::nullopt, animated ? request.timeSeconds : 0);
  view.ledFrameNeedsClock = animated;
  const LEDFrameTextReserve reserve = ledFrameTextReserve(request.ledFrame, grid.rows, grid.columns);
  view.ledTextReserve = {static_cast<float>(reserve.left), static_cast<float>(reserve.top),
                         static_cast<float>(reserve.right), static_cast<float>(reserve.bottom)};
  return view;
}

std::optional<DanmakuBoardRenderer::SnapshotPixelBuffer> renderBoardSnapshot(
    std::shared_ptr<gpu::Device> device, const DanmakuBoardSnapshotRequest& request) {
  DanmakuBoardRenderer renderer(std::move(device));
  loadStillFrame(renderer, boardSnapshotConfiguration(request), QSizeF(request.pixelSize));
  return renderer.renderSnapshotPixelBuffer(request.pixelSize.width(), request.pixelSize.height());
}

}  // namespace lumivane
