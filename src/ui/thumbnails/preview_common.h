#pragma once

#include "model/look/color_mode.h"
#include "model/look/material_style.h"
#include "render/board/board_configuration.h"

#include <QString>

namespace lumivane {

class SignModel;
class SignLook;

// The text scale of the preview boards, which the size tiles and saved signs change.
inline constexpr double kPreviewTextScale = 4;
// Points per LED of every preview board.
inline constexpr double kPreviewLEDPitch = 4;
// Seconds between the frames of a preview that animates.
inline constexpr double kPreviewFrameInterval = 1.0 / 15;
inline constexpr double kPreviewObjectFrameInterval = 1.0 / 30;

// The regular system font under a preview's own font identifier.
FontSelection regularPreviewFont(const QString& fontId);

// The board's colour: the colour's RGB, and the rainbow flag.
void setPreviewColor(BoardConfiguration& configuration, const ColorMode& color);

// The values every preview board starts from: "123" still at text scale 4 and pitch 4 in the
// regular system font under "mac-sidebar-preview", one frame per 1/15 s when it animates, no
// effect, at `seconds`. Everything not set here stays empty, none, zero or false.
BoardConfiguration commonPreview(const ColorMode& color, MaterialStyle material, double scrollSpeedMultiplier,
                                 bool dimFlashingLights, double seconds);
// The common values in the model's colour and speed and the look's material.
BoardConfiguration commonOptionPreview(const SignModel& model, const SignLook& look, bool dimFlashingLights,
                                       double seconds);

}  // namespace lumivane
