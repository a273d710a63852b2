/*
 * Turns a text effect and a time into the numbers the shaders read. Brightness depends on the
 * arguments alone, so nothing is stored between calls; the shader parameters reuse it and add a
 * contrast weight taken from the text colour.
 */
#include "model/look/text_effect_parameters.h"

#include <cmath>
#include <numbers>

namespace lumivane {
namespace {

constexpr double kFadeCycleSeconds = 2.2;
constexpr float kFadeExponent = 1.15f;
// Below this relative luminance text counts as near black, and effects need more contrast.
constexpr float kNearBlackLuminance = 0.05f;
constexpr float kNearBlackContrast = 1.0f;
constexpr float kDefaultContrast = 0.35f;

}  // namespace

float textEffectBrightness(bool reduceMotion, TextEffect effect, double timeSeconds) {
  if (reduceMotion || !std::isfinite(timeSeconds)) return 1.0f;
  switch (effect) {
    case TextEffect::blink: {
      double phase = timeSeconds - std::trunc(timeSeconds);
      // Truncation rounds toward zero, so a negative time leaves a negative fraction: -0.25 s
      // becomes phase 0.75, which is dark.
      if (phase < 0) phase += 1;
      return phase < 0.5 ? 1.0f : 0.0f;
    }
    case TextEffect::fade: {
      double phase = std::fmod(timeSeconds, kFadeCycleSeconds) / kFadeCycleSeconds;
      if (phase < 0) phase += 1;
      // Scaling the cosine to 0...1 keeps a negative base out of pow. Phase 0 gives 1; phase 0.5,
      // at 1.1 s, gives 0.
      const auto wave = static_cast<float>(std::cos(2 * std::numbers::pi * phase) * 0.5 + 0.5);
      return std::pow(wave, kFadeExponent);
    }
    case TextEffect::none:
    case TextEffect::spark:
    case TextEffect::flame:
    case TextEffect::wave:
    case TextEffect::matrixRain:
    case TextEffect::glitch:
      break;
  }
  return 1.0f;
}

Float4 textEffectShaderParameters(bool reduceMotion, TextEffect effect, double timeSeconds, Float3 textColor) {
  if (reduceMotion || effect == TextEffect::none) return {1, 0, 0, 0};
  const float luminance = 0.2126f * textColor[0] + 0.7152f * textColor[1] + 0.0722f * textColor[2];
  return {textEffectBrightness(false, effect, timeSeconds), static_cast<float>(effectNumber(effect)),
          luminance < kNearBlackLuminance ? kNearBlackContrast : kDefaultContrast, 0};
}

}  // namespace lumivane
