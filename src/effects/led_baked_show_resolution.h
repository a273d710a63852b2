#pragma once

#include "effects/lmvn_baked_asset_resolver.h"
#include "effects/lmvn_runtime_decoder.h"
#include "model/effects/led_baked_show.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

namespace lumivane {

// Decodes each recording once per process and remembers the ones that did not resolve, so that
// a missing recording costs no file search and digest on every frame. Outcomes are kept per
// recording (asset id, digest and size), so a show never inherits the outcome of another
// recording that shares its id. Thread-safe: one lock is held for a whole resolution.
class LEDBakedShowResolution {
 public:
  using Artifact = LmvnRuntimeDecoder::Artifact;

  explicit LEDBakedShowResolution(LmvnBakedAssetResolver resolver);

  // Over the shared resolver; created on first use.
  static LEDBakedShowResolution& shared();

  // The show's recording when it resolves and its duration is within 0.001 s of the show's;
  // null otherwise. The duration is checked for each show, against the recording's own.
  std::shared_ptr<const Artifact> resolve(const LEDBakedShow& show);

 private:
  using Key = std::tuple<std::string, std::string, std::int64_t>;  // asset id, digest, size

  LmvnBakedAssetResolver resolver_;
  std::mutex lock_;
  std::map<Key, std::shared_ptr<const Artifact>> cache_;  // null: the recording failed
};

}  // namespace lumivane
