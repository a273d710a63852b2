/*
 * Checks the stored names of the official catalog's enums and the equality of its value types.
 * Names must survive a round trip and unknown ones must be refused; equality must look at the
 * payload as well as at which alternative is held.
 */
#include "stickers/catalog/sticker_official_catalog.h"
#include "stickers/catalog/sticker_discovery_config.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(StickerOfficialCatalogTest, StoredNamesReadBackAndOthersDoNot) {
  EXPECT_EQ(rawValue(StickerOfficialStatus::hidden), "hidden");
  EXPECT_EQ(fromRawValue<StickerOfficialStatus>("active"), StickerOfficialStatus::active);
  // Matching is case-sensitive: only "hidden" is the stored name.
  EXPECT_FALSE(fromRawValue<StickerOfficialStatus>("Hidden"));
  for (const auto kind : allCases<StickerDiscoveryConfig::Kind>()) {
    EXPECT_EQ(fromRawValue<StickerDiscoveryConfig::Kind>(rawValue(kind)), kind);
  }
  EXPECT_EQ(rawValue(StickerDiscoveryConfig::Kind::seasonal), "seasonal");
  EXPECT_EQ(rawValue(StickerDiscoveryConfig::Layout::hero), "hero");
  // Where fromRawValue gives an empty result for an unknown name, decodeRawEnum throws.
  EXPECT_THROW((void)decodeRawEnum<StickerDiscoveryConfig::Layout>(Json("carousel"), "layout"), DecodingError);
}

TEST(StickerOfficialCatalogTest, EqualityComparesPayloads) {
  EXPECT_EQ(StickerOfficialCatalogSource::lastGood(Date{5}), StickerOfficialCatalogSource::lastGood(Date{5}));
  EXPECT_NE(StickerOfficialCatalogSource::lastGood(Date{5}), StickerOfficialCatalogSource::lastGood(Date{6}));
  // A default source differs even from a last good one dated zero, so the date alone doesn't
  // decide equality.
  EXPECT_NE(StickerOfficialCatalogSource{}, StickerOfficialCatalogSource::lastGood(Date{0}));

  using Selection = StickerDiscoveryConfig::Selection;
  EXPECT_EQ(Selection{Selection::Tag{"cat"}}, Selection{Selection::Tag{"cat"}});
  // The same "cat" under another alternative is another selection.
  EXPECT_NE(Selection{Selection::Tag{"cat"}}, Selection{Selection::Manual{{"cat"}}});
  StickerDiscoveryConfig::Filter loveFilter;
  loveFilter.genre = StickerGenre::love;
  EXPECT_NE(Selection{StickerGenre::love}, Selection{loveFilter});

  StickerOfficialRow row;
  row.id = "heart";
  StickerOfficialCatalog a;
  a.rows = {row};
  a.rowIndex = {{"heart", row}};
  StickerOfficialCatalog b = a;
  EXPECT_EQ(a, b);
  // The index holds its own copy of the row, so b.rows still equals a.rows and only the index can
  // make the catalogs differ.
  b.rowIndex["heart"].status = StickerOfficialStatus::hidden;
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace lumivane
