/*
 * Fills a board configuration in one pass from the surface's inputs, the sign model and the given
 * time, keeping no state between calls. Colour and effect are applied last, with the same time
 * that is stored as the timestamp.
 */
#include "ui/window/danmaku_board_configuration_from_model.h"

#include "model/sign/danmaku_model.h"

namespace lumivane {

DanmakuBoardConfiguration danmakuBoardConfigurationFromModel(const DanmakuModel& model,
                                                             const DanmakuBoardSurfaceInputs& surface,
                                                             double timestampSeconds) {
  DanmakuBoardConfiguration configuration;
  configuration.liveShaderClock = surface.liveShaderClock;
  configuration.ambientFrameInterval = surface.ambientFrameInterval;
  configuration.materialStyle = surface.materialStyle;
  // The surface's value wins whenever it is present, even if it is 0; the model's is used only
  // when the optional is empty.
  configuration.ledPitch = surface.ledPitch.value_or(model.ledPitch());
  configuration.textScale = surface.textScale.value_or(model.textScale());

  configuration.message = model.message();
  configuration.scrollSpeedMultiplier = model.scrollSpeedMultiplier();
  configuration.playbackMode = model.playbackMode();
  configuration.scrollAxis = model.scrollAxis();
  configuration.timestamp = timestampSeconds;
  configuration.isDisplayActive = model.isPlaying();
  applySignColorAndEffect(configuration, model.colorMode(), model.textEffect(), timestampSeconds);
  return configuration;
}

}  // namespace lumivane
