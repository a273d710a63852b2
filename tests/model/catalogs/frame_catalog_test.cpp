/*
 * Decodes frame catalogue JSON and checks the resulting descriptors, the lookups on them and the
 * bundled catalogue. Most tests build a Json value, dump it to bytes, pass it to
 * FrameCatalog::decode and compare the result with a default descriptor or LED frame changed only
 * in the fields under test. Two outcomes are kept apart: a missing or null optional key, or an LED
 * frame number outside its range, is replaced and the file survives, while a value of the wrong
 * JSON type costs the whole file and leaves noneOnly(). Lookup tests then cover the fallback to
 * the "none" entry.
 */
#include "model/catalogs/frame_catalog.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace lumivane {
namespace {

// Goes through a Json value, so it can only produce well-formed text. Cases that need broken
// syntax, bad UTF-8 or an overflowing number write their text directly or patch these bytes
// afterwards.
QByteArray bytes(const Json& json) { return QByteArray::fromStdString(json.dump()); }

// Decodes one descriptor object as the only entry of a file, behind the built-in "none".
FrameDescriptor decodeOne(const Json& descriptor) {
  // The descriptor must not use the id "none": decoding would then add no built-in entry, and the
  // result would hold one frame instead of two.
  const auto catalog = FrameCatalog::decode(bytes(Json{{"version", 1}, {"frames", Json::array({descriptor})}}));
  // EXPECT is used because gtest's ASSERT macros can only return from a void function. The size
  // check on the next line therefore guards the index, and a refused file shows up as a failed
  // comparison with an empty descriptor.
  EXPECT_EQ(catalog.frames.size(), 2u) << descriptor.dump();
  return catalog.frames.size() == 2 ? catalog.frames[1] : FrameDescriptor{};
}

// Expected result for an entry that gives nothing but its id. The display name falls back to the
// id, so "plain" is shown as "plain" and not as the built-in entry's "None".
FrameDescriptor defaultsFor(const QString& id) {
  // none() hands out one shared object, so the changes below are made to a copy.
  FrameDescriptor d = FrameDescriptor::none();
  d.id = id;
  d.displayName = id;
  return d;
}

TEST(FrameCatalogTest, DescriptorKeysTakeTheirDefaultsWhenMissingOrNull) {
  const auto expected = defaultsFor("plain");
  EXPECT_EQ(decodeOne(Json{{"id", "plain"}}), expected);

  Json allNull = {{"id", "plain"}};
  // The id is left out of this list because it is the one descriptor key that may not be null; a
  // null id costs the whole file.
  for (const char* key :
       {"displayName", "enabled", "allowsPortraitTate", "exportDefaultOn", "is3D", "insetsNorm", "insetPitches",
        "matte", "border", "bands", "glow", "overlay", "meshName", "ledMaterialSlot", "layer", "ledFrame"}) {
    allNull[key] = nullptr;
  }
  EXPECT_EQ(decodeOne(allNull), expected);

  // Keys nobody reads are ignored rather than refused.
  EXPECT_EQ(decodeOne(Json{{"id", "plain"}, {"sparkle", true}}), expected);
}

// An empty change means the object has no effect: empty insets and an empty LED frame decode like
// absent ones. An empty matte, border or glow differs, since its mere presence switches that
// optional part on with default members.
TEST(FrameCatalogTest, NestedObjectsFillInMissingMembers) {
  struct Case {
    const char* name;
    Json descriptor;
    std::function<void(FrameDescriptor&)> change;
  };
  const Case cases[] = {
      {"empty insets", {{"insetsNorm", Json::object()}, {"insetPitches", Json::object()}}, [](auto&) {}},
      {"partial insets",
       {{"insetsNorm", {{"left", 0.1}, {"bottom", nullptr}}}, {"insetPitches", {{"top", 2}}}},
       [](auto& d) {
         // Only left is given a number here. The null bottom and the absent top and right keep
         // their defaults, so null works inside a nested object as it does at the top level.
         d.insetsNorm.left = 0.1;
         d.insetPitches.top = 2;
       }},
      {"empty matte", {{"matte", Json::object()}}, [](auto& d) { d.matte = FrameFill{}; }},
      {"empty border", {{"border", Json::object()}}, [](auto& d) { d.border = FrameBorder{}; }},
      {"empty glow", {{"glow", Json::object()}}, [](auto& d) { d.glow = FrameGlow{}; }},
      {"empty LED frame", {{"ledFrame", Json::object()}}, [](auto&) {}},
      {"full border",
       {{"border", {{"width", 3}, {"rgba", {0.5, 1}}, {"cornerRadius", 4.5}}}},
       [](auto& d) {
         // The two-number colour stays two numbers long after decoding. Filling it up to four
         // components is left to FrameColor::fromRgba.
         d.border = FrameBorder{3, {0.5, 1}, 4.5};
       }},
      {"full glow",
       {{"glow", {{"radius", 12}, {"rgba", {1, 0, 0, 0.5, 9}}}}},
       [](auto& d) {
         // The fifth number is kept as well, although FrameColor::fromRgba uses no more than the
         // first four.
         d.glow = FrameGlow{12, {1, 0, 0, 0.5, 9}};
       }},
      {"strings and flags",
       {{"displayName", "Shown"},
        {"enabled", false},
        {"allowsPortraitTate", false},
        {"exportDefaultOn", false},
        {"is3D", true},
        {"overlay", "neonTube"},
        {"meshName", "m"},
        {"ledMaterialSlot", "s"},
        {"layer", "somethingElse"}},
       [](auto& d) {
         d.displayName = "Shown";
         d.enabled = false;
         d.allowsPortraitTate = false;
         d.exportDefaultOn = false;
         d.is3D = true;
         d.overlay = "neonTube";
         d.meshName = "m";
         d.ledMaterialSlot = "s";
         // The layer name is not checked against a list of known ones, so an unknown text passes
         // through unchanged instead of being replaced or refused.
         d.layer = "somethingElse";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Json descriptor = c.descriptor;
    // Adding the id here lets the cases list only the keys they test. It also makes "x" the
    // expected display name wherever a case does not set one.
    descriptor["id"] = "x";
    auto expected = defaultsFor("x");
    c.change(expected);
    EXPECT_EQ(decodeOne(descriptor), expected);
  }
  // Compares with CellFrame::none() directly, so this check does not depend on which LED frame the
  // default descriptor carries.
  EXPECT_EQ(decodeOne(Json{{"id", "x"}, {"ledFrame", Json::object()}}).ledFrame, CellFrame::none());
}

// A band's role is taken from "role", then from "textSource", then set to "scroll". Edge and size
// are kept as written, even "sideways" and -0.2, while a prefix limit is capped at the largest
// 32-bit int: 9000000000 becomes 2147483647. A whole float such as 3.0 counts as the integer 3.
TEST(FrameCatalogTest, BandDefaultsAndRoleFallback) {
  struct Case {
    const char* name;
    Json band;
    // Members are listed in the order id, edge, sizeNorm, role, tintScale, independentOffset,
    // prefixMax. The last is optional, so a limit of 0 is a set value and differs from no limit.
    FrameBand expected;
  };
  const Case cases[] = {
      {"defaults", {{"id", "b"}}, {"b", "top", 0, "scroll", 1.0, false, std::nullopt}},
      {"nulls",
       {{"id", "b"},
        {"edge", nullptr},
        {"sizeNorm", nullptr},
        {"role", nullptr},
        {"textSource", nullptr},
        {"tintScale", nullptr},
        {"independentOffset", nullptr},
        {"prefixMax", nullptr}},
       {"b", "top", 0, "scroll", 1.0, false, std::nullopt}},
      {"textSource alone", {{"id", "b"}, {"textSource", "clock"}}, {"b", "top", 0, "clock", 1.0, false, std::nullopt}},
      {"role wins",
       {{"id", "b"}, {"role", "caption"}, {"textSource", "clock"}},
       {"b", "top", 0, "caption", 1.0, false, std::nullopt}},
      // "textSource" is not even looked at when "role" is there.
      {"role with odd textSource",
       {{"id", "b"}, {"role", "caption"}, {"textSource", 7}},
       {"b", "top", 0, "caption", 1.0, false, std::nullopt}},
      {"everything",
       {{"id", "b"},
        {"edge", "sideways"},
        {"sizeNorm", -0.2},
        {"role", "mainPrefix"},
        {"tintScale", 0.5},
        {"independentOffset", true},
        {"prefixMax", 0}},
       {"b", "sideways", -0.2, "mainPrefix", 0.5, true, 0}},
      {"huge prefix limit",
       {{"id", "b"}, {"prefixMax", 9000000000LL}},
       {"b", "top", 0, "scroll", 1.0, false, 2147483647}},
      {"whole float prefix limit", {{"id", "b"}, {"prefixMax", 3.0}}, {"b", "top", 0, "scroll", 1.0, false, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto d = decodeOne(Json{{"id", "x"}, {"bands", Json::array({c.band})}});
    // Stops the test before bands[0] is read from an empty list, which is what a refused file
    // would give.
    ASSERT_EQ(d.bands.size(), 1u);
    EXPECT_EQ(d.bands[0], c.expected);
  }
}

// The id is made up during decoding, so it must differ between two bands of one file and between
// two decodings of the same file. Catalogues holding such bands therefore do not compare equal
// after a second decoding.
TEST(FrameCatalogTest, BandWithoutIdGetsAFreshUpperCaseUuid) {
  const Json descriptor = {{"id", "x"}, {"bands", Json::array({Json::object(), Json::object()})}};
  const auto first = decodeOne(descriptor);
  const auto second = decodeOne(descriptor);
  ASSERT_EQ(first.bands.size(), 2u);
  ASSERT_EQ(second.bands.size(), 2u);
  // Accepts upper case without braces, which rules out the text QUuid::toString gives by default.
  const QRegularExpression uuid(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
  for (const auto* band : {&first.bands[0], &first.bands[1], &second.bands[0]}) {
    EXPECT_TRUE(uuid.match(band->id).hasMatch()) << band->id.toStdString();
  }
  EXPECT_NE(first.bands[0].id, first.bands[1].id);
  EXPECT_NE(first.bands[0].id, second.bands[0].id);
}

// Values of the right type but outside their range are moved to the nearest limit. Thickness stays
// within 1 and kMaxCells, the inset is at least 0, the glyph count at least 1, the period between
// 2 and 4 seconds, and both tints and alpha between 0 and 1. A mode outside the four names listed
// becomes "none", and the match is case-sensitive. Glyph and direction are kept even when unknown.
TEST(FrameCatalogTest, LEDFrameValuesAreNormalisedWhileDecoding) {
  struct Case {
    const char* name;
    Json ledFrame;
    std::function<void(CellFrame&)> change;
  };
  const Case cases[] = {
      {"borderStatic kept", {{"mode", "borderStatic"}}, [](auto& f) { f.mode = "borderStatic"; }},
      {"borderChase kept", {{"mode", "borderChase"}}, [](auto& f) { f.mode = "borderChase"; }},
      {"orbitGlyph kept", {{"mode", "orbitGlyph"}}, [](auto& f) { f.mode = "orbitGlyph"; }},
      {"railMarquee kept", {{"mode", "railMarquee"}}, [](auto& f) { f.mode = "railMarquee"; }},
      {"unknown mode", {{"mode", "sparkle"}}, [](auto&) {}},
      {"mode in other case", {{"mode", "BorderChase"}}, [](auto&) {}},
      {"thickness 0", {{"thicknessCells", 0}}, [](auto& f) { f.thicknessCells = 1; }},
      {"thickness -4", {{"thicknessCells", -4}}, [](auto& f) { f.thicknessCells = 1; }},
      {"thickness 3", {{"thicknessCells", 3}}, [](auto& f) { f.thicknessCells = 3; }},
      {"thickness past any board",
       {{"thicknessCells", 5000000000LL}},
       [](auto& f) { f.thicknessCells = CellFrame::kMaxCells; }},
      {"inset -1", {{"insetCells", -1}}, [](auto& f) { f.insetCells = 0; }},
      {"inset 2", {{"insetCells", 2}}, [](auto& f) { f.insetCells = 2; }},
      {"glyph count 0", {{"glyphCount", 0}}, [](auto& f) { f.glyphCount = 1; }},
      {"glyph count 5", {{"glyphCount", 5.0}}, [](auto& f) { f.glyphCount = 5; }},
      {"unknown glyph kept", {{"glyph", "moon"}}, [](auto& f) { f.glyph = "moon"; }},
      {"period 9", {{"periodSeconds", 9}}, [](auto& f) { f.periodSeconds = 4.0; }},
      {"period 0.5", {{"periodSeconds", 0.5}}, [](auto& f) { f.periodSeconds = 2.0; }},
      {"period 2.5", {{"periodSeconds", 2.5}}, [](auto& f) { f.periodSeconds = 2.5; }},
      {"tint 1.5", {{"tintScale", 1.5}}, [](auto& f) { f.tintScale = 1.0; }},
      {"tint -0.2", {{"tintScale", -0.2}}, [](auto& f) { f.tintScale = 0.0; }},
      {"inner tint 2", {{"innerTintScale", 2}}, [](auto& f) { f.innerTintScale = 1.0; }},
      {"inner tint 0.3", {{"innerTintScale", 0.3}}, [](auto& f) { f.innerTintScale = 0.3; }},
      {"alpha -1", {{"alpha", -1}}, [](auto& f) { f.alpha = 0.0; }},
      {"alpha 7", {{"alpha", 7}}, [](auto& f) { f.alpha = 1.0; }},
      {"direction kept", {{"direction", "sideways"}}, [](auto& f) { f.direction = "sideways"; }},
      {"message tint off", {{"useMessageTint", false}}, [](auto& f) { f.useMessageTint = false; }},
      {"combined",
       {{"mode", "nonsense"}, {"periodSeconds", 9}, {"alpha", -1}, {"glyphCount", 0}},
       [](auto& f) {
         // Each field is corrected on its own. The unknown mode falls back to "none" without
         // resetting the rest, so the period still ends at 4 and not at the default 3.
         f.periodSeconds = 4.0;
         f.alpha = 0.0;
         f.glyphCount = 1;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The change is applied to the defaults, so a case with an empty change expects exactly the
    // default frame.
    CellFrame expected = CellFrame::none();
    c.change(expected);
    EXPECT_EQ(decodeOne(Json{{"id", "x"}, {"layer", "ledFrame"}, {"ledFrame", c.ledFrame}}).ledFrame, expected);
  }
}

// The other tests build their expected values from none(), so a changed default would alter both
// sides and go unnoticed there. The literals here pin the defaults themselves.
TEST(FrameCatalogTest, BuiltInValuesMatchTheirDocumentedFields) {
  const auto& f = CellFrame::none();
  EXPECT_EQ(f.mode, "none");
  EXPECT_EQ(f.thicknessCells, 1);
  EXPECT_EQ(f.insetCells, 0);
  EXPECT_FALSE(f.glyph.has_value());
  EXPECT_EQ(f.glyphCount, 8);
  EXPECT_EQ(f.periodSeconds, 3.0);
  EXPECT_EQ(f.tintScale, 1.0);
  EXPECT_EQ(f.innerTintScale, 0.45);
  EXPECT_EQ(f.alpha, 0.85);
  EXPECT_EQ(f.direction, "cw");
  EXPECT_TRUE(f.useMessageTint);

  const auto& d = FrameDescriptor::none();
  EXPECT_EQ(d.id, "none");
  EXPECT_EQ(d.displayName, "None");
  EXPECT_TRUE(d.enabled && d.allowsPortraitTate && d.exportDefaultOn);
  EXPECT_FALSE(d.is3D);
  EXPECT_EQ(d.insetsNorm, FrameEdgeInsets{});
  EXPECT_EQ(d.insetPitches, FrameEdgeInsets{});
  // Each optional is tested for holding a value at all, so even an empty text would count as set
  // and fail.
  EXPECT_FALSE(d.matte || d.border || d.glow || d.overlay || d.meshName || d.ledMaterialSlot);
  EXPECT_TRUE(d.bands.empty());
  EXPECT_EQ(d.layer, "chrome");
  EXPECT_EQ(d.ledFrame, CellFrame::none());
  // Both calls must return the same object, not equal copies.
  EXPECT_EQ(&FrameDescriptor::none(), &FrameDescriptor::none());
}

// A file using every key; each case spoils one value, which must cost the whole file.
Json validFile() {
  // Each call parses a new value, so a case can spoil its own file without affecting the next.
  // Entry 0 carries the keys to spoil, while entry 1 has only an id and must be dropped along with
  // it.
  return Json::parse(R"({
    "version": 1,
    "frames": [
      {"id": "a", "displayName": "A", "enabled": true, "allowsPortraitTate": true, "exportDefaultOn": true,
       "is3D": false, "insetsNorm": {"top": 0.1, "left": 0, "bottom": 0, "right": 0},
       "insetPitches": {"top": 1, "left": 1, "bottom": 1, "right": 1}, "matte": {"rgba": [0, 0, 0, 1]},
       "border": {"width": 2, "rgba": [1, 1, 1], "cornerRadius": 3},
       "bands": [{"id": "b", "edge": "top", "sizeNorm": 0.1, "role": "clock", "tintScale": 1,
                  "independentOffset": false, "prefixMax": 2}],
       "glow": {"radius": 4, "rgba": [1, 0, 0, 1]}, "overlay": "edgeGlow", "meshName": "m",
       "ledMaterialSlot": "s", "layer": "chrome",
       "ledFrame": {"mode": "borderChase", "thicknessCells": 1, "insetCells": 0, "glyph": "star", "glyphCount": 3,
                    "periodSeconds": 3, "tintScale": 1, "innerTintScale": 0.5, "alpha": 1, "direction": "cw",
                    "useMessageTint": true}},
      {"id": "c"}
    ]
  })");
}

TEST(FrameCatalogTest, AnyUnreadableValueLeavesOnlyTheNoneFrame) {
  // Proves that the unspoiled file decodes, to the built-in "none" plus "a" and "c". Otherwise the
  // cases below could pass because the file was refused anyway.
  ASSERT_EQ(FrameCatalog::decode(bytes(validFile())).frames.size(), 3u);

  struct Case {
    const char* pointer;
    Json value;
  };
  // Types are not converted into each other: 0 is no Boolean, "3" is no number and 1.5 is no
  // integer. Null is accepted for an optional key, but not for an id, a list element such as one
  // colour component, or a whole frame.
  const Case cases[] = {
      {"/version", "1"},
      {"/version", 1.5},
      {"/frames", Json::object()},
      {"/frames/1", nullptr},
      {"/frames/1", "c"},
      {"/frames/1/id", nullptr},
      {"/frames/1/id", 7},
      {"/frames/0/displayName", false},
      {"/frames/0/enabled", "yes"},
      {"/frames/0/is3D", 0},
      {"/frames/0/insetsNorm", 0.1},
      {"/frames/0/insetsNorm/top", "0.1"},
      {"/frames/0/insetPitches", Json::array()},
      {"/frames/0/matte/rgba", Json::array({0, "0", 0})},
      {"/frames/0/matte/rgba/1", nullptr},
      {"/frames/0/border/width", true},
      {"/frames/0/bands", Json::object()},
      {"/frames/0/bands/0", "b"},
      {"/frames/0/bands/0/edge", 1},
      {"/frames/0/bands/0/prefixMax", 2.5},
      {"/frames/0/bands/0/independentOffset", "no"},
      {"/frames/0/glow/radius", "4"},
      {"/frames/0/overlay", Json::array({"edgeGlow"})},
      {"/frames/0/layer", 2},
      {"/frames/0/ledFrame", Json::array()},
      {"/frames/0/ledFrame/mode", 3},
      {"/frames/0/ledFrame/thicknessCells", 1.5},
      {"/frames/0/ledFrame/glyphCount", "3"},
      {"/frames/0/ledFrame/alpha", "1"},
      {"/frames/0/ledFrame/useMessageTint", 1},
  };
  for (const auto& c : cases) {
    Json file = validFile();
    // The pointer addresses one value inside the file, for example the second colour component for
    // "/frames/0/matte/rgba/1", and the rest stays valid. A failure is thus down to that value
    // alone.
    file[Json::json_pointer(c.pointer)] = c.value;
    SCOPED_TRACE(std::string(c.pointer) + " = " + c.value.dump());
    EXPECT_EQ(FrameCatalog::decode(bytes(file)), FrameCatalog::noneOnly());
  }

  // These texts fail before any single key matters: an empty or cut-off file, a root that is not
  // an object, a trailing comma, a number too large for a double and a byte that is not valid
  // UTF-8. A null root is refused too, although a null "frames" key is accepted.
  for (const char* text : {"", "{", "[]", "null", "\"frames\"", "{\"frames\": [{\"id\": \"a\"}],}",
                           "{\"version\": 1e999}", "{\"frames\": [{\"id\": \"\xff\"}]}"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FrameCatalog::decode(QByteArray(text)), FrameCatalog::noneOnly());
  }
}

// The JSON library rejects a number beyond the double range while parsing, wherever it is.
TEST(FrameCatalogTest, NumbersBeyondTheDoubleRangeLeaveOnlyTheNoneFrame) {
  struct Case {
    const char* pointer;
    const char* number;
  };
  const Case cases[] = {
      {"/version", "-1e400"},
      {"/frames/0/insetsNorm/top", "1e400"},
      {"/frames/0/matte/rgba/3", "-1e400"},
      {"/frames/0/bands/0/prefixMax", "1e400"},
      {"/frames/0/ledFrame/glyphCount", "1e999999999"},
      {"/frames/1/displayName", "1e400"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pointer) + " = " + c.number);
    Json file = validFile();
    // A Json value cannot hold 1e400, so a marker text takes its place until the bytes exist.
    // Entry 1 has no displayName, and the pointer access creates that member.
    file[Json::json_pointer(c.pointer)] = "@number@";
    // The quotes are part of the text being replaced, so the number lands bare in the file. With
    // quotes left around it, it would be an ordinary string and the parser's range check would not
    // be reached.
    const QByteArray data = bytes(file).replace("\"@number@\"", c.number);
    EXPECT_EQ(FrameCatalog::decode(data), FrameCatalog::noneOnly());
  }
}

// Order and duplicates are kept as the file has them, and an entry with the id "none" stays where
// it is with its own display name. Any whole number will do as the version in these cases: 2.0 is
// read like 1, and null or a missing key is accepted too.
TEST(FrameCatalogTest, NoneEntryIsAddedInFrontUnlessTheFileHasOne) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<QString> ids;
  };
  const Case cases[] = {
      {"empty object", "{}", {"none"}},
      {"empty list", R"({"version": 1, "frames": []})", {"none"}},
      {"null list and version", R"({"version": null, "frames": null})", {"none"}},
      {"whole float version", R"({"version": 2.0, "frames": [{"id": "b"}]})", {"none", "b"}},
      {"entries only", R"({"frames": [{"id": "b"}, {"id": "a"}, {"id": "b"}]})", {"none", "b", "a", "b"}},
      {"own none kept in place", R"({"frames": [{"id": "b"}, {"id": "none", "displayName": "Off"}]})", {"b", "none"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto catalog = FrameCatalog::decode(QByteArray(c.text));
    std::vector<QString> ids;
    for (const auto& d : catalog.frames) ids.push_back(d.id);
    EXPECT_EQ(ids, c.ids);
  }
  // The loop compares ids only, so this checks that the added entry equals the built-in one in all
  // its fields.
  EXPECT_EQ(FrameCatalog::decode("{}").frames[0], FrameDescriptor::none());
}

// Supplies one catalogue whose entries each exercise a lookup condition: a duplicate id, a
// disabled entry, an LED entry, a disabled LED entry, and a layer name that differs only in case.
class FrameLookupTest : public ::testing::Test {
 protected:
  static FrameCatalog catalogue(bool ownNone) {
    Json frames = Json::array({
        {{"id", "chrome"}, {"displayName", "Chrome 1"}},
        {{"id", "chrome"}, {"displayName", "Chrome 2"}},
        {{"id", "off"}, {"enabled", false}},
        {{"id", "led"}, {"layer", "ledFrame"}, {"ledFrame", {{"mode", "borderChase"}}}},
        {{"id", "ledOff"}, {"layer", "ledFrame"}, {"enabled", false}},
        {{"id", "ledCase"}, {"layer", "LedFrame"}},
    });
    // The file's own "none" goes last, so a fallback that simply took the first entry would return
    // "Chrome 1" and fail.
    if (ownNone) frames.push_back({{"id", "none"}, {"displayName", "Plain"}});
    return FrameCatalog::decode(bytes(Json{{"frames", frames}}));
  }
};

// The three lookups grow stricter. find returns the first entry with the exact id, even a disabled
// one; descriptor also needs it enabled; ledFrameDescriptor also needs the layer to be exactly
// "ledFrame". Thus "ledOff" is found by find alone, and "ledCase" by find and descriptor.
TEST_F(FrameLookupTest, LookupsFallBackToTheNoneEntry) {
  struct Case {
    QString id;
    std::optional<QString> found;  // display name of find's result
    QString descriptor;            // display name of descriptor's result
    QString ledFrame;              // display name of ledFrameDescriptor's result
  };
  for (bool ownNone : {false, true}) {
    // The display name tells the two fallbacks apart: "Plain" comes from the file's entry, "None"
    // from the built-in one.
    const QString none = ownNone ? "Plain" : "None";
    const Case cases[] = {
        {"chrome", "Chrome 1", "Chrome 1", none},
        {"off", "off", none, none},
        {"led", "led", "led", "led"},
        {"ledOff", "ledOff", none, none},
        {"ledCase", "ledCase", "ledCase", none},
        {"missing", std::nullopt, none, none},
        {"CHROME", std::nullopt, none, none},
        {"", std::nullopt, none, none},
        {"none", ownNone ? std::optional<QString>("Plain") : std::optional<QString>("None"), none, none},
    };
    const auto catalog = catalogue(ownNone);
    for (const auto& c : cases) {
      SCOPED_TRACE((ownNone ? "own none, id " : "built-in none, id ") + c.id.toStdString());
      const auto found = catalog.find(c.id);
      // Names are compared because both "chrome" entries share an id, and only the name shows that
      // the first one was returned.
      EXPECT_EQ(found ? std::optional(found->displayName) : std::nullopt, c.found);
      EXPECT_EQ(catalog.descriptor(c.id).displayName, c.descriptor);
      EXPECT_EQ(catalog.ledFrameDescriptor(c.id).displayName, c.ledFrame);
    }
  }
}

TEST_F(FrameLookupTest, ListWithoutNoneStillFallsBackToTheBuiltIn) {
  // Built directly rather than decoded, since decoding would have added the missing "none" entry.
  const FrameCatalog bare{{defaultsFor("only")}};
  EXPECT_EQ(bare.descriptor("missing"), FrameDescriptor::none());
  // The entry exists and is enabled, but its default layer is "chrome", so the LED lookup passes
  // over it.
  EXPECT_EQ(bare.ledFrameDescriptor("only"), FrameDescriptor::none());
  // Only the two falling-back lookups supply the built-in entry; find reports what the list really
  // holds.
  EXPECT_FALSE(bare.find("none").has_value());
  EXPECT_EQ(catalogue(false).ledFrameDescriptor("led").ledFrame.mode, "borderChase");
}

// Missing red, green and blue become 0 and a missing alpha becomes 1. Numbers after the fourth are
// dropped, and values outside 0 to 1 are not limited, so 2 and -1 come through unchanged.
TEST(FrameColorTest, RgbaListsFillMissingComponents) {
  struct Case {
    std::vector<double> rgba;
    FrameColor expected;
  };
  const Case cases[] = {
      {{}, {0, 0, 0, 1}},
      {{1, 0.5}, {1, 0.5, 0, 1}},
      {{0.2, 0.3, 0.4}, {0.2, 0.3, 0.4, 1}},
      {{0.2, 0.3, 0.4, 0.5, 0.9}, {0.2, 0.3, 0.4, 0.5}},
      {{2, -1, 0, 0}, {2, -1, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FrameColor::fromRgba(c.rgba), c.expected);
  }
}

// A file that cannot be opened ends like one that cannot be decoded: the caller gets a usable
// catalogue and no exception.
TEST(FrameCatalogTest, UnreadableFileLeavesOnlyTheNoneFrame) {
  EXPECT_EQ(FrameCatalog::loadFile("/nonexistent/frames_v1.json"), FrameCatalog::noneOnly());
}

TEST(ShippedFrameCatalogTest, ReachesEveryOverlayModeGlyphAndBandKind) {
  const auto& catalog = FrameCatalog::shared();
  EXPECT_EQ(&catalog, &FrameCatalog::shared());
  // A refused catalogue holds just the "none" entry. Stopping here gives that cause instead of a
  // string of failed set comparisons below.
  ASSERT_GT(catalog.frames.size(), 1u) << "the bundled catalogue did not decode";
  EXPECT_EQ(catalog.frames[0], FrameDescriptor::none());

  QSet<QString> ids, overlays, modes, glyphs, roles, edges, directions;
  for (const auto& d : catalog.frames) {
    SCOPED_TRACE(d.id.toStdString());
    // Decoding accepts duplicate ids, but lookups return the first match, so a second entry with
    // the same id could not be reached.
    EXPECT_FALSE(ids.contains(d.id));
    ids.insert(d.id);
    EXPECT_FALSE(d.displayName.isEmpty());
    EXPECT_TRUE(d.layer == "chrome" || d.layer == "ledFrame");
    // In both branches the lookup must return the entry itself. This also requires it to be
    // enabled, because a disabled one would come back as "none".
    if (d.layer == "ledFrame") {
      // Reached the way the sign model resolves its LED frame.
      EXPECT_EQ(catalog.ledFrameDescriptor(d.id), d);
      EXPECT_FALSE(d.overlay.has_value());
      modes.insert(d.ledFrame.mode);
      if (d.ledFrame.glyph) glyphs.insert(*d.ledFrame.glyph);
      directions.insert(d.ledFrame.direction);
    } else {
      EXPECT_EQ(catalog.descriptor(d.id), d);
      EXPECT_EQ(d.ledFrame, CellFrame::none());
      if (d.overlay) overlays.insert(*d.overlay);
      for (const auto& band : d.bands) {
        roles.insert(band.role);
        edges.insert(band.edge);
      }
      const auto& n = d.insetsNorm;
      // Opposite insets must add up to less than 1; a left and a right of 0.5 each would already
      // fail.
      EXPECT_LT(n.left + n.right, 1.0);
      EXPECT_LT(n.top + n.bottom, 1.0);
    }
  }
  // The sets must match exactly. A listed name that no entry uses fails, and so does a new name in
  // the catalogue until it is added here.
  EXPECT_EQ(overlays, (QSet<QString>{"safeBrackets", "pickupClipOptional", "kioskStatusDots", "powerDot", "photoSlot",
                                     "neonTube", "agedNeonTube", "edgeGlow", "candleGlow", "windowCling", "clipBezier",
                                     "aBoardPedestal", "priceTagBorder"}));
  // "none" is the built-in entry's mode; every other mode has an entry of its own.
  EXPECT_EQ(modes, (QSet<QString>{"borderStatic", "borderChase", "orbitGlyph", "railMarquee"}));
  EXPECT_EQ(glyphs, (QSet<QString>{"star", "diamond", "heart"}));
  // Unlike the sets around it, this asks only for two directions to be present, so others, such as
  // the default "cw", may appear as well.
  EXPECT_TRUE(directions.contains("ccw") && directions.contains("rtl"));
  EXPECT_EQ(roles, (QSet<QString>{"mainPrefix", "clock", "caption"}));
  EXPECT_EQ(edges, (QSet<QString>{"top", "bottom", "left", "right"}));
  // Comparing separately decoded catalogues works only while each shipped band has its own id,
  // since a band without one gets a new UUID every time.
  EXPECT_EQ(FrameCatalog::loadBundled(), catalog);
}

}  // namespace
}  // namespace lumivane
