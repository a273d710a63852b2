#pragma once

#include "model/look/led_material_style.h"
#include "render/danmaku_board_configuration.h"

#include <optional>

namespace lumivane {

class DanmakuModel;

// What a board surface decides for itself when it shows the sign; the sign decides the rest.
struct DanmakuBoardSurfaceInputs {
  // The LED look the surface draws.
  LEDMaterialStyle materialStyle = LEDMaterialStyle::classic;
  // Points per LED; none takes the sign's own pitch.
  std::optional<double> ledPitch;
  // Text size factor; none takes the sign's own.
  std::optional<double> textScale;
  // The board may run on its own clock between configurations.
  bool liveShaderClock = true;
  // Seconds between frames while the board animates; none keeps the view's rate.
  std::optional<double> ambientFrameInterval = 1.0 / 60;
};

// The configuration of a board surface that shows the sign of `model` at the board time
// `timestampSeconds` (seconds since 1970): its message, colour, motion and text effect, drawn
// while the sign plays. Every board surface builds its configuration through this.
DanmakuBoardConfiguration danmakuBoardConfigurationFromModel(const DanmakuModel& model,
                                                             const DanmakuBoardSurfaceInputs& surface,
                                                             double timestampSeconds);

}  // namespace lumivane
