#include "render/danmaku_board_snapshot_request.h"

#include "model/look/danmaku_text_effect_parameters.h"
#include "render/danmaku_still_frame.h"

namespace lumivane {

DanmakuBoardConfiguration boardSnapshotConfiguration(const DanmakuBoardSnapshotRequest& request) {
  DanmakuBoardConfiguration view;
  view.message = request.message;
  view.materialStyle = request.materialStyle;
  view.isRainbow = request.color.kind == DanmakuColorMode::Kind::rainbow;
  const Float4 tint = request.color.tintVector();
  view.boardTint = {tint[0], tint[1], tint[2]};
  view.tintScale = request.tintScale;
  view.ledPitch = request.ledPitch;
  view.textScale = request.textScale;
  view.fontSelection = request.fontSelection;
  view.playbackMode = request.playbackMode;
  view.timestamp = request.timeSeconds;
  view.scrollTimestamp = request.timeSeconds;
  // As every board surface computes it: for black, so that an effect weighs fully.
  view.liveTextEffect = request.textEffect;
  view.textEffectNeedsClock = request.textEffect != DanmakuTextEffect::none;
  view.textEffectUniform = textEffectShaderParameters(false, request.textEffect, request.timeSeconds, {0, 0, 0});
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
