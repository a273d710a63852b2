/*
 * Turns a show's asset record into a decoded recording by asking an ordered list of providers for
 * bytes. The two built-in providers differ in how they form a path, but both check the id first
 * and read through the same bounded file reader. Size and digest are verified before decoding, so
 * the decoder is given only the bytes that the record names.
 */
#include "effects/recordings/lmvn_baked_asset_resolver.h"

#include "effects/recordings/lmvn_asset_file.h"
#include "platform/app_paths.h"
#include "platform/bundle.h"
#include "platform/sha256.h"

#include <QCryptographicHash>
#include <QDir>

#include <algorithm>

namespace lumivane {
namespace {

const QString kExtension = QStringLiteral("lmvn");
const QString kRuntimeAssetsFolder = QStringLiteral("RuntimeAssets");

// Explicit ASCII ranges do not depend on the locale, and a char with a negative value simply fails
// them. A slash is not in the set, so an id stays a single path component.
bool isAssetIDCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
}

}  // namespace

LmvnBakedAssetResolver::LmvnBakedAssetResolver(std::vector<Provider> providers) : providers_(std::move(providers)) {}

const LmvnBakedAssetResolver& LmvnBakedAssetResolver::shared() {
  static const LmvnBakedAssetResolver resolver({&bundleProvider, &runtimeAssetsProvider});
  return resolver;
}

bool LmvnBakedAssetResolver::isValidAssetID(const std::string& assetID) {
  // The empty test must come first, because front() on an empty string is undefined.
  return !assetID.empty() && assetID.front() != '.' && std::all_of(assetID.begin(), assetID.end(), isAssetIDCharacter);
}

std::optional<QByteArray> LmvnBakedAssetResolver::bundleProvider(const std::string& assetID, std::int64_t maxBytes) {
  // Repeated here although resolve checks too, since the providers are public and can be called on
  // their own.
  if (!isValidAssetID(assetID)) return std::nullopt;
  const std::optional<QString> path = Bundle::resourcePath(QString::fromStdString(assetID), kExtension);
  if (!path) return std::nullopt;
  return readLmvnAssetFile(*path, maxBytes);
}

std::optional<QByteArray> LmvnBakedAssetResolver::runtimeAssetsProvider(const std::string& assetID,
                                                                        std::int64_t maxBytes) {
  if (!isValidAssetID(assetID)) return std::nullopt;
  const QString path = AppPaths::applicationSupportDirectory() + QLatin1Char('/') + kRuntimeAssetsFolder +
                       QLatin1Char('/') + QString::fromStdString(assetID) + QLatin1Char('.') + kExtension;
  return readLmvnAssetFile(path, maxBytes);
}

LmvnRuntimeDecoder::Result<LmvnRuntimeDecoder::Artifact> LmvnBakedAssetResolver::resolve(const BakedShow& show) const {
  using Failure = LmvnRuntimeDecoder::Failure;
  const BakedShow::Asset& asset = show.asset;
  // Together with the upper limit below, this keeps bytes + 1 in the loop from overflowing.
  if (!isValidAssetID(asset.id) || asset.bytes < 0) return Failure::invalid("asset.missing");
  // No file of that size could decode; reading one would only fill memory.
  if (asset.bytes > LmvnRuntimeDecoder::kMaxFileBytes) return Failure::invalid("container.length");
  const QString expectedDigest = QString::fromStdString(asset.sha256);
  for (const Provider& provider : providers_) {
    // One byte more than the asset's size tells a longer file from one of the right size.
    const std::optional<QByteArray> bytes = provider(asset.id, asset.bytes + 1);
    // For an asset of 100 bytes the provider is asked for 101, so a file of 5000 bytes yields 101
    // and is skipped before any digest is computed. A mismatch only moves on to the next provider,
    // so a stale copy in one place does not hide the right one in another.
    if (!bytes || bytes->size() != asset.bytes) continue;
    // Compared exactly: the digest text is lower-case, so an upper-case record never matches.
    if (sha256HexDigest(*bytes) != expectedDigest) continue;
    return LmvnRuntimeDecoder::decode(*bytes);
  }
  return Failure::invalid("asset.missing");
}

}  // namespace lumivane
