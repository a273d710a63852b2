/*
 * Plain data for the browsing sections of a sticker catalogue: a config holds an ordered list of
 * sections, and each section joins a choice of stickers with titles, a layout and optional limits.
 * Equality is member by member throughout, so two configs with the same sections in a different
 * order are unequal. The two tables at the end tie kinds and layouts to their stored names.
 */
#pragma once

#include "model/json/raw_enum.h"
#include "platform/date.h"
#include "stickers/catalog/sticker_discovery.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lumivane {

// How an official catalogue arranges its stickers into sections for browsing. Records only.
struct StickerDiscoveryConfig {
  enum class Kind { standard, featured, campaign, seasonal };
  enum class Layout { row, grid, hero };

  struct Filter {
    std::optional<StickerGenre> genre;
    std::vector<std::string> tagsAny;
    std::vector<std::string> tagsAll;

    friend bool operator==(const Filter&, const Filter&) = default;
  };

  // Which stickers a section shows: a genre, a tag, a hand-picked list of ids, or a filter.
  struct Selection {
    struct Tag {
      std::string tag;
      friend bool operator==(const Tag&, const Tag&) = default;
    };
    struct Manual {
      std::vector<std::string> stickerIds;
      friend bool operator==(const Manual&, const Manual&) = default;
    };

    // A default-constructed selection is not empty: it holds the first alternative, the genre
    // whose value is zero, until something is assigned.
    std::variant<StickerGenre, Tag, Manual, Filter> value;

    friend bool operator==(const Selection&, const Selection&) = default;
  };

  struct Section {
    std::string id;
    std::map<std::string, std::string> title;  // by language code
    Kind kind = Kind::standard;
    Selection selection;
    Layout layout = Layout::row;
    std::optional<int> maxItems;
    // Either date may be absent on its own, and the record itself does not order them.
    std::optional<Date> visibleFrom;
    std::optional<Date> visibleUntil;

    friend bool operator==(const Section&, const Section&) = default;
  };

  int discoveryVersion = 0;
  std::string generatedAt;
  std::vector<Section> sections;

  friend bool operator==(const StickerDiscoveryConfig&, const StickerDiscoveryConfig&) = default;
};

template <>
struct RawEnumCases<StickerDiscoveryConfig::Kind> {
  using E = StickerDiscoveryConfig::Kind;
  // The array takes its length from the list, so a new case needs just one more pair here.
  static constexpr std::array cases = {std::pair{E::standard, "standard"}, std::pair{E::featured, "featured"},
                                       std::pair{E::campaign, "campaign"}, std::pair{E::seasonal, "seasonal"}};
};

template <>
struct RawEnumCases<StickerDiscoveryConfig::Layout> {
  using E = StickerDiscoveryConfig::Layout;
  static constexpr std::array cases = {std::pair{E::row, "row"}, std::pair{E::grid, "grid"},
                                       std::pair{E::hero, "hero"}};
};

}  // namespace lumivane
