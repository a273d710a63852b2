/*
 * Packs one frame's values into the float lanes the board shaders read, turning flags into 1 or 0
 * and narrowing doubles to floats.
 */
#include "render/board/board_uniforms.h"

#include <cmath>

namespace lumivane {

BoardUniforms composeBoardUniforms(const BoardUniformValues& values) {
  const auto f = [](double value) { return static_cast<float>(value); };
  const float scale = f(values.tintScale);
  BoardUniforms u;
  u.viewportAndGrid = {f(values.viewSize.width()), f(values.viewSize.height()), f(static_cast<double>(values.columns)),
                       f(static_cast<double>(values.rows))};
  u.textRect = {f(values.textOrigin.x()), f(values.textOrigin.y()), f(values.textSize.width()),
                f(values.textSize.height())};
  // The remainder is taken in double before narrowing, so a long running time loses no precision:
  // 125.5 seconds is sent as 5.5.
  u.appearance = {f(values.huePhase), values.isRainbow ? 1.0f : 0.0f, shaderIndex(values.materialStyle),
                  f(std::fmod(values.shaderTimeSeconds, kShaderClockWrapSeconds))};
  // The last lane is derived from the progress, so the default progress of 1 switches the ripple
  // off.
  u.spike = {f(values.spikeOrigin.x()), f(values.spikeOrigin.y()), f(values.spikeProgress),
             values.spikeProgress < 1 ? 1.0f : 0.0f};
  // Only the three colour channels are scaled; the fourth lane is a flag and must stay exactly 0
  // or 1.
  u.tint = {values.boardTint[0] * scale, values.boardTint[1] * scale, values.boardTint[2] * scale,
            values.isCameraSafe ? 1.0f : 0.0f};
  u.ledReserve = values.ledTextReserve;
  // The mode number is compared exactly, which works because 4 has an exact float value. In that
  // mode the caller's secondary tint is ignored.
  u.secondaryTint = values.boardField[0] == kGraphicEQBoardFieldMode ? kGraphicEQSecondaryTint : values.secondaryTint;
  u.camera = {values.cameraMosaic ? 1.0f : 0.0f, 0, 0, 0};
  u.textEffect = values.textEffect;
  u.boardField = values.boardField;
  u.bannerTint = {values.bannerTint[0] * scale, values.bannerTint[1] * scale, values.bannerTint[2] * scale,
                  values.bannerTint[3]};
  return u;
}

}  // namespace lumivane
