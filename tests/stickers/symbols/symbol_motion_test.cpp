/*
 * Tests the timing of symbol motions: given a motion, a seed, a policy and a time, one function
 * gives a displacement of the pose and another gives parameters for a shader. Both place the time
 * within the motion's period, shift it by the seed's share of 2^32, and scale the result by the
 * policy. The tables check worked values, and the later tests check rules across every motion:
 * when nothing may move, and that a motion acts on the pose or the shader but not both.
 */
#include "stickers/symbols/symbol_motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace lumivane {
namespace {

using Motion = SymbolMotion;
using Policy = SymbolMotionPolicy;
using Displacement = SymbolMotionDisplacement;
using Params = SymbolEffectParams;

constexpr double kPi = std::numbers::pi;
constexpr std::uint32_t kHalfSeed = 2147483648u;  // half of 2^32: half a period later

TEST(SymbolMotionTest, Displacement) {
  struct Case {
    const char* name;
    Motion motion;
    std::uint32_t seed;
    Policy policy;
    double t;
    Displacement expected;
  };
  // Expected values are offset x, offset y, scale and rotation. A bounce lasts 1.2 s and lifts by
  // 0.015 × (1 - cos(2π × phase)) / 2: at 0.3 s the phase is 0.25 and the lift 0.0075. Time
  // -1200.6 is -1000.5 periods, which wraps to phase 0.5 and the full lift. Subtle multiplies by
  // 0.35, so 0.015 becomes 0.00525. A turn takes 6 s, an orbit 4 s and a pop 1.8 s.
  const Case cases[] = {
      {"bounce, a quarter period", Motion::bounce, 0, Policy::full, 0.3, {0, -0.0075, 1, 0}},
      {"bounce, half seed: the full lift", Motion::bounce, kHalfSeed, Policy::full, 0, {0, -0.015, 1, 0}},
      {"bounce, subtle lift", Motion::bounce, kHalfSeed, Policy::subtle, 0, {0, -0.00525, 1, 0}},
      {"bounce, landed", Motion::bounce, 0, Policy::full, 1.2, {0, 0, 1, 0}},
      {"bounce, negative time", Motion::bounce, 0, Policy::full, -0.3, {0, -0.0075, 1, 0}},
      {"bounce, long before zero", Motion::bounce, 0, Policy::full, -1200.6, {0, -0.015, 1, 0}},
      {"rotate", Motion::rotate, 0, Policy::full, 0.3, {0, 0, 1, 0.1 * kPi}},
      {"rotate, half seed", Motion::rotate, kHalfSeed, Policy::full, 0, {0, 0, 1, kPi}},
      {"rotate, subtle: 0.35 of a turn",
       Motion::rotate,
       0,
       Policy::subtle,
       5.999,
       {0, 0, 1, 0.35 * 2 * kPi * 5.999 / 6}},
      {"orbit", Motion::orbit, 0, Policy::full, 1, {0.02 * std::cos(kPi / 2), 0.02, 1, 0}},
      {"orbit, half seed", Motion::orbit, kHalfSeed, Policy::full, 0, {-0.02, 0.02 * std::sin(kPi), 1, 0}},
      {"orbit, subtle radius", Motion::orbit, 0, Policy::subtle, 0, {0.007, 0, 1, 0}},
      {"pop", Motion::pop, 0, Policy::full, 0.3, {0, 0, 1 + 0.06 * std::sin(kPi / 3), 0}},
      {"pop, half seed", Motion::pop, kHalfSeed, Policy::full, 0.45, {0, 0, 0.94, 0}},
      {"pop, subtle swing", Motion::pop, 0, Policy::subtle, 0.45, {0, 0, 1.021, 0}},
      // Light motions and `none` leave the pose alone.
      {"pulse", Motion::pulse, 0, Policy::full, 0.3, {}},
      {"shimmer", Motion::shimmer, kHalfSeed, Policy::full, 0.3, {}},
      {"none", Motion::none, 0, Policy::full, 0.3, {}},
  };
  for (const auto& c : cases) {
    const Displacement d = motionDisplacement(c.motion, c.seed, c.policy, c.t);
    // A tolerance is needed because π is rounded: cos(π/2) comes out near 6e-17, not 0.
    EXPECT_NEAR(d.offsetX, c.expected.offsetX, 1e-12) << c.name;
    EXPECT_NEAR(d.offsetY, c.expected.offsetY, 1e-12) << c.name;
    EXPECT_NEAR(d.scale, c.expected.scale, 1e-12) << c.name;
    EXPECT_NEAR(d.rotation, c.expected.rotation, 1e-12) << c.name;
  }
}

TEST(SymbolMotionTest, EffectParams) {
  struct Case {
    const char* name;
    Motion motion;
    std::uint32_t seed;
    Policy policy;
    double t;
    std::optional<Params> expected;
  };
  // Expected values are kind, phase, strength and salt. The phase is the fraction of the period
  // that has passed: a pulse takes 1.6 s, so 0.8 s gives 0.5 and 1.6 s is back at 0. A shimmer
  // takes 2.6 s, so -0.65 s is -0.25 of a period and wraps to 0.75. The half seed gives twinkle
  // both a phase and a salt of 0.5. Subtle lowers the strength to 0.35 and leaves the phase alone.
  const Case cases[] = {
      {"pulse", Motion::pulse, 0, Policy::full, 0.8, Params{1, 0.5f, 1.0f, 0.0f}},
      {"blink", Motion::blink, 0, Policy::full, 1.4, Params{2, 0.5f, 1.0f, 0.0f}},
      {"twinkle, half seed", Motion::twinkle, kHalfSeed, Policy::full, 0, Params{3, 0.5f, 1.0f, 0.5f}},
      {"sweep, subtle", Motion::sweep, 0, Policy::subtle, 0, Params{4, 0.0f, 0.35f, 0.0f}},
      {"shimmer, negative time", Motion::shimmer, 0, Policy::full, -0.65, Params{5, 0.75f, 1.0f, 0.0f}},
      {"pulse, one period on", Motion::pulse, 0, Policy::full, 1.6, Params{1, 0.0f, 1.0f, 0.0f}},
      {"orbit", Motion::orbit, 0, Policy::full, 0.8, std::nullopt},
      {"bounce", Motion::bounce, kHalfSeed, Policy::full, 0.8, std::nullopt},
      {"none", Motion::none, 0, Policy::full, 0.8, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto params = Params::of(c.motion, c.seed, c.policy, c.t);
    // Stops before the fields are read, since reading an empty optional is undefined. When both
    // are empty there is nothing left to compare.
    ASSERT_EQ(params.has_value(), c.expected.has_value()) << c.name;
    if (!params) continue;
    EXPECT_EQ(params->kind, c.expected->kind) << c.name;
    // The looser tolerance leaves room for rounding in single precision.
    EXPECT_NEAR(params->phase, c.expected->phase, 1e-6) << c.name;
    EXPECT_FLOAT_EQ(params->strength, c.expected->strength) << c.name;
    EXPECT_FLOAT_EQ(params->salt, c.expected->salt) << c.name;
  }
}

TEST(SymbolMotionTest, NothingMovesUnderTheStillPolicyOrAtATimeThatIsNotFinite) {
  const double times[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
  for (const Motion motion : allCases<Motion>()) {
    // The half seed matters here: at time 0 it alone lifts a bounce fully, so a seed must not move
    // anything once the policy or the time rules motion out.
    for (const std::uint32_t seed : {0u, kHalfSeed}) {
      // Compared exactly, unlike the table above: the result has to be the untouched default, not
      // merely close to it.
      EXPECT_EQ(motionDisplacement(motion, seed, Policy::still, 0.3), Displacement{}) << rawValue(motion);
      EXPECT_EQ(Params::of(motion, seed, Policy::still, 0.3), std::nullopt) << rawValue(motion);
      for (const double t : times) {
        // Infinity and NaN have no place within a period. The two moving policies are split
        // between this check and the next.
        EXPECT_EQ(motionDisplacement(motion, seed, Policy::full, t), Displacement{}) << rawValue(motion) << t;
        EXPECT_EQ(Params::of(motion, seed, Policy::subtle, t), std::nullopt) << rawValue(motion) << t;
      }
    }
  }
}

// Every motion acts on exactly one of the two: the pose or the shader.
TEST(SymbolMotionTest, EachMotionActsOnThePoseOrTheShader) {
  for (const Motion motion : allCases<Motion>()) {
    // Seed and time are picked away from resting points. At seed 0 and time 0 a bounce has no
    // lift, and the motion would seem to act on nothing.
    const bool hasEffect = Params::of(motion, 12345, Policy::full, 0.37).has_value();
    const bool displaces = motionDisplacement(motion, 12345, Policy::full, 0.37) != Displacement{};
    // The two booleans add up to a count, so 2 would expose a motion that acts on both and 0 one
    // that acts on neither.
    EXPECT_EQ(hasEffect + displaces, motion == Motion::none ? 0 : 1) << rawValue(motion);
    // none is the only motion without a period, so callers must handle the empty result.
    EXPECT_EQ(motionPeriodSeconds(motion).has_value(), motion != Motion::none) << rawValue(motion);
  }
}

TEST(SymbolMotionTest, AllowsMotion) {
  EXPECT_TRUE(allowsMotion(Policy::full, true));
  EXPECT_TRUE(allowsMotion(Policy::subtle, true));
  EXPECT_FALSE(allowsMotion(Policy::still, true));
  // A false second argument overrides every policy, full included.
  for (const Policy policy : allCases<Policy>()) EXPECT_FALSE(allowsMotion(policy, false));
}

TEST(SymbolMotionTest, RawValues) {
  // The stored text differs from the enumerator's name, so "still" is not accepted when reading.
  // Changing this text would make values already written unreadable.
  EXPECT_EQ(rawValue(Policy::still), "static");
  EXPECT_EQ(fromRawValue<Policy>("static"), Policy::still);
  EXPECT_EQ(fromRawValue<Policy>("still"), std::nullopt);
  // Fixes the number of motions; a new one must be counted here, and the loops above then cover it
  // as well.
  EXPECT_EQ(allCases<Motion>().size(), 10u);
  for (const Motion motion : allCases<Motion>()) EXPECT_EQ(fromRawValue<Motion>(rawValue(motion)), motion);
  // Matching is case-sensitive.
  EXPECT_EQ(fromRawValue<Motion>("Pulse"), std::nullopt);
}

}  // namespace
}  // namespace lumivane
