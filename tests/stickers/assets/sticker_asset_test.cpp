/*
 * Checks the sticker JSON reader and writer from both sides: which text is refused and with which
 * code, and what an accepted asset looks like when written again. String helpers assemble small
 * documents, so a table row can place one odd key or value at the depth it tests. The write tests
 * rest on the writer having one standard form, with the version present, default transforms and
 * visibility left out, and vector frames as lists of paths.
 */
#include "stickers/assets/sticker_asset.h"

#include "stickers/sticker_asset_fixtures.h"
#include "stickers/sticker_read_outcome.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivane {
namespace {

using Asset = StickerAsset;

// A readable asset around one layer or animation, so a table can reach every nested reader.
std::string assetWith(const std::string& layer, const std::string& animation = "null") {
  // The only slot is p, the name that layers passed in use as their slot. An animation of null
  // reads like an absent one, so a layer can be tested by itself.
  return R"({"id":"s","viewBox":[0,0,4,4],"palette":{"primary":"p","slots":[{"id":"p","paint":{"kind":"rainbow"}}]},)"
         R"("layers":[)" +
         layer + R"(],"animation":)" + animation + "}";
}

// Each frame is itself a list of paths, hence the double bracket; a paths key holds one such frame
// without the outer list.
const std::string kVectorLayer = R"({"id":"v","kind":"vector","slot":"p","frames":[[{"d":"M0 0L1 1Z"}]]})";

// Loop and poster are left out, so these animations take their defaults for both.
std::string animationWith(const std::string& track) { return R"({"duration":1,"tracks":[)" + track + "]}"; }

// A row expects the first failure the reader meets, so the table fixes the order of the checks as
// well as the codes. A document with a title but no id reports the title, and one with version 2
// but no palette reports the version. A new field must also be added to the key check of its
// level, or it is refused as unsupported.
TEST(StickerAssetTest, ReaderFailuresCarryTheirCodes) {
  struct Case {
    std::string text;
    const char* outcome;
  };
  // Most codes name the place and then the offending key or name, such as layer.transform.skew. A
  // view box that is absent, null or of the wrong length has a code of its own, while an absent id
  // is a missing key. A vector layer with neither frames nor paths is invalid, yet an empty frames
  // list reads.
  const Case cases[] = {
      {assetWith(kVectorLayer, animationWith(R"({"layer":"v","param":"tx","keys":[{"t":0,"v":1}]})")), "read"},
      // Unknown keys, level by level; the key check comes before every field.
      {R"({"title":"x"})", "unsupported sticker.title"},
      {R"({"id":"s","viewBox":[0,0,1,1],"title":null})", "unsupported sticker.title"},
      {assetWith(R"({"id":"v","kind":"vector","slot":"p","paths":[],"z":1})"), "unsupported layer.z"},
      {assetWith(R"({"id":"v","transform":{"skew":1},"kind":"vector","slot":"p","paths":[]})"),
       "unsupported layer.transform.skew"},
      {assetWith(R"({"id":"v","kind":"vector","slot":"p","paths":[{"d":"M0 0","fill":"x"}]})"),
       "unsupported layer.path.fill"},
      {assetWith(R"({"id":"i","kind":"indexed","frames":[{"cols":1,"rows":1,"hold":1,"cells":[0],"x":0}]})"),
       "unsupported frame.indexed.x"},
      {assetWith(kVectorLayer, R"({"duration":1,"speed":2})"), "unsupported animation.speed"},
      {assetWith(kVectorLayer, animationWith(R"({"layer":"v","param":"tx","keys":[],"ease":"linear"})")),
       "unsupported track.ease"},
      {assetWith(kVectorLayer, animationWith(R"({"layer":"v","param":"tx","keys":[{"t":0,"v":1,"w":2}]})")),
       "unsupported track.keys.w"},
      // Versions: null is the default 1.
      {R"({"id":"s","version":null,"viewBox":[0,0,1,1],"palette":{"primary":"p","slots":[]},"layers":[]})", "read"},
      {R"({"id":"s","version":2,"viewBox":[0,0,1,1]})", "unsupported sticker.version.2"},
      {R"({"id":"s","version":0,"viewBox":[0,0,1,1]})", "invalid sticker.version"},
      {R"({"id":"s","version":-1,"viewBox":[0,0,1,1]})", "invalid sticker.version"},
      {R"({"id":"s","version":1.5})", "wrong type"},
      // View boxes.
      {R"({"id":"s","viewBox":[0,0,1]})", "invalid sticker.viewBox"},
      {R"({"id":"s","viewBox":[0,0,1,1,1]})", "invalid sticker.viewBox"},
      {R"({"id":"s","palette":{"primary":"p","slots":[]},"layers":[]})", "invalid sticker.viewBox"},
      {R"({"id":"s","viewBox":null})", "invalid sticker.viewBox"},
      {R"({"id":"s","viewBox":[0,0,"1",1]})", "wrong type"},
      {R"({"viewBox":[0,0,1,1]})", "missing key"},
      // Tracks and their values.
      {assetWith(kVectorLayer, animationWith(R"({"param":"tx","keys":[]})")), "invalid track.target"},
      {assetWith(kVectorLayer, animationWith(R"({"layer":null,"slot":null,"param":"tx","keys":[]})")),
       "invalid track.target"},
      {assetWith(kVectorLayer, animationWith(R"({"layer":"v","param":"tx","keys":[{"t":0,"v":"1"}]})")),
       "invalid track.value"},
      {assetWith(kVectorLayer, animationWith(R"({"layer":"v","param":"tx","keys":[{"t":0,"v":[1]}]})")),
       "invalid track.value"},
      {assetWith(kVectorLayer, animationWith(R"({"layer":"v","param":"tx","keys":[{"t":0,"v":{"kind":"x"}}]})")),
       "unsupported paint.x"},
      {assetWith(kVectorLayer, animationWith(R"({"layer":"v","param":"tx","keys":[{"t":0}]})")), "missing key"},
      // Vector frames.
      {assetWith(R"({"id":"v","kind":"vector","slot":"p"})"), "invalid layer.v.frames"},
      {assetWith(R"({"id":"v","kind":"vector","slot":"p","frames":null,"paths":null})"), "invalid layer.v.frames"},
      {assetWith(R"({"id":"v","kind":"vector","slot":"p","frames":[]})"), "read"},
      {assetWith(R"({"id":"v","kind":"vector","frames":[]})"), "missing key"},
      {assetWith(R"({"id":"v","kind":"vector","slot":"p","frames":[{"d":"M0 0"}]})"), "wrong type"},
      {assetWith(R"({"id":"i","kind":"indexed","slot":"p","paths":[]})"), "missing key"},
      {assetWith(R"({"id":"i","kind":"indexed","frames":[{"cols":1,"rows":1,"hold":1,"cells":[0.5]}]})"), "wrong type"},
      // Names that are not ours.
      {assetWith(R"({"id":"b","kind":"bitmap"})"), "unsupported layer.kind.bitmap"},
      {assetWith(R"({"id":"v","kind":"vector","slot":"p","paths":[{"d":"M0 0","rule":"nonzero"}]})"),
       "unsupported layer.path.rule.nonzero"},
      {assetWith(kVectorLayer, R"({"duration":1,"loop":"bounce"})"), "unsupported loop.bounce"},
      {assetWith(kVectorLayer, animationWith(R"({"layer":"v","param":"tx","keys":[{"t":0,"v":1,"interp":"ease"}]})")),
       "unsupported interp.ease"},
      {assetWith(kVectorLayer, animationWith(R"({"layer":"v","param":"skew","keys":[]})")), "unsupported param.skew"},
  };
  for (const auto& c : cases) EXPECT_EQ(readOutcome(&Asset::fromJson, c.text), c.outcome) << c.text;
}

// The fixtures must already be in the writer's standard form. A default transform spelled out in
// one, or a key out of order, would fail the first comparison even though the asset reads
// correctly.
TEST(StickerAssetTest, FixturesAreWrittenBackUnchangedAndReadBackEqual) {
  for (const char* fixture :
       {sticker_fixtures::kStillVector, sticker_fixtures::kAnimatedIndexed, sticker_fixtures::kEveryParameter}) {
    const Json stored = Json::parse(fixture);
    const Asset asset = Asset::fromJson(stored);
    // Ordered objects compare key order too; numbers compare by value.
    EXPECT_EQ(asset.toJson(), stored) << asset.toJson().dump();
    EXPECT_EQ(Asset::fromJson(asset.toJson()), asset) << fixture;
  }
}

TEST(StickerAssetTest, WritersLeaveDefaultsOutAndStandardise) {
  struct Case {
    std::string read;
    std::string written;
  };
  // The second row's box starts at 10 with width -5; writing moves the start to 10 - 5 = 5 and
  // makes the width 5. Version 1, the winding rule, the loop mode, the poster time and the curve
  // are written although the input leaves them out.
  const Case cases[] = {
      // Defaults omitted: the identity transform (even when spelled out), visibility, the path rule
      // added; "paths" written as the only frame.
      {assetWith(R"({"id":"v","transform":{"scaleX":1,"tx":0},"visible":true,"kind":"vector","slot":"p",)"
                 R"("paths":[{"d":"M0 0L1 1Z"}]})"),
       R"({"id":"s","version":1,"viewBox":[0,0,4,4],"palette":{"primary":"p","slots":[{"id":"p","paint":{"kind":"rainbow"}}]},)"
       R"("layers":[{"id":"v","kind":"vector","slot":"p","frames":[[{"d":"M0 0L1 1Z","rule":"winding"}]]}]})"},
      // "frames" wins over "paths"; an indexed layer drops what it does not read.
      {R"({"id":"s","viewBox":[10,0,-5,5],"palette":{"primary":"p","slots":[]},"layers":[)"
       R"({"id":"v","kind":"vector","slot":"p","frames":[],"paths":[{"d":"M0 0"}]},)"
       R"({"id":"i","kind":"indexed","slot":"p","paths":[],"frames":[]}]})",
       R"({"id":"s","version":1,"viewBox":[5,0,5,5],"palette":{"primary":"p","slots":[]},"layers":[)"
       R"({"id":"v","kind":"vector","slot":"p","frames":[]},{"id":"i","kind":"indexed","frames":[]}]})"},
      // A layer and a slot both named: the layer is the target.
      {assetWith(kVectorLayer, animationWith(R"({"slot":"p","layer":"v","param":"opacity","keys":[{"v":1,"t":0}]})")),
       R"({"id":"s","version":1,"viewBox":[0,0,4,4],"palette":{"primary":"p","slots":[{"id":"p","paint":{"kind":"rainbow"}}]},)"
       R"("layers":[{"id":"v","kind":"vector","slot":"p","frames":[[{"d":"M0 0L1 1Z","rule":"winding"}]]}],)"
       R"("animation":{"duration":1,"loop":"loop","poster":0,"tracks":[{"layer":"v","param":"opacity","keys":[)"
       R"({"t":0,"v":1,"interp":"linear"}]}]}})"},
  };
  for (const auto& c : cases) {
    const Asset asset = Asset::fromJson(Json::parse(c.read));
    EXPECT_EQ(asset.toJson(), Json::parse(c.written)) << asset.toJson().dump();
    const Asset reread = Asset::fromJson(asset.toJson());
    // Writing must settle after one pass: the second text equals the first in every row, even
    // where the two assets differ.
    EXPECT_EQ(reread.toJson(), asset.toJson());
    // Reading keeps a negative width as given and only writing turns it round. In the row with
    // width -5 the reread box therefore starts at 5 with width 5, and the assets are unequal, so
    // equality is asked only where the box was standard from the start.
    if (asset.viewBox == asset.viewBox.standardized()) {
      EXPECT_EQ(reread, asset) << c.read;
    }
  }
}

TEST(StickerAssetTest, ReadsTheFieldsItWasGiven) {
  const Asset asset = Asset::fromJson(Json::parse(sticker_fixtures::kAnimatedIndexed));
  EXPECT_EQ(asset.stickerID, "blink");
  EXPECT_EQ(asset.viewBox, (StickerViewBox{0, 0, 2, 2}));
  ASSERT_EQ(asset.layers.size(), 1u);
  EXPECT_FALSE(asset.layers[0].defaultVisibility);
  const auto* indexed = std::get_if<StickerLayer::Indexed>(&asset.layers[0].content);
  ASSERT_NE(indexed, nullptr);
  ASSERT_EQ(indexed->frames.size(), 2u);
  // By position: cols 2, rows 2, hold 0.25, then the 2 × 2 = 4 cells.
  EXPECT_EQ(indexed->frames[1], (StickerIndexedFrame{2, 2, 0.25, {255, 0, 0, 1}}));
  ASSERT_TRUE(asset.animation);
  EXPECT_EQ(asset.animation->loopMode, StickerLoopMode::pingPong);
  EXPECT_EQ(asset.animation->posterTime, 0.5);
  EXPECT_FALSE(asset.provenance);

  const Asset dancer = Asset::fromJson(Json::parse(sticker_fixtures::kEveryParameter));
  EXPECT_EQ(dancer.layers[0].baseTransform, (StickerLayerTransform{1.5, 0, -30, 1, 2, 0.25, 0}));
  // std::get throws when the layer holds another kind, which fails the test. The reference points
  // into dancer, which lives to the end of the test.
  const auto& frames = std::get<StickerLayer::Vector>(dancer.layers[0].content).frames;
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1][0].rule, SymbolDefinitionPath::Rule::evenOdd);
  std::vector<StickerTrackParam> params;
  for (const StickerTrack& track : dancer.animation->tracks) params.push_back(track.param);
  // The fixture needs one track per parameter, in the order allCases lists them. A new parameter
  // breaks this test until the fixture has a track for it, which also brings it into the write and
  // reread checks.
  const auto all = allCases<StickerTrackParam>();
  EXPECT_EQ(params, std::vector<StickerTrackParam>(all.begin(), all.end()));
}

}  // namespace
}  // namespace lumivane
