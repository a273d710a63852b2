#include "remote/request_limits.h"

#include <algorithm>

namespace lumivane {

bool CommentThrottle::take(double now) {
  if (lastRefill) tokens = std::min(kCapacity, tokens + std::max(0.0, now - *lastRefill) * kRefillPerSecond);
  lastRefill = now;
  // Refills are sums of small time steps; a whole token short by rounding alone still counts.
  if (tokens < 1.0 - 1e-9) return false;
  tokens = std::max(0.0, tokens - 1.0);
  return true;
}

bool RequestRateLimit::admit(double now) {
  const auto firstKept =
      std::find_if(admitted.begin(), admitted.end(), [&](double time) { return now - time <= kWindowSeconds; });
  admitted.erase(admitted.begin(), firstKept);
  if (std::ssize(admitted) >= maximumRequests) return false;
  admitted.push_back(now);
  return true;
}

}  // namespace lumivane
