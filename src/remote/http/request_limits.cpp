/*
 * Decides whether a comment or a request may pass now, with token buckets for comments and sliding
 * time windows for requests. Both per-client classes work alike: once 1,024 clients are remembered
 * they sweep out those at rest, then find or create the client's own limit, ask it without
 * spending, ask the shared one, and only then charge the client. That order keeps a refusal from
 * costing either side anything.
 */
#include "remote/http/request_limits.h"

#include <algorithm>
#include <limits>

namespace lumivane {

namespace {

// Refills are sums of small time steps; a whole token short by rounding alone still counts.
constexpr double kRoundingSlack = 1e-9;

}  // namespace

bool CommentThrottle::hasToken(double now) {
  // A clock value earlier than the last one adds nothing. With 3 tokens, a capacity of 5 and 1
  // token a second, 1.5 seconds give 4.5 and 4 seconds give 5.
  if (lastRefill) tokens = std::min(capacity, tokens + std::max(0.0, now - *lastRefill) * refillPerSecond);
  lastRefill = now;
  return tokens >= 1.0 - kRoundingSlack;
}

bool CommentThrottle::take(double now) {
  if (!hasToken(now)) return false;
  // The slack lets a bucket a hair below 1 pass, so the result is held at 0 instead of going
  // negative.
  tokens = std::max(0.0, tokens - 1.0);
  return true;
}

bool CommentThrottle::isFull(double now) const {
  const double refilled = lastRefill ? tokens + std::max(0.0, now - *lastRefill) * refillPerSecond : tokens;
  return refilled >= capacity - kRoundingSlack;
}

bool ClientCommentThrottles::take(const QString& client, double now) {
  if (clients.size() >= kClientsBeforeSweep) {
    // Forgetting a full bucket loses nothing, because a new one starts full too.
    std::erase_if(clients, [now](auto& entry) { return entry.second.isFull(now); });
  }
  CommentThrottle& own = clients
                             .try_emplace(client, CommentThrottle{kPerClientCapacity, kPerClientRefillPerSecond,
                                                                  kPerClientCapacity, std::nullopt})
                             .first->second;
  // Only a comment both buckets allow is taken from both.
  if (!own.hasToken(now) || !shared.take(now)) return false;
  // This succeeds, as hasToken has just found a token at the same time and nothing was taken
  // since.
  return own.take(now);
}

void RequestRateLimit::forgetOld(double now) {
  const auto firstKept =
      std::find_if(admitted.begin(), admitted.end(), [&](double time) { return now - time <= kWindowSeconds; });
  // The times are in ascending order, so the outdated ones form a prefix. At 20.0 an entry of 9.9
  // goes and one of 10.0 stays.
  admitted.erase(admitted.begin(), firstKept);
}

bool RequestRateLimit::admit(double now) {
  forgetOld(now);
  if (isFull()) return false;
  admitted.push_back(now);
  return true;
}

bool ClientRateLimits::admit(const QString& client, double now) {
  if (clients.size() >= kClientsBeforeSweep) {
    std::erase_if(clients, [now](const auto& entry) { return entry.second.isIdle(now); });
  }
  const auto entry = clients.try_emplace(client, RequestRateLimit{perClient, {}}).first;
  RequestRateLimit& own = entry->second;
  // Only a request both limits admit is counted, by both.
  own.forgetOld(now);
  if (own.isFull()) return false;
  if (!shared.admit(now)) {
    // A client with nothing admitted needs no entry, so clients refused by the shared limit do not
    // fill the map. own refers into the erased entry and must not be used afterwards.
    if (own.admitted.empty()) clients.erase(entry);
    return false;
  }
  own.admitted.push_back(now);
  return true;
}

void ClientRateLimits::lift() {
  // perClient covers clients yet to come; the loop below raises the limits of those already
  // remembered.
  perClient = std::numeric_limits<int>::max();
  shared.maximumRequests = std::numeric_limits<int>::max();
  for (auto& [client, limit] : clients) limit.maximumRequests = perClient;
}

}  // namespace lumivane
