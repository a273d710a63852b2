/*
 * Checks how work slots are read from JSON, validated and written back. Most cases go through a
 * helper that turns a success or any of three kinds of error into one word, so a table can state
 * which error comes first when an input has several. The rest cover which fields each kind of slot
 * keeps, how an option's effect is given by reference or in full, and that what is written reads
 * back as an equal slot.
 */
#include "effects/packs/work_slot.h"

#include "effects/packs/work_template_effect_refs.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivane {
namespace {

using Code = WorkSlot::Failure::Code;

// What reading made of a slot, as one comparable word: "read", a failure's name, "ref <id>"
// for an unknown effect reference, or "decoding" for the JSON reader's own errors.
std::string outcome(const std::string& text) {
  try {
    (void)WorkSlot::fromJson(Json::parse(text));
    return "read";
  } catch (const WorkSlot::Failure& failure) {
    // Drops the fixed prefix so that the tables hold just the failure's name. An exception of any
    // type not caught here escapes and fails the test.
    return std::string(failure.what()).substr(std::string("invalid work slot: ").size());
  } catch (const WorkTemplateEffectRefs::Failure& failure) {
    return "ref " + failure.ref();
  } catch (const DecodingError&) {
    return "decoding";
  }
}

constexpr const char* kChristmas = R"({"version":1,"surround":"christmas","presentation":"single","seed":7})";

// The parts are pasted in without escaping, so an id or label must not contain quotes or
// backslashes. The effect is raw JSON and may be a reference object as well as a whole effect.
std::string option(const std::string& id, const std::string& label, const std::string& effect = kChristmas) {
  return R"({"id":")" + id + R"(","label":")" + label + R"(","effect":)" + effect + "}";
}

TEST(WorkSlotTest, ReadingAndValidationOrder) {
  const std::string a = option("a", "A");
  const std::string b = option("b", "B");
  struct Case {
    std::string json;
    std::string outcome;
  };
  // Colours must be whole numbers that fit 32 bits without a sign: 4294967295.0 reads because its
  // value is whole, while 4294967296, one more than the maximum, does not, nor do 1.5 and -1.
  // Where an input breaks several rules, the expected word fixes their order: an empty id is
  // reported before an empty label, and a forbidden target before empty options. A missing palette
  // is fine, but an empty one is a failure.
  const Case cases[] = {
      {R"({"id":"t","kind":"text","label":"Text"})", "read"},
      {R"({"id":"t","kind":"text","label":"Text","target":"bannerMessage"})", "read"},
      {R"({"id":" ","kind":"text","label":" "})", "read"},  // whitespace is content
      // Decoding errors, in reading order: "kind" comes before "id", options before "id".
      {R"({"label":"x"})", "decoding"},
      {R"({"id":"t","kind":"banner","label":"x"})", "decoding"},
      {R"({"kind":"text","label":"x"})", "decoding"},
      {R"({"kind":"choice","options":[{"id":"a","label":"A","effect":{"ref":"nope"}}]})", "ref nope"},
      {R"({"id":"t","kind":"text","label":"x","required":"yes"})", "decoding"},
      {R"({"id":"c","kind":"color","label":"x","target":"messageTint","palette":[1.5]})", "decoding"},
      {R"({"id":"c","kind":"color","label":"x","target":"messageTint","palette":[-1]})", "decoding"},
      {R"({"id":"c","kind":"color","label":"x","target":"messageTint","defaultRGB":4294967296})", "decoding"},
      {R"({"id":"c","kind":"color","label":"x","target":"messageTint","defaultRGB":4294967295.0})", "read"},
      {R"({"id":"c","kind":"color","label":"x","target":"messageTint","palette":"red"})", "decoding"},
      // Validation failures, each in its order.
      {R"({"id":"","kind":"text","label":""})", "emptyId"},
      {R"({"id":"t","kind":"text","label":""})", "emptyLabel"},
      {R"({"id":"t","kind":"text","label":"x","target":"messageTint"})", "unknownTarget"},
      {R"({"id":"c","kind":"color","label":"x"})", "missingTarget"},
      {R"({"id":"c","kind":"color","label":"x","target":"bannerMessage"})", "unknownTarget"},
      {R"({"id":"c","kind":"color","label":"x","target":"effectAccent","palette":[]})", "emptyPalette"},
      {R"({"id":"c","kind":"color","label":"x","target":"effectAccent"})", "read"},
      {R"({"id":"k","kind":"choice","label":"x","target":"bannerMessage","options":[]})", "unexpectedTarget"},
      {R"({"id":"k","kind":"choice","label":"x"})", "emptyOptions"},
      {R"({"id":"k","kind":"choice","label":"x","options":[]})", "emptyOptions"},
      {R"({"id":"k","kind":"choice","label":"x","options":[)" + option("", "A") + "]}", "emptyOptionId"},
      {R"({"id":"k","kind":"choice","label":"x","options":[)" + a + "," + option("a", "A2") + "]}",
       "duplicateOptionId"},
      // An empty label is found at its option, before a later repeat of an id.
      {R"({"id":"k","kind":"choice","label":"x","options":[)" + a + "," + option("b", "") + "," + a + "]}",
       "missingOptionLabel"},
      {R"({"id":"k","kind":"choice","label":"x","defaultOptionId":"c","options":[)" + a + "," + b + "]}",
       "unknownDefaultOption"},
      {R"({"id":"k","kind":"choice","label":"x","defaultOptionId":"","options":[)" + a + "]}", "unknownDefaultOption"},
      {R"({"id":"k","kind":"choice","label":"x","defaultOptionId":"b","options":[)" + a + "," + b + "]}", "read"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome(c.json), c.outcome) << c.json;
}

TEST(WorkSlotTest, KeepsOnlyTheFieldsOfItsKind) {
  // Fields of all three kinds in one fragment. It has no leading comma and no closing brace, so
  // each use below puts its own id, kind and label in front and closes the object.
  const std::string extras = R"("placeholder":"p","required":true,"palette":[16711680],"defaultRGB":255,)"
                             R"("defaultOptionId":"a","options":[)" +
                             option("a", "A") + "]";
  const auto text = WorkSlot::fromJson(Json::parse(R"({"id":"t","kind":"text","label":"x",)" + extras + "}"));
  EXPECT_EQ(text.placeholder, "p");
  EXPECT_TRUE(text.required);
  // The foreign fields are dropped without an error, so a text slot may carry a palette or options
  // and still read.
  EXPECT_FALSE(text.palette || text.defaultRGB || text.options || text.defaultOptionId);

  const auto color =
      WorkSlot::fromJson(Json::parse(R"({"id":"c","kind":"color","label":"x","target":"messageTint",)" + extras + "}"));
  // The decimal numbers in the JSON are packed RGB: 16711680 is 0xFF0000 and 255 is 0x0000FF.
  EXPECT_EQ(color.palette, std::vector<std::uint32_t>{0xFF0000});
  EXPECT_EQ(color.defaultRGB, 0xFFu);
  EXPECT_FALSE(color.options || color.defaultOptionId);

  const auto choice = WorkSlot::fromJson(Json::parse(R"({"id":"k","kind":"choice","label":"x",)" + extras + "}"));
  ASSERT_TRUE(choice.options);
  EXPECT_EQ(choice.defaultOptionId, "a");
  EXPECT_FALSE(choice.palette || choice.defaultRGB);

  // Dropped options must still read.
  EXPECT_EQ(outcome(R"({"id":"t","kind":"text","label":"x","options":[{"id":"a"}]})"), "decoding");
}

TEST(WorkSlotTest, OptionEffectsByReferenceOrWhole) {
  EXPECT_EQ(WorkTemplateEffectRefs::decodeEffect(Json::parse(R"({"ref":"lumivane.effect.nagaoka"})")),
            StageEffect::nagaoka());
  // Caught by hand because the test also looks at the reference the failure carries. Reaching the
  // line after the call means that nothing was thrown.
  try {
    (void)WorkTemplateEffectRefs::decodeEffect(Json::parse(R"({"ref":"lumivane.effect.other"})"));
    ADD_FAILURE() << "an unknown reference read";
  } catch (const WorkTemplateEffectRefs::Failure& failure) {
    EXPECT_EQ(failure.ref(), "lumivane.effect.other");
  }
  // An empty or non-string reference is read as a whole effect, which then needs its own keys.
  EXPECT_THROW((void)WorkTemplateEffectRefs::decodeEffect(Json::parse(R"({"ref":""})")), DecodingError);
  EXPECT_THROW((void)WorkTemplateEffectRefs::decodeEffect(Json::parse(R"({"ref":3})")), DecodingError);
  Json whole = Json::parse(kChristmas);
  // An empty reference does not get in the way when the effect's own keys are present: the object
  // is read as a whole effect.
  whole["ref"] = "";
  EXPECT_EQ(WorkTemplateEffectRefs::decodeEffect(whole).surround, StageEffect::Surround::christmas);
  // An option without any effect is a decoding error, so it is reported before validation gets to
  // judge the slot.
  EXPECT_EQ(outcome(R"({"id":"k","kind":"choice","label":"x","options":[{"id":"a","label":"A"}]})"), "decoding");
}

TEST(WorkSlotTest, ChoiceRoundTripWritesEffectsWhole) {
  const auto slot = WorkSlot::fromJson(Json::parse(
      R"({"id":"k","kind":"choice","label":"Show","placeholder":"pick","required":true,"defaultOptionId":"f",)"
      R"("options":[)" +
      option("f", "Fireworks", R"({"ref":"lumivane.effect.nagaoka"})") + "," + option("c", "Christmas") + "]}"));
  ASSERT_TRUE(slot.options);
  // The reference is resolved while reading, so the slot holds the full effect and no longer knows
  // the name it came from.
  EXPECT_EQ((*slot.options)[0].effect, StageEffect::nagaoka());

  const Json written = slot.toJson();
  // Writing therefore spells the effect out. The JSON differs from the input, but reading it again
  // must give an equal slot.
  EXPECT_FALSE(written["options"][0]["effect"].contains("ref"));
  EXPECT_EQ(WorkSlot::fromJson(written), slot);

  const Json plain =
      WorkSlot::fromJson(Json::parse(R"({"id":"t","kind":"text","label":"x","required":false})")).toJson();
  // A "required" of false is left out when writing, as are the optional fields that were not
  // given.
  EXPECT_EQ(plain, Json::parse(R"({"id":"t","kind":"text","label":"x"})"));
  EXPECT_EQ(plain.dump(), R"({"id":"t","kind":"text","label":"x"})");
}

TEST(WorkSlotTest, ColorRoundTrip) {
  // The palette holds both ends of the 32-bit range, 0 and 4294967295, so a detour through a
  // signed 32-bit type would show up here.
  const auto slot = WorkSlot::fromJson(Json::parse(
      R"({"id":"c","kind":"color","label":"Tint","target":"effectAccent","palette":[0,4294967295],"defaultRGB":65280})"));
  const Json written = slot.toJson();
  // Comparing the dumped text also fixes the order of the keys, which a comparison of values need
  // not notice. The order expected here is not alphabetical, so it has to come from the writer.
  EXPECT_EQ(
      written.dump(),
      R"({"id":"c","kind":"color","label":"Tint","target":"effectAccent","palette":[0,4294967295],"defaultRGB":65280})");
  EXPECT_EQ(WorkSlot::fromJson(written), slot);
}

}  // namespace
}  // namespace lumivane
