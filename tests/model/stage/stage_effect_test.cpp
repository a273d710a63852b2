/*
 * Checks how a StageEffect is read from JSON, written back, compared and classified, and which LED
 * frames count as animated. An effect may carry one show, either a list of fireworks cues or a
 * baked asset, and a baked show may in turn hold another show as its source. Most tests start from
 * JSON text put together by effectText from shared fragments, and decode reduces the three
 * exception types that reading can throw to one Outcome.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "model/stage/stage_effect.h"
#include "model/stage/stage_effect_led_frame.h"

namespace lumivane {
namespace {

using Effect = StageEffect;
using Show = StageEffectShow;

// The payload's members without enclosing braces, since they sit directly beside the show's kind
// and version. Numbers are spelled as the encoder writes them, 5.0 and not 5, so the same fragment
// serves for reading and for comparing output. The fan at 1.6 lives 3.4 seconds and ends exactly
// at the duration.
constexpr const char* kFanShow =
    R"("duration":5.0,"waterline":0.76,"setting":"river","cues":[{"time":1.6,"x":0.5,"y":0.4,"radius":0.2,)"
    R"("color":[1.0,0.5,0.0],"inner":[0.2,0.3,0.4],"kind":"fan","seed":7}])";
constexpr const char* kAsset = R"("asset":{"id":"nagaoka-bake","sha256":"ab12","bytes":4096})";

// The argument is appended inside the object after the seed, so it must be empty or begin with a
// comma. The members stand in the order the encoder writes them, which lets the round-trip test
// use this text as expected output.
std::string effectText(const std::string& rest) {
  return R"({"version":1,"surround":"none","presentation":"single","seed":0)" + rest + "}";
}

enum class Outcome { accepted, typeMismatch, keyNotFound, dataCorrupted, unsupportedVersion, invalidShow };

// A failure inside the fireworks payload reaches the caller as FireworksShow::Failure, not wrapped
// in an effect error, so it needs a handler of its own.
Outcome decode(const std::string& text) {
  try {
    Effect::fromJson(Json::parse(text));
    return Outcome::accepted;
  } catch (const Effect::Failure& failure) {
    // The outcome covers more than version numbers: an accent above 24 bits is expected to give
    // this same code.
    EXPECT_EQ(failure.code(), Effect::Failure::Code::unsupportedVersion);
    return Outcome::unsupportedVersion;
  } catch (const FireworksShow::Failure& failure) {
    EXPECT_EQ(failure.code(), FireworksShow::Failure::Code::invalidShow);
    return Outcome::invalidShow;
  } catch (const DecodingError& error) {
    switch (error.kind()) {
      case DecodingError::Kind::typeMismatch:
        return Outcome::typeMismatch;
      case DecodingError::Kind::keyNotFound:
      // Null for a required key is reported the same way as the key being absent.
      case DecodingError::Kind::valueNotFound:
        return Outcome::keyNotFound;
      case DecodingError::Kind::dataCorrupted:
        return Outcome::dataCorrupted;
    }
  }
  return Outcome::accepted;
}

TEST(StageEffectTest, DecodingIsStrict) {
  struct Case {
    const char* name;
    std::string text;
    Outcome outcome;
  };
  // The leading comma lets these follow the seed in effectText.
  const std::string fanShow = std::string(R"(,"show":{"kind":"fireworks-cues","version":1,)") + kFanShow + "}";
  const std::string bakedShow =
      std::string(R"(,"show":{"kind":"baked","version":1,)") + kAsset + R"(,"duration":12.5})";
  // The version is judged before anything else is required: a bare version 2 gives
  // unsupportedVersion and not a missing key. Optional keys may be null, which reads as absent.
  // Names must match the written form exactly, so "hopRelay" fails where "hop-relay" passes. The
  // accent has two limits: 16777215 is the largest accepted, 16777216 still fits 32 bits and is
  // refused by range, while 4294967296 does not fit and is a type mismatch.
  const Case cases[] = {
      {"plain", effectText(""), Outcome::accepted},
      {"other keys ignored", effectText(R"(,"mood":"festive","show":null)"), Outcome::accepted},
      {"largest accent", effectText(R"(,"accentRGB":16777215)"), Outcome::accepted},
      {"null accent", effectText(R"(,"accentRGB":null)"), Outcome::accepted},
      {"largest seed", R"({"version":1,"surround":"christmas","presentation":"hop-relay","seed":4294967295})",
       Outcome::accepted},
      {"fireworks show", effectText(fanShow), Outcome::accepted},
      {"baked show", effectText(bakedShow), Outcome::accepted},
      {"other version", R"({"version":2,"surround":"none","presentation":"single","seed":0})",
       Outcome::unsupportedVersion},
      {"version checked first", R"({"version":2})", Outcome::unsupportedVersion},
      {"missing version", R"({"surround":"none","presentation":"single","seed":0})", Outcome::keyNotFound},
      {"version as text", R"({"version":"1","surround":"none","presentation":"single","seed":0})",
       Outcome::typeMismatch},
      {"unknown surround", R"({"version":1,"surround":"Christmas","presentation":"single","seed":0})",
       Outcome::dataCorrupted},
      {"presentation by case name", R"({"version":1,"surround":"none","presentation":"hopRelay","seed":0})",
       Outcome::dataCorrupted},
      {"missing presentation", R"({"version":1,"surround":"none","seed":0})", Outcome::keyNotFound},
      {"missing seed", R"({"version":1,"surround":"none","presentation":"single"})", Outcome::keyNotFound},
      {"negative seed", R"({"version":1,"surround":"none","presentation":"single","seed":-1})", Outcome::typeMismatch},
      {"seed beyond 32 bits", R"({"version":1,"surround":"none","presentation":"single","seed":4294967296})",
       Outcome::typeMismatch},
      {"accent beyond 24 bits", effectText(R"(,"accentRGB":16777216)"), Outcome::unsupportedVersion},
      {"accent beyond 32 bits", effectText(R"(,"accentRGB":4294967296)"), Outcome::typeMismatch},
      {"accent as text", effectText(R"(,"accentRGB":"#FF0000")"), Outcome::typeMismatch},
      {"show of another version",
       effectText(std::string(R"(,"show":{"kind":"fireworks-cues","version":2,)") + kFanShow + "}"),
       Outcome::unsupportedVersion},
      {"show without version", effectText(std::string(R"(,"show":{"kind":"baked",)") + kAsset + R"(,"duration":1})"),
       Outcome::keyNotFound},
      {"unknown show kind", effectText(std::string(R"(,"show":{"kind":"fireworks","version":1,)") + kFanShow + "}"),
       Outcome::dataCorrupted},
      {"payload in a sub-object",
       effectText(std::string(R"(,"show":{"kind":"baked","version":1,"baked":{)") + kAsset + R"(,"duration":1}})"),
       Outcome::keyNotFound},
      {"fireworks show breaking a rule",
       effectText(R"(,"show":{"kind":"fireworks-cues","version":1,)"
                  R"("duration":5,"waterline":0.76,"setting":"river","cues":[]})"),
       Outcome::invalidShow},
      {"baked asset without size",
       effectText(R"(,"show":{"kind":"baked","version":1,"asset":{"id":"a","sha256":"b"},"duration":1})"),
       Outcome::keyNotFound},
      {"baked duration as text",
       effectText(std::string(R"(,"show":{"kind":"baked","version":1,)") + kAsset + R"(,"duration":"1"})"),
       Outcome::typeMismatch},
      {"not an object", "[1]", Outcome::typeMismatch},
  };
  for (const auto& c : cases) EXPECT_EQ(decode(c.text), c.outcome) << c.name;
}

// Each text is already in the encoder's own form, so writing the effect back must give it
// character for character. The last one has an accent of 0, which must be written out, as zero is
// a colour and not a sign of absence.
TEST(StageEffectTest, EncodingWritesKeysInOrderAndOmitsAbsentOnes) {
  const std::string source = std::string(R"({"kind":"fireworks-cues","version":1,)") + kFanShow + "}";
  const std::string texts[] = {
      effectText(""),
      R"({"version":1,"surround":"christmas","presentation":"hop-relay","seed":4294967295,"accentRGB":16711680})",
      effectText(std::string(R"(,"show":{"kind":"fireworks-cues","version":1,)") + kFanShow + "}"),
      effectText(std::string(R"(,"show":{"kind":"baked","version":1,)") + kAsset + R"(,"duration":12.5})"),
      effectText(std::string(R"(,"accentRGB":0,"show":{"kind":"baked","version":1,)") + kAsset +
                 R"(,"duration":12.5,"posterTime":3.25,"source":)" + source + "}"),
  };
  for (const auto& text : texts) {
    const Effect effect = Effect::fromJson(Json::parse(text));
    EXPECT_EQ(effect.toJson().dump(), text);
    // Reading the Json value directly, without going through text, must give an equal effect as
    // well.
    EXPECT_EQ(Effect::fromJson(effect.toJson()), effect) << text;
  }

  // Index 3 is the baked show without poster time or source; keep it in that place when adding
  // texts. Absent keys must come back as no value, not as zero or an empty show.
  const Effect baked = Effect::fromJson(Json::parse(texts[3]));
  ASSERT_NE(baked.bakedShow(), nullptr);
  EXPECT_EQ(baked.bakedShow()->posterTime, std::nullopt);
  EXPECT_EQ(baked.bakedShow()->source, nullptr);
}

// JSON has no way to write NaN or infinity, so encoding has to throw instead of producing text
// that could not be read back. The first effect has a finite duration and a bad poster time, the
// second no poster time and an infinite duration, so each field is tested alone.
TEST(StageEffectTest, BakedShowWithATimeJsonCannotHoldRefusesToEncode) {
  Effect effect;
  effect.show = Show{BakedShow{{"a", "b", 1}, 10, std::numeric_limits<double>::quiet_NaN(), nullptr}};
  EXPECT_THROW(effect.toJson(), std::invalid_argument);
  effect.show = Show{BakedShow{{"a", "b", 1}, std::numeric_limits<double>::infinity(), std::nullopt, nullptr}};
  EXPECT_THROW(effect.toJson(), std::invalid_argument);
}

TEST(StageEffectTest, NestedSourcesAreBounded) {
  // Builds the given number of baked shows, each being the source of the one before. Every object
  // stays open until the innermost is written, so all closing braces come at the end: two shows
  // give one "source" key and two braces. The innermost show gets no source.
  const auto chain = [](int shows) {
    std::string text;
    for (int i = 0; i < shows; ++i) {
      text += std::string(R"({"kind":"baked","version":1,)") + kAsset + R"(,"duration":1)";
      if (i + 1 < shows) text += R"(,"source":)";
    }
    text += std::string(static_cast<std::size_t>(shows), '}');
    return effectText(R"(,"show":)" + text);
  };
  // The outermost show is not itself a source, so kMaxNestingDepth + 1 shows contain
  // kMaxNestingDepth sources, the most allowed. One more is refused as corrupt data, and a chain
  // of 5000 must end in the same error instead of exhausting the stack.
  EXPECT_EQ(decode(chain(Show::kMaxNestingDepth + 1)), Outcome::accepted);
  EXPECT_EQ(decode(chain(Show::kMaxNestingDepth + 2)), Outcome::dataCorrupted);
  EXPECT_EQ(decode(chain(5000)), Outcome::dataCorrupted);
}

TEST(StageEffectTest, BuiltInEffectCarriesTheBuiltInShow) {
  const Effect& effect = Effect::nagaoka();
  // Repeated calls return the same object, so callers hold a reference to a shared effect.
  EXPECT_EQ(&effect, &Effect::nagaoka());
  ASSERT_TRUE(effect.show.has_value());
  ASSERT_NE(effect.show->fireworksShow(), nullptr);
  EXPECT_EQ(*effect.show->fireworksShow(), nagaokaFireworksShow());
  EXPECT_EQ(effect.accentRGB, std::nullopt);
  const std::string text = effect.toJson().dump();
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the text begins with this prefix. The seed is followed directly by the show, since no accent
  // is set.
  EXPECT_EQ(
      text.rfind(R"({"version":1,"surround":"none","presentation":"single","seed":0,"show":{"kind":"fireworks-cues",)"
                 R"("version":1,"duration":28.0,"waterline":0.76,"setting":"moonlit-sea","cues":[{"time":1.4,)",
                 0),
      0u);
  EXPECT_EQ(Effect::fromJson(Json::parse(text)), effect);
}

// Each variant differs from its partner in a single respect, so a field left out of the comparison
// makes exactly its own row fail.
TEST(StageEffectTest, EqualityComparesEveryFieldAndTheShowDeeply) {
  const Effect base = Effect::nagaoka();
  // Changes one number deep inside the show by way of JSON. Cue 5 otherwise has seed 1312900929 +
  // 5 * 97 = 1312901414, so a seed of 1 is a real difference.
  const auto withCueSeed = [&](std::uint32_t seed) {
    Json json = base.toJson();
    json["show"]["cues"][5]["seed"] = seed;
    return Effect::fromJson(json);
  };
  BakedShow bake{{"a", "b", 1}, 10, std::nullopt, nullptr};
  const auto withBake = [](const BakedShow& b) {
    Effect e;
    e.show = Show{b};
    return e;
  };
  BakedShow withSource = bake;
  // This and the next source are separate copies of one show. Comparing the shared pointers would
  // call them different; the row "equal sources held apart" requires the shows themselves to be
  // compared.
  withSource.source = std::make_shared<const Show>(*base.show);
  BakedShow withCopiedSource = bake;
  withCopiedSource.source = std::make_shared<const Show>(*base.show);
  BakedShow withOtherSource = bake;
  withOtherSource.source = std::make_shared<const Show>(*withCueSeed(1).show);
  BakedShow withPoster = bake;
  // Zero is a real poster time and has to differ from none; the accent of 0 below makes the same
  // point.
  withPoster.posterTime = 0;
  Effect accented = base;
  accented.accentRGB = 0;
  Effect reseeded = base;
  reseeded.seed = 1;
  Effect noShow = base;
  noShow.show.reset();

  struct Case {
    const char* name;
    Effect a;
    Effect b;
    bool equal;
  };
  const Case cases[] = {
      {"same", base, Effect::fromJson(base.toJson()), true},
      {"one cue seed differs", base, withCueSeed(1), false},
      {"absent accent and black accent", base, accented, false},
      {"effect seed", base, reseeded, false},
      {"show against none", base, noShow, false},
      {"fireworks against baked", base, withBake(bake), false},
      {"equal sources held apart", withBake(withSource), withBake(withCopiedSource), true},
      {"source against none", withBake(withSource), withBake(bake), false},
      {"different sources", withBake(withSource), withBake(withOtherSource), false},
      {"poster time zero against none", withBake(withPoster), withBake(bake), false},
  };
  // Compared both ways round, so that a check made on one side only, such as whether a source is
  // present, cannot pass by luck.
  for (const auto& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.name;
    EXPECT_EQ(c.b == c.a, c.equal) << c.name;
  }
}

// An effect is active once it has a surround, a presentation other than the default or a show; an
// accent alone does not count, as it merely colours something else. The live lane is used by all
// of these except the baked show, including effects that are not active.
TEST(StageEffectTest, ActivityAndLaneFollowSurroundPresentationAndShow) {
  Effect christmas;
  christmas.surround = Effect::Surround::christmas;
  Effect hopping;
  hopping.presentation = Effect::Presentation::hopRelay;
  Effect baked;
  baked.show = Show{BakedShow{{"a", "b", 1}, 10, 2.0, nullptr}};
  Effect accentOnly;
  accentOnly.accentRGB = 0xFF0000;

  struct Case {
    const char* name;
    Effect effect;
    bool active;
    bool liveLane;
  };
  const Case cases[] = {
      {"plain", Effect{}, false, true},
      {"accent alone", accentOnly, false, true},
      {"christmas surround", christmas, true, true},
      {"hop relay", hopping, true, true},
      {"fireworks", Effect::nagaoka(), true, true},
      {"baked", baked, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.effect.isActive(), c.active) << c.name;
    EXPECT_EQ(c.effect.usesLiveLane(), c.liveLane) << c.name;
    // Ties the two questions together: in each row a baked show is present exactly when the live
    // lane is not used.
    EXPECT_EQ(c.effect.bakedShow() != nullptr, !c.liveLane) << c.name;
  }
  EXPECT_EQ(baked.bakedShow()->posterTime, 2.0);
}

TEST(StageEffectTest, OnlyMovingLEDFramesAnimate) {
  using Frame = StageEffectLEDFrame;
  struct Case {
    Frame frame;
    const char* raw;
    bool animated;
  };
  // The rows follow the declared order of the frames, because they are compared with allCases by
  // index. Raw names are fixed as well, so renaming a frame breaks this test.
  const Case cases[] = {
      {Frame::none, "none", false},           {Frame::ledBorder, "ledBorder", false},
      {Frame::ledChase, "ledChase", true},    {Frame::heartOrbit, "heartOrbit", true},
      {Frame::starOrbit, "starOrbit", true},  {Frame::ledRail, "ledRail", true},
      {Frame::ledDouble, "ledDouble", false},
  };
  // Stops the test if a frame was added or removed without its row, before the loop could index
  // past the end.
  ASSERT_EQ(allCases<Frame>().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(allCases<Frame>()[i], cases[i].frame);
    EXPECT_EQ(rawValue(cases[i].frame), cases[i].raw);
    EXPECT_EQ(isAnimated(cases[i].frame), cases[i].animated) << cases[i].raw;
  }
}

}  // namespace
}  // namespace lumivane
