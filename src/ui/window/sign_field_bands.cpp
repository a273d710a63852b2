/*
 * Turns the sign model, one band and the tick's inputs into the settings of that band's board. The
 * band's role picks the playback mode first, the mode then decides the text effect, and one
 * shifted time drives both the timestamp and the colours.
 */
#include "ui/window/sign_field_bands.h"

#include "model/sign/danmaku_model.h"
#include "render/danmaku_frame_layout.h"

#include <algorithm>

namespace lumivane {

int bandPhaseSeed(const QString& text) {
  // Bytes are read as unsigned because plain char may be signed, and a negative byte could make
  // the seed negative.
  int seed = 0;
  for (const char byte : text.toUtf8()) seed = (seed + static_cast<unsigned char>(byte)) % 17;
  return seed;
}

DanmakuBoardConfiguration signFieldBandConfiguration(const DanmakuModel& model, const DanmakuFrameBand& band,
                                                     const SignFieldBandInputs& inputs) {
  // With its own offset, a band identified as "a" has seed 12 and runs 12 * 0.37 = 4.44 seconds
  // ahead.
  const double offset = band.independentOffset ? bandPhaseSeed(band.id) * kBandPhaseStepSeconds : 0;
  const double time = inputs.clockTime + offset;
  const bool isClock = band.role == QLatin1String("clock");
  const DanmakuPlaybackMode mode =
      isClock || band.role == QLatin1String("caption") ? DanmakuPlaybackMode::still : model.playbackMode();
  // Judged by the band's mode, so a clock or caption keeps the effect while the sign itself
  // scrolls.
  const DanmakuTextEffect effect =
      mode == DanmakuPlaybackMode::still && !inputs.reduceMotion ? model.textEffect() : DanmakuTextEffect::none;

  DanmakuBoardConfiguration configuration;
  configuration.stageEffectDimFlashing = inputs.dimFlashingLights;
  configuration.liveShaderClock = inputs.isActive && !inputs.transportPaused;
  configuration.ambientFrameInterval = 1.0 / 15;
  configuration.renderingScale = 1.0;
  configuration.message = frameBandText(band, inputs.presentation.main, inputs.presentation);
  configuration.materialStyle = inputs.materialStyle;
  configuration.scrollSpeedMultiplier = model.scrollSpeedMultiplier();
  configuration.playbackMode = mode;
  configuration.scrollAxis = DanmakuScrollAxis::horizontal;
  configuration.textScale = std::min(0.85, model.textScale());
  configuration.fontSelection = inputs.fontSelection;
  if (isClock) configuration.fontSelection = inputs.fontSelection.withMonospacedDigits(true);
  configuration.ledPitch = model.ledPitch();
  configuration.allowsPortraitTate = false;
  configuration.tintScale = band.tintScale;
  configuration.timestamp = time;
  configuration.isDisplayActive = inputs.isActive;
  configuration.objectFrameInterval = 1.0 / 30;
  applySignColorAndEffect(configuration, model.colorMode(), effect, time);
  return configuration;
}

}  // namespace lumivane
