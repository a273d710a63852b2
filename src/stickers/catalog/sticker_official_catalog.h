#pragma once

#include "model/catalogs/frame_descriptor.h"
#include "model/json/raw_enum.h"
#include "platform/date.h"
#include "stickers/catalog/sticker_discovery.h"
#include "stickers/symbols/symbol_category.h"
#include "stickers/symbols/symbol_motion.h"

#include <QUrl>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumivane {

// The records of an official sticker catalogue served over the network. Nothing fetches,
// reads or shows them yet; they fix the data a client would be written against.

enum class StickerOfficialStatus { active, hidden };

template <>
struct RawEnumCases<StickerOfficialStatus> {
  using E = StickerOfficialStatus;
  static constexpr std::array cases = {std::pair{E::active, "active"}, std::pair{E::hidden, "hidden"}};
};

// A published sticker: its definition without the asset, plus whether it is offered and the
// catalogue version that added it.
struct StickerOfficialRow {
  std::string id;
  std::string contentHash;
  SymbolCategory category = SymbolCategory::reactions;
  std::vector<SymbolMotion> supportedMotions;
  SymbolMotion defaultMotion = SymbolMotion::none;
  FrameEdgeInsets opticalInsets;
  StickerOfficialStatus status = StickerOfficialStatus::active;
  int addedVersion = 0;
  std::optional<std::string> publishedAt;
  std::optional<StickerDiscovery> discovery;

  friend bool operator==(const StickerOfficialRow&, const StickerOfficialRow&) = default;
};

struct StickerOfficialCatalog {
  int catalogVersion = 0;
  std::string generatedAt;
  std::vector<StickerOfficialRow> rows;
  std::map<std::string, StickerOfficialRow> rowIndex;  // by sticker id

  friend bool operator==(const StickerOfficialCatalog&, const StickerOfficialCatalog&) = default;
};

// Where the catalogue service lives; configuration, not data.
struct StickerOfficialEndpoint {
  QUrl baseURL;

  friend bool operator==(const StickerOfficialEndpoint&, const StickerOfficialEndpoint&) = default;
};

// Where the catalogue on hand came from.
struct StickerOfficialCatalogSource {
  enum class Kind { none, refreshed, lastGood };

  Kind kind = Kind::none;
  std::optional<Date> fetchedAt;  // lastGood only

  static StickerOfficialCatalogSource lastGood(Date fetchedAt) { return {Kind::lastGood, fetchedAt}; }

  friend bool operator==(const StickerOfficialCatalogSource&, const StickerOfficialCatalogSource&) = default;
};

}  // namespace lumivane
