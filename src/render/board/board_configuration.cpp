/*
 * Reads the board time and turns a sign's colour and text effect into configuration fields,
 * leaving the other fields untouched.
 */
#include "render/board/board_configuration.h"

#include "model/look/text_effect_parameters.h"

#include <chrono>

namespace lumivane {

double currentBoardTimestampSeconds() {
  using Seconds = std::chrono::duration<double>;
  return std::chrono::duration_cast<Seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void applySignColorAndEffect(BoardConfiguration& configuration, const ColorMode& color, TextEffect effect,
                             double timestampSeconds) {
  configuration.isRainbow = color.kind == ColorMode::Kind::rainbow;
  const Float4 tint = color.tintVector();
  // The tint's fourth component is dropped, as boardTint holds three.
  configuration.boardTint = {tint[0], tint[1], tint[2]};
  configuration.liveTextEffect = effect;
  configuration.textEffectNeedsClock = effect != TextEffect::none;
  // This vector holds for one instant; BoardClock::advance() later recomputes only its brightness
  // lane.
  configuration.textEffectUniform = textEffectShaderParameters(false, effect, timestampSeconds, {0, 0, 0});
}

}  // namespace lumivane
