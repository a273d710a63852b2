#pragma once

#include "model/sign/overlay_presentation.h"
#include "model/sign/sign_enums.h"
#include "render/ball_field.h"
#include "text/font_selection.h"
#include "text/text_mask.h"

#include <QSizeF>

#include <memory>

namespace lumivane {

// What a board field knows of its board before a ball step.
struct BallBoardInputs {
  OverlayPresentation presentation;  // what the board shows now
  QSizeF fieldSize;                  // the content rectangle's size, points
  // While the message is edited in place the editor's own mask stands on the board (null
  // while it has none).
  bool isEditing = false;
  std::shared_ptr<const TextMask> editMask;
  // The sign model's settings.
  PlaybackMode playbackMode = PlaybackMode::scrolling;
  ScrollAxis scrollAxis = ScrollAxis::horizontal;
  double textScale = 1;
  double ledPitch = 0;
  bool allowsPortraitTate = false;  // of the model's chrome frame
  FontSelection fontSelection;      // resolved from the model's font identifier
  double traveled = 0;              // the banner's scrolled distance, from the renderer
};

// The board the balls bounce on: the field, its cell pitch, and the message's mask placed where
// the renderer draws it (centred when still or edited, else at its scroll position). The
// message is rasterised only when something that shapes its mask changed; the mask is kept in
// the ball field's cache, which every board field shares. An edit's mask leaves the cache alone.
BallField::Board ballBoard(const BallBoardInputs& inputs, BallField& balls);

}  // namespace lumivane
