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
enum class StickerGenre {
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
struct RawEnumCases<StickerGenre> {
  static constexpr std::array cases = {
      std::pair{StickerGenre::emotions, "emotions"},
      std::pair{StickerGenre::characters, "characters"},
      std::pair{StickerGenre::symbols, "symbols"},
      std::pair{StickerGenre::foodDrink, "food_drink"},
      std::pair{StickerGenre::nature, "nature"},
      std::pair{StickerGenre::seasonal, "seasonal"},
      std::pair{StickerGenre::celebration, "celebration"},
      std::pair{StickerGenre::love, "love"},
      std::pair{StickerGenre::activities, "activities"},
      std::pair{StickerGenre::decorative, "decorative"},
      std::pair{StickerGenre::pixel, "pixel"},
      std::pair{StickerGenre::objects, "objects"},
  };
};

// What people may find a sticker by: names and search aliases per language ("ja", "en", "ko"),
// a genre and tags, each already normalised.
struct StickerDiscovery {
  std::map<std::string, std::string> displayName;  // by language
  std::optional<StickerGenre> genre;
  std::vector<std::string> tags;                                  // search keys, at most 12
  std::map<std::string, std::vector<std::string>> searchAliases;  // by language, at most 16 each

  // Reads "displayName", "genre", "tags" and "searchAliases" from a definition's top level,
  // each on its own: a value of the wrong type counts as absent. Names are trimmed and kept
  // up to 48 characters; tags become search keys, up to 32 characters, without repeats;
  // aliases are trimmed, kept up to 48 characters and compared by search key. Languages other
  // than the three are dropped. None when nothing survives. Never throws.
  static std::optional<StickerDiscovery> fromJson(const Json& definition);
  // Adds the non-empty fields to a definition's JSON.
  void writeTo(Json& definition) const;

  friend bool operator==(const StickerDiscovery&, const StickerDiscovery&) = default;
};

}  // namespace lumivane
