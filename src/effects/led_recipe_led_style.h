#pragma once

#include "model/look/led_board_background.h"
#include "model/look/led_color_mode.h"
#include "model/look/led_material_style.h"
#include "model/sign/sign_enums.h"

namespace lumivane {

// The LED look of a recipe scene. Slot bindings may replace `look` and `color`; the other
// fields travel with the evaluation unread.
struct LEDRecipeLEDStyle {
  LEDMaterialStyle look = LEDMaterialStyle::classic;
  LEDColorMode color;
  LEDBoardBackground boardBackground;
  DanmakuTextEffect textEffect = DanmakuTextEffect::none;
  double ledPitch = 0;  // points
  LEDStageAspect stageAspect = LEDStageAspect::device;
  bool hidesIdlePackages = false;

  friend bool operator==(const LEDRecipeLEDStyle&, const LEDRecipeLEDStyle&) = default;
};

}  // namespace lumivane
