/*
 * Checks the arithmetic behind the lanes without drawing anything: frame timing, cluster records,
 * message placement and the two uniform blocks. The blocks are compared as 32-bit words, bit for
 * bit, so a moved field, a changed type or a different rounding fails the test. The hop timing
 * recurs throughout: a cycle lasts 0.72 s plus 0.288 s per cluster, which makes 2.16 s for five
 * clusters and 1.008 s for one. The tests share only small helpers and no state, so they can run
 * in any order.
 */
#include "effects/lanes/stage_effect_frame.h"
#include "effects/lanes/fireworks_uniforms.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <variant>
#include <vector>

namespace lumivane {
namespace {

// One 32-bit lane of a uniform block as the kernel reads it.
using Lane = std::variant<float, std::uint32_t>;

// Copies the bytes with memcpy, which is well defined where a pointer cast would break aliasing
// rules. The size of Block must be a multiple of 4, or the copy would be longer than the vector.
template <class Block>
std::vector<std::uint32_t> lanesOf(const Block& block) {
  std::vector<std::uint32_t> words(sizeof(Block) / 4);
  std::memcpy(words.data(), &block, sizeof(Block));
  return words;
}

// Floats become their bit patterns and integers stay as they are, so 1.0f and 1u give different
// words. An expected lane must therefore have the right type as well as the right value.
std::vector<std::uint32_t> wordsOf(const std::vector<Lane>& lanes) {
  std::vector<std::uint32_t> words;
  for (const Lane& lane : lanes) {
    words.push_back(std::holds_alternative<float>(lane) ? std::bit_cast<std::uint32_t>(std::get<float>(lane))
                                                        : std::get<std::uint32_t>(lane));
  }
  return words;
}

StageEffect effectWith(StageEffect::Surround surround, StageEffect::Presentation presentation, std::uint32_t seed,
                       std::optional<std::uint32_t> accent) {
  StageEffect effect;
  effect.surround = surround;
  effect.presentation = presentation;
  effect.seed = seed;
  effect.accentRGB = accent;
  return effect;
}

TEST(LEDStageEffectFrameTest, UniformBlockIsLaidOutLaneByLane) {
  using S = StageEffect::Surround;
  using P = StageEffect::Presentation;
  struct Case {
    const char* name;
    StageEffect effect;
    std::uint32_t clusters;
    double time;
    bool reduceMotion;
    bool dimFlashing;
    std::vector<Lane> lanes;  // vectors 3 and 4 stay zero here
  };
  // Five clusters give a cycle of 0.72 + 5 × 0.288 = 2.16 s. The division is done in double and
  // narrowed once, since float arithmetic could differ in the last bit and fail the exact
  // comparison.
  const float window5 = static_cast<float>(0.288 / 2.16);
  // In the first case 13.08 s is 1.08 s into the 12 s loop and 0.12 s into the seventh hop cycle,
  // a phase of about 0.056. A value of -1 marks what is absent: the effect time without a
  // surround, the phase without a running hop, the three accent channels without an accent. With
  // reduced motion, 100.5 s gives the fixed time 3 instead of 4.5.
  const std::vector<Case> cases = {
      {"christmas relay with an accent, 5 clusters",
       effectWith(S::christmas, P::hopRelay, 77, 0xFF8000u),
       5,
       13.08,
       false,
       true,
       {0.0f,    static_cast<float>(std::fmod(13.08, 12.0)),
        0.12f,   0.0f,
        0u,      32u,
        77u,     0b11101u,
        12.0f,   0.42f,
        48.0f,   6.0f,
        0.0f,    0.0f,
        0.0f,    0.0f,
        0.0f,    0.0f,
        0.0f,    0.0f,
        1.0f,    0.0f,
        0.0f,    -1.0f,
        14.0f,   static_cast<float>(std::fmod(13.08, 2.16) / 2.16),
        window5, 0.0f,
        1.0f,    128.0f / 255.0f,
        0.0f,    0.0f}},
      {"no surround, single, no accent",
       effectWith(S::none, P::single, 0, std::nullopt),
       1,
       4,
       false,
       false,
       {0.0f, -1.0f, 0.12f, 0.0f, 0u,   0u,   0u,   0b00100u, 3.0f, 0.42f, 48.0f, 6.0f, 0.0f,  0.0f,  0.0f,  0.0f,
        0.0f, 0.0f,  0.0f,  0.0f, 1.0f, 0.0f, 0.0f, -1.0f,    0.0f, -1.0f, 0.0f,  0.0f, -1.0f, -1.0f, -1.0f, 0.0f}},
      {"reduced motion stands still",
       effectWith(S::christmas, P::hopRelay, 1, std::nullopt),
       1,
       100.5,
       true,
       false,
       {0.0f,  3.0f,  0.12f, 0.0f,  0u,   32u,   1u,    0b01110u, 12.0f,
        0.42f, 48.0f, 6.0f,  0.0f,  0.0f, 0.0f,  0.0f,  0.0f,     0.0f,
        0.0f,  0.0f,  1.0f,  0.0f,  0.0f, -1.0f, 14.0f, -1.0f,    static_cast<float>(0.288 / 1.008),
        0.0f,  -1.0f, -1.0f, -1.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto frame = StageEffectFrame::at(c.effect, c.clusters, c.time, c.reduceMotion, c.dimFlashing);
    EXPECT_EQ(lanesOf(frame.uniforms()), wordsOf(c.lanes));
  }
}

TEST(LEDStageEffectFrameTest, HopCycleFollowsTheClusterCount) {
  const auto relay = effectWith(StageEffect::Surround::none, StageEffect::Presentation::hopRelay, 0, {});
  // 1.08 s is half of the 2.16 s cycle, hence the phase of 0.5.
  const auto five = StageEffectFrame::at(relay, 5, 1.08, false, false);
  EXPECT_NEAR(five.hopWindow, 0.288 / 2.16, 1e-12);
  EXPECT_NEAR(five.presentationPhase, 0.5, 1e-12);
  // No clusters counts as one: a period of 1.008 s.
  const auto none = StageEffectFrame::at(relay, 0, 0.504, false, false);
  EXPECT_NEAR(none.presentationPhase, 0.5, 1e-12);
}

TEST(LEDStageEffectFrameTest, RefusesTimesBeforeTheStartOrNotFinite) {
  const auto effect = effectWith(StageEffect::Surround::christmas, StageEffect::Presentation::single, 0, {});
  // -1e-9 shows that there is no tolerance below zero. NaN needs its own case because a plain
  // "less than zero" test is false for it.
  for (double time : {-0.5, -1e-9, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(time);
    try {
      StageEffectFrame::at(effect, 1, time, false, false);
      ADD_FAILURE() << "accepted";
    } catch (const StageEffect::Failure& failure) {
      EXPECT_EQ(failure.code(), StageEffect::Failure::Code::invalidTime);
    }
  }
  // Negative zero compares equal to zero, so it counts as the start and is accepted.
  EXPECT_EQ(StageEffectFrame::at(effect, 1, -0.0, false, false).effectTimeSeconds, 0);
}

TEST(LEDStageEffectFrameTest, ClusterRecordsCarryTheColourAsANumber) {
  struct Case {
    ColorMode color;
    float number;
    float mode;
  };
  // The number is red × 65536 + green × 256 + blue. Its largest value, 0xFFFFFF, is below 2^24, so
  // a float holds it exactly and EXPECT_EQ is fitting. Rainbow carries the same number as red and
  // differs only in its mode.
  const std::vector<Case> cases = {
      {ColorMode::custom({0x12, 0x34, 0x56}), 0x123456, 1},
      // Red is (1, 0.3, 0.012): 76.5 rounds away from zero to 77.
      {ColorMode::named(ColorMode::Kind::red), 255 * 65536 + 77 * 256 + 3, 1},
      {ColorMode::named(ColorMode::Kind::rainbow), 255 * 65536 + 77 * 256 + 3, 2},
  };
  // 7 and 9 differ so that swapping the two info values would be noticed.
  const TextPaintCluster cluster{{0.1f, 0.2f, 0.3f, 0.4f}, {7, 9, 5, 5}};
  for (const Case& c : cases) {
    const auto record = StageEffectCluster::make(cluster, c.color);
    EXPECT_EQ(record.bounds, cluster.bounds);
    EXPECT_EQ(record.index, 7);
    EXPECT_EQ(record.infoLane1, 9);
    EXPECT_EQ(record.colorNumber, c.number);
    EXPECT_EQ(record.colorMode, c.mode);
  }
}

TEST(LEDStageEffectFrameTest, MessageSitsCentredWithinItsShareOfTheCanvas) {
  struct Case {
    QSizeF mask;
    QSizeF canvas;
    QRectF expected;
  };
  // The smaller scale wins and the rest is split evenly. In the first case the mask becomes 720 ×
  // 120, leaving (1000 - 720) / 2 = 140 at the side and (500 - 120) / 2 = 190 above.
  const std::vector<Case> cases = {
      // Height-bound: s = min(0.84 × 1000 / 600, 0.24 × 500 / 100) = 1.2.
      {{600, 100}, {1000, 500}, {140, 190, 720, 120}},
      // Width-bound: s = min(0.84 × 400 / 800, 0.24 × 1000 / 50) = 0.42.
      {{800, 50}, {400, 1000}, {32, 489.5, 336, 21}},
  };
  for (const Case& c : cases) {
    const QRectF rect = stageEffectMessageRect(c.mask, c.canvas);
    EXPECT_NEAR(rect.x(), c.expected.x(), 1e-9);
    EXPECT_NEAR(rect.y(), c.expected.y(), 1e-9);
    EXPECT_NEAR(rect.width(), c.expected.width(), 1e-9);
    EXPECT_NEAR(rect.height(), c.expected.height(), 1e-9);
  }
}

TEST(LEDFireworksUniformsTest, BlockIsLaidOutLaneByLane) {
  const auto live = nagaokaFireworksShow().shells(nagaokaFireworksShow().busiestMoment());
  // The count is also expected in the block below, so the test stops here if the show yields
  // another number of shells.
  ASSERT_EQ(live.shells.size(), 14u);
  const auto uniforms =
      FireworksUniforms::make(live, QRectF(140, 190, 720, 120), {1, 0.98f, 0.95f}, 10, true, 1000, 500);
  // The message rectangle is stored as fractions of the canvas: 140 / 1000 = 0.14, 190 / 500 =
  // 0.38, 720 / 1000 = 0.72 and 120 / 500 = 0.24.
  const std::vector<Lane> expected = {
      1000.0f, 500.0f, 10.0f, 0.0f,  live.time, 0.76f, 0.0f, 0.0f, 0.14f, 0.38f,
      0.72f,   0.24f,  1.0f,  0.98f, 0.95f,     0.0f,  14u,  1u,   0u,    1u,
  };
  // The expected block takes its time from live itself, so it could not reveal a wrong moment;
  // this line pins the moment separately.
  EXPECT_FLOAT_EQ(live.time, 22.4f);
  EXPECT_EQ(lanesOf(uniforms), wordsOf(expected));
}

}  // namespace
}  // namespace lumivane
