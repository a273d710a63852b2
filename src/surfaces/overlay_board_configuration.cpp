#include "surfaces/overlay_board_configuration.h"

#include <utility>

namespace lumivane {

BoardConfiguration overlayBoardConfiguration(OverlayBoardInputs inputs) {
  // Everything the overlay does not say stays at the configuration's neutral value: no message,
  // no effect, no LED frame, no mirroring, nothing of the sign but its font, pitch and axis.
  BoardConfiguration c;
  c.liveShaderClock = inputs.isAnimating;
  c.ambientFrameInterval = 1.0 / 60;
  c.renderingScale = 0.5;
  c.boardTint = {0, 0, 0};
  c.materialStyle = MaterialStyle::denseSquare;
  c.playbackMode = PlaybackMode::still;
  c.scrollAxis = inputs.scrollAxis;
  c.fontSelection = std::move(inputs.fontSelection);
  c.ledPitch = inputs.ledPitch;
  c.timestamp = inputs.timestamp;
  if (inputs.ink) {
    c.directLayout = inputs.grid;
    c.directSecondaryLevels = std::move(inputs.ink->levels);
    c.directSecondaryCellTints = std::move(inputs.ink->tints);
    c.secondaryTint = {1, 1, 1, 1};
  }
  c.textEffectUniform = {0, 0, 0, 1};
  c.boardFieldUniform = {0, 0, 0, 1};
  return c;
}

double overlayAdvanceInterval(std::optional<double> screenFramesPerSecond) {
  constexpr double kShare = 0.9;
  constexpr double kRateWithoutScreen = 60;
  double rate = screenFramesPerSecond.value_or(kRateWithoutScreen);
  if (!(rate >= 2)) rate = 1;
  return kShare / rate;
}

}  // namespace lumivane
