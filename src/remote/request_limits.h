#pragma once

#include <deque>
#include <optional>

namespace lumivane {

// The token bucket that limits how fast comments may be posted, shared by every client: it
// starts full, so the first 20 comments pass at once, and then refills 40 tokens a second.
struct CommentThrottle {
  static constexpr double kCapacity = 20.0;
  static constexpr double kRefillPerSecond = 40.0;

  double tokens = kCapacity;
  // Monotonic seconds of the last refill; none before the first comment.
  std::optional<double> lastRefill;

  // Refills for the time since the last call and takes one token; false (nothing taken) when
  // less than one is left.
  bool take(double now);
};

// The global limit on requests: at most 120 admitted within any 10 seconds.
struct RequestRateLimit {
  static constexpr double kWindowSeconds = 10.0;
  static constexpr int kMaximumRequests = 120;

  int maximumRequests = kMaximumRequests;
  // Monotonic seconds of recently admitted requests, oldest first.
  std::deque<double> admitted;

  // Forgets requests more than the window ago (one exactly the window ago stays) and admits
  // this one when fewer than `maximumRequests` remain; a refused request is not recorded.
  bool admit(double now);
};

}  // namespace lumivane
