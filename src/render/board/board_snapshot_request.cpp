/*
 * Draws one offscreen picture by reading the request as a sign and sending it through the mapping
 * that board surfaces use. The resulting configuration is loaded into a temporary renderer, which
 * then renders at the requested size.
 */
#include "render/board/board_snapshot_request.h"

#include "render/board/board_sign.h"
#include "render/still/still_frame.h"

namespace lumivane {

BoardConfiguration boardSnapshotConfiguration(const BoardSnapshotRequest& request) {
  // Fields the request has no value for keep their defaults, so a scrolling message runs
  // horizontally and flashing is not dimmed.
  BoardSign sign;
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
  BoardSurfaceInputs surface;
  surface.boardSize = QSizeF(request.pixelSize);
  surface.timestamp = request.timeSeconds;
  // The scroll gets the same time as the other clocks; leaving it unset would make it follow the
  // frame time instead.
  surface.scrollTimestamp = request.timeSeconds;
  BoardConfiguration view = boardConfigurationFromSign(sign, surface);
  // What only the tool asks for: a brighter or dimmer tint and a stage effect over the board.
  view.tintScale = request.tintScale;
  view.stageEffect = request.stageEffect;
  // Set a second time because the sign's switch only drops the text effect; the stage effect has
  // its own.
  view.stageEffectReduceMotion = request.reduceMotion;
  return view;
}

std::optional<BoardRenderer::SnapshotPixelBuffer> renderBoardSnapshot(std::shared_ptr<gpu::Device> device,
                                                                      const BoardSnapshotRequest& request) {
  BoardRenderer renderer(std::move(device));
  // The still frame must be loaded first: the renderer is new and has no board to draw until then.
  // The view size equals the pixel size, one point to a pixel.
  loadStillFrame(renderer, boardSnapshotConfiguration(request), QSizeF(request.pixelSize));
  return renderer.renderSnapshotPixelBuffer(request.pixelSize.width(), request.pixelSize.height());
}

}  // namespace lumivane
