/*
 * Puts two least-recently-used caches, one of decoded recordings and one of failures, in front of
 * the asset resolver, both keyed by the recording's identity. A lookup tries the decoded
 * recordings, then the failures, and only then the resolver, whose outcome goes into one of the
 * two. The duration is not part of the key and is compared last, so a show with a wrong duration
 * gets null without marking its recording as failed.
 */
#include "effects/recordings/baked_show_resolution.h"

#include "platform/cache_key.h"

#include <cmath>

namespace lumivane {
namespace {

constexpr double kDurationTolerance = 0.001;

// The recording a show names: its asset id, digest and size.
std::string recordingKey(const BakedShow& show) {
  std::string key;
  appendKeyPart(key, show.asset.id);
  appendKeyPart(key, show.asset.sha256);
  appendKeyPart(key, std::to_string(show.asset.bytes));
  return key;
}

}  // namespace

BakedShowResolution::BakedShowResolution(LmvnBakedAssetResolver resolver, std::int64_t maxCachedBytes)
    : resolver_(std::move(resolver)),
      decoded_(kMaxCachedRecordings, maxCachedBytes),
      failed_(kMaxRememberedFailures, static_cast<std::int64_t>(kMaxRememberedFailures)) {}

BakedShowResolution& BakedShowResolution::shared() {
  static BakedShowResolution resolution(LmvnBakedAssetResolver::shared());
  return resolution;
}

std::shared_ptr<const BakedShowResolution::Artifact> BakedShowResolution::resolve(const BakedShow& show) {
  const std::lock_guard<std::mutex> guard(lock_);
  const std::string key = recordingKey(show);
  std::shared_ptr<const Artifact> artifact = decoded_.find(key);
  if (!artifact) {
    if (failed_.find(key)) return nullptr;
    LmvnRuntimeDecoder::Result<Artifact> result = resolver_.resolve(show);
    auto* decoded = std::get_if<Artifact>(&result);
    if (decoded == nullptr) {
      // Each failure costs 1, so the cost budget of failed_ equals its count limit.
      failed_.store(key, std::make_shared<const Failed>(), 1);
      return nullptr;
    }
    artifact = std::make_shared<const Artifact>(std::move(*decoded));
    // One beyond the whole budget is handed out without being kept.
    decoded_.store(key, artifact, artifact->memoryBytes());
  }
  // The negated comparison also refuses a NaN duration.
  if (!(std::abs(artifact->header.duration - show.duration) <= kDurationTolerance)) return nullptr;
  return artifact;
}

}  // namespace lumivane
