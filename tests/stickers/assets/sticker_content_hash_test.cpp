/*
 * Fixes the byte encoding of a sticker's looks and the hash made from it. Whole encodings are
 * spelled out by hand, single fields are changed to see whether the hash moves, and counts,
 * lengths and cells are pushed past what their bytes can hold. An asset that cannot be encoded has
 * no hash. Stored hashes depend on these bytes, so changing a width, an order or a code number
 * gives existing stickers another hash.
 */
#include "stickers/assets/sticker_content_hash.h"

#include "stickers/assets/sticker_asset.h"
#include "stickers/sticker_asset_fixtures.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <functional>
#include <string>
#include <vector>

namespace lumivane {
namespace {

using Asset = StickerAsset;

Asset asset(const std::string& text) { return Asset::fromJson(Json::parse(text)); }

// The encoding as lower-case hexadecimal, so a mismatch shows where it starts.
std::string hexOf(const std::vector<std::uint8_t>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()))
      .toHex()
      .toStdString();
}

std::string encoded(const Asset& a) {
  const auto bytes = StickerContentHash::encode(a);
  // A refused encoding gets a word that is not hexadecimal, so it cannot be confused with an empty
  // or short one.
  return bytes ? hexOf(*bytes) : "none";
}

TEST(StickerContentHashTest, EncodesFieldByFieldBigEndian) {
  const Asset vector = asset(
      R"({"id":"x","viewBox":[0,0,2,2],"palette":{"primary":"a","slots":[{"id":"a","paint":{"kind":"solid","color":"#ff0000"}}]},)"
      R"("layers":[{"id":"L","kind":"vector","slot":"a","paths":[{"d":"M0 0L1 0Z"}]}],)"
      R"("animation":{"duration":1,"loop":"once","tracks":[{"layer":"L","param":"opacity","keys":[{"t":0,"v":1}]}]}})");
  // Doubles are eight IEEE 754 bytes, high byte first, so 1 is 3ff0000000000000. Strings carry a
  // two-byte length: a is 0001, then 61. Slots and layers are counted in one byte, frames, paths,
  // tracks and keys in two, path operations in four. The sticker id x does not appear, and the
  // poster and curve that the JSON omits are encoded as their defaults.
  const std::string vectorBytes =
      std::string("4c53544b") + "01"                                                       // "LSTK", version
      + "0000000000000000" + "0000000000000000" + "4000000000000000" + "4000000000000000"  // view box 0, 0, 2, 2
      + "01" + "000161" + "00"                                                             // one slot "a", not tintable
      + "01" + "3ff0000000000000" + "0000000000000000" + "0000000000000000" + "3ff0000000000000"  // solid 1, 0, 0, 1
      + "000161"                                                                                  // primary "a"
      + "01" + "00014c" + "01"  // one layer "L", vector
      + "0000000000000000" + "0000000000000000" + "0000000000000000" + "3ff0000000000000" + "3ff0000000000000" +
      "0000000000000000" + "0000000000000000"                     // identity transform
      + "01" + "000161"                                           // visible, slot "a"
      + "0001" + "0001" + "01" + "00000003"                       // one frame, one path, winding, 3 ops
      + "01" + "0000000000000000" + "0000000000000000"            // move 0, 0
      + "02" + "3ff0000000000000" + "0000000000000000"            // line 1, 0
      + "05"                                                      // close
      + "01" + "3ff0000000000000" + "03" + "0000000000000000"     // duration 1, once, poster 0
      + "0001" + "01" + "00014c" + "06"                           // one track: layer "L", opacity
      + "0001" + "0000000000000000" + "02" + "3ff0000000000000";  // key t 0, linear, 1
  EXPECT_EQ(encoded(vector), vectorBytes);

  // Negative extents and -0 standardise; cells are bytes without a count; no animation is 0.
  const Asset indexed = asset(
      R"({"id":"y","viewBox":[4,-0.0,-2,1],"palette":{"primary":"r","slots":[{"id":"r","tintable":true,)"
      R"("paint":{"kind":"rainbow"},"label":"R"}]},)"
      R"("layers":[{"id":"g","visible":false,"kind":"indexed","frames":[{"cols":2,"rows":1,"hold":0.5,"cells":[0,255]}]}]})");
  // A start of 4 with width -2 becomes 2 with width 2. The -0.0 is written as plain zero; its sign
  // bit would otherwise make the first byte 80 and give equal boxes different hashes. Cells need
  // no count because cols × rows, here 2 × 1, gives it. The label R is left out.
  const std::string indexedBytes = std::string("4c53544b") + "01" + "4000000000000000" + "0000000000000000" +
                                   "4000000000000000" + "3ff0000000000000"  // view box 2, 0, 2, 1
                                   + "01" + "000172" + "01" + "02"          // slot "r", tintable, rainbow
                                   + "000172"                               // primary "r"
                                   + "01" + "000167" + "02"                 // one layer "g", indexed
                                   + "0000000000000000" + "0000000000000000" + "0000000000000000" + "3ff0000000000000" +
                                   "3ff0000000000000" + "0000000000000000" + "0000000000000000"  // identity transform
                                   + "00"                                                        // hidden
                                   + "0001" + "0002" + "0001" + "3fe0000000000000"  // one frame 2 × 1, hold 0.5
                                   + "00ff"                                         // cells
                                   + "00";                                          // no animation
  EXPECT_EQ(encoded(indexed), indexedBytes);
}

TEST(StickerContentHashTest, HashFollowsLooksNotSpelling) {
  const Asset base = asset(sticker_fixtures::kEveryParameter);
  const auto hash = base.contentHash();
  ASSERT_TRUE(hash);
  EXPECT_EQ(hash->size(), 64u);
  EXPECT_EQ(hash->find_first_not_of("0123456789abcdef"), std::string::npos);

  // Apart from the path, none of these fields is encoded. The path's text is parsed first, and in
  // this spelling the pair 4 4 has no letter of its own and so repeats L, giving move, line, line,
  // close.
  const std::function<void(Asset&)> sameLooks[] = {
      [](Asset& a) { a.stickerID = "other"; },
      [](Asset& a) { a.palette.slotList[0].label = "Body"; },
      [](Asset& a) { a.provenance.reset(); },
      [](Asset& a) { a.provenance->author = "someone"; },
      [](Asset& a) { std::get<StickerLayer::Vector>(a.layers[0].content).frames[0][0].d = "M -4,-4 L 4,-4,4 4 z"; },
  };
  for (const auto& change : sameLooks) {
    // Each change needs a fresh copy of base: the third one empties provenance, and the fourth
    // writes through it.
    Asset changed = base;
    change(changed);
    EXPECT_EQ(changed.contentHash(), hash);
  }
  // These changes count only if the fixture starts with other values: a first path not on evenOdd,
  // a tintable second slot, a first key not on easeIn, and an animation. Keep that in mind when
  // editing the fixture.
  const std::function<void(Asset&)> otherLooks[] = {
      [](Asset& a) {
        std::get<StickerLayer::Vector>(a.layers[0].content).frames[0][0].rule = SymbolDefinitionPath::Rule::evenOdd;
      },
      [](Asset& a) { a.palette.slotList[1].tintable = false; },
      [](Asset& a) { a.animation->tracks[0].keyframes[0].interp = StickerInterp::easeIn; },
      [](Asset& a) { a.animation.reset(); },
  };
  for (const auto& change : otherLooks) {
    Asset changed = base;
    change(changed);
    EXPECT_NE(changed.contentHash(), hash);
  }
}

// Without bounds a count or length would wrap: 256 slots would be written as 00, 65536 frames as
// 0000, and an id of 70000 bytes with the length 4464. Different assets could then share an
// encoding, so the encoder gives no result instead.
TEST(StickerContentHashTest, EveryBoundEndsTheEncoding) {
  const Asset still = asset(sticker_fixtures::kStillVector);
  const Asset blink = asset(sticker_fixtures::kAnimatedIndexed);
  // The return type is spelled out to get a reference. A plain auto return would give a copy, and
  // the change would not reach the asset.
  const auto grid = [](Asset& a) -> StickerIndexedFrame& {
    return std::get<StickerLayer::Indexed>(a.layers[0].content).frames[0];
  };
  const auto vectorFrames = [](Asset & a) -> auto& {
    return std::get<StickerLayer::Vector>(a.layers[0].content).frames;
  };
  struct Case {
    const char* what;
    // This refers to still or blink, which must outlive the table; the loop below changes a copy.
    const Asset& base;
    std::function<void(Asset&)> change;
    bool encodes;
  };
  // The limits concern only what fits the encoding: 255 copies of a layer share one id, and 65535
  // columns keep the fixture's cells, yet both encode. Fill values are copied before resize, so
  // they do not refer into the vector that is growing. The last row uses an arc command, which the
  // path parser does not accept.
  const Case cases[] = {
      {"255 slots", still, [](Asset& a) { a.palette.slotList.resize(255); }, true},
      {"256 slots", still, [](Asset& a) { a.palette.slotList.resize(256); }, false},
      {"255 layers", blink, [](Asset& a) { a.layers.resize(255, StickerLayer(a.layers[0])); }, true},
      {"256 layers", blink, [](Asset& a) { a.layers.resize(256, StickerLayer(a.layers[0])); }, false},
      {"65536 vector frames", still, [&](Asset& a) { vectorFrames(a).resize(65536); }, false},
      {"65536 paths", still,
       [&](Asset& a) { vectorFrames(a)[0].resize(65536, SymbolDefinitionPath(vectorFrames(a)[0][1])); }, false},
      {"65536 indexed frames", blink,
       [](Asset& a) { std::get<StickerLayer::Indexed>(a.layers[0].content).frames.resize(65536); }, false},
      {"65535 columns", blink, [&](Asset& a) { grid(a).cols = 65535; }, true},
      {"65536 columns", blink, [&](Asset& a) { grid(a).cols = 65536; }, false},
      {"-1 rows", blink, [&](Asset& a) { grid(a).rows = -1; }, false},
      {"cell 256", blink, [&](Asset& a) { grid(a).cells[0] = 256; }, false},
      {"cell -1", blink, [&](Asset& a) { grid(a).cells[0] = -1; }, false},
      {"65536 tracks", blink, [](Asset& a) { a.animation->tracks.resize(65536, StickerTrack(a.animation->tracks[0])); },
       false},
      {"65536 keys", blink,
       [](Asset& a) {
         a.animation->tracks[0].keyframes.resize(65536, StickerKeyframe(a.animation->tracks[0].keyframes[0]));
       },
       false},
      {"id of 65535 bytes", blink, [](Asset& a) { a.layers[0].id = std::string(65535, 'x'); }, true},
      {"id of 65536 bytes", blink, [](Asset& a) { a.layers[0].id = std::string(65536, 'x'); }, false},
      {"slot id of 70000 bytes", blink, [](Asset& a) { a.palette.slotList[1].id = std::string(70000, 'x'); }, false},
      {"primary of 65536 bytes", blink, [](Asset& a) { a.palette.primarySlot = std::string(65536, 'x'); }, false},
      {"track target of 65536 bytes", blink,
       [](Asset& a) { a.animation->tracks[0].target.id = std::string(65536, 'x'); }, false},
      {"path that does not parse", still, [&](Asset& a) { vectorFrames(a)[0][1].d = "M0 0 A1 1 0 0 1 2 2"; }, false},
  };
  for (const auto& c : cases) {
    Asset changed = c.base;
    c.change(changed);
    EXPECT_EQ(StickerContentHash::encode(changed).has_value(), c.encodes) << c.what;
    // The hash must be refused in step with the encoding, or an asset that has no bytes to hash
    // would still get one.
    EXPECT_EQ(changed.contentHash().has_value(), c.encodes) << c.what;
  }
}

}  // namespace
}  // namespace lumivane
