#pragma once

#include "effects/recordings/lmvn_baked_asset_resolver.h"
#include "effects/recordings/lmvn_runtime_decoder.h"
#include "model/stage/baked_show.h"
#include "platform/shared_lru_cache.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace lumivane {

// Decodes a recording once and keeps it while it is among the most recently used that fit the
// cache's byte budget, and remembers the ones that did not resolve, so that a missing recording
// costs no file search and digest on every frame. Outcomes are kept per recording (asset id,
// digest and size), so a show never inherits the outcome of another recording that shares its
// id. A player holds the artifact it was given, so an evicted recording stays in use where it
// plays and is decoded again only for the next player. Thread-safe: one lock is held for a
// whole resolution.
class BakedShowResolution {
 public:
  using Artifact = LmvnRuntimeDecoder::Artifact;

  // Decoded recordings kept at once, by their memory: a few of the largest the decoder reads.
  static constexpr std::int64_t kMaxCachedBytes = std::int64_t{256} * 1024 * 1024;
  static constexpr std::size_t kMaxCachedRecordings = 16;
  // Failed recordings remembered at once; the oldest is forgotten first (and tried again when
  // a show names it once more).
  static constexpr std::size_t kMaxRememberedFailures = 256;

  explicit BakedShowResolution(LmvnBakedAssetResolver resolver, std::int64_t maxCachedBytes = kMaxCachedBytes);

  // Over the shared resolver; created on first use.
  static BakedShowResolution& shared();

  // The show's recording when it resolves and its duration is within 0.001 s of the show's;
  // null otherwise. The duration is checked for each show, against the recording's own.
  std::shared_ptr<const Artifact> resolve(const BakedShow& show);

  // The memory of the recordings kept now, in bytes.
  std::int64_t cachedBytes() const { return decoded_.totalBytes(); }

 private:
  struct Failed {};

  LmvnBakedAssetResolver resolver_;
  std::mutex lock_;
  SharedLRUCache<Artifact> decoded_;
  SharedLRUCache<Failed> failed_;
};

}  // namespace lumivane
