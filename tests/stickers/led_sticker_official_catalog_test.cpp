/*
 * Covers the LED catalog types in two steps: enum values to stored names and back, then comparison
 * of sources, selections and whole catalogs. The comparisons change one thing at a time, so a
 * field left out of an equality operator shows up as a failed inequality.
 */
#include "stickers/led_sticker_official_catalog.h"
#include "stickers/led_sticker_discovery_config.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(StickerOfficialCatalogTest, StoredNamesReadBackAndOthersDoNot) {
  EXPECT_EQ(rawValue(LEDStickerOfficialStatus::hidden), "hidden");
  EXPECT_EQ(fromRawValue<LEDStickerOfficialStatus>("active"), LEDStickerOfficialStatus::active);
  EXPECT_FALSE(fromRawValue<LEDStickerOfficialStatus>("Hidden"));
  // Walking all cases puts a newly listed kind under the round-trip check without an edit here.
  for (const auto kind : allCases<LEDStickerDiscoveryConfig::Kind>()) {
    EXPECT_EQ(fromRawValue<LEDStickerDiscoveryConfig::Kind>(rawValue(kind)), kind);
  }
  EXPECT_EQ(rawValue(LEDStickerDiscoveryConfig::Kind::seasonal), "seasonal");
  EXPECT_EQ(rawValue(LEDStickerDiscoveryConfig::Layout::hero), "hero");
  // An unknown layout name ends in a DecodingError, not in a default layout.
  EXPECT_THROW((void)decodeRawEnum<LEDStickerDiscoveryConfig::Layout>(Json("carousel"), "layout"), DecodingError);
}

TEST(StickerOfficialCatalogTest, EqualityComparesPayloads) {
  EXPECT_EQ(LEDStickerOfficialCatalogSource::lastGood(Date{5}), LEDStickerOfficialCatalogSource::lastGood(Date{5}));
  EXPECT_NE(LEDStickerOfficialCatalogSource::lastGood(Date{5}), LEDStickerOfficialCatalogSource::lastGood(Date{6}));
  EXPECT_NE(LEDStickerOfficialCatalogSource{}, LEDStickerOfficialCatalogSource::lastGood(Date{0}));

  using Selection = LEDStickerDiscoveryConfig::Selection;
  EXPECT_EQ(Selection{Selection::Tag{"cat"}}, Selection{Selection::Tag{"cat"}});
  EXPECT_NE(Selection{Selection::Tag{"cat"}}, Selection{Selection::Manual{{"cat"}}});
  LEDStickerDiscoveryConfig::Filter loveFilter;
  loveFilter.genre = LEDStickerGenre::love;
  // A bare genre and a filter that holds just that genre stay distinct, though both name love.
  EXPECT_NE(Selection{LEDStickerGenre::love}, Selection{loveFilter});

  LEDStickerOfficialRow row;
  row.id = "heart";
  LEDStickerOfficialCatalog a;
  a.rows = {row};
  a.rowIndex = {{"heart", row}};
  LEDStickerOfficialCatalog b = a;
  EXPECT_EQ(a, b);
  // Changing the entry in b leaves a untouched, because the assignment copied the map. The row
  // lists still match, so this inequality proves that rowIndex takes part in the comparison.
  b.rowIndex["heart"].status = LEDStickerOfficialStatus::hidden;
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace lumivane
