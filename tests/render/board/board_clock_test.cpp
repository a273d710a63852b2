/*
 * Feeds a BoardClock hand-picked times and checks the lanes that advance writes: the text's
 * rectangle, hue, shader time, brightness and ripple. Each test sets the clock's fields directly,
 * calls advance and reads the ClockLanes it was given, so no renderer or device takes part. The
 * clock keeps its scroll distance and last timestamp between calls, so a case with several frame
 * times depends on their order.
 */
#include "render/board/board_clock.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// A horizontal text 300 points wide and 40 high on a 200 × 100 viewport, scrolling at speed 1.
BoardClock scrollingClock() {
  BoardClock clock;
  clock.scrollDrivesTextRect = true;
  clock.lastScrollAxis = ScrollAxis::horizontal;
  clock.captureViewportSize = {200, 100};
  clock.textSize = {300, 40};
  // The first advance measures its step from here, so a first frame time of 2 is a gap of two
  // seconds.
  clock.lastScrollTimestamp = 0;
  return clock;
}

TEST(BoardClockTest, ScrollAdvancesBy96PointsPerSecondCappedAtATenthOfASecondPerStep) {
  struct Case {
    const char* what;
    double speed;
    std::vector<double> frameTimes;
    double distance;
  };
  // The cap limits the step before speed multiplies it: 0.05 and 0.1 are two steps of 0.05 s,
  // giving 0.1 × 96 × 2 = 19.2 points, while one step of 2 s counts as 0.1 s and gives 9.6.
  const Case cases[] = {
      {"one second at 60 fps", 1,
       [] {
         std::vector<double> times;
         for (int i = 1; i <= 60; ++i) times.push_back(i / 60.0);
         return times;
       }(),
       96},
      {"double speed", 2, {0.05, 0.1}, 0.1 * 96 * 2},
      {"a 2 s gap moves 0.1 s worth", 1, {2}, 9.6},
      {"a clock running backwards does not move", 1, {-1}, 0},
  };
  for (const Case& c : cases) {
    BoardClock clock = scrollingClock();
    clock.lastScrollSpeedMultiplier = c.speed;
    ClockLanes lanes;
    for (double t : c.frameTimes) clock.advance(t, lanes);
    EXPECT_NEAR(clock.scrollDistancePoints, c.distance, 1e-9) << c.what;
    // The text enters at the viewport's right edge, x = 200, and moves left. Its y is centred:
    // (100 - 40) / 2 = 30.
    EXPECT_FLOAT_EQ(lanes.textRect[0], static_cast<float>(200 - c.distance)) << c.what;
    EXPECT_FLOAT_EQ(lanes.textRect[1], 30) << c.what;
    EXPECT_FLOAT_EQ(lanes.textRect[2], 300) << c.what;
    EXPECT_FLOAT_EQ(lanes.textRect[3], 40) << c.what;
  }
}

TEST(BoardClockTest, TextWrapsAfterItsWidthPlusOneAndAHalfViewports) {
  BoardClock clock = scrollingClock();
  clock.scrollDistancePoints = 599;
  EXPECT_DOUBLE_EQ(clock.scrollingTextOrigin().x(), 200 - 599);
  clock.scrollDistancePoints = 600;  // 200 + 300 + 100
  EXPECT_DOUBLE_EQ(clock.scrollingTextOrigin().x(), 200);

  clock.lastScrollAxis = ScrollAxis::vertical;
  clock.scrollDistancePoints = 0;
  EXPECT_EQ(clock.scrollingTextOrigin(), QPointF(-50, 100));  // centred across, entering at the bottom

  clock.captureViewportSize = QSizeF(0, 0);
  clock.textSize = QSizeF(0, 0);
  // Empty sizes would make the period zero. With a period of one point, 2.5 wraps to 0.5, and the
  // text has moved up by that much.
  clock.scrollDistancePoints = 2.5;
  EXPECT_EQ(clock.scrollingTextOrigin(), QPointF(0, -0.5));  // a period of one point
}

TEST(BoardClockTest, OnABoardOfCellsScrollingTextMovesAWholeCellAtATime) {
  // Cells of 4 points: the text 30 points from the top sits on the nearest cell's edge, 32.
  struct Case {
    double distance;
    float x;
  };
  // 200 - 9.6 = 190.4 lies nearest to 192, and 200 - 11.9 = 188.1 to 188. At 10 the text is at
  // 190, midway between two edges, and goes to the higher one, as 30 goes to 32 down the board.
  for (const Case c : {Case{9.6, 192}, Case{10, 192}, Case{11.9, 188}, Case{12, 188}}) {
    BoardClock clock = scrollingClock();
    clock.cellSize = QSizeF(4, 4);
    clock.scrollDistancePoints = c.distance;
    ClockLanes lanes;
    // Time 0 equals the last timestamp, so the step adds nothing to the distance set above.
    clock.advance(0, lanes);
    EXPECT_FLOAT_EQ(lanes.textRect[0], c.x) << c.distance;
    EXPECT_FLOAT_EQ(lanes.textRect[1], 32) << c.distance;
  }
}

TEST(BoardClockTest, AStillTextKeepsItsRectangle) {
  BoardClock clock = scrollingClock();
  clock.scrollDrivesTextRect = false;
  ClockLanes lanes;
  lanes.textRect = {1, 2, 3, 4};
  clock.advance(5, lanes);
  EXPECT_EQ(lanes.textRect, (Float4{1, 2, 3, 4}));
  EXPECT_EQ(clock.scrollDistancePoints, 0);
}

TEST(BoardClockTest, HueShaderTimeAndBrightnessFollowTheShaderClock) {
  BoardClock clock;
  clock.liveShaderClockOffsetSeconds = 1000;  // the configuration's time is 1000 s ahead
  clock.hueClockDriven = true;
  clock.liveTextEffect = TextEffect::blink;
  ClockLanes lanes;
  lanes.appearance = {0, 1, 7, 0};
  lanes.textEffect = {1, 1, 0.35f, 0};

  clock.advance(-990, lanes);  // t = 10 s
  EXPECT_NEAR(lanes.appearance[0], 0.2f, 1e-6);
  EXPECT_EQ(lanes.appearance[1], 1);  // the lanes the clock does not drive stay
  EXPECT_EQ(lanes.appearance[2], 7);
  EXPECT_NEAR(lanes.appearance[3], 10, 1e-4);
  EXPECT_EQ(lanes.textEffect, (Float4{1, 1, 0.35f, 0}));  // blink is lit in the first half second

  clock.advance(-869.25, lanes);                  // t = 130.75 s
  EXPECT_NEAR(lanes.appearance[3], 10.75, 1e-4);  // wrapped at 120 s
  // 0.75 s into its second, blink is in the dark half.
  EXPECT_EQ(lanes.textEffect[0], 0);

  clock.hueClockDriven = false;
  clock.liveTextEffect = TextEffect::none;
  lanes.textEffect[0] = 0.5f;
  clock.advance(0, lanes);
  // A hue of -1 marks a board whose hue the clock does not drive.
  EXPECT_EQ(lanes.appearance[0], -1);
  EXPECT_EQ(lanes.textEffect[0], 0.5f);  // without a live effect the brightness is the configuration's
}

TEST(BoardClockTest, RippleProgressAndActivity) {
  struct Case {
    const char* what;
    std::optional<double> start;
    double now;
    float progress, active;
  };
  // The ripple lasts 0.82 s, so 0.41 is half way. No ripple reads the same as an ended one,
  // progress 1 and inactive, while one that starts later is already active with its progress held
  // at 0.
  const Case cases[] = {
      {"no ripple", std::nullopt, 5, 1, 0},
      {"half way", 0, 0.41, 0.5f, 1},
      {"ended", 0, 0.82, 1, 0},
      {"not started yet", 10, 9, 0, 1},
  };
  for (const Case& c : cases) {
    BoardClock clock;
    clock.spikeStartedAt = c.start;
    ClockLanes lanes;
    lanes.spike = {30, 40, 0, 0};
    clock.advance(c.now, lanes);
    EXPECT_NEAR(lanes.spike[2], c.progress, 1e-6) << c.what;
    EXPECT_EQ(lanes.spike[3], c.active) << c.what;
    EXPECT_EQ(lanes.spike[0], 30) << c.what;
    EXPECT_EQ(lanes.spike[1], 40) << c.what;
  }
}

}  // namespace
}  // namespace lumivane
