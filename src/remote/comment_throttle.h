#pragma once

#include <optional>

namespace lumivane {

// The token bucket that limits how fast the audience page may post comments.
struct CommentThrottle {
  static constexpr double kCapacity = 20.0;

  double tokens = kCapacity;
  // Monotonic seconds of the last refill; none before the first comment.
  std::optional<double> lastRefill;
};

}  // namespace lumivane
