#include "render/danmaku_board_snapshot_request.h"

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
  return view;
}

std::optional<DanmakuBoardRenderer::SnapshotPixelBuffer> renderBoardSnapshot(
    std::shared_ptr<gpu::Device> device, const DanmakuBoardSnapshotRequest& request) {
  DanmakuBoardRenderer renderer(std::move(device));
  renderer.setMirrored(request.mirrored);
  loadStillFrame(renderer, boardSnapshotConfiguration(request), QSizeF(request.pixelSize));
  return renderer.renderSnapshotPixelBuffer(request.pixelSize.width(), request.pixelSize.height());
}

}  // namespace lumivane
