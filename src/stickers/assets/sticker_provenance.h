#pragma once

#include "platform/json.h"

#include <optional>
#include <string>

namespace lumivane {

// Where an imported sticker came from. Stored and compared, never interpreted.
struct StickerProvenance {
  std::string format;  // the format of the source the sticker was imported from
  std::optional<std::string> sourceName;
  std::optional<std::string> sourceURL;
  std::optional<std::string> author;
  std::optional<std::string> license;
  std::optional<std::string> importedAt;

  // Strict (unknown keys: "provenance.<key>"): "format" required, the other strings optional.
  // Throws StickerError and DecodingError.
  static StickerProvenance fromJson(const Json& json);
  // "format", then each present key in the order of the fields.
  Json toJson() const;

  friend bool operator==(const StickerProvenance&, const StickerProvenance&) = default;
};

}  // namespace lumivane
