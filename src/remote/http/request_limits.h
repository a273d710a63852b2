#pragma once

#include <QString>

#include <cstddef>
#include <deque>
#include <map>
#include <optional>

namespace lumivane {

// A token bucket that limits how fast comments may be posted. By default the one shared by every
// client: it starts full, so the first 20 comments pass at once, and then refills 40 tokens a
// second.
struct CommentThrottle {
  static constexpr double kCapacity = 20.0;
  static constexpr double kRefillPerSecond = 40.0;

  double capacity = kCapacity;
  double refillPerSecond = kRefillPerSecond;
  double tokens = capacity;
  // Monotonic seconds of the last refill; none before the first comment.
  std::optional<double> lastRefill;

  // Refills for the time since the last call and takes one token; false (nothing taken) when
  // less than one is left.
  bool take(double now);
  // Refills for the time since the last call; whether a token could be taken now.
  bool hasToken(double now);
  // Whether the bucket would be full at `now`: nothing of it is in use.
  bool isFull(double now) const;
};

// The comment throttle of the LAN server: each client (by address) may post 5 comments at once
// and then one a second, so one eager phone cannot use up the allowance all the others share;
// and all clients together stay within the shared bucket. A comment refused by either is taken
// from neither. A device that changes its address at will (easy on IPv6) is not held by its
// own allowance; the shared bucket still holds it.
struct ClientCommentThrottles {
  static constexpr double kPerClientCapacity = 5.0;
  static constexpr double kPerClientRefillPerSecond = 1.0;
  // How many clients are remembered before those with a full bucket again are forgotten.
  static constexpr std::size_t kClientsBeforeSweep = 1'024;

  CommentThrottle shared;
  std::map<QString, CommentThrottle> clients;

  bool take(const QString& client, double now);
};

// A limit on requests: at most 120 admitted within any 10 seconds.
struct RequestRateLimit {
  static constexpr double kWindowSeconds = 10.0;
  static constexpr int kMaximumRequests = 120;

  int maximumRequests = kMaximumRequests;
  // Monotonic seconds of recently admitted requests, oldest first.
  std::deque<double> admitted;

  // Forgets requests more than the window ago (one exactly the window ago stays) and admits
  // this one when fewer than `maximumRequests` remain; a refused request is not recorded.
  bool admit(double now);
  void forgetOld(double now);
  bool isFull() const { return std::ssize(admitted) >= maximumRequests; }
  // Whether nothing admitted lies within the window before `now`.
  bool isIdle(double now) const { return admitted.empty() || now - admitted.back() > kWindowSeconds; }
};

// The rate limit of the LAN remote: each client (by address) may make 120 requests within 10
// seconds, so a stranger hammering the server, refused or not, locks out only itself; and all
// clients together stay under a ceiling far above what open remote pages make (a picture a
// second each). A request refused by either limit is not counted by either.
struct ClientRateLimits {
  static constexpr int kSharedCeiling = 2'400;
  // How many clients are remembered before the idle ones are forgotten.
  static constexpr std::size_t kClientsBeforeSweep = 1'024;

  int perClient = RequestRateLimit::kMaximumRequests;
  RequestRateLimit shared{kSharedCeiling, {}};
  std::map<QString, RequestRateLimit> clients;

  bool admit(const QString& client, double now);
  // Lifts both limits (load tests of the server itself).
  void lift();
};

}  // namespace lumivane
