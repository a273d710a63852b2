/*
 * Builds the configuration of one frame band's small board from the sign model, the band and the
 * tick's inputs. The sign is first taken over whole from the model, then the fields in which a
 * band differs are overwritten, and after that it is turned into a configuration, so a change to
 * the sign has to come before that conversion. The tint scale is set on the finished configuration
 * instead.
 */
#include "board_view/sign_field_bands.h"

#include "model/sign/sign_model.h"
#include "render/board/board_sign.h"
#include "render/board/frame_layout.h"

#include <algorithm>

namespace lumivane {

int bandPhaseSeed(const QString& text) {
  int seed = 0;
  // The cast keeps bytes of 0x80 and above from counting as negative where char is signed. Byte
  // order does not matter: "ab" and "ba" both give 8, a lead of 2.96 s.
  for (const char byte : text.toUtf8()) seed = (seed + static_cast<unsigned char>(byte)) % 17;
  return seed;
}

BoardConfiguration signFieldBandConfiguration(const SignModel& model, const FrameBand& band,
                                              const SignFieldBandInputs& inputs) {
  const double offset = band.independentOffset ? bandPhaseSeed(band.id) * kBandPhaseStepSeconds : 0;
  const bool isClock = band.role == QLatin1String("clock");
  BoardSign sign = BoardSign::of(model, inputs.presentation, inputs.materialStyle, inputs.fontSelection,
                                 inputs.reduceMotion, inputs.dimFlashingLights);
  // A band shows its own text, running horizontally; clocks and captions stand still, a clock
  // in equal-width digits. Its small board carries no LED frame or paint and never stands
  // upright.
  sign.message = frameBandText(band, inputs.presentation.main, inputs.presentation);
  sign.messageIsLiveDigits = isClock;
  if (isClock || band.role == QLatin1String("caption")) sign.playbackMode = PlaybackMode::still;
  sign.scrollAxis = ScrollAxis::horizontal;
  sign.allowsPortraitTate = false;
  sign.textPaint.reset();

  BoardSurfaceInputs surface;
  surface.showsLEDFrame = false;
  surface.textScale = std::min(0.85, model.textScale());
  surface.timestamp = inputs.clockTime + offset;
  surface.liveShaderClock = inputs.isActive && !inputs.transportPaused;
  surface.ambientFrameInterval = 1.0 / 15;
  surface.isActive = inputs.isActive;
  BoardConfiguration configuration = boardConfigurationFromSign(sign, surface);
  configuration.tintScale = band.tintScale;
  return configuration;
}

}  // namespace lumivane
