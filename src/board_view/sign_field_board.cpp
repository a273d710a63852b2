#include "board_view/sign_field_board.h"

#include "model/sign/sign_model.h"
#include "render/board/board_sign.h"

namespace lumivane {
namespace {

constexpr double kDisplayFrameInterval = 1.0 / 60;
constexpr double kAmbientFrameInterval = 1.0 / 15;

}  // namespace

BoardConfiguration signFieldBoardConfiguration(const SignModel& model, const SignFieldBoardInputs& inputs) {
  BoardSign sign = BoardSign::of(model, inputs.presentation, inputs.materialStyle, inputs.fontSelection,
                                 inputs.reduceMotion, inputs.dimFlashingLights);
  // Under a QR code the LED frame goes dark, so the code's quiet zone stays readable.
  const bool frameDark = inputs.qrFillsBoard || (inputs.qrShown && inputs.qrAsLED);
  if (frameDark) sign.ledFrame = CellFrame::none();

  BoardSurfaceInputs surface;
  surface.boardSize = inputs.contentSize;
  surface.timestamp = inputs.clockTime;
  surface.liveShaderClock = inputs.isActive && !inputs.transportPaused;
  surface.isActive = inputs.isActive;
  BoardConfiguration configuration = boardConfigurationFromSign(sign, surface);
  // The edited draft stands still in the font as chosen; a code filling the board shows no text.
  if (inputs.qrFillsBoard) {
    configuration.message.clear();
    configuration.playbackMode = PlaybackMode::still;
  } else if (inputs.editingNow) {
    configuration.message = model.draft();
    configuration.fontSelection = inputs.fontSelection;
    configuration.playbackMode = PlaybackMode::still;
  }
  // Moving text and the pointer's ripple run at the display's rate; the rest of the ambient
  // motion (a lit plane, an animated LED frame, a rainbow) is smooth enough at 15 frames.
  const bool textMoves = configuration.playbackMode == PlaybackMode::scrolling && !configuration.message.isEmpty();
  configuration.ambientFrameInterval =
      inputs.pointerIsDown || textMoves ? kDisplayFrameInterval : kAmbientFrameInterval;
  if (frameDark) {
    const GridLayout grid = GridLayout::forField(inputs.contentSize, model.ledPitch());
    configuration.ledFrameLevels.assign(static_cast<std::size_t>(grid.cellCount()), 0.0);
  }

  configuration.directLayout = inputs.layers.directLayout;
  configuration.directLevels = inputs.layers.directLevels;
  configuration.directCellTints = inputs.layers.directCellTints;
  configuration.directSecondaryLevels = inputs.layers.secondaryLevels;
  configuration.directSecondaryCellTints = inputs.layers.secondaryTints;
  configuration.secondaryTint = inputs.layers.secondaryLevels ? Float4{1, 1, 1, 1} : Float4{};
  configuration.scrollExportClock = inputs.scrollExportClock;
  configuration.textMaskOverride = inputs.editingNow ? inputs.editMask : nullptr;
  return configuration;
}

}  // namespace lumivane
