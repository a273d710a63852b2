/*
 * Tests how symbol definitions are read from JSON, written back, encoded and hashed, and how a
 * catalog and a placed reference use them. JSON input runs through fromJson, which either yields a
 * value or fails with an outcome named in the tables. The hash tests build definitions in memory
 * instead, and check that contentHash is the SHA-256 of canonicalEncoding, so that equal geometry
 * gives equal hashes. Catalog lookup then relies on that hash to tell apart symbols sharing an id.
 */
#include "stickers/symbols/symbol_definition.h"

#include "stickers/sticker_read_outcome.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <string>

namespace lumivane {
namespace {

// Sets what the hash, lookup and motion tests need and leaves tint and insets at their defaults.
// The motion test depends on exactly pulse and orbit being supported, with pulse as the default.
SymbolDefinition symbol(std::string id, StickerViewBox box, std::vector<SymbolDefinitionPath> paths) {
  SymbolDefinition definition;
  definition.id = std::move(id);
  definition.viewBox = box;
  definition.paths = std::move(paths);
  definition.supportedMotions = {SymbolMotion::pulse, SymbolMotion::orbit};
  definition.defaultMotion = SymbolMotion::pulse;
  return definition;
}

// The text goes in just before the closing brace, so a non-empty `keys` must start with a comma.
// Repeating a key replaces the earlier value: a second "motions" list holding "spin" is what makes
// that case fail.
std::string withKeys(const std::string& keys) {
  return R"({"id":"heart","category":"cute","viewBox":[0,0,24,24],"motions":["pulse"])" + keys + "}";
}

TEST(SymbolDefinitionTest, ReadingFailuresAndDefaults) {
  const auto read = [](const Json& json) { return SymbolDefinition::fromJson(json); };
  struct Case {
    std::string text;
    const char* outcome;
  };
  // "wrong type" is a JSON value of the wrong kind, "corrupted" one of the right kind with
  // unacceptable content. So a viewBox of {} is a wrong type and three numbers are corrupted, but
  // an absent viewBox is also corrupted, while an absent id is a missing key. A default motion
  // outside the supported list fails. Timestamps must end in Z, with a T in the middle and a real
  // date: +00:00 and February 30 fail, and a fraction of a second passes.
  const Case cases[] = {
      {withKeys(""), "read"},
      {R"({"id":"h","category":"cute","viewBox":[0,0,24],"motions":["pulse"]})", "corrupted"},
      {R"({"id":"h","category":"cute","motions":["pulse"]})", "corrupted"},
      {R"({"id":"h","category":"cute","viewBox":{},"motions":["pulse"]})", "wrong type"},
      {R"({"id":"h","category":"loud","viewBox":[0,0,1,1],"motions":["pulse"]})", "corrupted"},
      {R"({"category":"cute","viewBox":[0,0,1,1],"motions":["pulse"]})", "missing key"},
      {R"({"id":"h","category":"cute","viewBox":[0,0,1,1],"motions":[]})", "corrupted"},
      {R"({"id":"h","category":"cute","viewBox":[0,0,1,1],"defaultMotion":"none"})", "corrupted"},
      {withKeys(R"(,"defaultMotion":"rotate")"), "corrupted"},
      {withKeys(R"(,"motions":["pulse","spin"])"), "corrupted"},
      {withKeys(R"(,"tint":3)"), "wrong type"},
      {withKeys(R"(,"paths":[{"d":1}])"), "wrong type"},
      // A bad timestamp is reported before the missing id.
      {R"({"publishedAt":"2024-01-01T00:00:00+00:00"})", "corrupted"},
      {withKeys(R"(,"publishedAt":"2024-02-30T00:00:00Z")"), "corrupted"},
      {withKeys(R"(,"publishedAt":"2024-01-01 00:00:00Z")"), "corrupted"},
      {withKeys(R"(,"publishedAt":"2024-01-01T00:00:00.250Z")"), "read"},
  };
  for (const Case& c : cases) EXPECT_EQ(readOutcome(read, c.text), c.outcome) << c.text;

  const auto bad = Json::parse(R"({"publishedAt":"x"})");
  // Caught by hand because the message is checked as well as the type.
  try {
    SymbolDefinition::fromJson(bad);
    ADD_FAILURE();
  } catch (const DecodingError& error) {
    EXPECT_EQ(error.description(), "publishedAt must be a UTC ISO 8601 timestamp");
  }
}

TEST(SymbolDefinitionTest, LenientFieldsTakeTheirDefaultsAndWriteBack) {
  // The unknown key "extra" is ignored. Each lenient field below holds a value of the right JSON
  // kind that the reader does not recognise, or is left out.
  const auto definition = SymbolDefinition::fromJson(
      Json::parse(withKeys(R"(,"motions":["pulse","blink"],"tint":"purple","opticalInsets":[1,2,3],"extra":1,)"
                           R"("paths":[{"d":"M0 0L1 1Z","rule":"nonzero"},{"rule":"evenOdd"}])")));
  EXPECT_EQ(definition.defaultMotion, SymbolMotion::pulse);
  // An unknown colour name falls back to white, whereas the number 3 in the table above is an
  // error.
  EXPECT_EQ(definition.defaultColorMode, ColorMode::named(ColorMode::Kind::white));
  // Three insets instead of four are dropped as a whole; no side keeps its number.
  EXPECT_EQ(definition.opticalInsets, FrameEdgeInsets{});
  ASSERT_EQ(definition.paths.size(), 2u);
  // The unknown rule "nonzero" reads as winding. The second path has no "d" and is kept with empty
  // data, so the count stays at 2.
  EXPECT_EQ(definition.paths[0].rule, SymbolDefinitionPath::Rule::winding);
  EXPECT_EQ(definition.paths[1], (SymbolDefinitionPath{"", SymbolDefinitionPath::Rule::evenOdd}));

  // The view box starts at x = 24 and runs 24 to the left, so it covers 0 to 24 and is written
  // back as [0,0,24,24].
  const auto custom = SymbolDefinition::fromJson(Json::parse(withKeys(
      R"(,"tint":"custom:#ff8000","opticalInsets":[1,2,3,4],"viewBox":[24,0,-24,24],"publishedAt":"2024-01-01T00:00:00Z")")));
  EXPECT_EQ(custom.opticalInsets, (FrameEdgeInsets{1, 2, 3, 4}));
  // Comparing the dumped text fixes the key order too, along with numbers written as 0.0,
  // upper-case hex digits in the tint, and "paths" and "defaultMotion" written although the input
  // had neither.
  EXPECT_EQ(
      custom.toJson().dump(),
      R"({"publishedAt":"2024-01-01T00:00:00Z","id":"heart","category":"cute","viewBox":[0.0,0.0,24.0,24.0],)"
      R"("paths":[],"motions":["pulse"],"defaultMotion":"pulse","tint":"custom:#FF8000","opticalInsets":[1.0,2.0,3.0,4.0]})");
}

TEST(SymbolDefinitionTest, CanonicalEncodingOfOneLineIsByteForByte) {
  const auto definition = symbol("d", {0, 0, 1, 1}, {{"M0 0L1 1Z", SymbolDefinitionPath::Rule::winding}});
  const std::string zero(8, '\0');
  // The length is given because the bytes contain zeros; without it the string would end at the
  // first one. These are the eight bytes of the double 1.0, most significant first.
  const std::string one("\x3F\xF0\0\0\0\0\0\0", 8);
  // The pieces add up to the size checked below: 4 + 1 + 32 for the view box + 4 + 5 + 17 for the
  // move + 17 for the line + 1 for the close = 81. Changing any of them changes every content
  // hash.
  const std::string expected = "LSBA" + std::string("\x01", 1) + zero + zero + one + one +
                               std::string("\0\0\0\x01", 4) + std::string("\x01\0\0\0\x03", 5) + "\x01" + zero + zero +
                               "\x02" + one + one + "\x05";
  const auto bytes = definition.canonicalEncoding();
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), 81u);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), expected);
  // toHex gives 64 lower-case digits, and contentHash must match them letter for letter.
  const QByteArray digest =
      QCryptographicHash::hash(QByteArray::fromStdString(expected), QCryptographicHash::Sha256).toHex();
  EXPECT_EQ(definition.contentHash(), digest.toStdString());
}

TEST(SymbolDefinitionTest, HashFollowsGeometryNotSpellingOrMetadata) {
  const auto reference = symbol("a", {0, 0, 24, 24}, {{"M0 0L24 0L24 24Z", SymbolDefinitionPath::Rule::winding}});
  // Relative steps and commas give the same absolute points: v24 from (24,0) ends at (24,24). The
  // view box has -0.0, whose bytes differ from those of 0.0, so the encoding has to treat both
  // zeros alike.
  auto respelled = symbol("b", {0, -0.0, 24, 24}, {{"m0,0 l24,0 v24 z", SymbolDefinitionPath::Rule::winding}});
  respelled.defaultColorMode = ColorMode::named(ColorMode::Kind::red);
  respelled.opticalInsets = {1, 1, 1, 1};
  const auto flipped = symbol("a", {24, 0, -24, 24}, reference.paths);
  auto otherRule = reference;
  otherRule.paths[0].rule = SymbolDefinitionPath::Rule::evenOdd;
  // Checked first because two absent hashes compare equal, and the comparisons below would then
  // pass without proving anything.
  ASSERT_TRUE(reference.contentHash());
  EXPECT_EQ(respelled.contentHash(), reference.contentHash());
  EXPECT_EQ(flipped.contentHash(), reference.contentHash());
  EXPECT_NE(otherRule.contentHash(), reference.contentHash());
  // Q lacks its numbers, so the path cannot be read and there is no hash.
  EXPECT_FALSE(symbol("a", {0, 0, 1, 1}, {{"M0 0 Q", SymbolDefinitionPath::Rule::winding}}).contentHash());
}

TEST(SymbolDefinitionTest, HashedLookupFallsBackToTheFirstWithTheID) {
  const auto first = symbol("heart", {0, 0, 1, 1}, {{"M0 0L1 1Z", SymbolDefinitionPath::Rule::winding}});
  const auto second = symbol("heart", {0, 0, 2, 2}, {{"M0 0L2 2Z", SymbolDefinitionPath::Rule::winding}});
  const auto broken = symbol("star", {0, 0, 1, 1}, {{"M0 0 Q", SymbolDefinitionPath::Rule::winding}});
  // The order matters: the broken star is at index 0, and the two hearts follow at 1 and 2.
  const SymbolCatalog catalog{{broken, first, second}};
  // The hash wins over position. Addresses are compared, so the result must point into the catalog
  // itself, not at a copy.
  EXPECT_EQ(catalog.definition("heart", second.contentHash()), &catalog.symbols[2]);
  // With a hash that neither heart has, or none at all, the earlier heart is returned.
  EXPECT_EQ(catalog.definition("heart", std::string(64, '0')), &catalog.symbols[1]);
  EXPECT_EQ(catalog.definition("heart", std::nullopt), &catalog.symbols[1]);
  EXPECT_EQ(catalog.definition("star", std::string("unhashed")), &catalog.symbols[0]);
  // The id must match even when the hash belongs to a symbol in the catalog.
  EXPECT_EQ(catalog.definition("moon", second.contentHash()), nullptr);
}

TEST(SymbolDefinitionTest, EffectiveMotion) {
  const auto definition = symbol("s", {0, 0, 1, 1}, {});
  EXPECT_EQ(definition.effectiveMotion(SymbolMotion::orbit), SymbolMotion::orbit);
  // bounce is not supported, so the default takes its place; none is not listed either, yet it is
  // kept.
  EXPECT_EQ(definition.effectiveMotion(SymbolMotion::bounce), SymbolMotion::pulse);
  EXPECT_EQ(definition.effectiveMotion(SymbolMotion::none), SymbolMotion::none);
}

TEST(SymbolDefinitionTest, ObjectReferenceJson) {
  const auto read = [](const Json& json) { return SymbolObjectRef::fromJson(json); };
  // 4294967295 is the largest 32-bit unsigned value. One more, or -1, is refused rather than
  // wrapped round to another seed.
  EXPECT_EQ(readOutcome(read, R"({"symbolID":"s","motion":"pulse","motionPhaseSeed":4294967295,"x":1})"), "read");
  EXPECT_EQ(readOutcome(read, R"({"symbolID":"s","motion":"pulse","motionPhaseSeed":4294967296})"), "wrong type");
  EXPECT_EQ(readOutcome(read, R"({"symbolID":"s","motion":"pulse","motionPhaseSeed":-1})"), "wrong type");
  EXPECT_EQ(readOutcome(read, R"({"symbolID":"s","motionPhaseSeed":1})"), "missing key");
  EXPECT_EQ(readOutcome(read, R"({"symbolID":"s","motion":"spin","motionPhaseSeed":1})"), "corrupted");

  const SymbolObjectRef plain{"s", SymbolMotion::blink, 7, std::nullopt};
  // An absent hash leaves its key out instead of writing null.
  EXPECT_EQ(plain.toJson().dump(), R"({"symbolID":"s","motion":"blink","motionPhaseSeed":7})");
  const SymbolObjectRef hashed{"s", SymbolMotion::none, 0, std::string(64, 'a')};
  EXPECT_EQ(SymbolObjectRef::fromJson(hashed.toJson()), hashed);
}

}  // namespace
}  // namespace lumivane
