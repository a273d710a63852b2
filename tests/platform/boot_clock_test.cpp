/*
 * Checks a one-shot timer measured on the boot clock, which needs a running event loop to fire.
 */
#include "platform/boot_clock.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace lumivane {
namespace {

TEST(BootClockTimerTest, FiresOnceAfterItsWaitAndNeverOnceDestroyed) {
  int fired = 0;
  const double start = bootTimeSeconds();
  double firedAt = 0;
  BootClockTimer timer(0.05, [&] {
    ++fired;
    firedAt = bootTimeSeconds();
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return fired > 0; }, 2000));
  EXPECT_GE(firedAt - start, 0.05);
  // Waiting 60 ms more exceeds the 50 ms interval, so a repeating timer would fire again.
  QTest::qWait(60);
  EXPECT_EQ(fired, 1);

  int cancelled = 0;
  auto doomed = std::make_unique<BootClockTimer>(0.02, [&] { ++cancelled; });
  doomed.reset();
  QTest::qWait(60);
  EXPECT_EQ(cancelled, 0);
}

TEST(BootClockTimerTest, EvenNoWaitFiresOnlyOnALaterTurn) {
  bool fired = false;
  BootClockTimer timer(0, [&] { fired = true; });
  // Firing inside the constructor would run the callback before the caller holds the timer.
  EXPECT_FALSE(fired) << "its owner has not kept it yet";
  EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 1000));
}

}  // namespace
}  // namespace lumivane
