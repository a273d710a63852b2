/*
 * Tests the timer as a plain value, with dates passed in so that no result depends on the real
 * clock. Elapsed time is the accumulated seconds plus the current run, and the display texts, the
 * start rule and the JSON form build on that. Two repairs are kept apart: one replaces values that
 * are not finite, the other also forces them into range.
 */
#include "model/sign/sign_timer.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumivane {
namespace {

TEST(TimerTest, FormattedRoundsUpAndSaturates) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Seconds are rounded up before being split, so 3599.01 becomes 3600 and gains an hours field.
  // Hours are not limited to two digits: 400000 is 111 hours, 6 minutes and 40 seconds. The
  // largest text equals 1e15 seconds, where huge values and infinity both end; negative values and
  // NaN give 0:00.
  const Case cases[] = {
      {0, "0:00"},
      {0.1, "0:01"},
      {59.9, "1:00"},
      {61, "1:01"},
      {3599, "59:59"},
      {3599.01, "1:00:00"},
      {3605, "1:00:05"},
      {359999, "99:59:59"},
      {400000, "111:06:40"},
      {-5, "0:00"},
      {std::numeric_limits<double>::quiet_NaN(), "0:00"},
      {-std::numeric_limits<double>::infinity(), "0:00"},
      {std::numeric_limits<double>::infinity(), "277777777777:46:40"},
      {1e300, "277777777777:46:40"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SignTimer::formatted(c.seconds), c.text) << c.seconds;
  }
}

TEST(TimerTest, CountdownAndStopwatchTextsFollowTheDate) {
  const Date t{1000};
  SignTimer countdown;
  countdown.start(t, DynamicOverlayKind::countdown);
  struct Case {
    double offset;
    const char* text;
  };
  // With the default 300 seconds, 0.5 s in leaves 299.5, rounded up to 5:00, and 299.5 s in leaves
  // 0.5, shown as 0:01. Ten seconds before the start shows 5:00, not 5:10: a run that has not
  // begun counts as zero.
  const Case cases[] = {{0.5, "5:00"}, {299.5, "0:01"}, {300, "0:00"}, {400, "0:00"}, {-10, "5:00"}};
  for (const auto& c : cases) {
    EXPECT_EQ(countdown.displayText(DynamicOverlayKind::countdown, t.addingSeconds(c.offset)), c.text) << c.offset;
  }

  const SignTimer pausedStopwatch{std::nullopt, 59.5, 300};
  EXPECT_EQ(pausedStopwatch.displayText(DynamicOverlayKind::stopwatch, t), "1:00");
  EXPECT_EQ(pausedStopwatch.displayText(DynamicOverlayKind::clock, t), "");
  EXPECT_EQ(pausedStopwatch.displayText(DynamicOverlayKind::number, t), "");
}

TEST(TimerTest, StartingRestartsOnlyARunOutCountdown) {
  const Date t{50};
  struct Case {
    SignTimer before;
    DynamicOverlayKind kind;
    SignTimer after;
  };
  // Time is reset only for a stopped countdown that has used its full duration. With 299 of 300
  // used it resumes with one second left, a stopwatch carries on from 300, and a timer already
  // running keeps its start date.
  const Case cases[] = {
      {{std::nullopt, 300, 300}, DynamicOverlayKind::countdown, {t, 0, 300}},
      {{std::nullopt, 299, 300}, DynamicOverlayKind::countdown, {t, 299, 300}},
      {{std::nullopt, 300, 300}, DynamicOverlayKind::stopwatch, {t, 300, 300}},
      {{Date{10}, 300, 300}, DynamicOverlayKind::countdown, {Date{10}, 300, 300}},
  };
  for (const auto& c : cases) {
    SignTimer timer = c.before;
    timer.start(t, c.kind);
    EXPECT_EQ(timer, c.after);
  }
}

TEST(TimerTest, JsonOmitsStartedAtWhileStopped) {
  EXPECT_EQ(SignTimer{}.toJson().dump(), R"({"accumulated":0.0,"countdownDuration":300.0})");
  const SignTimer running{Date{12.5}, 3, 60};
  EXPECT_EQ(running.toJson().dump(), R"({"startedAt":12.5,"accumulated":3.0,"countdownDuration":60.0})");
  EXPECT_EQ(SignTimer::fromJson(running.toJson()), running);
}

// Missing keys and a null startedAt take the defaults, and unknown keys are ignored. A wrong type
// is an error and is not converted: "3" does not become 3.
TEST(TimerTest, JsonDecodingDefaultsAndTypeErrors) {
  EXPECT_EQ(SignTimer::fromJson(Json::parse(R"({"startedAt":null,"extra":"x"})")), SignTimer{});
  for (const char* json : {R"({"accumulated":"3"})", R"({"startedAt":true})", R"([])"}) {
    EXPECT_THROW(SignTimer::fromJson(Json::parse(json)), DecodingError) << json;
  }
}

// Two seconds below zero lengthen a countdown: 300 - (-2) = 302, or 5:02. A stopwatch shows 0:00
// until the debt is worked off: after 1 s it stands at -1, after 3 s at 1.
TEST(TimerTest, NegativeAccumulatedTimeCountsBelowZero) {
  const Date t{1000};
  const SignTimer paused{std::nullopt, -2, 300};
  EXPECT_EQ(paused.displayText(DynamicOverlayKind::stopwatch, t), "0:00");
  EXPECT_EQ(paused.displayText(DynamicOverlayKind::countdown, t), "5:02");
  const SignTimer running{t, -2, 300};
  EXPECT_EQ(running.displayText(DynamicOverlayKind::stopwatch, t.addingSeconds(1)), "0:00");
  EXPECT_EQ(running.displayText(DynamicOverlayKind::stopwatch, t.addingSeconds(3)), "0:01");
}

TEST(TimerTest, WithFiniteValuesReplacesOnlyWhatIsNotFinite) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    SignTimer timer;
    SignTimer finite;
  };
  // A start date that is not finite is dropped, which stops the timer; accumulated time falls back
  // to 0 and the duration to 300.
  const Case cases[] = {
      {{Date{inf}, std::nan(""), -inf}, {std::nullopt, 0, 300}},
      {{Date{std::nan("")}, inf, 60}, {std::nullopt, 0, 60}},
      // Finite values stay, in range or not.
      {{Date{5}, -20, 1}, {Date{5}, -20, 1}},
      {{Date{-1e308}, 1e300, 1e9}, {Date{-1e308}, 1e300, 1e9}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.timer.withFiniteValues(), c.finite);
  }
}

TEST(TimerTest, SanitizedBoundsDamagedValues) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    SignTimer stored;
    SignTimer sane;
  };
  // Accumulated time is bounded on both sides and the duration to 10 to 359999, so a duration of 1
  // becomes 10. NaN has no nearest bound and takes the default instead, 300 for the duration.
  const Case cases[] = {
      {{Date{inf}, 1e300, 1e300}, {std::nullopt, SignTimer::kMaxAccumulatedSeconds, 359999}},
      {{Date{5}, -20, 1}, {Date{5}, -20, 10}},  // pausing before the start lowers the time
      {{std::nullopt, -1e300, 300}, {std::nullopt, -SignTimer::kMaxAccumulatedSeconds, 300}},
      {{std::nullopt, std::nan(""), std::nan("")}, {std::nullopt, 0, 300}},
      {{Date{5}, 42, 300}, {Date{5}, 42, 300}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.stored.sanitized(), c.sane);
  }
}

}  // namespace
}  // namespace lumivane
