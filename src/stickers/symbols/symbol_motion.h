#pragma once

#include "model/json/raw_enum.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace lumivane {

// How a symbol or sticker object moves on its own: pose motions (bounce, rotate, orbit, pop)
// displace its pose, light motions (pulse, blink, twinkle, sweep, shimmer) ask the object
// compositor's shader for an effect. Stored by case name.
enum class SymbolMotion { none, pulse, blink, twinkle, bounce, rotate, orbit, sweep, pop, shimmer };

template <>
struct RawEnumCases<SymbolMotion> {
  static constexpr std::array cases = {
      std::pair{SymbolMotion::none, "none"},     std::pair{SymbolMotion::pulse, "pulse"},
      std::pair{SymbolMotion::blink, "blink"},   std::pair{SymbolMotion::twinkle, "twinkle"},
      std::pair{SymbolMotion::bounce, "bounce"}, std::pair{SymbolMotion::rotate, "rotate"},
      std::pair{SymbolMotion::orbit, "orbit"},   std::pair{SymbolMotion::sweep, "sweep"},
      std::pair{SymbolMotion::pop, "pop"},       std::pair{SymbolMotion::shimmer, "shimmer"},
  };
};

// How much of its objects' motions a scene shows: all of it, 0.35 of each amplitude, or none.
// `still` is stored as "static" (a C++ keyword).
enum class SymbolMotionPolicy { full, subtle, still };

template <>
struct RawEnumCases<SymbolMotionPolicy> {
  static constexpr std::array cases = {
      std::pair{SymbolMotionPolicy::full, "full"},
      std::pair{SymbolMotionPolicy::subtle, "subtle"},
      std::pair{SymbolMotionPolicy::still, "static"},
  };
};

// Whether an object moves: the policy is not `still` and the object has a motion.
bool allowsMotion(SymbolMotionPolicy policy, bool hasMotion);

// The seconds one cycle of a motion takes; none for `none`.
std::optional<double> motionPeriodSeconds(SymbolMotion motion);

// What a pose motion does to a pose at one time: an offset of the centre (in fractions of the
// canvas, like the centre), a factor on the scale and an added rotation in radians.
struct SymbolMotionDisplacement {
  double offsetX = 0;
  double offsetY = 0;
  double scale = 1;
  double rotation = 0;

  friend bool operator==(const SymbolMotionDisplacement&, const SymbolMotionDisplacement&) = default;
};

// The displacement of `motion` at `timeSeconds` on the scene timeline, its phase shifted by
// `seed` / 2^32 of a period. The identity for light motions and `none`, under the `still`
// policy, and at a time that is not finite. Pure.
SymbolMotionDisplacement motionDisplacement(SymbolMotion motion, std::uint32_t seed, SymbolMotionPolicy policy,
                                            double timeSeconds);

// The shader effect of a light motion for one layer at one time. Equal when all fields are.
struct SymbolEffectParams {
  std::uint32_t kind = 0;  // pulse 1, blink 2, twinkle 3, sweep 4, shimmer 5
  float phase = 0;         // 0...1 within the current period
  float strength = 0;      // the overall intensity: 1 for the full policy, 0.35 for subtle
  float salt = 0;          // the seed as a fraction 0...1, a per-object random offset

  // None for pose motions and `none`, under the `still` policy, and at a time that is not
  // finite. Pure.
  static std::optional<SymbolEffectParams> of(SymbolMotion motion, std::uint32_t seed, SymbolMotionPolicy policy,
                                              double timeSeconds);

  friend bool operator==(const SymbolEffectParams&, const SymbolEffectParams&) = default;
};

}  // namespace lumivane
