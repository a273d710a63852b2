#pragma once

#include "audience/audience_comment_ink.h"
#include "model/board/grid_layout.h"
#include "model/sign/sign_enums.h"
#include "render/board/board_configuration.h"
#include "text/font_selection.h"

#include <optional>

namespace lumivane {

// What an overlay window's board is built from at one draw.
struct OverlayBoardInputs {
  ScrollAxis scrollAxis = ScrollAxis::horizontal;  // the sign's
  double ledPitch = 10;                            // the sign's
  FontSelection fontSelection = FontSelection::systemHeavy();
  bool isAnimating = false;               // comments are moving: the board keeps drawing
  double timestamp = 0;                   // seconds since 1970
  GridLayout grid;                        // the window's grid at the sign's pitch
  std::optional<AudienceCommentInk> ink;  // the comments stamped into `grid`, if any
};

// The board of a comment overlay window: no message, no tint of its own, dense-square lamps at
// half the screen's resolution, lit only where the comment ink lights its secondary layer.
// Without ink it carries no grid and lights nothing.
BoardConfiguration overlayBoardConfiguration(OverlayBoardInputs inputs);

// Seconds that must pass between two advances of the feed on one overlay window: 0.9 of the
// refresh period of its screen (a rate below 2 counts as 1 frame per second), or of 60 frames
// per second when the window is on no screen.
double overlayAdvanceInterval(std::optional<double> screenFramesPerSecond);

}  // namespace lumivane
