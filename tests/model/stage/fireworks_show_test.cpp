/*
 * Builds fireworks shows by constructor and from JSON, then checks what is refused, how a show is
 * written back, which shells are live at a given time and what the built-in show holds. A cue is
 * live from 0.9 seconds before its burst until its kind's lifetime has passed: 3.6 seconds for a
 * chrysanthemum, 4.6 for a willow, 3.4 for a fan. Many expected times below derive from these
 * numbers. makeCue and validShowJson give a valid starting point for table rows to alter, while
 * isValid and decode turn thrown errors into values a table can hold.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "model/stage/fireworks_show.h"

namespace lumivane {
namespace {

using Show = FireworksShow;
using Kind = FireworksShow::Kind;
using Cue = FireworksShow::Cue;

// Ordered comparisons with NaN are false, so a range check phrased as "refuse if too small or too
// large" would let it through. The NaN rows below guard against that phrasing.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The defaults satisfy every rule as long as the time fits the show: at time 2 a chrysanthemum is
// live from 1.1 to 5.6, well inside the 10 seconds used by most rows. The seed is 7 for each cue
// made here, so tests that tell shells apart by seed need a cue written out by hand.
Cue makeCue(double time, Kind kind = Kind::chrysanthemum) {
  return Cue{time, 0.5f, 0.4f, 0.2f, {1.0f, 0.5f, 0.0f}, {0.2f, 0.3f, 0.4f}, kind, 7};
}

// Validation happens in the constructor, so building a temporary and dropping it is the whole
// check. A refusal must carry the invalidShow code; an exception of another type is not caught
// here and fails the calling test.
bool isValid(double duration, const std::vector<Cue>& cues, float waterline) {
  try {
    Show(duration, cues, waterline, Show::Setting::river);
    return true;
  } catch (const Show::Failure& failure) {
    EXPECT_EQ(failure.code(), Show::Failure::Code::invalidShow);
    return false;
  }
}

// Limits are tested in pairs, a value on the limit and one just past it, so a change from an
// inclusive to an exclusive comparison shows up.
TEST(FireworksShowTest, ValidationAppliesEveryRule) {
  struct Case {
    const char* name;
    double duration;
    std::function<void(Cue&)> change;
    float waterline;
    bool valid;
  };
  // For rows where only the duration or waterline matters and the cue stays as makeCue built it.
  const auto keep = [](Cue&) {};
  // The first rows trace the lifetimes: a fan at 1.6 ends at 1.6 + 3.4 = 5.0, which a 5 second
  // show just holds, and a willow at 0.9 ends at 5.5, so 5.4 is too short. A burst at 0.89 fails
  // because the 0.9 second rise would start before time zero. A cue's y may equal the waterline
  // but not exceed it. Negative zero passes as a colour channel because it compares equal to zero.
  const Case cases[] = {
      {"fan ending exactly at the end", 5,
       [](Cue& c) {
         c.time = 1.6;
         c.kind = Kind::fan;
       },
       0.76f, true},
      {"chrysanthemum outliving the show", 3, [](Cue& c) { c.time = 0.9; }, 0.76f, false},
      {"willow lives longest", 5.5,
       [](Cue& c) {
         c.time = 0.9;
         c.kind = Kind::willow;
       },
       0.76f, true},
      {"willow outliving the show", 5.4,
       [](Cue& c) {
         c.time = 0.9;
         c.kind = Kind::willow;
       },
       0.76f, false},
      {"burst before the shell has risen", 10, [](Cue& c) { c.time = 0.89; }, 0.76f, false},
      {"time not a number", 10, [](Cue& c) { c.time = kNaN; }, 0.76f, false},
      {"longest duration", 60, keep, 0.76f, true},
      {"duration above a minute", 60.01, keep, 0.76f, false},
      {"duration infinite", kInfinity, keep, 0.76f, false},
      {"duration not a number", kNaN, keep, 0.76f, false},
      {"waterline lowest", 10, [](Cue& c) { c.y = 0.3f; }, 0.65f, true},
      {"waterline below range", 10, [](Cue& c) { c.y = 0.3f; }, 0.64f, false},
      {"waterline highest", 10, keep, 0.88f, true},
      {"waterline above range", 10, keep, 0.89f, false},
      {"y on the waterline", 10, [](Cue& c) { c.y = 0.76f; }, 0.76f, true},
      {"y below the waterline rule", 10, [](Cue& c) { c.y = 0.761f; }, 0.76f, false},
      {"y too high on the board", 10, [](Cue& c) { c.y = 0.09f; }, 0.76f, false},
      {"x at the right edge", 10, [](Cue& c) { c.x = 0.98f; }, 0.76f, true},
      {"x at the left edge", 10, [](Cue& c) { c.x = 0.02f; }, 0.76f, true},
      {"x off the edge", 10, [](Cue& c) { c.x = 0.019f; }, 0.76f, false},
      {"x infinite", 10, [](Cue& c) { c.x = std::numeric_limits<float>::infinity(); }, 0.76f, false},
      {"radius largest", 10, [](Cue& c) { c.radius = 0.45f; }, 0.76f, true},
      {"radius too large", 10, [](Cue& c) { c.radius = 0.46f; }, 0.76f, false},
      {"radius too small", 10, [](Cue& c) { c.radius = 0.04f; }, 0.76f, false},
      {"negative zero channel", 10, [](Cue& c) { c.color[1] = -0.0f; }, 0.76f, true},
      {"colour channel above one", 10, [](Cue& c) { c.color[2] = 1.01f; }, 0.76f, false},
      {"inner channel not a number", 10, [](Cue& c) { c.inner[0] = std::numeric_limits<float>::quiet_NaN(); }, 0.76f,
       false},
  };
  for (const auto& c : cases) {
    // A fresh cue for each row keeps one row's change from reaching the next.
    Cue cue = makeCue(2);
    c.change(cue);
    EXPECT_EQ(isValid(c.duration, {cue}, c.waterline), c.valid) << c.name;
  }
}

// A show holds 1 to 48 cues. The copies are identical, so this also shows that cues sharing a
// time, place and seed are accepted.
TEST(FireworksShowTest, ValidationBoundsTheCueCount) {
  struct Case {
    std::size_t count;
    bool valid;
  };
  for (const auto& c : {Case{0, false}, Case{1, true}, Case{48, true}, Case{49, false}}) {
    EXPECT_EQ(isValid(10, std::vector<Cue>(c.count, makeCue(2)), 0.76f), c.valid) << c.count;
  }
}

// Parsed anew on each call, so a row can alter its copy freely. The willow at time 2 ends at 6.6,
// inside the 10 seconds. Whole numbers such as 2 and 1 stand in for floating-point values on
// purpose: decoding has to take them.
Json validShowJson() {
  return Json::parse(R"({"duration": 10, "waterline": 0.76, "setting": "river", "cues": [
      {"time": 2, "x": 0.5, "y": 0.4, "radius": 0.2, "color": [1, 0.5, 0], "inner": [0.2, 0.3, 0.4],
       "kind": "willow", "seed": 7}]})");
}

enum class Outcome { accepted, typeMismatch, keyNotFound, dataCorrupted, invalidShow };

struct Decoded {
  Outcome outcome;
  std::string description;
};

// Errors arrive in two types: DecodingError when the JSON has the wrong shape or an unreadable
// value, and FireworksShow::Failure when it reads well but the resulting show breaks a rule.
// Keeping them apart lets a row state at which stage the input is refused.
Decoded decode(const Json& json) {
  try {
    Show::fromJson(json);
    return {Outcome::accepted, ""};
  } catch (const Show::Failure& failure) {
    EXPECT_EQ(failure.code(), Show::Failure::Code::invalidShow);
    return {Outcome::invalidShow, ""};
  } catch (const DecodingError& error) {
    switch (error.kind()) {
      case DecodingError::Kind::typeMismatch:
        return {Outcome::typeMismatch, error.description()};
      case DecodingError::Kind::keyNotFound:
      // A key that is present but null counts the same as a missing key here, which is what the
      // "null duration" row relies on.
      case DecodingError::Kind::valueNotFound:
        return {Outcome::keyNotFound, error.description()};
      case DecodingError::Kind::dataCorrupted:
        return {Outcome::dataCorrupted, error.description()};
    }
  }
  return {Outcome::accepted, ""};
}

TEST(FireworksShowTest, DecodingAcceptsValidShowsAndRefusesBrokenOnes) {
  struct Case {
    const char* name;
    std::function<void(Json&)> change;
    Outcome outcome;
    const char* description = nullptr;  // checked when given
  };
  // Shared by the rows with a wrong channel count; too many and too few give the same text.
  const char* channels = "fireworks cue colors carry three channels";
  // Besides the kinds of error, some rows fix the reading order: where two things are wrong, the
  // outcome tells which was met first. Seeds must be whole numbers from 0 to 4294967295, so
  // 4294967296, -1 and 1.5 are type mismatches. An x of 1e39 is a proper JSON number but exceeds
  // the largest float, about 3.4e38, and is refused as corrupt data instead of becoming infinity.
  const Case cases[] = {
      {"valid", [](Json&) {}, Outcome::accepted},
      {"other keys ignored",
       [](Json& j) {
         j["extra"] = 1;
         j["cues"][0]["glow"] = "x";
       },
       Outcome::accepted},
      {"largest seed", [](Json& j) { j["cues"][0]["seed"] = 4294967295u; }, Outcome::accepted},
      {"four inner channels", [](Json& j) { j["cues"][0]["inner"].push_back(0.1); }, Outcome::dataCorrupted, channels},
      {"two colour channels", [](Json& j) { j["cues"][0]["color"].erase(0); }, Outcome::dataCorrupted, channels},
      {"channel count checked before other keys",
       [](Json& j) {
         // Both a bad channel count and a missing time are present; the expected description shows
         // that the count is reported first.
         j["cues"][0]["inner"] = Json::array({1});
         j["cues"][0].erase("time");
       },
       Outcome::dataCorrupted, channels},
      {"colour not an array", [](Json& j) { j["cues"][0]["color"] = "red"; }, Outcome::typeMismatch},
      {"channel not a number", [](Json& j) { j["cues"][0]["inner"][1] = "0.3"; }, Outcome::typeMismatch},
      {"kind with a capital", [](Json& j) { j["cues"][0]["kind"] = "Willow"; }, Outcome::dataCorrupted,
       "unknown fireworks cue kind"},
      {"kind not a string", [](Json& j) { j["cues"][0]["kind"] = 1; }, Outcome::typeMismatch},
      {"unknown setting", [](Json& j) { j["setting"] = "moonlitSea"; }, Outcome::dataCorrupted,
       "unknown fireworks setting"},
      {"cues read before the setting",
       [](Json& j) {
         // Both names are unknown, and the description expected is the one for the cue kind, so
         // cues must be decoded before the setting.
         j["setting"] = "lake";
         j["cues"][0]["kind"] = "peony";
       },
       Outcome::dataCorrupted, "unknown fireworks cue kind"},
      {"missing waterline", [](Json& j) { j.erase("waterline"); }, Outcome::keyNotFound},
      {"null duration", [](Json& j) { j["duration"] = nullptr; }, Outcome::keyNotFound},
      {"missing seed", [](Json& j) { j["cues"][0].erase("seed"); }, Outcome::keyNotFound},
      {"negative seed", [](Json& j) { j["cues"][0]["seed"] = -1; }, Outcome::typeMismatch},
      {"seed beyond 32 bits", [](Json& j) { j["cues"][0]["seed"] = 4294967296; }, Outcome::typeMismatch},
      {"fractional seed", [](Json& j) { j["cues"][0]["seed"] = 1.5; }, Outcome::typeMismatch},
      {"x as text", [](Json& j) { j["cues"][0]["x"] = "0.5"; }, Outcome::typeMismatch},
      {"x beyond float range", [](Json& j) { j["cues"][0]["x"] = 1e39; }, Outcome::dataCorrupted},
      {"cues not an array", [](Json& j) { j["cues"] = Json::object(); }, Outcome::typeMismatch},
      {"cue not an object", [](Json& j) { j["cues"][0] = 3; }, Outcome::typeMismatch},
      {"no cues", [](Json& j) { j["cues"] = Json::array(); }, Outcome::invalidShow},
      {"49 cues",
       [](Json& j) {
         // Taking a copy keeps the value independent of the array, which may move its elements
         // while it grows. With the original cue the 48 copies make 49, one more than allowed.
         const Json cue = j["cues"][0];
         for (int i = 0; i < 48; ++i) j["cues"].push_back(cue);
       },
       Outcome::invalidShow},
      {"cue above the waterline", [](Json& j) { j["cues"][0]["y"] = 0.8; }, Outcome::invalidShow},
      {"not an object", [](Json& j) { j = Json::array(); }, Outcome::typeMismatch},
  };
  for (const auto& c : cases) {
    Json json = validShowJson();
    c.change(json);
    const Decoded decoded = decode(json);
    EXPECT_EQ(decoded.outcome, c.outcome) << c.name << ": " << decoded.description;
    // Rows without a description check the outcome alone, which leaves the wording of those
    // messages free to change.
    if (c.description) {
      EXPECT_EQ(decoded.description, c.description) << c.name;
    }
  }
}

TEST(FireworksShowTest, EncodingWritesKeysInOrderWithShortestFloats) {
  const Show show(10, {Cue{2.5, 0.5f, 0.4f, 0.2f, {1, 0.5f, 0}, {0.2f, 0.3f, 0.4f}, Kind::fan, 7}}, 0.76f,
                  Show::Setting::moonlitSea);
  EXPECT_EQ(show.toJson().dump(),
            R"({"duration":10.0,"waterline":0.76,"setting":"moonlit-sea","cues":[{"time":2.5,"x":0.5,"y":0.4,)"
            R"("radius":0.2,"color":[1.0,0.5,0.0],"inner":[0.2,0.3,0.4],"kind":"fan","seed":7}]})");
  EXPECT_EQ(Show::fromJson(show.toJson()), show);

  const Show& builtIn = nagaokaFireworksShow();
  // Passing through text, not just the Json value, proves that the shortened floats read back to
  // exactly the same show.
  EXPECT_EQ(Show::fromJson(Json::parse(builtIn.toJson().dump())), builtIn);
}

TEST(FireworksShowTest, ShellsAreTheLiveCuesAtATime) {
  const Show show(20,
                  {makeCue(5, Kind::chrysanthemum), Cue{9, 0.3f, 0.6f, 0.1f, {0, 0, 1}, {1, 1, 1}, Kind::willow, 99}},
                  0.7f, Show::Setting::moonlitSea);
  struct Case {
    double time;
    std::vector<std::uint32_t> liveSeeds;
  };
  const Case cases[] = {
      {0, {}}, {4.09, {}}, {4.1, {7}}, {8.09, {7}}, {8.1, {7, 99}}, {8.59, {7, 99}}, {8.6, {99}}, {13.6, {}}, {20, {}},
  };
  for (const auto& c : cases) {
    const auto live = show.shells(c.time);
    std::vector<std::uint32_t> seeds;
    // The third option carries the cue's seed, which identifies the shell here.
    for (const auto& shell : live.shells) seeds.push_back(shell.options[2]);
    EXPECT_EQ(seeds, c.liveSeeds) << c.time;
    EXPECT_EQ(live.time, static_cast<float>(c.time));
    EXPECT_EQ(live.waterline, 0.7f);
    EXPECT_EQ(live.setting, Show::Setting::moonlitSea);
  }

  // At 8.5 both cues are live, so index 1 is the willow. Its age is 8.5 - 9 = -0.5, negative while
  // still rising, and sits between the position and the radius. The fourth value of color is the
  // lifetime, 4.6.
  const auto rising = show.shells(8.5).shells.at(1);
  const Show::Shell expected{{0.3f, 0.6f, -0.5f, 0.1f}, {0, 0, 1, 4.6f}, {1, 1, 1, 0.025f}, {1, 48, 99, 0}};
  EXPECT_EQ(rising, expected);
}

// Both ends of the show are valid times, so 28 itself passes and 28.001 does not. Times outside
// are refused and not clamped.
TEST(FireworksShowTest, ShellsRefuseTimesOutsideTheShow) {
  const Show& show = nagaokaFireworksShow();
  EXPECT_NO_THROW(show.shells(28));
  for (double time : {28.001, -0.001, kNaN, kInfinity, -kInfinity}) {
    try {
      show.shells(time);
      // Without this, a call that throws nothing would pass unnoticed.
      ADD_FAILURE() << time;
    } catch (const Show::Failure& failure) {
      EXPECT_EQ(failure.code(), Show::Failure::Code::invalidTime) << time;
    }
  }
}

TEST(FireworksShowTest, BuiltInShowFollowsItsScript) {
  const Show& show = nagaokaFireworksShow();
  // Fatal on a mismatch, because the rows below index cues up to 44.
  ASSERT_EQ(show.cues().size(), 45u);
  EXPECT_EQ(show.duration(), 28);
  EXPECT_EQ(show.waterline(), 0.76f);
  EXPECT_EQ(show.setting(), Show::Setting::moonlitSea);
  // Equal addresses mean that repeated calls hand out one shared show, not a new one each time.
  EXPECT_EQ(&show, &nagaokaFireworksShow());

  struct Case {
    std::size_t n;
    double time;
    float x, y, radius;
    Float3 color, inner;
    Kind kind;
  };
  const Float3 p0{1.0f, 0.08f, 0.22f}, p1{0.1f, 0.55f, 1.0f}, p3{0.12f, 1.0f, 0.5f}, p4{1.0f, 0.3f, 0.65f};
  const Float3 gold{1.0f, 0.9f, 0.6f}, amber{1.0f, 0.66f, 0.18f};
  // Sample rows from different parts of the show; n is the index in cue order.
  const Case cases[] = {
      {0, 1.4, 0.27f, 0.38f, 0.2f, p1, p4, Kind::chrysanthemum},
      {2, 4.0, 0.5f, 0.35f, 0.37f, gold, p0, Kind::willow},
      {3, 7.0, 0.055f, 0.28f, 0.22f, p0, p3, Kind::chrysanthemum},
      {10, 10.15, 0.943f, 0.345f, 0.22f, p1, p4, Kind::chrysanthemum},
      {24, 17.2, 0.055f, 0.72f, 0.3f, {0.68f, 0.16f, 1.0f}, gold, Kind::fan},
      {30, 18.16, 0.943f, 0.72f, 0.3f, p1, gold, Kind::fan},
      {31, 18.5, 0.055f, 0.31f, 0.265f, amber, gold, Kind::willow},
      {44, 21.6, 0.943f, 0.23f, 0.3f, gold, amber, Kind::willow},
      {43, 21.5, 0.795f, 0.265f, 0.3f, gold, amber, Kind::willow},
  };
  for (const auto& c : cases) {
    const Cue& cue = show.cues()[c.n];
    EXPECT_DOUBLE_EQ(cue.time, c.time) << c.n;
    EXPECT_FLOAT_EQ(cue.x, c.x) << c.n;
    EXPECT_FLOAT_EQ(cue.y, c.y) << c.n;
    EXPECT_FLOAT_EQ(cue.radius, c.radius) << c.n;
    EXPECT_EQ(cue.color, c.color) << c.n;
    EXPECT_EQ(cue.inner, c.inner) << c.n;
    EXPECT_EQ(cue.kind, c.kind) << c.n;
    // Seeds follow from the index: cue 0 has 1312900929 and cue 2 has 1312901123. Inserting or
    // moving a cue therefore changes the seeds of those after it.
    EXPECT_EQ(cue.seed, 1312900929u + 97u * c.n) << c.n;
  }

  EXPECT_TRUE(show.shells(0).shells.empty());
  // Only the first cue, bursting at 1.4, has started to rise by 1.0, so its age is 1.0 - 1.4 =
  // -0.4.
  const auto early = show.shells(1.0).shells;
  ASSERT_EQ(early.size(), 1u);
  EXPECT_FLOAT_EQ(early[0].apexAge[2], -0.4f);
}

// The expected moments lie 0.8 seconds after a burst; 22.4 belongs to the cue at 21.6.
TEST(FireworksShowTest, BusiestMomentPrefersTheMostCuesThenTheLaterCue) {
  EXPECT_DOUBLE_EQ(nagaokaFireworksShow().busiestMoment(), 22.4);
  EXPECT_EQ(nagaokaFireworksShow().shells(22.4).shells.size(), 14u);

  struct Case {
    const char* name;
    std::vector<double> times;
    double moment;
  };
  // With bursts at 1, 2 and 10, two cues are live at 1.8 and again at 2.8, but one at 10.8, so 2.8
  // wins as the later of the tied pair. With 1, 1.1 and 4.5, the first two have ended at 4.6 and
  // 4.7; counting them at 5.3 would wrongly give that moment three cues instead of one.
  const Case cases[] = {
      {"one cue", {3}, 3.8},
      {"separate cues tie, the later in the list wins", {10, 2}, 2.8},
      {"sorted cues tie, the later in the list wins", {2, 10}, 10.8},
      {"the overlap beats a later lone cue", {1, 2, 10}, 2.8},
      {"expired cues do not count", {1, 1.1, 4.5}, 1.9},
  };
  for (const auto& c : cases) {
    std::vector<Cue> cues;
    for (double time : c.times) cues.push_back(makeCue(time));
    EXPECT_DOUBLE_EQ(Show(20, cues, 0.76f, Show::Setting::river).busiestMoment(), c.moment) << c.name;
  }
}

// Recolouring returns a new show and leaves the other kinds of cue equal in every field. For pure
// red, the inner colour keeps 1 in the full channel and lifts the empty ones to 0.55.
TEST(FireworksShowTest, AccentRecoloursOnlyFans) {
  const Show& show = nagaokaFireworksShow();
  const Show accented = show.applyingAccent({1, 0, 0});
  ASSERT_EQ(accented.cues().size(), show.cues().size());
  int changed = 0;
  for (std::size_t i = 0; i < show.cues().size(); ++i) {
    const Cue& before = show.cues()[i];
    const Cue& after = accented.cues()[i];
    if (before.kind != Kind::fan) {
      EXPECT_EQ(after, before) << i;
      continue;
    }
    ++changed;
    EXPECT_EQ(after.color, (Float3{1, 0, 0})) << i;
    EXPECT_EQ(after.inner, (Float3{1, 0.55f, 0.55f})) << i;
    EXPECT_EQ(after.seed, before.seed) << i;
  }
  EXPECT_EQ(changed, 7);
  EXPECT_EQ(accented.duration(), show.duration());
  EXPECT_EQ(accented.waterline(), show.waterline());
  EXPECT_EQ(accented.setting(), show.setting());

  // At 17.3 the fan bursting at 17.2 is open and the one at 18.16 has been rising since 17.26. The
  // fourth values show that the fan's lifetime, 3.4, is unaffected by the accent.
  const auto fan = accented.shells(17.3).shells;
  ASSERT_FALSE(fan.empty());
  EXPECT_EQ(fan.back().color, (Float4{1, 0, 0, 3.4f}));
  EXPECT_EQ(fan.back().inner, (Float4{1, 0.55f, 0.55f, 0.04f}));

  // A channel above 1 is refused with the show's own failure type instead of being clamped.
  EXPECT_THROW(show.applyingAccent({1.5f, 0, 0}), Show::Failure);
}

}  // namespace
}  // namespace lumivane
