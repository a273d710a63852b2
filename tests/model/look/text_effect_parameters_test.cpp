/*
 * Checks two pure functions that turn a text effect and a time into values for shaders. Brightness
 * comes first, and the shader vector carries it in its first lane beside the effect number and a
 * contrast value. Reduced motion overrides both: brightness stays 1 and the effect is sent as
 * none.
 */
#include "model/look/text_effect_parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumivane {
namespace {

using E = TextEffect;

TEST(TextEffectParametersTest, BrightnessFollowsBlinkAndFade) {
  struct Case {
    E effect;
    double time;
    float brightness;
  };
  // Blink repeats every second and is lit while the phase is below 0.5, so 1.2 has phase 0.2 and
  // is lit. Fade repeats every 2.2 seconds, dark at the middle; 0.55 is a quarter of the way,
  // where 0.5 raised to 1.15 gives about 0.45. Effects without a brightness cycle stay at 1.
  const Case cases[] = {
      {E::blink, 0.0, 1},
      {E::blink, 0.49, 1},
      {E::blink, 0.5, 0},
      {E::blink, 1.2, 1},
      {E::blink, -0.3, 0},  // phase 0.7
      {E::blink, -0.6, 1},  // phase 0.4
      {E::fade, 0.0, 1},
      {E::fade, 2.2, 1},
      {E::fade, 1.1, 0},
      {E::fade, 0.55, std::pow(0.5f, 1.15f)},  // about 0.45
      {E::fade, -1.1, 0},                      // phase 0.5 from below zero
      {E::fade, 4.4 + 0.55, std::pow(0.5f, 1.15f)},
      {E::none, 0.5, 1},
      {E::spark, 0.5, 1},
      {E::flame, 1.1, 1},
      {E::wave, 0.5, 1},
      {E::matrixRain, 0.5, 1},
      {E::glitch, 0.5, 1},
      // An unknown clock never hands the shaders a NaN.
      {E::fade, std::numeric_limits<double>::quiet_NaN(), 1},
      {E::blink, std::numeric_limits<double>::infinity(), 1},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(textEffectBrightness(false, c.effect, c.time), c.brightness, 1e-6)
        << rawValue(c.effect) << " at " << c.time;
    EXPECT_EQ(textEffectBrightness(true, c.effect, c.time), 1.0f) << "reduce motion, " << rawValue(c.effect);
  }
  // States the result as a plain number, independent of the pow call used in the table.
  EXPECT_NEAR(textEffectBrightness(false, E::fade, 0.55), 0.4506, 1e-4);
}

TEST(TextEffectParametersTest, ShaderVectorCarriesEffectNumberAndContrast) {
  const Float3 black{0, 0, 0};
  const Float3 white{1, 1, 1};
  struct Case {
    bool reduceMotion;
    E effect;
    double time;
    Float3 color;
    Float4 expected;
  };
  // Contrast is 1 on a near-black colour and 0.35 on others, but 0 when no effect is active, even
  // on black. The last two rows bracket the limit: 0.0722 * 0.5 = 0.036 and 0.2126 * 0.25 = 0.053.
  const Case cases[] = {
      {false, E::flame, 12.3, black, {1, 4, 1.0f, 0}},
      {false, E::flame, 12.3, white, {1, 4, 0.35f, 0}},
      {false, E::blink, 0.7, black, {0, 1, 1.0f, 0}},
      {false, E::glitch, 0, black, {1, 7, 1.0f, 0}},
      {false, E::none, 0.7, black, {1, 0, 0, 0}},
      {true, E::blink, 0.7, black, {1, 0, 0, 0}},
      {true, E::glitch, 0, white, {1, 0, 0, 0}},
      // Rec. 709 luminance: dark blue (0.036) is near black, dim red (0.053) is not.
      {false, E::wave, 0, {0, 0, 0.5f}, {1, 5, 1.0f, 0}},
      {false, E::wave, 0, {0.25f, 0, 0}, {1, 5, 0.35f, 0}},
  };
  for (const auto& c : cases) {
    const Float4 v = textEffectShaderParameters(c.reduceMotion, c.effect, c.time, c.color);
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_FLOAT_EQ(v[k], c.expected[k]) << rawValue(c.effect) << " lane " << k;
    }
  }
}

}  // namespace
}  // namespace lumivane
