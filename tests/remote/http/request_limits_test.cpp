#include "remote/http/request_limits.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(CommentThrottleTest, LetsABurstOfTwentyThroughThenFortyASecond) {
  CommentThrottle throttle;
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(throttle.take(100.0)) << i;
  EXPECT_FALSE(throttle.take(100.0));
  EXPECT_TRUE(throttle.take(100.025));
  EXPECT_FALSE(throttle.take(100.025));
  // A long pause refills no more than the capacity.
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(throttle.take(200.0)) << i;
  EXPECT_FALSE(throttle.take(200.0));
}

TEST(ClientCommentThrottlesTest, OnePhoneCannotUseUpTheAllowanceOfTheOthers) {
  ClientCommentThrottles throttles;
  const QString eager = QStringLiteral("192.168.1.66");
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(throttles.take(eager, 100.0)) << i;
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(throttles.take(eager, 100.0)) << i;
  // Refused comments took nothing from the shared bucket: fifteen others still pass at once.
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(throttles.take(QStringLiteral("10.0.0.%1").arg(i), 100.0)) << i;
  // The shared bucket is empty now: a client with tokens of its own is refused too, and keeps them.
  const QString patient = QStringLiteral("10.0.1.1");
  EXPECT_FALSE(throttles.take(patient, 100.0));
  EXPECT_EQ(throttles.clients.at(patient).tokens, 5.0);
  // A second on, the eager phone has one more; the shared bucket has long refilled.
  EXPECT_TRUE(throttles.take(eager, 101.1));
  EXPECT_FALSE(throttles.take(eager, 101.1));
}

TEST(ClientCommentThrottlesTest, ForgetsClientsWhoseBucketIsFullAgainOnceManyAreRemembered) {
  ClientCommentThrottles throttles;
  throttles.shared.capacity = throttles.shared.tokens = 1e6;
  for (std::size_t i = 0; i < ClientCommentThrottles::kClientsBeforeSweep; ++i) {
    ASSERT_TRUE(throttles.take(QStringLiteral("client %1").arg(i), 1.0));
  }
  EXPECT_TRUE(throttles.take(QStringLiteral("late"), 1.5));
  // Half a second on, the early ones have not refilled their whole bucket: kept.
  EXPECT_EQ(throttles.clients.size(), ClientCommentThrottles::kClientsBeforeSweep + 1);
  EXPECT_TRUE(throttles.take(QStringLiteral("later"), 2.1));
  // A second on, theirs are full again and they are gone; the late one is still refilling.
  EXPECT_EQ(throttles.clients.size(), 2u);
}

TEST(RequestRateLimitTest, AdmitsAHundredAndTwentyWithinTenSeconds) {
  RequestRateLimit limit;
  for (int i = 0; i < 120; ++i) EXPECT_TRUE(limit.admit(50.0 + i * 0.01)) << i;
  EXPECT_FALSE(limit.admit(51.5));
  EXPECT_EQ(limit.admitted.size(), 120u);
  // The first request is exactly ten seconds old: it still counts.
  EXPECT_FALSE(limit.admit(60.0));
  EXPECT_TRUE(limit.admit(60.001));
}

TEST(ClientRateLimitsTest, CountsEachClientOnItsOwn) {
  ClientRateLimits limits;
  const QString stranger = QStringLiteral("192.168.1.66");
  const QString owner = QStringLiteral("192.168.1.20");
  for (int i = 0; i < 500; ++i) limits.admit(stranger, 10.0 + i * 0.001);
  EXPECT_EQ(limits.clients.at(stranger).admitted.size(), 120u);
  // Refused requests are counted nowhere: the shared ceiling holds only the admitted ones.
  EXPECT_EQ(limits.shared.admitted.size(), 120u);
  for (int i = 0; i < 120; ++i) EXPECT_TRUE(limits.admit(owner, 11.0)) << i;
  EXPECT_FALSE(limits.admit(owner, 11.0));
  // Ten seconds on, the stranger's window has moved.
  EXPECT_TRUE(limits.admit(stranger, 20.5));
}

TEST(ClientRateLimitsTest, KeepsEveryClientUnderOneSharedCeiling) {
  ClientRateLimits limits;
  limits.shared.maximumRequests = 5;
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(limits.admit(QStringLiteral("10.0.0.%1").arg(i), 1.0));
  EXPECT_FALSE(limits.admit(QStringLiteral("10.0.0.9"), 1.0));
  // A client refused by the ceiling alone is not remembered, nor counted against itself.
  EXPECT_FALSE(limits.clients.contains(QStringLiteral("10.0.0.9")));
  EXPECT_TRUE(limits.admit(QStringLiteral("10.0.0.9"), 11.5));
}

TEST(ClientRateLimitsTest, ForgetsIdleClientsOnceManyAreRemembered) {
  ClientRateLimits limits;
  for (std::size_t i = 0; i < ClientRateLimits::kClientsBeforeSweep; ++i) {
    ASSERT_TRUE(limits.admit(QStringLiteral("client %1").arg(i), 1.0));
  }
  EXPECT_TRUE(limits.admit(QStringLiteral("late"), 5.0));
  // The early ones are still within their window: kept.
  EXPECT_EQ(limits.clients.size(), ClientRateLimits::kClientsBeforeSweep + 1);
  EXPECT_TRUE(limits.admit(QStringLiteral("later"), 12.0));
  // Past their window they are gone; the late one is not.
  EXPECT_EQ(limits.clients.size(), 2u);
}

}  // namespace
}  // namespace lumivane
