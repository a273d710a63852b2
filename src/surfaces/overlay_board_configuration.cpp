#include "surfaces/overlay_board_configuration.h"

#include <utility>

namespace lumivane {

DanmakuBoardConfiguration overlayBoardConfiguration(OverlayBoardInputs inputs) {
  DanmakuBoardConfiguration c;
  // Nothing encloses an overlay window that could ask for dimmed flashing.
  c.stageEffectDimFlashing = false;
  c.usesCapturedClock = false;
  c.liveShaderClock = inputs.isAnimating;
  c.ambientFrameInterval = 1.0 / 60;
  c.liveTextEffect = DanmakuTextEffect::none;
  c.stageEffect.reset();
  c.stageEffectColor = DanmakuColorMode::named(DanmakuColorMode::Kind::rainbow);
  c.stageEffectReduceMotion = false;
  c.renderingScale = 0.5;
  c.message.clear();
  c.isRainbow = false;
  c.boardTint = {0, 0, 0};
  c.materialStyle = LEDMaterialStyle::denseSquare;
  c.legacyLevels.clear();
  c.directLevels.reset();
  c.scrollSpeedMultiplier = 1.0;
  c.playbackMode = DanmakuPlaybackMode::still;
  c.scrollAxis = inputs.scrollAxis;
  c.textScale = 1.0;
  c.fontSelection = std::move(inputs.fontSelection);
  c.ledPitch = inputs.ledPitch;
  c.spike.reset();
  c.isCameraSafe = false;
  c.allowsPortraitTate = false;
  c.tintScale = 1.0;
  c.timestamp = inputs.timestamp;
  c.scrollTimestamp.reset();
  c.isDisplayActive = true;
  c.ledFrameLevels.clear();
  c.ledFrameNeedsClock = false;
  c.ledTextReserve = {0, 0, 0, 0};
  c.directCellTints.reset();
  if (inputs.ink) {
    c.directLayout = inputs.grid;
    c.directSecondaryLevels = std::move(inputs.ink->levels);
    c.directSecondaryCellTints = std::move(inputs.ink->tints);
    c.secondaryTint = {1, 1, 1, 1};
  } else {
    c.directLayout.reset();
    c.directSecondaryLevels.reset();
    c.directSecondaryCellTints.reset();
    c.secondaryTint = {0, 0, 0, 0};
  }
  c.bannerPaint.reset();
  c.bannerTint = {0, 0, 0, 0};
  c.cameraMosaicEnabled = false;
  c.textEffectUniform = {0, 0, 0, 1};
  c.textEffectNeedsClock = false;
  c.boardFieldUniform = {0, 0, 0, 1};
  c.boardFieldNeedsClock = false;
  c.objectFrameInterval = 1.0 / 30;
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
