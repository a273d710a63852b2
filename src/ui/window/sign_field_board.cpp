/*
 * Builds the main board's settings for one tick from the sign model and the inputs. The grid,
 * worked out from the content size and the LED pitch, fixes how many frame levels there are and
 * how much room the text must leave. Editing, live digits and a QR code each override parts of
 * what the model asks for.
 */
#include "ui/window/sign_field_board.h"

#include "model/sign/danmaku_model.h"
#include "render/danmaku_led_frame_cells.h"

namespace lumivane {

std::vector<double> signFieldLEDFrameLevels(const DanmakuModel& model, QSizeF size, double timeSeconds) {
  const LEDGridLayout grid = LEDGridLayout::forField(size, model.ledPitch());
  const DanmakuLEDFrame frame = model.resolvedLEDFrame();
  // A frame that does not move is computed at time 0, so its levels stay the same from tick to
  // tick.
  return ledFrameCellLevels(frame, grid.rows, grid.columns, std::nullopt, ledFrameIsAnimated(frame) ? timeSeconds : 0);
}

Float4 signFieldLEDTextReserve(const DanmakuModel& model, QSizeF size) {
  const LEDGridLayout grid = LEDGridLayout::forField(size, model.ledPitch());
  const LEDFrameTextReserve reserve = ledFrameTextReserve(model.resolvedLEDFrame(), grid.rows, grid.columns);
  return {static_cast<float>(reserve.left), static_cast<float>(reserve.top), static_cast<float>(reserve.right),
          static_cast<float>(reserve.bottom)};
}

DanmakuBoardConfiguration signFieldBoardConfiguration(const DanmakuModel& model, const SignFieldBoardInputs& inputs) {
  const LEDGridLayout grid = LEDGridLayout::forField(inputs.contentSize, model.ledPitch());
  const bool liveDigits = inputs.presentation.mainIsLiveDigits;
  // This tests the model's own mode, not the one set below: a scrolling sign held still for
  // editing or live digits gets no text effect.
  const DanmakuTextEffect liveEffect = model.playbackMode() == DanmakuPlaybackMode::still && !inputs.reduceMotion
                                           ? model.textEffect()
                                           : DanmakuTextEffect::none;

  DanmakuBoardConfiguration configuration;
  configuration.stageEffectDimFlashing = inputs.dimFlashingLights;
  configuration.usesCapturedClock = false;
  configuration.liveShaderClock = inputs.isActive && !inputs.transportPaused;
  configuration.ambientFrameInterval = inputs.pointerIsDown ? 1.0 / 60 : 1.0 / 15;
  configuration.renderingScale = 1.0;

  // The order is the precedence: a QR code that fills the board hides even a draft being edited.
  if (inputs.qrFillsBoard) {
    configuration.message.clear();
  } else if (inputs.editingNow) {
    configuration.message = model.draft();
  } else {
    configuration.message = inputs.presentation.main;
  }
  configuration.materialStyle = inputs.materialStyle;
  configuration.scrollSpeedMultiplier = model.scrollSpeedMultiplier();
  configuration.playbackMode =
      inputs.editingNow || liveDigits || inputs.qrFillsBoard ? DanmakuPlaybackMode::still : model.playbackMode();
  configuration.scrollAxis = model.scrollAxis();
  configuration.textScale = model.textScale();
  configuration.fontSelection = inputs.fontSelection;
  // A draft keeps the plain font even if the sign's message is live digits.
  if (!inputs.editingNow && liveDigits) configuration.fontSelection = inputs.fontSelection.withMonospacedDigits(true);
  configuration.ledPitch = model.ledPitch();
  configuration.allowsPortraitTate = model.resolvedFrame().allowsPortraitTate;
  configuration.tintScale = 1.0;
  configuration.timestamp = inputs.clockTime;
  configuration.isDisplayActive = inputs.isActive;

  // Under a QR code the LED frame goes dark, so the code's quiet zone stays readable.
  if (inputs.qrFillsBoard || (inputs.qrShown && inputs.qrAsLED)) {
    // One zero for each cell of the grid, so the dark frame has the length the board's layout
    // expects.
    configuration.ledFrameLevels.assign(static_cast<std::size_t>(grid.cellCount()), 0.0);
    configuration.ledFrameNeedsClock = false;
    configuration.ledTextReserve = {};
  } else {
    configuration.ledFrameLevels = signFieldLEDFrameLevels(model, inputs.contentSize, inputs.clockTime);
    configuration.ledFrameNeedsClock = ledFrameIsAnimated(model.resolvedLEDFrame());
    configuration.ledTextReserve = signFieldLEDTextReserve(model, inputs.contentSize);
  }

  configuration.directLayout = inputs.layers.directLayout;
  configuration.directLevels = inputs.layers.directLevels;
  configuration.directCellTints = inputs.layers.directCellTints;
  configuration.directSecondaryLevels = inputs.layers.secondaryLevels;
  configuration.directSecondaryCellTints = inputs.layers.secondaryTints;
  // White leaves the secondary layer's colours unscaled; without such a layer the tint is all
  // zeros.
  configuration.secondaryTint = inputs.layers.secondaryLevels ? Float4{1, 1, 1, 1} : Float4{};
  configuration.bannerPaint = model.textPaint();
  configuration.bannerTint = {};
  configuration.scrollExportClock = inputs.scrollExportClock;
  // A mask left in the inputs has no effect once editing ends.
  configuration.textMaskOverride = inputs.editingNow ? inputs.editMask : nullptr;
  configuration.objectFrameInterval = 1.0 / 30;

  applySignColorAndEffect(configuration, model.colorMode(), liveEffect, inputs.clockTime);
  return configuration;
}

}  // namespace lumivane
