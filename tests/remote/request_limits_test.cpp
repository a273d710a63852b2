#include "remote/request_limits.h"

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

TEST(RequestRateLimitTest, AdmitsAHundredAndTwentyWithinTenSeconds) {
  RequestRateLimit limit;
  for (int i = 0; i < 120; ++i) EXPECT_TRUE(limit.admit(50.0 + i * 0.01)) << i;
  EXPECT_FALSE(limit.admit(51.5));
  EXPECT_EQ(limit.admitted.size(), 120u);
  // The first request is exactly ten seconds old: it still counts.
  EXPECT_FALSE(limit.admit(60.0));
  EXPECT_TRUE(limit.admit(60.001));
}

}  // namespace
}  // namespace lumivane
