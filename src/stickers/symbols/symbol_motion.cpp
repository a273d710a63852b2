#include "stickers/symbols/symbol_motion.h"

#include <cmath>
#include <numbers>

namespace lumivane {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSubtleAmplitude = 0.35;

// The shader kind of a light motion; 0 for the others.
std::uint32_t effectKind(SymbolMotion motion) {
  switch (motion) {
    case SymbolMotion::pulse:
      return 1;
    case SymbolMotion::blink:
      return 2;
    case SymbolMotion::twinkle:
      return 3;
    case SymbolMotion::sweep:
      return 4;
    case SymbolMotion::shimmer:
      return 5;
    default:
      return 0;
  }
}

// The fractional part of v, taken into 0...1.
double fraction(double v) {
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

std::optional<MotionPhase> phaseOf(SymbolMotion motion, std::uint32_t seed, SymbolMotionPolicy policy,
                                   double timeSeconds) {
  const auto period = motionPeriodSeconds(motion);
  if (!period || policy == SymbolMotionPolicy::still || !std::isfinite(timeSeconds)) return std::nullopt;
  const double seedFraction = std::ldexp(static_cast<double>(seed), -32);
  return MotionPhase{fraction((timeSeconds + seedFraction * *period) / *period), seedFraction,
                     policy == SymbolMotionPolicy::subtle ? kSubtleAmplitude : 1.0};
}

}  // namespace

bool allowsMotion(SymbolMotionPolicy policy, bool hasMotion) {
  return policy != SymbolMotionPolicy::still && hasMotion;
}

std::optional<double> motionPeriodSeconds(SymbolMotion motion) {
  switch (motion) {
    case SymbolMotion::none:
      return std::nullopt;
    case SymbolMotion::pulse:
      return 1.6;
    case SymbolMotion::blink:
      return 2.8;
    case SymbolMotion::twinkle:
      return 2.4;
    case SymbolMotion::bounce:
      return 1.2;
    case SymbolMotion::rotate:
      return 6.0;
    case SymbolMotion::orbit:
      return 4.0;
    case SymbolMotion::sweep:
      return 2.2;
    case SymbolMotion::pop:
      return 1.8;
    case SymbolMotion::shimmer:
      return 2.6;
  }
  return std::nullopt;
}

SymbolMotionDisplacement motionDisplacement(SymbolMotion motion, std::uint32_t seed, SymbolMotionPolicy policy,
                                            double timeSeconds) {
  if (effectKind(motion) != 0) return {};
  const auto at = phaseOf(motion, seed, policy, timeSeconds);
  if (!at) return {};
  const double p = at->phase;
  const double a = at->amplitude;
  SymbolMotionDisplacement d;
  switch (motion) {
    case SymbolMotion::bounce: {
      // Lifts towards negative y and lands once per period.
      const double lift = std::sin(kPi * p);
      d.offsetY = -0.015 * a * lift * lift;
      break;
    }
    case SymbolMotion::rotate:
      // Under the subtle policy: 0.35 of a turn, then back to the start.
      d.rotation = 2 * kPi * p * a;
      break;
    case SymbolMotion::orbit:
      d.offsetX = 0.02 * a * std::cos(2 * kPi * p);
      d.offsetY = 0.02 * a * std::sin(2 * kPi * p);
      break;
    case SymbolMotion::pop:
      d.scale = 1 + 0.06 * a * std::sin(2 * kPi * p);
      break;
    default:
      break;
  }
  return d;
}

std::optional<SymbolEffectParams> SymbolEffectParams::of(SymbolMotion motion, std::uint32_t seed,
                                                         SymbolMotionPolicy policy, double timeSeconds) {
  const std::uint32_t kind = effectKind(motion);
  if (kind == 0) return std::nullopt;
  const auto at = phaseOf(motion, seed, policy, timeSeconds);
  if (!at) return std::nullopt;
  return SymbolEffectParams{kind, static_cast<float>(at->phase), static_cast<float>(at->amplitude),
                            static_cast<float>(at->seedFraction)};
}

}  // namespace lumivane
