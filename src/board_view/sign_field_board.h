#pragma once

#include "board_view/sign_field_layers.h"
#include "model/look/material_style.h"
#include "model/sign/overlay_presentation.h"
#include "render/board/board_configuration.h"

#include <QSizeF>

#include <memory>
#include <vector>

namespace lumivane {

class SignModel;

// What the main board of a board field shows at one tick, besides the sign model.
struct SignFieldBoardInputs {
  MaterialStyle materialStyle = MaterialStyle::classic;  // the shared look's
  FontSelection fontSelection;                           // resolved from the model's font
  QSizeF contentSize;                                    // the frame's content rectangle, points
  OverlayPresentation presentation;                      // the model's, at the tick
  double clockTime = 0;                                  // the playback clock, seconds
  bool isActive = true;
  bool transportPaused = false;
  bool reduceMotion = false;
  bool dimFlashingLights = false;
  bool pointerIsDown = false;
  // The message is being edited in place: the draft shows, still, drawn from the editor's
  // mask when it has one.
  bool editingNow = false;
  std::shared_ptr<const TextMask> editMask;
  bool qrShown = false;
  bool qrFillsBoard = false;
  bool qrAsLED = false;
  SignFieldLayers layers;
  // Receives the scrolled distance, for the balls of the next tick.
  std::shared_ptr<ScrollExportClock> scrollExportClock;
};

// The configuration of a board field's main board: a pure function of the model and `inputs`.
BoardConfiguration signFieldBoardConfiguration(const SignModel& model, const SignFieldBoardInputs& inputs);

}  // namespace lumivane
