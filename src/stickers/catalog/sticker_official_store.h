#pragma once

#include "platform/date.h"
#include "platform/network/bounded_http_get.h"
#include "stickers/assets/sticker_asset.h"
#include "stickers/catalog/sticker_discovery_config.h"
#include "stickers/catalog/sticker_official_catalog.h"

#include <QFuture>
#include <QNetworkRequest>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lumivane {

// The records of a client that would download, cache and refresh the official catalogue and
// its sticker assets. None of them is created yet: they carry data and equality only.

// How a client reaches the network: one request and a byte limit in, the body and response (or
// a failure) out, once. BoundedHttpGet has this shape.
using StickerOfficialTransport =
    std::function<void(const QNetworkRequest& request, qint64 maximumBytes, BoundedHttpGet::Completion)>;

struct StickerOfficialAssetStore {
  struct Failure {
    enum class Kind { badStatus, invalid, transport, oversized, hashMismatch };

    Kind kind = Kind::transport;
    int status = 0;       // badStatus only
    std::string message;  // invalid only: a message or code

    friend bool operator==(const Failure&, const Failure&) = default;
  };

  using FetchResult = std::variant<StickerAsset, Failure>;

  struct Configuration {
    StickerOfficialEndpoint endpoint;
    std::optional<QString> directory;
    StickerOfficialTransport transport;
    std::map<std::string, StickerAsset> bundledAssets;
    int maximumMemoryEntries = 0;
    int maximumDiskEntries = 0;
    std::int64_t maximumDiskBytes = 0;
    int maximumConcurrentFetches = 0;
    double timeoutSeconds = 0;
    std::int64_t maximumAssetBytes = 0;
  };

  // Touched only from the store's own serial context.
  Configuration configuration;
  QString assetsDirectory;
  std::map<std::string, StickerAsset> memory;
  std::vector<std::string> memoryOrder;
  std::map<std::string, QFuture<FetchResult>> inflight;
  int activeFetches = 0;
  std::vector<std::function<void()>> fetchWaiters;  // resumed without a value
};

struct StickerOfficialFetchState {
  enum class Kind { inflight, failed };

  Kind kind = Kind::inflight;
  std::optional<StickerOfficialAssetStore::Failure> failure;  // failed only

  friend bool operator==(const StickerOfficialFetchState&, const StickerOfficialFetchState&) = default;
};

struct StickerOfficialCatalogClient {
  StickerOfficialEndpoint endpoint;
  StickerOfficialTransport transport;
  std::int64_t maximumBytes = 0;
  double timeoutSeconds = 0;
};

// The file in which the last catalogue would be kept.
struct StickerOfficialCatalogCache {
  QString filePath;
};

// The file in which the last discovery configuration would be kept.
struct StickerDiscoveryCache {
  QString filePath;
};

struct StickerOfficialCatalogProvider {
  struct RefreshOutcome {
    enum class Kind { updated, failed, notModified };

    Kind kind = Kind::notModified;
    std::optional<StickerOfficialCatalog> catalog;  // updated only
    std::string message;                            // failed only

    friend bool operator==(const RefreshOutcome&, const RefreshOutcome&) = default;
  };

  // What a view would follow.
  std::optional<StickerOfficialCatalog> catalog;
  std::optional<StickerDiscoveryConfig> discovery;
  std::optional<std::string> lastDiscoveryError;
  StickerOfficialCatalogSource source;
  std::optional<std::string> lastRefreshError;
  std::map<std::string, StickerOfficialFetchState> fetchStates;
  std::map<std::string, StickerAsset> hydratedAssets;

  // Its own working state.
  StickerOfficialCatalogClient client;
  StickerOfficialCatalogCache cache;
  StickerDiscoveryCache discoveryCache;
  StickerOfficialAssetStore store;
  std::map<std::string, StickerAsset> bundledByHash;
  std::map<std::string, StickerOfficialRow> seenRows;
  std::optional<std::string> etag;
  std::optional<std::string> discoveryETag;
  std::optional<Date> lastFetchedAt;
  bool refreshInFlight = false;
  std::vector<std::function<void(RefreshOutcome)>> refreshWaiters;
  double refreshIntervalSeconds = 0;
};

}  // namespace lumivane
