/*
 * Checks reading a text document from JSON and writing it back. Reading has three levels of
 * failure: a wrong type in the document's own structure throws, an unreadable object is dropped
 * while its neighbours stay, and an unusable imported sticker is set aside under its key with a
 * reason. Values are normalised on the way in, and windows from schema versions below 3 are
 * replaced by the whole timeline. Writing uses a fixed key order and puts set-aside stickers back
 * as they came, so a second pass changes nothing.
 */
#include "objects/text/text_object_document.h"

#include "stickers/sticker_asset_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace lumivane {
namespace {

constexpr const char* kID = "6F9619FF-8B86-D011-B42D-00C04FC964FF";

// A readable definition JSON of a fixture asset with its true hash.
Json stickerJson(const char* fixture, const std::string& id) {
  const Json asset = Json::parse(fixture);
  return {{"id", id},
          {"category", "glow"},
          {"motions", {"pulse"}},
          {"contentHash", *StickerAsset::fromJson(asset).contentHash()},
          {"asset", asset}};
}

// The order reported is the order of iteration; the expected lists further down are not
// alphabetical, so Json has to keep insertion order.
std::vector<std::string> keysOf(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// Imported stickers are stored under id#contentHash, and the reader compares this key with the
// definition.
std::string keyOf(const Json& definition) {
  return definition["id"].get<std::string>() + "#" + definition["contentHash"].get<std::string>();
}

// A document of one object: a text object with `extra` keys merged in.
TextObjectDocument readOne(const std::string& extra, const std::string& top = "{}") {
  Json object = {{"id", kID}, {"text", "Hi"}};
  // Keys in `extra` replace the ones above, so a test can also override the ID or set the text to
  // null.
  object.update(Json::parse(extra));
  Json document = Json::parse(top);
  document["objects"] = Json::array({object});
  return TextObjectDocument::fromJson(document);
}

TEST(TextObjectDocumentTest, EmptyDocumentTakesTheDefaults) {
  const auto document = TextObjectDocument::fromJson(Json::object());
  EXPECT_EQ(document.schemaVersion, 1);
  EXPECT_EQ(document.durationSeconds, 5.0);
  EXPECT_TRUE(document.objects.empty());
  EXPECT_TRUE(document.importedStickers.empty() && document.unavailableStickerAssets.empty());

  // Version 3 is needed here: the default version 1 would stretch the window to 0 through 5 and
  // hide the open-ended default.
  const auto object = readOne("{}", R"({"schemaVersion": 3})").objects.at(0);
  EXPECT_EQ(object.kind(), TextObjectKind::text);
  EXPECT_EQ(object.colorMode, ColorMode::named(ColorMode::Kind::white));
  EXPECT_EQ(object.keyframes, (std::vector<TextObjectKeyframe>{{}}));
  EXPECT_EQ(object.visibleStart, 0.0);
  EXPECT_EQ(object.visibleEnd, std::numeric_limits<double>::max());
  EXPECT_FALSE(object.textLayout || object.textPaint);
}

TEST(TextObjectDocumentTest, StructuralFaultsFailTheWholeDocument) {
  // These are faults in the document's own fields, including a version that is not a whole number,
  // so there is no single object to drop instead.
  for (const char* text : {R"([])", R"({"schemaVersion": 1.5})", R"({"durationSeconds": "5"})", R"({"objects": {}})",
                           R"({"importedStickers": []})"}) {
    EXPECT_THROW(TextObjectDocument::fromJson(Json::parse(text)), DecodingError) << text;
  }
}

TEST(TextObjectDocumentTest, SinglePoseFormBuildsOneClampedKey) {
  struct Case {
    const char* extra;
    double scale;
    double rotation;
  };
  // Scale is clamped to 0.1 through 4, and rotation is wrapped by full turns: 7 becomes 7 - 2π,
  // about 0.717. An empty keyframes list counts as absent, so the third case gives the same key as
  // the first.
  const Case cases[] = {
      {R"({"scale": 10, "rotation": 7})", 4.0, 7 - 2 * std::numbers::pi},
      {R"({"scale": 0.01})", 0.1, 0},
      {R"({"scale": 10, "rotation": 7, "keyframes": []})", 4.0, 7 - 2 * std::numbers::pi},
  };
  for (const Case& c : cases) {
    // Inserting at index 1 puts centerX just after the opening brace. centerY is left out and must
    // come back as 0.5.
    const auto keys = readOne(std::string(c.extra).insert(1, R"("centerX": 0.25, )")).objects.at(0).keyframes;
    ASSERT_EQ(keys.size(), 1u) << c.extra;
    EXPECT_EQ(keys[0].t, 0.0);
    EXPECT_EQ(keys[0].centerX, 0.25);
    EXPECT_EQ(keys[0].centerY, 0.5);
    EXPECT_EQ(keys[0].scale, c.scale) << c.extra;
    EXPECT_NEAR(keys[0].rotation, c.rotation, 1e-12) << c.extra;
  }

  // A non-empty list is taken as written: unsorted, unclamped, single-pose keys ignored.
  const auto keys = readOne(R"({"scale": 2, "keyframes": [
      {"t": 3, "centerX": 0, "centerY": 0, "scale": 10, "rotation": 0},
      {"t": 1, "centerX": 1, "centerY": 1, "scale": 1, "rotation": 9}]})")
                        .objects.at(0)
                        .keyframes;
  // Time 3 stays ahead of time 1, scale 10 stays above the single-pose limit of 4, and rotation 9
  // is not wrapped.
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].t, 3.0);
  EXPECT_EQ(keys[0].scale, 10.0);
  EXPECT_EQ(keys[1].rotation, 9.0);
}

TEST(TextObjectDocumentTest, ObjectsThatCannotBeReadAreDroppedAndTheRestKept) {
  struct Case {
    const char* extra;
    bool kept;
  };
  // A field of the wrong type drops the object even when its value would not be used, as with the
  // scale beside a non-empty keyframes list. Rows must lie in 1 through 4096. An unknown colour
  // name is tolerated but a number is not, and unknown keys are ignored.
  const Case cases[] = {
      {R"({"id": null})", false},
      {R"({"id": "not-a-uuid"})", false},
      {R"({"id": "{6F9619FF-8B86-D011-B42D-00C04FC964FF}"})", false},
      {R"({"id": "6f9619ff-8b86-d011-b42d-00c04fc964ff"})", true},  // lower case reads too
      {R"({"kind": "hologram"})", false},
      {R"({"kind": "symbol"})", false},  // payload missing
      {R"({"kind": "generatedImage", "generatedImage": {"assetID": "a"}})", false},
      {R"({"scale": "big", "keyframes": [{"t": 0, "centerX": 0, "centerY": 0, "scale": 1, "rotation": 0}]})", false},
      {R"({"keyframes": [{"t": 0, "centerX": 0, "centerY": 0, "scale": 1}]})", false},
      {R"({"textLayout": {"rows": 0}})", false},
      {R"({"textLayout": {"rows": 4097}})", false},
      {R"({"textLayout": {"rows": 4096}})", true},
      {R"({"visibleEnd": "later"})", false},
      {R"({"color": 5})", false},
      {R"({"color": "ultraviolet"})", true},
      {R"({"text": null, "unknown": 1})", true},
  };
  for (const Case& c : cases) {
    Json second = {{"id", "00000000-0000-0000-0000-000000000002"}, {"text", "next"}};
    Json first = {{"id", kID}, {"text", "Hi"}};
    first.update(Json::parse(c.extra));
    const auto document = TextObjectDocument::fromJson({{"objects", {first, second}}});
    ASSERT_EQ(document.objects.size(), c.kept ? 2u : 1u) << c.extra;
    // The second object is last whether or not the first was kept, so this shows that dropping one
    // does not disturb the next.
    EXPECT_EQ(std::get<QString>(document.objects.back().content), QStringLiteral("next")) << c.extra;
  }
}

TEST(TextObjectDocumentTest, FieldsReadAsWrittenAndTextIsNormalised) {
  const auto object = readOne(R"({"text": "  a   b \n\n c ", "color": "custom:#0a0B0c",
      "textPaint": {"kind": "characterRainbow", "animated": true}, "textLayout": {}})")
                          .objects.at(0);
  // Runs of spaces shrink to one, line ends are trimmed and blank lines vanish, while the break
  // between the remaining lines stays.
  EXPECT_EQ(std::get<QString>(object.content), QStringLiteral("a b\nc"));
  EXPECT_EQ(object.colorMode, ColorMode::custom({10, 11, 12}));
  // An empty layout object gives a default layout, which differs from a missing key, where the
  // optional stays empty.
  EXPECT_EQ(object.textLayout, TextObjectLayout{});
  EXPECT_EQ(object.textPaint, (TextPaint{TextPaint::CharacterRainbow{true}}));
  // Hex digits are read in either case and written in upper case.
  EXPECT_EQ(object.toJson()["color"], "custom:#0A0B0C");

  // A null text reads as an empty string and keeps the object.
  EXPECT_EQ(std::get<QString>(readOne(R"({"text": null})").objects.at(0).content), QString());
}

TEST(TextObjectDocumentTest, OldVersionsStretchWindowsOverTheTimeline) {
  for (const int version : {1, 2, 3}) {
    const auto object = readOne(R"({"visibleStart": 2, "visibleEnd": 3})",
                                R"({"durationSeconds": 8, "schemaVersion": )" + std::to_string(version) + "}")
                            .objects.at(0);
    // Below version 3 the stored 2 and 3 are discarded for 0 and the duration, 8; version 3 keeps
    // them.
    EXPECT_EQ(object.visibleStart, version < 3 ? 0.0 : 2.0) << version;
    EXPECT_EQ(object.visibleEnd, version < 3 ? 8.0 : 3.0) << version;
  }
}

TEST(TextObjectDocumentTest, ImportedStickersAreCheckedAgainstTheirKeyAndDrawings) {
  const Json good = stickerJson(sticker_fixtures::kStillVector, "ring");
  Json forged = good;  // another sticker's drawings under ring's id and hash
  forged["asset"] = Json::parse(sticker_fixtures::kAnimatedIndexed);
  Json unsupported = good;
  // A layer kind the reader does not know is reported as unsupported, which is kept apart from
  // data that is wrong.
  unsupported["asset"]["layers"][0]["kind"] = "hologram";
  const std::string key = keyOf(good);

  // substr(5) cuts "ring#" from the key and leaves the bare hash. The key "odd#x" matches neither
  // ID nor hash, yet the expected reason is unsupported, so the unknown layer kind takes
  // precedence over the key mismatch. A value that is not an object, such as 42, is set aside
  // rather than failing the document.
  const Json imported = {{key, good},
                         {"ring#" + std::string(64, '0'), good},  // key and hash differ
                         {"forged#" + keyOf(good).substr(5), forged},
                         {"odd#x", unsupported},
                         {"broken#y", 42}};
  const auto document = TextObjectDocument::fromJson({{"importedStickers", imported}});

  ASSERT_EQ(document.importedStickers.size(), 1u);
  EXPECT_EQ(document.importedStickers.at(key).id, "ring");
  const std::map<std::string, StickerAssetUnavailability> expected = {
      {"ring#" + std::string(64, '0'), StickerAssetUnavailability::invalid},
      {"forged#" + keyOf(good).substr(5), StickerAssetUnavailability::invalid},
      {"odd#x", StickerAssetUnavailability::unsupported},
      {"broken#y", StickerAssetUnavailability::invalid},
  };
  EXPECT_EQ(document.unavailableStickerAssets, expected);
  EXPECT_TRUE(document.importedSymbols.empty());
}

TEST(TextObjectDocumentTest, WritesKeysInOrderAndOmitsDefaultsOnlyWhereAllowed) {
  TextObject object;
  object.id = QUuid::fromString(QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff"));
  object.keyframes = {{}};
  // Colour, keyframes and window are written even at their defaults; layout and paint appear only
  // when set.
  const Json written = object.toJson();
  EXPECT_EQ(keysOf(written),
            (std::vector<std::string>{"id", "kind", "text", "color", "keyframes", "visibleStart", "visibleEnd"}));
  EXPECT_EQ(written["id"], kID);  // upper case like the other stored identifiers
  EXPECT_EQ(written["kind"], "text");
  EXPECT_EQ(written["color"], "white");

  // The optional keys have a fixed place between color and keyframes, and color is still written
  // beside a paint.
  object.textPaint = TextPaint{TextPaint::Solid{ColorMode::named(ColorMode::Kind::rainbow)}};
  object.textLayout = TextObjectLayout{7, true};
  EXPECT_EQ(keysOf(object.toJson()), (std::vector<std::string>{"id", "kind", "text", "color", "textPaint", "textLayout",
                                                               "keyframes", "visibleStart", "visibleEnd"}));
  EXPECT_EQ(object.toJson()["textLayout"], Json::parse(R"({"rows": 7, "mirrored": true})"));

  TextObjectDocument document;
  document.objects = {object};
  // Empty sticker and symbol collections leave no key behind.
  EXPECT_EQ(keysOf(document.toJson()), (std::vector<std::string>{"schemaVersion", "durationSeconds", "objects"}));

  // JSON has no infinity. The open-ended default is the largest finite double, so it can still be
  // written.
  object.visibleEnd = std::numeric_limits<double>::infinity();
  EXPECT_THROW(object.toJson(), std::invalid_argument);  // it would read back as another window
}

TEST(TextObjectDocumentTest, RoundTripKeepsObjectsAndSetAsideStickersVerbatim) {
  const Json good = stickerJson(sticker_fixtures::kStillVector, "ring");
  Json unsupported = stickerJson(sticker_fixtures::kStillVector, "later");
  unsupported["asset"]["layers"][0]["kind"] = "hologram";
  // The reader has no use for this key, so it survives only if the raw JSON of a set-aside sticker
  // is kept.
  unsupported["futureKey"] = {{"nested", true}};
  // Version 3 keeps the first object's 1 to 2 window from being stretched, which would break the
  // comparison after rereading. The sticker keys are listed out of order here, but the written
  // ones are sorted, so "ring#" comes before "zz#later".
  const Json original = {
      {"schemaVersion", 3},
      {"durationSeconds", 9.5},
      {"objects",
       {{{"id", kID},
         {"kind", "symbol"},
         {"symbol", {{"symbolID", "heart"}, {"motion", "pulse"}, {"motionPhaseSeed", 7}}},
         {"visibleStart", 1},
         {"visibleEnd", 2}},
        {{"id", "00000000-0000-0000-0000-000000000002"},
         {"kind", "generatedImage"},
         {"generatedImage", {{"assetID", "a"}, {"pixelWidth", 4}, {"pixelHeight", 2}}}},
        {{"id", "00000000-0000-0000-0000-000000000003"},
         {"kind", "sticker"},
         {"sticker", {{"stickerID", "ring"}, {"contentHash", good["contentHash"]}}}}}},
      {"importedStickers", {{"zz#later", unsupported}, {keyOf(good), good}}},
  };
  const auto document = TextObjectDocument::fromJson(original);
  ASSERT_EQ(document.objects.size(), 3u);
  ASSERT_EQ(document.unavailableStickerAssets.count("zz#later"), 1u);

  const Json written = document.toJson();
  EXPECT_EQ(written["importedStickers"]["zz#later"], unsupported);    // kept exactly as it came
  EXPECT_EQ(written["importedStickers"].begin().key(), keyOf(good));  // by key
  const auto reread = TextObjectDocument::fromJson(written);
  // Equality covers the set-aside entry too: it has to be rejected again for the same reason on
  // the second read.
  EXPECT_EQ(reread, document);
  EXPECT_EQ(reread.toJson(), written);
}

}  // namespace
}  // namespace lumivane
