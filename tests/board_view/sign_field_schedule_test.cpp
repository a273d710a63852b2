/*
 * Checks the mapping from a set of motion flags to a redraw interval and a paused flag. Each table
 * row alters a default SignFieldMotion, passes it to signFieldSchedule and compares both results,
 * so a row states only what differs from a still board.
 */
#include "board_view/sign_field_schedule.h"

#include <gtest/gtest.h>

#include <functional>

namespace lumivane {
namespace {

TEST(SignFieldScheduleTest, TheRateFollowsTheFastestMovingPart) {
  // Seconds between frames, so a smaller value is a faster rate. The 1.0 matters: 1 / 60 in
  // integers would be 0.
  constexpr double kPointer = 1.0 / 60, kBusy = 1.0 / 30, kAmbient = 1.0 / 15, kIdle = 1;
  struct Case {
    const char* what;
    std::function<void(SignFieldMotion&)> set;
    SignFieldSchedule expected;
  };
  const Case cases[] = {
      {"a still board with nothing moving is paused", [](SignFieldMotion&) {}, {kIdle, true}},
      {"a clock keeps an idle board ticking once a second",
       [](SignFieldMotion& m) { m.clockFree = false; },
       {kIdle, false}},
      {"balls", [](SignFieldMotion& m) { m.ballsMove = true; }, {kBusy, false}},
      {"comments", [](SignFieldMotion& m) { m.commentsMove = true; }, {kBusy, false}},
      {"sparks", [](SignFieldMotion& m) { m.sparksLive = true; }, {kBusy, false}},
      {"a lit plane alone", [](SignFieldMotion& m) { m.planeActive = true; }, {kAmbient, false}},
      {"the pointer pressed on the plane",
       [](SignFieldMotion& m) {
         m.planeActive = true;
         m.pointerIsDown = true;
       },
       {kPointer, false}},
      {"a pressed pointer wins over balls",
       [](SignFieldMotion& m) {
         m.planeActive = true;
         m.pointerIsDown = true;
         m.ballsMove = true;
       },
       {kPointer, false}},
      {"a pointer pressed under a static QR code does not speed balls up",
       [](SignFieldMotion& m) {
         m.pointerIsDown = true;
         m.qrStatic = true;
         m.ballsMove = true;
       },
       {kBusy, false}},
      {"an animated LED frame alone", [](SignFieldMotion& m) { m.ledFrameAnimated = true; }, {kAmbient, false}},
      {"an animated LED frame under a static QR code is idle",
       [](SignFieldMotion& m) {
         // The frame alone runs at 1/15 s. With the static code it no longer counts as movement,
         // and as clockFree keeps its default the timeline pauses too.
         m.ledFrameAnimated = true;
         m.qrStatic = true;
       },
       {kIdle, true}},
      {"a static QR code with a clock ticks once a second",
       [](SignFieldMotion& m) {
         m.qrStatic = true;
         m.clockFree = false;
       },
       {kIdle, false}},
      {"a paused transport stops the timeline whatever moves",
       [](SignFieldMotion& m) {
         // Pausing leaves the interval alone: the balls and comments still give 1/30 s, and only
         // the paused flag changes.
         m.transportPaused = true;
         m.ballsMove = true;
         m.commentsMove = true;
       },
       {kBusy, true}},
      {"an inactive surface stops the timeline whatever moves",
       [](SignFieldMotion& m) {
         // Inactivity also overrides the clock, which would otherwise keep the timeline running.
         m.isActive = false;
         m.planeActive = true;
         m.pointerIsDown = true;
         m.clockFree = false;
       },
       {kPointer, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh motion for each row keeps one row's flags from leaking into the next.
    SignFieldMotion motion;
    c.set(motion);
    const SignFieldSchedule schedule = signFieldSchedule(motion);
    EXPECT_DOUBLE_EQ(schedule.minimumInterval, c.expected.minimumInterval);
    EXPECT_EQ(schedule.paused, c.expected.paused);
  }
}

}  // namespace
}  // namespace lumivane
