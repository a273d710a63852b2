/*
 * Checks the readout by itself, without a panel or a model: setTimer() hands it a timer value, and
 * it works out its text from that value and a clock the test moves by hand. Firing the refresh
 * directly stands in for the passing of a second, so no test waits.
 */
#include "ui/inspector/timer_readout.h"

#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

constexpr Date kStart{800'000'000};

// A readout reading the test's own clock.
class TimerReadoutTest : public ::testing::Test {
 protected:
  // Runs the readout's once-a-second refresh as if a second had passed.
  void tick() {
    // The clock moves first because the refresh reads it when it fires.
    now = now.addingSeconds(1);
    ASSERT_NE(readout.refreshTimer(), nullptr);
    QMetaObject::invokeMethod(readout.refreshTimer(), "timeout", Qt::DirectConnection);
  }

  Date now = kStart;
  TimerReadout readout{[this] { return now; }};
};

TEST_F(TimerReadoutTest, ARunningCountdownFallsEachSecondAndStaysAtZeroWhileRunning) {
  SignTimer timer;
  timer.countdownDuration = 300;
  timer.startedAt = kStart;
  readout.setTimer(timer, DynamicOverlayKind::countdown);

  EXPECT_EQ(readout.titleLabel()->text(), QStringLiteral("Remaining"));
  EXPECT_EQ(readout.valueLabel()->text(), QStringLiteral("5:00"));
  // The readout is never put on screen, so the label's own hidden flag is checked instead of
  // isVisible().
  EXPECT_TRUE(readout.pausedLabel()->isHidden());
  ASSERT_NE(readout.refreshTimer(), nullptr);
  EXPECT_EQ(readout.refreshTimer()->interval(), 1000);
  EXPECT_TRUE(readout.refreshTimer()->isActive());

  tick();
  EXPECT_EQ(readout.valueLabel()->text(), QStringLiteral("4:59"));
  tick();
  EXPECT_EQ(readout.valueLabel()->text(), QStringLiteral("4:58"));

  now = kStart.addingSeconds(299);
  // The tick adds the last second: 299 becomes 300, the whole duration, and nothing remains.
  tick();
  EXPECT_EQ(readout.valueLabel()->text(), QStringLiteral("0:00"));
  // At 301 seconds the plain difference would be -1.
  tick();
  EXPECT_EQ(readout.valueLabel()->text(), QStringLiteral("0:00")) << "a run-out countdown never goes below zero";
  EXPECT_NE(readout.refreshTimer(), nullptr) << "it keeps running until paused";
}

TEST_F(TimerReadoutTest, TheRefreshExistsOnlyWhileTheTimerRuns) {
  SignTimer running;
  running.startedAt = kStart;
  readout.setTimer(running, DynamicOverlayKind::stopwatch);
  QTimer* refresh = readout.refreshTimer();
  ASSERT_NE(refresh, nullptr);
  // Showing the running timer again keeps the one refresh.
  readout.setTimer(running, DynamicOverlayKind::stopwatch);
  EXPECT_EQ(readout.refreshTimer(), refresh);
  // Searches all the children, so a second timer left behind by the repeated call would be found.
  EXPECT_EQ(readout.findChildren<QTimer*>().size(), 1);

  SignTimer paused;
  paused.accumulated = 42;
  readout.setTimer(paused, DynamicOverlayKind::stopwatch);
  EXPECT_EQ(readout.refreshTimer(), nullptr);
  // No events have run since the pause, so the timer must be gone at once, not waiting for a
  // deferred deletion.
  EXPECT_TRUE(readout.findChildren<QTimer*>().isEmpty());
  EXPECT_EQ(readout.titleLabel()->text(), QStringLiteral("Elapsed"));
  EXPECT_EQ(readout.valueLabel()->text(), QStringLiteral("0:42"));
  EXPECT_FALSE(readout.pausedLabel()->isHidden());
  EXPECT_EQ(readout.pausedLabel()->text(), QStringLiteral("Paused"));

  // A paused value stands still as time passes.
  now = now.addingSeconds(60);
  readout.setTimer(paused, DynamicOverlayKind::stopwatch);
  EXPECT_EQ(readout.valueLabel()->text(), QStringLiteral("0:42"));
}

}  // namespace
}  // namespace lumivane
