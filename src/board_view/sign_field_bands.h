#pragma once

#include "model/catalogs/frame_band.h"
#include "model/look/material_style.h"
#include "model/sign/overlay_presentation.h"
#include "render/board/board_configuration.h"

#include <QString>

namespace lumivane {

class SignModel;

// Seconds a band with its own offset runs ahead of the others, per step of its phase seed.
inline constexpr double kBandPhaseStepSeconds = 0.37;

// A band's phase seed: the sum of its identifier's UTF-8 bytes, reduced modulo 17 after every
// addition ("a" gives 12); 0 for the empty text.
int bandPhaseSeed(const QString& text);

// What a band's small LED board shows at one tick, besides the sign model and the band.
struct SignFieldBandInputs {
  MaterialStyle materialStyle = MaterialStyle::classic;
  FontSelection fontSelection;  // resolved from the model's font
  OverlayPresentation presentation;
  double clockTime = 0;
  bool isActive = true;
  bool transportPaused = false;
  bool reduceMotion = false;
  bool dimFlashingLights = false;
};

// The configuration of one frame band's board. Clock and caption bands stand still (a clock with
// equal-width digits); others move as the sign does. Text runs horizontally and no larger than
// 0.85, and bands with their own offset run their clocks at a phase of their identifier, so that
// equal bands do not blink in step.
BoardConfiguration signFieldBandConfiguration(const SignModel& model, const FrameBand& band,
                                              const SignFieldBandInputs& inputs);

}  // namespace lumivane
