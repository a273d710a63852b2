#pragma once

#include "platform/date.h"
#include "stickers/led_bounded_request.h"
#include "stickers/led_sticker_asset.h"
#include "stickers/led_sticker_discovery_config.h"
#include "stickers/led_sticker_official_catalog.h"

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
// a failure) out, once. LEDBoundedRequest has this shape.
using LEDStickerOfficialTransport =
    std::function<void(const QNetworkRequest& request, qint64 maximumBytes, LEDBoundedRequest::Completion)>;

struct LEDStickerOfficialAssetStore {
  struct Failure {
    enum class Kind { badStatus, invalid, transport, oversized, hashMismatch };

    Kind kind = Kind::transport;
    int status = 0;       // badStatus only
    std::string message;  // invalid only: a message or code

    friend bool operator==(const Failure&, const Failure&) = default;
  };

  using FetchResult = std::variant<LEDStickerAsset, Failure>;

  struct Configuration {
    LEDStickerOfficialEndpoint endpoint;
    std::optional<QString> directory;
    LEDStickerOfficialTransport transport;
    std::map<std::string, LEDStickerAsset> bundledAssets;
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
  std::map<std::string, LEDStickerAsset> memory;
  std::vector<std::string> memoryOrder;
  std::map<std::string, QFuture<FetchResult>> inflight;
  int activeFetches = 0;
  std::vector<std::function<void()>> fetchWaiters;  // resumed without a value
};

struct LEDStickerOfficialFetchState {
  enum class Kind { inflight, failed };

  Kind kind = Kind::inflight;
  std::optional<LEDStickerOfficialAssetStore::Failure> failure;  // failed only

  friend bool operator==(const LEDStickerOfficialFetchState&, const LEDStickerOfficialFetchState&) = default;
};

struct LEDStickerOfficialCatalogClient {
  LEDStickerOfficialEndpoint endpoint;
  LEDStickerOfficialTransport transport;
  std::int64_t maximumBytes = 0;
  double timeoutSeconds = 0;
};

// The file in which the last catalogue would be kept.
struct LEDStickerOfficialCatalogCache {
  QString filePath;
};

// The file in which the last discovery configuration would be kept.
struct LEDStickerDiscoveryCache {
  QString filePath;
};

struct LEDStickerOfficialCatalogProvider {
  struct RefreshOutcome {
    enum class Kind { updated, failed, notModified };

    Kind kind = Kind::notModified;
    std::optional<LEDStickerOfficialCatalog> catalog;  // updated only
    std::string message;                               // failed only

    friend bool operator==(const RefreshOutcome&, const RefreshOutcome&) = default;
  };

  // What a view would follow.
  std::optional<LEDStickerOfficialCatalog> catalog;
  std::optional<LEDStickerDiscoveryConfig> discovery;
  std::optional<std::string> lastDiscoveryError;
  LEDStickerOfficialCatalogSource source;
  std::optional<std::string> lastRefreshError;
  std::map<std::string, LEDStickerOfficialFetchState> fetchStates;
  std::map<std::string, LEDStickerAsset> hydratedAssets;

  // Its own working state.
  LEDStickerOfficialCatalogClient client;
  LEDStickerOfficialCatalogCache cache;
  LEDStickerDiscoveryCache discoveryCache;
  LEDStickerOfficialAssetStore store;
  std::map<std::string, LEDStickerAsset> bundledByHash;
  std::map<std::string, LEDStickerOfficialRow> seenRows;
  std::optional<std::string> etag;
  std::optional<std::string> discoveryETag;
  std::optional<Date> lastFetchedAt;
  bool refreshInFlight = false;
  std::vector<std::function<void(RefreshOutcome)>> refreshWaiters;
  double refreshIntervalSeconds = 0;
};

}  // namespace lumivane
