/*
 * Draws one sign offscreen by turning the request into a sign and surface inputs, mapping them
 * through the shared sign function and loading the result into a renderer made for this one
 * picture. The renderer then draws and reads back the pixels.
 */
#include "render/danmaku_board_snapshot_request.h"

#include "render/danmaku_board_sign.h"
#include "render/danmaku_still_frame.h"

namespace lumivane {

DanmakuBoardConfiguration boardSnapshotConfiguration(const DanmakuBoardSnapshotRequest& request) {
  // Fields the request lacks keep the sign's defaults, such as a horizontal scroll at normal
  // speed.
  DanmakuBoardSign sign;
  sign.message = request.message;
  sign.colorMode = request.color;
  sign.textPaint = request.textPaint;
  sign.textEffect = request.textEffect;
  sign.playbackMode = request.playbackMode;
  sign.textScale = request.textScale;
  sign.ledPitch = request.ledPitch;
  sign.isMirrored = request.mirrored;
  sign.ledFrame = request.ledFrame;
  sign.materialStyle = request.materialStyle;
  sign.fontSelection = request.fontSelection;
  sign.reduceMotion = request.reduceMotion;
  DanmakuBoardSurfaceInputs surface;
  surface.boardSize = QSizeF(request.pixelSize);
  surface.timestamp = request.timeSeconds;
  // Set explicitly, so that the scrolled distance follows the request's time as well.
  surface.scrollTimestamp = request.timeSeconds;
  DanmakuBoardConfiguration view = danmakuBoardConfigurationFromSign(sign, surface);
  // What only the tool asks for: a brighter or dimmer tint and a stage effect over the board.
  view.tintScale = request.tintScale;
  view.stageEffect = request.stageEffect;
  view.stageEffectReduceMotion = request.reduceMotion;
  return view;
}

std::optional<DanmakuBoardRenderer::SnapshotPixelBuffer> renderBoardSnapshot(
    std::shared_ptr<gpu::Device> device, const DanmakuBoardSnapshotRequest& request) {
  DanmakuBoardRenderer renderer(std::move(device));
  loadStillFrame(renderer, boardSnapshotConfiguration(request), QSizeF(request.pixelSize));
  // Empty when, among other cases, a side is not positive or exceeds the device's largest texture,
  // or the application is inactive.
  return renderer.renderSnapshotPixelBuffer(request.pixelSize.width(), request.pixelSize.height());
}

}  // namespace lumivane
