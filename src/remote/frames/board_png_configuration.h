#pragma once

#include "model/look/material_style.h"
#include "platform/date.h"
#include "render/board/board_configuration.h"

namespace lumivane {

class InstalledFonts;
class SignModel;

// The configuration of the remote page's picture of the board at `now`: the bare board of the
// sign model in `material`, without LED frame, comments, QR code or balls, and unmirrored.
// It shows what the overlay presents (the clock or timer digits, still and with equal-width
// digits, instead of the message), and the text effect only while the sign stands still.
// A scrolling message has scrolled for `scrollSeconds`. Main thread.
BoardConfiguration boardPNGConfiguration(const SignModel& model, MaterialStyle material, InstalledFonts& fonts,
                                         Date now, double scrollSeconds);

}  // namespace lumivane
