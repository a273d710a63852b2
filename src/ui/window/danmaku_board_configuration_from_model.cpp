#include "ui/window/danmaku_board_configuration_from_model.h"

#include "model/look/danmaku_text_effect_parameters.h"
#include "model/sign/danmaku_model.h"

namespace lumivane {

DanmakuBoardConfiguration danmakuBoardConfigurationFromModel(const DanmakuModel& model,
                                                             const DanmakuBoardSurfaceInputs& surface,
                                                             double timestampSeconds) {
  DanmakuBoardConfiguration configuration;
  configuration.liveShaderClock = surface.liveShaderClock;
  configuration.ambientFrameInterval = surface.ambientFrameInterval;
  configuration.materialStyle = surface.materialStyle;
  configuration.ledPitch = surface.ledPitch.value_or(model.ledPitch());
  configuration.textScale = surface.textScale.value_or(model.textScale());

  configuration.message = model.message();
  const DanmakuColorMode& color = model.colorMode();
  configuration.isRainbow = color.kind == DanmakuColorMode::Kind::rainbow;
  const Float4 tint = color.tintVector();
  configuration.boardTint = {tint[0], tint[1], tint[2]};
  configuration.scrollSpeedMultiplier = model.scrollSpeedMultiplier();
  configuration.playbackMode = model.playbackMode();
  configuration.scrollAxis = model.scrollAxis();
  configuration.timestamp = timestampSeconds;
  configuration.isDisplayActive = model.isPlaying();

  const DanmakuTextEffect effect = model.textEffect();
  configuration.liveTextEffect = effect;
  configuration.textEffectNeedsClock = effect != DanmakuTextEffect::none;
  configuration.textEffectUniform = textEffectShaderParameters(false, effect, timestampSeconds, color.rgb());
  return configuration;
}

}  // namespace lumivane
