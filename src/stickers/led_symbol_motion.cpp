/*
 * Turns a motion, a seed, a policy and a time into either a geometric displacement or parameters
 * for a light effect. Both routes share one phase calculation, and effectKind splits them: motions
 * with a non-zero kind go to the shader parameters, the others to the displacement. Nothing is
 * remembered between calls, so equal inputs give equal results.
 */
#include "stickers/led_symbol_motion.h"

#include <cmath>
#include <numbers>

namespace lumivane {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSubtleAmplitude = 0.35;

// The shader kind of a light motion; 0 for the others.
std::uint32_t effectKind(LEDSymbolMotion motion) {
  switch (motion) {
    case LEDSymbolMotion::pulse:
      return 1;
    case LEDSymbolMotion::blink:
      return 2;
    case LEDSymbolMotion::twinkle:
      return 3;
    case LEDSymbolMotion::sweep:
      return 4;
    case LEDSymbolMotion::shimmer:
      return 5;
    default:
      return 0;
  }
}

// The fractional part of v, taken into 0...1.
double fraction(double v) {
  // Truncation keeps the sign, so -0.25 leaves -0.25 and is shifted to 0.75.
  const double f = v - std::trunc(v);
  return f < 0 ? f + 1 : f;
}

// Where a motion stands at a time: its phase within the period, the seed as a fraction of a
// period, and the amplitude of the policy. None when nothing moves.
struct MotionPhase {
  double phase = 0;
  double seedFraction = 0;
  double amplitude = 1;
};

std::optional<MotionPhase> phaseOf(LEDSymbolMotion motion, std::uint32_t seed, LEDSymbolMotionPolicy policy,
                                   double timeSeconds) {
  const auto period = motionPeriodSeconds(motion);
  if (!period || policy == LEDSymbolMotionPolicy::still || !std::isfinite(timeSeconds)) return std::nullopt;
  // Divides the seed by 2 to the 32nd, giving a value from 0 to just below 1; a seed of 2147483648
  // gives 0.5.
  const double seedFraction = std::ldexp(static_cast<double>(seed), -32);
  // The seed shifts the start so that equal motions need not run in step. For pulse at 0.4 seconds
  // with a seed fraction of 0.5, (0.4 + 0.8) / 1.6 gives phase 0.75.
  return MotionPhase{fraction((timeSeconds + seedFraction * *period) / *period), seedFraction,
                     policy == LEDSymbolMotionPolicy::subtle ? kSubtleAmplitude : 1.0};
}

}  // namespace

bool allowsMotion(LEDSymbolMotionPolicy policy, bool hasMotion) {
  return policy != LEDSymbolMotionPolicy::still && hasMotion;
}

std::optional<double> motionPeriodSeconds(LEDSymbolMotion motion) {
  switch (motion) {
    case LEDSymbolMotion::none:
      return std::nullopt;
    case LEDSymbolMotion::pulse:
      return 1.6;
    case LEDSymbolMotion::blink:
      return 2.8;
    case LEDSymbolMotion::twinkle:
      return 2.4;
    case LEDSymbolMotion::bounce:
      return 1.2;
    case LEDSymbolMotion::rotate:
      return 6.0;
    case LEDSymbolMotion::orbit:
      return 4.0;
    case LEDSymbolMotion::sweep:
      return 2.2;
    case LEDSymbolMotion::pop:
      return 1.8;
    case LEDSymbolMotion::shimmer:
      return 2.6;
  }
  return std::nullopt;
}

LEDSymbolMotionDisplacement motionDisplacement(LEDSymbolMotion motion, std::uint32_t seed, LEDSymbolMotionPolicy policy,
                                               double timeSeconds) {
  // Light motions leave the geometry at rest; their phase is delivered through
  // LEDSymbolEffectParams::of.
  if (effectKind(motion) != 0) return {};
  const auto at = phaseOf(motion, seed, policy, timeSeconds);
  if (!at) return {};
  const double p = at->phase;
  const double a = at->amplitude;
  LEDSymbolMotionDisplacement d;
  switch (motion) {
    case LEDSymbolMotion::bounce: {
      // Lifts towards negative y and lands once per period.
      const double lift = std::sin(kPi * p);
      // Squaring the sine makes the lift start and end each period at zero speed. The peak at
      // phase 0.5 is -0.015, or -0.00525 when subtle.
      d.offsetY = -0.015 * a * lift * lift;
      break;
    }
    case LEDSymbolMotion::rotate:
      // Under the subtle policy: 0.35 of a turn, then back to the start.
      d.rotation = 2 * kPi * p * a;
      break;
    case LEDSymbolMotion::orbit:
      // Traces a circle of radius 0.02 times the amplitude, so phase 0 is already displaced along
      // x, unlike in the other motions.
      d.offsetX = 0.02 * a * std::cos(2 * kPi * p);
      d.offsetY = 0.02 * a * std::sin(2 * kPi * p);
      break;
    case LEDSymbolMotion::pop:
      // Swings between 0.94 and 1.06 at full amplitude, and between 0.979 and 1.021 when subtle.
      d.scale = 1 + 0.06 * a * std::sin(2 * kPi * p);
      break;
    default:
      break;
  }
  return d;
}

std::optional<LEDSymbolEffectParams> LEDSymbolEffectParams::of(LEDSymbolMotion motion, std::uint32_t seed,
                                                               LEDSymbolMotionPolicy policy, double timeSeconds) {
  const std::uint32_t kind = effectKind(motion);
  // No value here means there is no light effect to apply, whether from the motion itself or,
  // below, from a still policy or a non-finite time.
  if (kind == 0) return std::nullopt;
  const auto at = phaseOf(motion, seed, policy, timeSeconds);
  if (!at) return std::nullopt;
  return LEDSymbolEffectParams{kind, static_cast<float>(at->phase), static_cast<float>(at->amplitude),
                               static_cast<float>(at->seedFraction)};
}

}  // namespace lumivane
