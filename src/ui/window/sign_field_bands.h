#pragma once

#include "model/catalogs/danmaku_frame_band.h"
#include "model/look/led_material_style.h"
#include "model/sign/danmaku_overlay_presentation.h"
#include "render/danmaku_board_configuration.h"

#include <QString>

namespace lumivane {

class DanmakuModel;

// Seconds a band with its own offset runs ahead of the others, per step of its phase seed.
inline constexpr double kBandPhaseStepSeconds = 0.37;

// A band's phase seed: the sum of its identifier's UTF-8 bytes, reduced modulo 17 after every
// addition ("a" gives 12); 0 for the empty text.
int bandPhaseSeed(const QString& text);

// What a band's small LED board shows at one tick, besides the sign model and the band.
struct SignFieldBandInputs {
  LEDMaterialStyle materialStyle = LEDMaterialStyle::classic;
  DanmakuFontSelection fontSelection;  // resolved from the model's font
  DanmakuOverlayPresentation presentation;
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
DanmakuBoardConfiguration signFieldBandConfiguration(const DanmakuModel& model, const DanmakuFrameBand& band,
                                                     const SignFieldBandInputs& inputs);

}  // namespace lumivane
