#pragma once

#include "model/look/danmaku_color_mode.h"
#include "model/look/led_material_style.h"
#include "render/danmaku_board_configuration.h"

#include <QString>

namespace lumivane {

class DanmakuModel;
class SignLook;

// The text scale of the preview boards, which the size tiles and saved signs change.
inline constexpr double kPreviewTextScale = 4;
// Points per LED of every preview board.
inline constexpr double kPreviewLEDPitch = 4;
// Seconds between the frames of a preview that animates.
inline constexpr double kPreviewFrameInterval = 1.0 / 15;
inline constexpr double kPreviewObjectFrameInterval = 1.0 / 30;

// The regular system font under a preview's own font identifier.
DanmakuFontSelection regularPreviewFont(const QString& fontId);

// The board's colour: the colour's RGB, and the rainbow flag.
void setPreviewColor(DanmakuBoardConfiguration& configuration, const DanmakuColorMode& color);

// The values every preview board starts from: "123" still at text scale 4 and pitch 4 in the
// regular system font under "mac-sidebar-preview", one frame per 1/15 s when it animates, no
// effect, at `seconds`. Everything not set here stays empty, none, zero or false.
DanmakuBoardConfiguration commonPreview(const DanmakuColorMode& color, LEDMaterialStyle material,
                                        double scrollSpeedMultiplier, bool dimFlashingLights, double seconds);
// The common values in the model's colour and speed and the look's material.
DanmakuBoardConfiguration commonOptionPreview(const DanmakuModel& model, const SignLook& look, bool dimFlashingLights,
                                              double seconds);

}  // namespace lumivane
