/*
 * Checks the record that refers to a sticker by id: reading it from JSON, writing it back and
 * choosing the motion it plays. Reading drops motions and colours it does not know, while a value
 * of the wrong JSON type or a seed outside 32 bits ends the read. Writing gives one fixed text
 * that reads back to an equal record.
 */
#include "stickers/assets/sticker_object_ref.h"

#include "stickers/sticker_read_outcome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumivane {
namespace {

using Ref = StickerObjectRef;
using Motion = SymbolMotion;
using Mode = ColorMode;

// A reference to `id` playing `motion`, every other field as a record made in code has it.
Ref ref(std::string id, Motion motion = Motion::none) {
  Ref made;
  made.stickerID = std::move(id);
  made.motion = motion;
  return made;
}

// Works on its own copy of the record, so it can wrap ref() inside a table row.
Ref withSeeds(Ref made, std::uint32_t motionSeed, std::uint32_t animationSeed) {
  made.motionPhaseSeed = motionSeed;
  made.animationPhaseSeed = animationSeed;
  return made;
}

TEST(StickerObjectRefTest, ReadingIsLenient) {
  struct Case {
    const char* name;
    const char* text;
    Ref expected;
  };
  // An unknown motion becomes none, and null counts as absent. 4294967295 is 2^32 - 1, the largest
  // 32-bit seed, and 4294967295.0 passes because it is whole. In the palette, purple is no known
  // colour and #0F8 lacks six digits, so body and rim remain; hex 80 gives the 128.
  const Case cases[] = {
      {"only the sticker", R"({"stickerID":"heart"})", ref("heart")},
      {"an unknown motion", R"({"stickerID":"heart","motion":"wiggle"})", ref("heart")},
      {"a motion by another case", R"({"stickerID":"heart","motion":"Pulse"})", ref("heart")},
      {"other keys ignored", R"({"stickerID":"heart","scale":2,"motion":"pop"})", ref("heart", Motion::pop)},
      {"null values absent", R"({"stickerID":"heart","motion":null,"motionPhaseSeed":null,"palette":null})",
       ref("heart")},
      {"largest seeds", R"({"stickerID":"s","motionPhaseSeed":4294967295,"animationPhaseSeed":4294967295.0})",
       withSeeds(ref("s"), 4294967295u, 4294967295u)},
      {"unreadable colours dropped",
       R"({"stickerID":"face","palette":{"body":"red","eyes":"purple","rim":"custom:#00FF80","nose":"custom:#0F8"}})",
       [] {
         Ref made = ref("face");
         made.paletteOverrides = {{"body", Mode::named(Mode::Kind::red)}, {"rim", Mode::custom({0, 255, 128})}};
         return made;
       }()},
      {"hash kept", R"({"stickerID":"heart","contentHash":"ab12"})",
       [] {
         Ref made = ref("heart");
         made.contentHash = std::string("ab12");
         return made;
       }()},
  };
  for (const auto& c : cases) EXPECT_EQ(Ref::fromJson(Json::parse(c.text)), c.expected) << c.name;
}

TEST(StickerObjectRefTest, ReadingRefusesWrongTypesAndBadSeeds) {
  struct Case {
    const char* text;
    const char* outcome;
  };
  // Leniency stops at the JSON type: the palette itself may be null, but a null inside it is
  // refused. Seeds must be whole and below 2^32, so 4294967296 fails where 4294967295 is read.
  const Case cases[] = {
      {R"({"motion":"pulse"})", "missing key"},
      {R"({"stickerID":7})", "wrong type"},
      {R"({"stickerID":"s","motion":3})", "wrong type"},
      {R"({"stickerID":"s","motionPhaseSeed":-1})", "wrong type"},
      {R"({"stickerID":"s","motionPhaseSeed":1.5})", "wrong type"},
      {R"({"stickerID":"s","animationPhaseSeed":4294967296})", "wrong type"},
      {R"({"stickerID":"s","animationPhaseSeed":"1"})", "wrong type"},
      {R"({"stickerID":"s","palette":["red"]})", "wrong type"},
      {R"({"stickerID":"s","palette":{"body":1}})", "wrong type"},
      {R"({"stickerID":"s","palette":{"body":null}})", "wrong type"},
      {R"({"stickerID":"s","contentHash":12})", "wrong type"},
      {R"(["s"])", "wrong type"},
  };
  for (const auto& c : cases) EXPECT_EQ(readOutcome(&Ref::fromJson, c.text), c.outcome) << c.text;
}

TEST(StickerObjectRefTest, WritingGivesTheCanonicalText) {
  struct Case {
    const char* read;
    const char* written;
  };
  // Keys come out in a fixed order, with motion and both seeds present even at their defaults.
  // Palette entries are ordered by slot id, so body precedes rim whatever the input order, and
  // custom colours get upper-case hex.
  const Case cases[] = {
      {R"({"stickerID":"heart"})",
       R"({"stickerID":"heart","motion":"none","motionPhaseSeed":0,"animationPhaseSeed":0})"},
      {R"({"contentHash":"ab12","palette":{"rim":"custom:#00ff80","eyes":"purple","body":"warmWhite"},)"
       R"("animationPhaseSeed":4294967295,"motionPhaseSeed":7,"motion":"twinkle","stickerID":"star","size":3})",
       R"({"stickerID":"star","motion":"twinkle","motionPhaseSeed":7,"animationPhaseSeed":4294967295,)"
       R"("palette":{"body":"warmWhite","rim":"custom:#00FF80"},"contentHash":"ab12"})"},
      // A palette whose every entry is dropped is not written.
      {R"({"stickerID":"s","palette":{"eyes":"purple"}})",
       R"({"stickerID":"s","motion":"none","motionPhaseSeed":0,"animationPhaseSeed":0})"},
  };
  for (const auto& c : cases) {
    const Ref ref = Ref::fromJson(Json::parse(c.read));
    EXPECT_EQ(ref.toJson().dump(), c.written);
    // A second read catches a field that is written but does not come back with the same value.
    EXPECT_EQ(Ref::fromJson(ref.toJson()), ref) << c.written;
  }
}

TEST(StickerObjectRefTest, EffectiveMotion) {
  struct Case {
    Motion requested;
    std::vector<Motion> supported;
    Motion played;
  };
  // A supported request is played as asked. An unsupported one falls to the first motion of the
  // list: twinkle gives blink, and orbit gives none because none is listed first. A request for
  // none stays none, and an empty list gives none.
  const Case cases[] = {
      {Motion::pulse, {Motion::pulse, Motion::blink}, Motion::pulse},
      {Motion::blink, {Motion::pulse, Motion::blink}, Motion::blink},
      {Motion::twinkle, {Motion::blink, Motion::pulse}, Motion::blink},
      {Motion::none, {Motion::blink, Motion::pulse}, Motion::none},
      {Motion::pulse, {}, Motion::none},
      {Motion::none, {}, Motion::none},
      {Motion::rotate, {Motion::none, Motion::rotate}, Motion::rotate},
      {Motion::orbit, {Motion::none, Motion::rotate}, Motion::none},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ref("s", c.requested).effectiveMotion(c.supported), c.played) << rawValue(c.requested);
  }
}

}  // namespace
}  // namespace lumivane
