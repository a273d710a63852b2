#pragma once

#include "model/look/led_material_style.h"
#include "model/sign/danmaku_overlay_presentation.h"
#include "render/danmaku_board_configuration.h"
#include "ui/window/sign_field_layers.h"

#include <QSizeF>

#include <memory>
#include <vector>

namespace lumivane {

class DanmakuModel;

// What the main board of a board field shows at one tick, besides the sign model.
struct SignFieldBoardInputs {
  LEDMaterialStyle materialStyle = LEDMaterialStyle::classic;  // the shared look's
  DanmakuFontSelection fontSelection;                          // resolved from the model's font
  QSizeF contentSize;                                          // the frame's content rectangle, points
  DanmakuOverlayPresentation presentation;                     // the model's, at the tick
  double clockTime = 0;                                        // the playback clock, seconds
  bool isActive = true;
  bool transportPaused = false;
  bool reduceMotion = false;
  bool dimFlashingLights = false;
  bool pointerIsDown = false;
  // The message is being edited in place: the draft shows, still, drawn from the editor's
  // mask when it has one.
  bool editingNow = false;
  std::shared_ptr<const DanmakuTextMask> editMask;
  bool qrShown = false;
  bool qrFillsBoard = false;
  bool qrAsLED = false;
  SignFieldLayers layers;
  // Receives the scrolled distance, for the balls of the next tick.
  std::shared_ptr<DanmakuScrollExportClock> scrollExportClock;
};

// The configuration of a board field's main board: a pure function of the model and `inputs`.
DanmakuBoardConfiguration signFieldBoardConfiguration(const DanmakuModel& model, const SignFieldBoardInputs& inputs);

}  // namespace lumivane
