/*
 * Feeds fixed dates and distances to a pausable clock and to the banner scroll functions, so
 * results are exact and no real time passes. The clock holds a total of finished spans plus an
 * optional start date: a reading adds the open span to the total, and pausing folds that span in
 * and drops the start. The scroll tests turn elapsed time into a distance, and a distance into an
 * origin that wraps.
 */
#include "model/board/pausable_board_clock.h"
#include "model/board/banner_scroll.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumivane {
namespace {

Date at(double seconds) { return Date{seconds}; }

TEST(PausableBoardClockTest, KeepsTimeAcrossPauses) {
  PausableBoardClock clock;
  EXPECT_FALSE(clock.isRunning());
  EXPECT_EQ(clock.time(at(100)), 0);
  clock.setRunning(true, at(10));
  clock.setRunning(true, at(12));  // already running: the span still starts at 10
  EXPECT_EQ(clock.time(at(11.5)), 1.5);
  clock.setRunning(false, at(13));
  EXPECT_EQ(clock.time(at(19)), 3);  // paused time stands still
  clock.setRunning(false, at(19));
  // The second pause finds no open span, so the total stays 13 − 10 = 3 instead of growing by the
  // six idle seconds.
  EXPECT_EQ(clock.elapsed, 3);
  clock.setRunning(true, at(20));
  EXPECT_EQ(clock.time(at(21)), 4);
  EXPECT_EQ(clock.time(at(5)), 3);  // a date before the span adds nothing
}

TEST(PausableBoardClockTest, PausingBeforeTheSpanStartAddsNothing) {
  // Two seconds are banked and a span is open since 50. Pausing at 40 would add −10, so the span
  // counts as 0.
  PausableBoardClock clock{2, at(50)};
  clock.setRunning(false, at(40));
  EXPECT_EQ(clock, (PausableBoardClock{2, std::nullopt}));
}

TEST(BannerScrollTest, OriginWrapsOverTextPlusOneAndAHalfFields) {
  struct Case {
    const char* what;
    bool still, vertical;
    QSizeF field, text;
    double traveled;
    QPointF origin;
  };
  // On the moving axis the origin is the field length minus what remains after whole cycles: 1050
  // leaves 100, so 300 − 100 = 200. The remainder keeps its sign, so −100 gives 400.
  const Case cases[] = {
      // A 300-point field and a 500-point text: the cycle is 950 points.
      {"enters at the edge", false, false, {300, 100}, {500, 40}, 0, {300, 30}},
      {"has just left", false, false, {300, 100}, {500, 40}, 800, {-500, 30}},
      {"enters again", false, false, {300, 100}, {500, 40}, 950, {300, 30}},
      {"second lap", false, false, {300, 100}, {500, 40}, 950 + 100, {200, 30}},
      {"negative distance", false, false, {300, 100}, {500, 40}, -100, {400, 30}},
      {"vertical", false, true, {100, 200}, {50, 300}, 500, {25, -300}},
      {"vertical wraps", false, true, {100, 200}, {50, 300}, 600, {25, 200}},
      {"still is centred", true, false, {300, 100}, {500, 40}, 800, {-100, 30}},
      {"still ignores the axis", true, true, {300, 100}, {500, 40}, 123, {-100, 30}},
      // The cycle never falls below one point.
      {"empty field and text", false, false, {0, 0}, {0, 0}, 2.5, {-0.5, 0}},
  };
  for (const auto& c : cases) {
    const QPointF origin = bannerScrollOrigin(c.still, c.vertical, c.field, c.text, c.traveled);
    EXPECT_DOUBLE_EQ(origin.x(), c.origin.x()) << c.what;
    EXPECT_DOUBLE_EQ(origin.y(), c.origin.y()) << c.what;
  }
}

TEST(BannerScrollTest, StepIsCappedAtATenthOfASecond) {
  struct Case {
    double elapsed, speed, step;
  };
  // The step is capped time × speed × 96: 0.5 s at 2.5 gives 0.1 × 2.5 × 96 = 24.
  const Case cases[] = {
      {1.0 / 60, 1, 96.0 / 60},
      {0.1, 1, 9.6},
      {0.5, 1, 9.6},  // a stalled frame moves no further than a tenth of a second
      {0.5, 2.5, 24},
      {std::numeric_limits<double>::infinity(), 1, 9.6},
      {-0.2, 1, 0},  // the clock went backwards
      {std::numeric_limits<double>::quiet_NaN(), 1, 0},
      {0.05, std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(bannerScrollStep(c.elapsed, c.speed), c.step) << c.elapsed << " s at " << c.speed;
  }
}

TEST(BannerScrollTest, StillTextStandsOnTheNearestCellCorner) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    QPointF origin;
    QSizeF cell;
    QPointF expected;
  };
  // Each axis uses its own cell side: 7 / 4 = 1.75 rounds to 2 × 4 = 8, while 7 / 6 ≈ 1.17 gives
  // 6.
  const Case cases[] = {
      {"rounded to the nearer corner", QPointF(14.9, 25.1), QSizeF(10, 10), QPointF(10, 30)},
      {"non-square cells", QPointF(7, 7), QSizeF(4, 6), QPointF(8, 6)},
      {"negative origins (text wider than the field)", QPointF(-13, -2), QSizeF(5, 5), QPointF(-15, 0)},
      {"no usable cell: unchanged", QPointF(3.3, 4.4), QSizeF(0, kNaN), QPointF(3.3, 4.4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(placedOnWholeCells(c.origin, c.cell), c.expected);
  }
}

}  // namespace
}  // namespace lumivane
