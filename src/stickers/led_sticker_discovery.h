#pragma once

#include "model/json/raw_enum.h"
#include "platform/json.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lumivane {

// The kind of picture a sticker is, for browsing. Stored as the snake-case names below.
enum class LEDStickerGenre {
  emotions,
  characters,
  symbols,
  foodDrink,
  nature,
  seasonal,
  celebration,
  love,
  activities,
  decorative,
  pixel,
  objects,
};

template <>
struct RawEnumCases<LEDStickerGenre> {
  static constexpr std::array cases = {
      std::pair{LEDStickerGenre::emotions, "emotions"},
      std::pair{LEDStickerGenre::characters, "characters"},
      std::pair{LEDStickerGenre::symbols, "symbols"},
      std::pair{LEDStickerGenre::foodDrink, "food_drink"},
      std::pair{LEDStickerGenre::nature, "nature"},
      std::pair{LEDStickerGenre::seasonal, "seasonal"},
      std::pair{LEDStickerGenre::celebration, "celebration"},
      std::pair{LEDStickerGenre::love, "love"},
      std::pair{LEDStickerGenre::activities, "activities"},
      std::pair{LEDStickerGenre::decorative, "decorative"},
      std::pair{LEDStickerGenre::pixel, "pixel"},
      std::pair{LEDStickerGenre::objects, "objects"},
  };
};

// What people may find a sticker by: names and search aliases per language ("ja", "en", "ko"),
// a genre and tags, each already normalised.
struct LEDStickerDiscovery {
  std::map<std::string, std::string> displayName;  // by language
  std::optional<LEDStickerGenre> genre;
  std::vector<std::string> tags;                                  // search keys, at most 12
  std::map<std::string, std::vector<std::string>> searchAliases;  // by language, at most 16 each

  // Reads "displayName", "genre", "tags" and "searchAliases" from a definition's top level,
  // each on its own: a value of the wrong type counts as absent. Names are trimmed and kept
  // up to 48 characters; tags become search keys, up to 32 characters, without repeats;
  // aliases are trimmed, kept up to 48 characters and compared by search key. Languages other
  // than the three are dropped. None when nothing survives. Never throws.
  static std::optional<LEDStickerDiscovery> fromJson(const Json& definition);
  // Adds the non-empty fields to a definition's JSON.
  void writeTo(Json& definition) const;

  friend bool operator==(const LEDStickerDiscovery&, const LEDStickerDiscovery&) = default;
};

}  // namespace lumivane
