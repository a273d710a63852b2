/*
 * Gathers a sign's state into one plain value, then maps that value and a surface's own inputs to
 * the configuration the board is drawn from. The surface may replace the LED pitch and the text
 * size, and it can switch mirroring and the LED frame off. The order inside the mapping matters:
 * the frame's grid needs the final pitch, and colour and effect are applied to a configuration
 * that is otherwise filled in.
 */
#include "render/board/board_sign.h"

#include "model/sign/sign_model.h"
#include "render/board/cell_frame_cells.h"

namespace lumivane {

BoardSign BoardSign::of(const SignModel& model, const OverlayPresentation& presentation, MaterialStyle material,
                        FontSelection font, bool reduceMotion, bool dimFlashingLights) {
  BoardSign sign;
  // A sign that is off (stopped, or sent an empty message) shows no text; what the surface lays
  // over the board (the LED frame, a drawing, comments) stays.
  if (model.isPlaying()) {
    sign.message = presentation.main;
    sign.messageIsLiveDigits = presentation.mainIsLiveDigits;
  }
  sign.colorMode = model.colorMode();
  sign.textPaint = model.textPaint();
  sign.textEffect = model.textEffect();
  sign.playbackMode = model.playbackMode();
  sign.scrollAxis = model.scrollAxis();
  sign.scrollSpeedMultiplier = model.scrollSpeedMultiplier();
  sign.textScale = model.textScale();
  sign.ledPitch = model.ledPitch();
  sign.isMirrored = model.isMirrored();
  sign.allowsPortraitTate = model.resolvedFrame().allowsPortraitTate;
  sign.ledFrame = model.resolvedLEDFrame();
  sign.materialStyle = material;
  sign.fontSelection = std::move(font);
  sign.reduceMotion = reduceMotion;
  sign.dimFlashingLights = dimFlashingLights;
  return sign;
}

BoardConfiguration boardConfigurationFromSign(const BoardSign& sign, const BoardSurfaceInputs& surface) {
  BoardConfiguration configuration;
  configuration.stageEffectDimFlashing = sign.dimFlashingLights;
  configuration.liveShaderClock = surface.liveShaderClock;
  configuration.ambientFrameInterval = surface.ambientFrameInterval;
  configuration.message = sign.message;
  configuration.materialStyle = sign.materialStyle;
  configuration.scrollSpeedMultiplier = sign.scrollSpeedMultiplier;
  // Live digits override the playback mode here, so a sign set to scroll still holds its clock
  // text in place.
  configuration.playbackMode = sign.messageIsLiveDigits ? PlaybackMode::still : sign.playbackMode;
  configuration.scrollAxis = sign.scrollAxis;
  configuration.textScale = surface.textScale.value_or(sign.textScale);
  configuration.fontSelection = sign.fontSelection.withMonospacedDigits(sign.messageIsLiveDigits);
  configuration.ledPitch = surface.ledPitch.value_or(sign.ledPitch);
  configuration.allowsPortraitTate = sign.allowsPortraitTate;
  // Both must agree: a surface that turns mirroring off shows even a mirrored sign the right way
  // round.
  configuration.isMirrored = surface.mirrors && sign.isMirrored;
  configuration.timestamp = surface.timestamp;
  configuration.scrollTimestamp = surface.scrollTimestamp;
  configuration.isDisplayActive = surface.isActive;
  configuration.bannerPaint = sign.textPaint;

  if (surface.showsLEDFrame) {
    // Reads the pitch from the configuration, not from the sign, so this must come after the pitch
    // is resolved. With a surface pitch of 8 over a sign pitch of 10, the frame is laid on the
    // grid of 8.
    const GridLayout grid = GridLayout::forField(surface.boardSize, configuration.ledPitch);
    const bool animated = ledFrameIsAnimated(sign.ledFrame);
    // A frame that does not move is computed at time 0, so its levels do not depend on the
    // timestamp. No exclusion is passed, so orbiting glyphs are not held back from any area.
    configuration.ledFrameLevels =
        ledFrameCellLevels(sign.ledFrame, grid.rows, grid.columns, std::nullopt, animated ? surface.timestamp : 0);
    configuration.ledFrameNeedsClock = animated;
    // The reserve is counted in cells of the same grid as the levels; both must use one pitch or
    // the text would be kept clear of the wrong cells.
    const FrameTextReserve reserve = ledFrameTextReserve(sign.ledFrame, grid.rows, grid.columns);
    configuration.ledTextReserve = {static_cast<float>(reserve.left), static_cast<float>(reserve.top),
                                    static_cast<float>(reserve.right), static_cast<float>(reserve.bottom)};
  }

  // The effect shows only on a sign that stands still, and not under reduce motion.
  const bool still = sign.playbackMode == PlaybackMode::still;
  const TextEffect effect = still && !sign.reduceMotion ? sign.textEffect : TextEffect::none;
  applySignColorAndEffect(configuration, sign.colorMode, effect, surface.timestamp);
  return configuration;
}

}  // namespace lumivane
