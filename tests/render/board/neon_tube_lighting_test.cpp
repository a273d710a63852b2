/*
 * Checks the light of a neon tube as a function of the seconds since it was switched on. An
 * overlay id selects a style, and segments turns style and time into stretches with a level: a
 * plain tube follows the ignition curve as one piece, while an aged tube has twelve stretches that
 * lag behind the curve and later dim in flickers. nextRedraw and ignitionDates say when a new
 * picture is due. Flicker values are fixed for each cycle number, so exact numbers can be
 * expected.
 */
#include "render/board/neon_tube_lighting.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using Style = NeonTubeLighting::Style;

TEST(NeonTubeLightingTest, StyleOfOverlayIds) {
  EXPECT_EQ(NeonTubeLighting::style(QStringLiteral("neonTube")), Style::plain);
  EXPECT_EQ(NeonTubeLighting::style(QStringLiteral("agedNeonTube")), Style::aged);
  EXPECT_EQ(NeonTubeLighting::style(QStringLiteral("edgeGlow")), Style::none);
  // Ids are matched with their case, and an empty or absent id counts as no tube.
  EXPECT_EQ(NeonTubeLighting::style(QStringLiteral("NeonTube")), Style::none);
  EXPECT_EQ(NeonTubeLighting::style(QString()), Style::none);
  EXPECT_EQ(NeonTubeLighting::style(std::nullopt), Style::none);
}

TEST(NeonTubeLightingTest, IgnitionCurve) {
  struct Case {
    double elapsed, level;
  };
  // Times before the switch-on count as 0. The curve is not monotonic: it climbs to about 0.98,
  // dips to 0.945 at 0.46 s and is full from 0.58 s on.
  const Case cases[] = {
      {-1, 0.16}, {0, 0.16}, {0.19, 0.58}, {0.35, 0.980537}, {0.46, 0.945}, {0.58, 1}, {0.7, 1}, {50, 1},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(NeonTubeLighting::ignitionLevel(false, c.elapsed), c.level, 1e-6) << c.elapsed;
    // True as the first argument skips the curve, so the tube is full even before its start.
    EXPECT_EQ(NeonTubeLighting::ignitionLevel(true, c.elapsed), 1) << c.elapsed;
  }
}

TEST(NeonTubeLightingTest, PlainTubeIsOneSegment) {
  for (double elapsed : {0.0, 0.35, 20.0}) {
    const auto segments = NeonTubeLighting::segments(Style::plain, false, elapsed);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].start, 0);
    EXPECT_EQ(segments[0].end, 1);
    EXPECT_EQ(segments[0].level, NeonTubeLighting::ignitionLevel(false, elapsed));
  }
  // The same flag reduces an aged tube to one full stretch, although 0.1 s lies within its
  // ignition.
  EXPECT_EQ(NeonTubeLighting::segments(Style::aged, true, 0.1), (std::vector<NeonTubeLighting::Segment>{{0, 1, 1}}));
}

TEST(NeonTubeLightingTest, AgedTubeStretchesIgniteWithTheirOwnLag) {
  const auto atStart = NeonTubeLighting::segments(Style::aged, false, 0);
  ASSERT_EQ(atStart.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_DOUBLE_EQ(atStart[i].start, static_cast<double>(i) / 12);
    EXPECT_DOUBLE_EQ(atStart[i].end, static_cast<double>(i + 1) / 12);
    EXPECT_DOUBLE_EQ(atStart[i].level, 0.16) << i;
  }
  // Each stretch reaches the curve's 0.58 point (0.19 s) exactly its lag after the switch-on.
  const double lags[] = {0.0678, 0.1745, 0.2987, 0.4072, 0.4709, 0.4727,
                         0.4122, 0.3055, 0.1813, 0.0728, 0.0091, 0.0073};
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_NEAR(NeonTubeLighting::segments(Style::aged, false, lags[i] + 0.19)[i].level, 0.58, 3e-4) << i;
  }
}

TEST(NeonTubeLightingTest, FlickerEventsAreFixedPerCycle) {
  const auto first = NeonTubeLighting::flickerEvent(0);
  EXPECT_NEAR(first.start, 5.952540, 1e-6);
  EXPECT_NEAR(first.duration, 1.506903, 1e-6);
  EXPECT_NEAR(first.depth, 0.210524, 1e-6);
  EXPECT_NEAR(first.position, 0.476325, 1e-6);
  EXPECT_NEAR(NeonTubeLighting::flickerEvent(1).start, 15.761683, 1e-6);
  EXPECT_NEAR(NeonTubeLighting::flickerEvent(2).start, 29.629844, 1e-6);

  struct Case {
    double elapsed;
    std::uint64_t cycle;
  };
  // Cycles last 12 s and start counting when ignition ends at 1.2 s, so cycle 1 begins at 13.2 and
  // cycle 2 at 25.2. Earlier times, even negative ones, belong to cycle 0.
  const Case cycles[] = {{-5, 0}, {0, 0}, {13.1999, 0}, {13.2, 1}, {25.2, 2}};
  for (const auto& c : cycles) EXPECT_EQ(NeonTubeLighting::flickerCycle(c.elapsed), c.cycle) << c.elapsed;
}

TEST(NeonTubeLightingTest, FlickerDimsMostNearItsPoint) {
  const auto flicker = NeonTubeLighting::flickerEvent(0);
  const double halfway = flicker.start + flicker.duration / 2;
  EXPECT_NEAR(halfway, 6.705991, 1e-6);
  // The whole tube dims, even far from the flicker's position of 0.476. The lowest level is at
  // index 6, whose start of 0.5 is the nearest to it; the loss there, 0.2073, stays just under the
  // depth of 0.2105.
  const double expected[] = {0.8632, 0.8632, 0.8632, 0.8631, 0.8521, 0.8079,
                             0.7927, 0.8356, 0.8618, 0.8632, 0.8632, 0.8632};
  const auto segments = NeonTubeLighting::segments(Style::aged, false, halfway);
  ASSERT_EQ(segments.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) EXPECT_NEAR(segments[i].level, expected[i], 5e-5) << i;
  // Between flickers the settled tube is fully lit.
  for (const auto& s : NeonTubeLighting::segments(Style::aged, false, 12)) EXPECT_EQ(s.level, 1);
}

TEST(NeonTubeLightingTest, RedrawsOnlyDuringIgnitionAndFlickers) {
  const auto first = NeonTubeLighting::flickerEvent(0);
  const double end = first.start + first.duration;
  struct Case {
    const char* what;
    double elapsed, next;
  };
  // Steps of 1/24 s are counted from the start of the ignition or of the flicker, and the next one
  // is strictly later, so a time on a step does not return itself. At 0.1 s into a flicker, 2.4
  // steps have passed and the third is due. Near the end the step is cut short: 1.19 s would lead
  // to 29/24 = 1.208, but ignition ends at 1.2.
  const Case cases[] = {
      {"ignition start", 0, 1.0 / 24},
      {"on a step", 2.0 / 24, 3.0 / 24},
      {"ignition end", 1.19, 1.2},
      {"after ignition", 1.2, first.start},
      {"inside the flicker", first.start + 0.1, first.start + 3.0 / 24},
      {"never past its end", first.start + 1.501, end},
      {"after the flicker", end + 0.1, NeonTubeLighting::flickerEvent(1).start},
  };
  for (const auto& c : cases) EXPECT_NEAR(NeonTubeLighting::nextRedraw(c.elapsed), c.next, 1e-12) << c.what;
}

TEST(NeonTubeLightingTest, IgnitionDatesEveryThirtiethOfASecond) {
  const Date start{1000};
  const auto dates = NeonTubeLighting::ignitionDates(start);
  // Both ends are included: 21 intervals of 1/30 s make 0.7 s and need 22 dates. The last falls
  // after 0.58 s, where the plain curve is already full.
  ASSERT_EQ(dates.size(), 22u);
  for (std::size_t i = 0; i < dates.size(); ++i) {
    EXPECT_NEAR(dates[i].secondsSince(start), static_cast<double>(i) / 30, 1e-12) << i;
  }
  EXPECT_EQ(dates.front(), start);
  EXPECT_NEAR(dates.back().secondsSince(start), 0.7, 1e-12);
}

}  // namespace
}  // namespace lumivane
