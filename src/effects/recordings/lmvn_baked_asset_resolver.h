#pragma once

#include "effects/recordings/lmvn_runtime_decoder.h"
#include "model/stage/baked_show.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumivane {

// Finds a baked show's recording among the places recordings are installed, verifies its size
// and digest, and decodes it. Keeps no mutable state; the shared providers are safe from any
// thread.
class LmvnBakedAssetResolver {
 public:
  // The bytes stored under an asset id, at most `maxBytes` of them (a longer file gives its
  // first `maxBytes`, which the caller sees as the wrong size); nothing when there are none.
  using Provider = std::function<std::optional<QByteArray>(const std::string& assetID, std::int64_t maxBytes)>;

  explicit LmvnBakedAssetResolver(std::vector<Provider> providers);

  // The bundle's resources, then the recordings installed in the data directory.
  static const LmvnBakedAssetResolver& shared();

  // The bundle resource `id`.lmvn.
  static std::optional<QByteArray> bundleProvider(const std::string& assetID, std::int64_t maxBytes);
  // "RuntimeAssets/`id`.lmvn" in the application's data directory.
  static std::optional<QByteArray> runtimeAssetsProvider(const std::string& assetID, std::int64_t maxBytes);

  // Ids name a file beside others: letters, digits, ".", "_" and "-", not starting with ".", so
  // that no id reaches outside its folder or names a hidden file.
  static bool isValidAssetID(const std::string& assetID);

  // The first provider's bytes of exactly the asset's size and digest, decoded; later
  // providers are not asked, even when decoding fails. "asset.missing" when no provider has
  // them, or the id is not a valid one (no provider is asked then).
  LmvnRuntimeDecoder::Result<LmvnRuntimeDecoder::Artifact> resolve(const BakedShow& show) const;

 private:
  std::vector<Provider> providers_;
};

}  // namespace lumivane
