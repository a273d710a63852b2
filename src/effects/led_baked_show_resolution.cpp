/*
 * Looks up a recording's outcome by its identity, decodes it on a miss and then compares durations
 * on each call, so a mismatch affects one show and not the cached recording.
 */
#include "effects/led_baked_show_resolution.h"

#include <cmath>

namespace lumivane {
namespace {

constexpr double kDurationTolerance = 0.001;

}  // namespace

LEDBakedShowResolution::LEDBakedShowResolution(LmvnBakedAssetResolver resolver) : resolver_(std::move(resolver)) {}

LEDBakedShowResolution& LEDBakedShowResolution::shared() {
  static LEDBakedShowResolution resolution(LmvnBakedAssetResolver::shared());
  return resolution;
}

std::shared_ptr<const LEDBakedShowResolution::Artifact> LEDBakedShowResolution::resolve(const LEDBakedShow& show) {
  const std::lock_guard<std::mutex> guard(lock_);
  Key key{show.asset.id, show.asset.sha256, show.asset.bytes};
  auto found = cache_.find(key);
  if (found == cache_.end()) {
    LmvnRuntimeDecoder::Result<Artifact> result = resolver_.resolve(show);
    std::shared_ptr<const Artifact> artifact;
    // A result without an artifact leaves the pointer null, and that null is cached as the
    // failure.
    if (auto* decoded = std::get_if<Artifact>(&result))
      artifact = std::make_shared<const Artifact>(std::move(*decoded));
    found = cache_.emplace(std::move(key), std::move(artifact)).first;
  }
  const std::shared_ptr<const Artifact>& artifact = found->second;
  // Against 12 s, 12.0005 s passes and 12.002 s does not. The negated comparison also turns away a
  // NaN duration.
  if (!artifact || !(std::abs(artifact->header.duration - show.duration) <= kDurationTolerance)) return nullptr;
  return artifact;
}

}  // namespace lumivane
