/*
 * Checks how StickerLibraryItem reads, identifies and writes an imported sticker. The tests start
 * from one valid item built around the still vector fixture, then change or remove a single field
 * and compare the reader's outcome as text. The last test follows an item from JSON to object and
 * back.
 */
#include "stickers/catalog/sticker_library_item.h"

#include "stickers/sticker_asset_fixtures.h"
#include "stickers/sticker_read_outcome.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivane {
namespace {

// Computed from the fixture at run time, so editing the fixture needs no new hash here. The
// dereference relies on the fixture having a content hash.
std::string stillVectorHash() {
  return *StickerAsset::fromJson(Json::parse(sticker_fixtures::kStillVector)).contentHash();
}

// An imported sticker whose id is derived from its own content hash.
Json itemJson() {
  const std::string hash = stillVectorHash();
  return {{"definition",
           {{"id", "imp-" + hash},
            {"category", "cute"},
            {"motions", {"pulse"}},
            {"contentHash", hash},
            {"asset", Json::parse(sticker_fixtures::kStillVector)}}},
          {"importedAt", "2026-03-01T10:00:00Z"}};
}

TEST(StickerLibraryItemTest, IdentityAndKeys) {
  const auto read = [](const Json& json) { return StickerLibraryItem::fromJson(json); };
  std::string otherHash = stillVectorHash();
  // Swapping the first character between '0' and '1' gives a text of the same length that differs
  // whatever the real hash is.
  otherHash[0] = otherHash[0] == '0' ? '1' : '0';
  struct Case {
    const char* pointer;
    Json value;
    std::string outcome;
  };
  const Case cases[] = {
      {"/importedAt", "2026-03-01T10:00:00Z", "read"},
      {"/definition/id", "imp-" + otherHash, "invalid library.item.identity"},
      {"/definition/id", stillVectorHash(), "invalid library.item.identity"},
      {"/definition/id", "IMP-" + stillVectorHash(), "invalid library.item.identity"},
      {"/definition/id", "imp-" + stillVectorHash() + " ", "invalid library.item.identity"},
      // The definition reader catches a hash that does not match its own asset first.
      {"/definition/contentHash", otherHash, "invalid definition.contentHash"},
      {"/source", "downloads", "unsupported library.item.source"},
      {"/importedAt", 3, "wrong type"},
      {"/definition", "ring", "wrong type"},
  };
  for (const Case& c : cases) {
    Json json = itemJson();
    // Each case edits a fresh copy, so changes don't pile up. The assignment also adds a key the
    // base item lacks, as with "/source".
    json[Json::json_pointer(c.pointer)] = c.value;
    EXPECT_EQ(readOutcome(read, json.dump()), c.outcome) << c.pointer << " " << c.value.dump();
  }
  // Setting a value can't express an absent key, so this case stands outside the table.
  Json noDefinition = itemJson();
  noDefinition.erase("definition");
  EXPECT_EQ(readOutcome(read, noDefinition.dump()), "missing key");
}

TEST(StickerLibraryItemTest, RoundTripAndIdentityText) {
  Json json = itemJson();
  json.erase("importedAt");
  const auto item = StickerLibraryItem::fromJson(json);
  // A missing import time reads as empty text, and is then written out as an empty string, not
  // dropped.
  EXPECT_EQ(item.importedAt, "");
  // The item's id joins the definition's id and its content hash with "#".
  EXPECT_EQ(item.id(), "imp-" + stillVectorHash() + "#" + stillVectorHash());

  const Json written = item.toJson();
  ASSERT_TRUE(written.contains("importedAt"));
  EXPECT_EQ(written["importedAt"], "");
  EXPECT_EQ(written.begin().key(), "definition");
  EXPECT_EQ(StickerLibraryItem::fromJson(written), item);
}

}  // namespace
}  // namespace lumivane
