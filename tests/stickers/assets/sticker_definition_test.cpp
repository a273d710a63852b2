/*
 * Covers sticker definitions, which wrap an asset with catalogue data and the hash of its content.
 * Reading validates the asset and compares its computed hash with the stored one, so the tests
 * start from JSON with a matching hash and override single keys. Discovery data is treated more
 * gently: it is normalised and cut to limits, and bad parts vanish without failing the read.
 */
#include "stickers/assets/sticker_definition.h"

#include "stickers/sticker_asset_fixtures.h"
#include "stickers/sticker_read_outcome.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivane {
namespace {

// A readable definition of the still vector fixture with its true hash, and `extra` keys.
Json definitionJson(const std::string& extra = "{}") {
  const Json asset = Json::parse(sticker_fixtures::kStillVector);
  Json json = {{"id", "ring"},
               {"category", "glow"},
               {"motions", {"pulse", "blink"}},
               {"contentHash", *StickerAsset::fromJson(asset).contentHash()},
               {"asset", asset}};
  // update replaces whole top-level values without merging below them. An asset in extra takes the
  // place of the fixture's, while contentHash stays that of the fixture.
  json.update(Json::parse(extra));
  return json;
}

std::optional<StickerDiscovery> discoveryOf(const std::string& keys) {
  return StickerDefinition::fromJson(definitionJson(keys)).discovery;
}

TEST(StickerDefinitionTest, ReadingFailures) {
  const auto read = [](const Json& json) { return StickerDefinition::fromJson(json); };
  struct Case {
    std::string extra;
    const char* outcome;
  };
  // In the a#b row the stored hash does not belong to the asset either, yet the id is reported, so
  // validation comes before the hash comparison. The rotate row gives a default that motions does
  // not list.
  const Case cases[] = {
      {"{}", "read"},
      {R"({"motions":[]})", "corrupted"},
      {R"({"motions":null})", "corrupted"},
      {R"({"defaultMotion":"rotate"})", "corrupted"},
      {R"({"motions":["wiggle"]})", "corrupted"},
      {R"({"category":"loud"})", "corrupted"},
      {R"({"contentHash":null})", "missing key"},
      {R"({"contentHash":7})", "wrong type"},
      {R"({"opticalInsets":"wide"})", "wrong type"},
      {R"({"publishedAt":"2024-01-01T00:00:00+00:00","id":null})", "corrupted"},
      {R"({"asset":{"id":"ring","viewBox":[0,0,1,1],"shade":1}})", "unsupported sticker.shade"},
      // The asset reads but fails validation: its code, not a decoding error.
      {R"({"asset":{"id":"a#b","viewBox":[0,0,1,1],"palette":{"primary":"p","slots":[{"id":"p","paint":{"kind":"rainbow"}}]},)"
       R"("layers":[{"id":"l","kind":"vector","slot":"p","paths":[{"d":"M0 0"}]}]}})",
       "invalid sticker.id"},
      {R"({"contentHash":"0000000000000000000000000000000000000000000000000000000000000000"})",
       "invalid definition.contentHash"},
      // Discovery never fails.
      {R"({"displayName":7,"genre":[],"tags":{"a":1},"searchAliases":"x"})", "read"},
  };
  for (const Case& c : cases) EXPECT_EQ(readOutcome(read, definitionJson(c.extra).dump()), c.outcome) << c.extra;
}

TEST(StickerDefinitionTest, AHashOfOtherDrawingsIsRefused) {
  // The same id and published hash over a changed drawing.
  Json json = definitionJson();
  // Only the second path of the first frame changes; contentHash keeps the value computed before
  // the edit.
  json["asset"]["layers"][0]["frames"][0][1]["d"] = "M4,4 L7,4 L7,7 L4,7 Z";
  EXPECT_EQ(readOutcome([](const Json& j) { return StickerDefinition::fromJson(j); }, json.dump()),
            "invalid definition.contentHash");
}

TEST(StickerDefinitionTest, FieldsInsetsAndWritingOrder) {
  const auto definition = StickerDefinition::fromJson(definitionJson(
      R"({"opticalInsets":[1,2,3,4],"publishedAt":"2024-01-01T00:00:00.250Z","genre":"food_drink","tags":["Cat"],"x":1})"));
  // No default motion is given, so the first of motions is used.
  EXPECT_EQ(definition.defaultMotion, SymbolMotion::pulse);
  EXPECT_EQ(definition.opticalInsets, (FrameEdgeInsets{1, 2, 3, 4}));
  // A list of the wrong length counts as no insets, whereas text in its place is a wrong type.
  EXPECT_EQ(StickerDefinition::fromJson(definitionJson(R"({"opticalInsets":[1,2]})")).opticalInsets, FrameEdgeInsets{});
  const Json written = definition.toJson();
  std::vector<std::string> keys;
  for (const auto& [key, value] : written.items()) keys.push_back(key);
  // The unknown x is ignored and lost on writing, while an unknown key inside the asset is
  // refused.
  EXPECT_EQ(keys, (std::vector<std::string>{"publishedAt", "id", "category", "motions", "defaultMotion",
                                            "opticalInsets", "contentHash", "asset", "genre", "tags"}));
  EXPECT_EQ(StickerDefinition::fromJson(written), definition);
  EXPECT_FALSE(StickerDefinition::fromJson(definitionJson()).toJson().contains("opticalInsets"));
}

TEST(StickerDefinitionTest, DiscoveryIsNormalised) {
  const auto names = discoveryOf(R"({"displayName":{"en":"  Happy Cat ","fr":"Chat","ja":"","ko":")" +
                                 std::string(49, 'k') + R"("}})");
  ASSERT_TRUE(names);
  // en is trimmed, fr is not a language that is kept, ja is empty, and ko has 49 letters, one over
  // the limit.
  EXPECT_EQ(names->displayName, (std::map<std::string, std::string>{{"en", "Happy Cat"}}));
  EXPECT_EQ(discoveryOf(R"({"displayName":{"en":")" + std::string(48, 'e') + R"("}})")->displayName.size(), 1u);
  // One value of the wrong type drops the names; the genre still counts.
  const auto genreOnly = discoveryOf(R"({"displayName":{"en":3},"genre":"food_drink"})");
  ASSERT_TRUE(genreOnly);
  EXPECT_TRUE(genreOnly->displayName.empty());
  EXPECT_EQ(genreOnly->genre, StickerGenre::foodDrink);
  // The JSON spelling is food_drink, so this genre is dropped. With nothing usable left, discovery
  // is absent, not an empty object.
  EXPECT_FALSE(discoveryOf(R"({"genre":"foodDrink","displayName":{"fr":"Chat"},"tags":["  "]})"));

  const auto tags =
      discoveryOf(R"({"tags":["Cute  Cat","cute cat","CAT","Straße","STRASSE",")" + std::string(33, 't') + R"("]})");
  ASSERT_TRUE(tags);
  // Tags are case-folded and inner blanks reduced to one before duplicates go, so Straße and
  // STRASSE both become strasse and leave one tag. The tag of 33 letters is too long.
  EXPECT_EQ(tags->tags, (std::vector<std::string>{"cute cat", "cat", "strasse"}));
  Json many = Json::array();
  for (int i = 0; i < 13; ++i) many.push_back("tag" + std::to_string(i));
  EXPECT_EQ(discoveryOf(Json{{"tags", many}}.dump())->tags.size(), 12u);

  const auto aliases =
      discoveryOf(R"({"searchAliases":{"en":[" Kitty ","KITTY","kitty cat"],"de":["Katze"],"ja":[" "]}})");
  ASSERT_TRUE(aliases);
  // Aliases are compared without case but keep their first spelling, so Kitty stays and KITTY
  // goes. A language with no alias left gets no entry.
  EXPECT_EQ(aliases->searchAliases, (std::map<std::string, std::vector<std::string>>{{"en", {"Kitty", "kitty cat"}}}));
  Json seventeen = Json::array();
  for (int i = 0; i < 17; ++i) seventeen.push_back("alias " + std::to_string(i));
  EXPECT_EQ(discoveryOf(Json{{"searchAliases", {{"ko", seventeen}}}}.dump())->searchAliases.at("ko").size(), 16u);
}

TEST(StickerDefinitionTest, CatalogueLookups) {
  const auto base = StickerDefinition::fromJson(definitionJson());
  auto other = base;
  other.contentHash = std::string(64, 'b');
  const StickerCatalog catalog{{other, base}};
  // Without a hash the first sticker of that id wins. The result points into catalog.stickers, so
  // it must not be used after that vector changes.
  EXPECT_EQ(catalog.definition("ring"), &catalog.stickers[0]);
  EXPECT_EQ(catalog.definition("ring", base.contentHash), &catalog.stickers[1]);
  EXPECT_EQ(catalog.definition("ring", std::nullopt), &catalog.stickers[0]);
  EXPECT_EQ(catalog.definition("ring", std::string(64, 'c')), nullptr);  // never another hash
  EXPECT_EQ(catalog.definition("star"), nullptr);
}

TEST(StickerDefinitionTest, RasterSize) {
  auto definition = StickerDefinition::fromJson(definitionJson());
  definition.asset.viewBox = {0, 0, 100, 50};
  // The box is fitted into the target and the result halved: the smaller of 400 / 100 and 400 / 50
  // is 4, giving 400 × 200, then 200 × 100. A 1 × 1 target would give 0.5 × 0.25, so each side is
  // raised to 2.
  EXPECT_EQ(definition.rasterSize(400, 400), (std::pair{200.0, 100.0}));
  EXPECT_EQ(definition.rasterSize(1, 1), (std::pair{2.0, 2.0}));
  definition.opticalInsets = {0, 40, 0, 60};  // no width left: the whole view box
  EXPECT_EQ(definition.rasterSize(400, 400), (std::pair{200.0, 100.0}));
  definition.opticalInsets = {10, 10, 10, 10};
  // The insets leave 80 × 30, which fits 160 × 60 at factor 2; half of that is 80 × 30.
  EXPECT_EQ(definition.rasterSize(160, 60), (std::pair{80.0, 30.0}));  // 60 × 30 without the insets
}

}  // namespace
}  // namespace lumivane
