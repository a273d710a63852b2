#pragma once

#include "model/catalogs/danmaku_frame_descriptor.h"
#include "model/json/raw_enum.h"
#include "platform/date.h"
#include "stickers/led_sticker_discovery.h"
#include "stickers/led_symbol_category.h"
#include "stickers/led_symbol_motion.h"

#include <QUrl>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumivane {

// The records of an official sticker catalogue served over the network. Nothing fetches,
// reads or shows them yet; they fix the data a client would be written against.

enum class LEDStickerOfficialStatus { active, hidden };

template <>
struct RawEnumCases<LEDStickerOfficialStatus> {
  using E = LEDStickerOfficialStatus;
  static constexpr std::array cases = {std::pair{E::active, "active"}, std::pair{E::hidden, "hidden"}};
};

// A published sticker: its definition without the asset, plus whether it is offered and the
// catalogue version that added it.
struct LEDStickerOfficialRow {
  std::string id;
  std::string contentHash;
  LEDSymbolCategory category = LEDSymbolCategory::reactions;
  std::vector<LEDSymbolMotion> supportedMotions;
  LEDSymbolMotion defaultMotion = LEDSymbolMotion::none;
  DanmakuFrameEdgeInsets opticalInsets;
  LEDStickerOfficialStatus status = LEDStickerOfficialStatus::active;
  int addedVersion = 0;
  std::optional<std::string> publishedAt;
  std::optional<LEDStickerDiscovery> discovery;

  friend bool operator==(const LEDStickerOfficialRow&, const LEDStickerOfficialRow&) = default;
};

struct LEDStickerOfficialCatalog {
  int catalogVersion = 0;
  std::string generatedAt;
  std::vector<LEDStickerOfficialRow> rows;
  std::map<std::string, LEDStickerOfficialRow> rowIndex;  // by sticker id

  friend bool operator==(const LEDStickerOfficialCatalog&, const LEDStickerOfficialCatalog&) = default;
};

// Where the catalogue service lives; configuration, not data.
struct LEDStickerOfficialEndpoint {
  QUrl baseURL;

  friend bool operator==(const LEDStickerOfficialEndpoint&, const LEDStickerOfficialEndpoint&) = default;
};

// Where the catalogue on hand came from.
struct LEDStickerOfficialCatalogSource {
  enum class Kind { none, refreshed, lastGood };

  Kind kind = Kind::none;
  std::optional<Date> fetchedAt;  // lastGood only

  static LEDStickerOfficialCatalogSource lastGood(Date fetchedAt) { return {Kind::lastGood, fetchedAt}; }

  friend bool operator==(const LEDStickerOfficialCatalogSource&, const LEDStickerOfficialCatalogSource&) = default;
};

}  // namespace lumivane
