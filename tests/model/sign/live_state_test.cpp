/*
 * Pins the stored JSON form of the live state: which keys are written and in what order, which
 * input decodes, and what makes encoding or loading give nothing. One snapshot with its fields
 * filled in feeds the round-trip, encoding and loading tests, so a field lost on the way shows up
 * as an inequality. Decoding accepts missing, null and unknown keys but rejects the whole state
 * over a bad value, except for an unknown overlay kind and an unreadable stage effect.
 */
#include "model/sign/live_state.h"

#include "platform/defaults.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace lumivane {
namespace {

// The values differ from the defaults, so the optional textPaint, timer and templateOrigin keys
// get written too. stageEffect stays unset, which is why it is missing from the key list checked
// against this snapshot.
BannerSnapshot richSnapshot() {
  BannerSnapshot s;
  s.message = "Hi";
  s.isPlaying = true;
  s.textPaint = TextPaint{TextPaint::CharacterRainbow{true}};
  s.colorMode = ColorMode::custom({0, 200, 255});
  s.playbackMode = PlaybackMode::still;
  s.scrollAxis = ScrollAxis::vertical;
  s.isMirrored = true;
  s.scrollSpeedMultiplier = 1.5;
  s.textScale = 0.5;
  s.ledPitch = 12;
  s.frameId = "neon";
  s.ledFrameId = "chase";
  s.fontId = "device:Face-Bold";
  s.overlayKind = DynamicOverlayKind::countdown;
  s.overlayNumber = 12;
  s.overlayShowsSeconds = true;
  s.timer = {Date{100}, 5, 60};
  s.textEffect = TextEffect::glitch;
  s.templateOrigin = WorkTemplateOrigin{"tpl", 3};
  return s;
}

TEST(LiveStateTest, DefaultSnapshotWritesEveryAlwaysKeyInOrder) {
  // The dump is compared as text, so a key that moves fails just as a missing one does.
  EXPECT_EQ(LiveState{}.toJson().dump(),
            R"({"banner":{"message":"","isPlaying":false,"colorMode":"white","playbackMode":"scrolling",)"
            R"("scrollAxis":"horizontal","isMirrored":false,"scrollSpeedMultiplier":3.0,"textScale":2.0,)"
            R"("ledPitch":10.0,"frameId":"none","ledFrameId":"none","fontId":"system-heavy","overlayKind":"none",)"
            R"("overlayNumber":0,"overlayShowsSeconds":false,"textEffect":"none"},"draft":""})");
}

TEST(LiveStateTest, OptionalKeysAppearInTheirPlaces) {
  const Json json = richSnapshot().toJson();
  std::vector<std::string> keys;
  // Keys are gathered in iteration order, so the comparison checks position as well as presence:
  // timer, for one, belongs between overlayShowsSeconds and textEffect.
  for (const auto& item : json.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "message", "isPlaying", "textPaint", "colorMode", "playbackMode", "scrollAxis", "isMirrored",
                      "scrollSpeedMultiplier", "textScale", "ledPitch", "frameId", "ledFrameId", "fontId",
                      "overlayKind", "overlayNumber", "overlayShowsSeconds", "timer", "textEffect", "templateOrigin"}));
  EXPECT_EQ(json["templateOrigin"].dump(), R"({"templateId":"tpl","templateVersion":3})");
  EXPECT_EQ(BannerSnapshot::fromJson(json), richSnapshot());
}

TEST(LiveStateTest, TimerIsWrittenOnlyWhenNotTheDefault) {
  struct Case {
    SignTimer timer;
    bool written;
  };
  // Each case after the first moves a single field: 5 accumulated, a start date, then 301 in place
  // of 300. A check that overlooked one field would lose that timer. Date{0} still counts as a
  // start, although its number is zero.
  const Case cases[] = {
      {{}, false}, {{std::nullopt, 5, 300}, true}, {{Date{0}, 0, 300}, true}, {{std::nullopt, 0, 301}, true}};
  for (const auto& c : cases) {
    BannerSnapshot s;
    s.timer = c.timer;
    EXPECT_EQ(s.toJson().contains("timer"), c.written);
  }
}

TEST(LiveStateTest, LenientPerKeyStrictPerValue) {
  struct Case {
    const char* json;
    bool decodes;
  };
  // overlayNumber needs a whole value, so 3.0 decodes and 2.5 does not. It must also fit a signed
  // 64-bit integer: 9223372036854775807 is the largest that does, while 9.3e18 and 1e300 are whole
  // but too large. Red 4294967551 is 2^32 + 255, which would turn into a valid 255 if it were
  // narrowed to 32 bits before its range is checked.
  const Case cases[] = {
      {R"({})", true},
      {R"({"banner":{}})", true},
      {R"({"banner":null,"draft":null})", true},
      {R"({"banner":{"message":"m","isPlaying":true},"extra":1})", true},
      {R"({"banner":{"overlayKind":"weather"}})", true},
      {R"({"banner":{"ledPitch":100}})", true},
      {R"({"banner":{"overlayNumber":3.0}})", true},
      {R"({"banner":{"playbackMode":"sideways"}})", false},
      {R"({"banner":{"scrollAxis":"diagonal"}})", false},
      {R"({"banner":{"textEffect":"sparkle"}})", false},
      {R"({"banner":{"colorMode":"mauve"}})", false},
      {R"({"banner":{"templateOrigin":{"templateId":"t"}}})", false},
      {R"({"banner":{"message":5}})", false},
      {R"({"banner":{"overlayNumber":2.5}})", false},
      {R"({"banner":{"ledPitch":"10"}})", false},
      {R"({"banner":{"textPaint":{"kind":"gradient"}}})", false},
      {R"({"banner":{"timer":{"accumulated":"1"}}})", false},
      {R"({"banner":{"stageEffect":{"version":2}}})", true},  // the stage effect alone is dropped
      {R"({"banner":{"overlayNumber":9223372036854775807}})", true},
      {R"({"banner":{"overlayNumber":10000000000000000000}})", false},
      {R"({"banner":{"overlayNumber":-9223372036854775809}})", false},
      {R"({"banner":{"overlayNumber":1e300}})", false},
      {R"({"banner":{"overlayNumber":9.3e18}})", false},
      {R"({"banner":{"templateOrigin":{"templateId":"t","templateVersion":18446744073709551615}}})", false},
      {R"({"banner":{"textPaint":{"kind":"gradient","start":{"red":255,"green":0,"blue":0},)"
       R"("end":{"red":0,"green":0,"blue":0},"axis":"horizontal","scope":"text"}}})",
       true},
      {R"({"banner":{"textPaint":{"kind":"gradient","start":{"red":4294967551,"green":0,"blue":0},)"
       R"("end":{"red":0,"green":0,"blue":0},"axis":"horizontal","scope":"text"}}})",
       false},
      {R"({"draft":7})", false},
      {R"([])", false},
      {R"(not json)", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LiveState::decode(c.json).has_value(), c.decodes) << c.json;
  }
  const auto partial = LiveState::decode(R"({"banner":{"message":"m","isPlaying":true}})");
  // Keys absent from the text keep their defaults, so a default snapshot with just these two
  // fields set must equal the decoded one.
  BannerSnapshot expected;
  expected.message = "m";
  expected.isPlaying = true;
  EXPECT_EQ(partial->banner, expected);
  // Decoding does not limit the pitch: 100 comes back as 100.
  EXPECT_EQ(LiveState::decode(R"({"banner":{"ledPitch":100}})")->banner.ledPitch, 100);
  EXPECT_EQ(LiveState::decode(R"({"banner":{"overlayKind":"weather"}})")->banner.overlayKind, DynamicOverlayKind::none);
}

TEST(LiveStateTest, AStageEffectThatFailsToDecodeIsDroppedAlone) {
  // The closing brace is left off so that a case can append more keys before closing the object
  // itself.
  const std::string effect = R"({"version":1,"surround":"christmas","presentation":"single","seed":7)";
  // This stops inside the cues array. The "]}}" added later closes the array, the show and the
  // effect, in that order.
  const std::string show = R"(,"show":{"kind":"fireworks-cues","version":1,"duration":10,"waterline":0.76,)"
                           R"("setting":"river","cues":[)";
  const std::string cue =
      R"({"time":2,"x":0.5,"y":0.4,"radius":0.2,"color":[1,0.5,0],"inner":[0.2,0.3,0.4],"kind":"willow","seed":7})";
  std::string tooManyCues;
  // The comma is skipped before the first of the 49 copies, so the array stays valid JSON and the
  // count is what gets tested.
  for (int i = 0; i < 49; ++i) tooManyCues += (i ? "," : "") + cue;
  struct Case {
    const char* name;
    std::string stageEffect;
    bool kept;
  };
  // 16777216 is 2^24, one more than the largest 24-bit value, so it is the smallest accent that
  // must be refused.
  const Case cases[] = {
      {"readable", effect + "}", true},
      {"a newer version", R"({"version":2,"surround":"christmas","presentation":"single","seed":7})", false},
      {"an accent beyond 24 bits", effect + R"(,"accentRGB":16777216})", false},
      {"an accent as text", effect + R"(,"accentRGB":"#FF0000"})", false},
      {"a seed beyond 32 bits", R"({"version":1,"surround":"none","presentation":"single","seed":1e19})", false},
      {"too many cues", effect + show + tooManyCues + "]}}", false},
      {"an unknown surround", R"({"version":1,"surround":"snow","presentation":"single","seed":7})", false},
      {"not an object", "5", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The neighbouring fields hold values other than their defaults. A decoder that reset the
    // whole banner when the effect failed would therefore be noticed.
    const std::string text = R"({"banner":{"message":"kept","colorMode":"pink","fontId":"device:Face","stageEffect":)" +
                             c.stageEffect + R"(},"draft":"typed"})";
    const auto state = LiveState::decode(QByteArray::fromStdString(text));
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->banner.message, "kept");
    EXPECT_EQ(state->banner.colorMode, ColorMode::named(ColorMode::Kind::pink));
    EXPECT_EQ(state->banner.fontId, "device:Face");
    EXPECT_EQ(state->draft, "typed");
    EXPECT_EQ(state->banner.stageEffect.has_value(), c.kept);
  }
}

// JSON has no way to write NaN or infinity, so encoding has to return nothing rather than bytes
// that have lost the value.
TEST(LiveStateTest, EncodingRefusesNumbersThatAreNotFinite) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    std::function<void(LiveState&)> change;
  };
  const Case cases[] = {
      {"speed NaN", [&](auto& s) { s.banner.scrollSpeedMultiplier = nan; }},
      {"text scale infinite", [&](auto& s) { s.banner.textScale = inf; }},
      {"pitch minus infinity", [&](auto& s) { s.banner.ledPitch = -inf; }},
      {"start date NaN", [&](auto& s) { s.banner.timer.startedAt = Date{nan}; }},
      {"accumulated infinite", [&](auto& s) { s.banner.timer.accumulated = inf; }},
      {"duration NaN", [&](auto& s) { s.banner.timer.countdownDuration = nan; }},
      {"baked show duration NaN",
       [&](auto& s) {
         // This number sits in a show nested inside the effect, so the check has to reach below
         // the banner's own fields.
         StageEffect effect;
         effect.show = StageEffectShow{BakedShow{{"a", "b", 1}, nan, std::nullopt, nullptr}};
         s.banner.stageEffect = effect;
       }},
  };
  LiveState state;
  state.banner = richSnapshot();
  // The unchanged state must encode first; otherwise the failures below could have another cause
  // than the number each case changes.
  ASSERT_TRUE(state.encoded().has_value());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case works on a fresh copy, so a bad number from an earlier case cannot make a later
    // one pass.
    LiveState changed = state;
    c.change(changed);
    EXPECT_EQ(changed.encoded(), std::nullopt);
  }
  // Large finite numbers are stored and read back exactly.
  state.banner.timer = {Date{-1e308}, 1e300, 300};
  const auto bytes = state.encoded();
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(LiveState::decode(*bytes), state);
}

TEST(LiveStateTest, EqualityIgnoresDraftForSnapshotsAndNormalisationForms) {
  LiveState a, b;
  a.draft = "one";
  b.draft = "two";
  EXPECT_EQ(a.banner, b.banner);
  EXPECT_NE(a, b);
  // The forms differ in length, two code points against one, yet must compare equal, so messages
  // are compared by what they mean and not unit by unit.
  a.banner.message = QString::fromUtf8("e\u0301");  // decomposed é
  b.banner.message = QString::fromUtf8("\u00E9");   // composed é
  EXPECT_EQ(a.banner, b.banner);
  // NaN differs from itself, so a snapshot holding one is not even equal to itself. Code that
  // compares snapshots to spot a change has to reckon with that.
  a.banner.ledPitch = std::nan("");
  EXPECT_NE(a.banner, a.banner);
}

// A number beyond the double range fails the parse itself: the stored state is no state.
TEST(LiveStateTest, NumbersBeyondTheDoubleRangeDecodeToNothing) {
  struct Case {
    const char* pointer;
    const char* number;
  };
  // The stageEffect case loses the whole state, although a bad stage effect is otherwise dropped
  // alone: the text fails to parse before any field is looked at.
  const Case cases[] = {
      {"/banner/ledPitch", "1e400"},
      {"/banner/scrollSpeedMultiplier", "-1e400"},
      {"/banner/overlayNumber", "1e999999999"},
      {"/banner/timer/accumulated", "1e400"},
      {"/banner/colorMode", "-1e400"},
      {"/banner/stageEffect/version", "1e400"},
      {"/draft", "1e400"},
  };
  LiveState state;
  state.banner = richSnapshot();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pointer) + " = " + c.number);
    Json json = state.toJson();
    // A double cannot hold 1e400, so the number cannot be placed in the Json value itself. A
    // marker string goes in instead, and after the dump the marker and its quotes are replaced by
    // the raw digits. The pointer also creates missing parents, such as stageEffect, which this
    // snapshot lacks.
    json[Json::json_pointer(c.pointer)] = "@number@";
    const QByteArray data = QByteArray::fromStdString(json.dump()).replace("\"@number@\"", c.number);
    EXPECT_FALSE(LiveState::decode(data).has_value());
  }
}

class LiveStateLoadTest : public testing::TempDirTest {};

TEST_F(LiveStateLoadTest, LoadsOnlyBytesThatDecode) {
  Defaults defaults(path("d.json"));
  EXPECT_FALSE(LiveState::load(defaults));
  // The same text would decode if it were stored as bytes, so the stored type alone makes load
  // return nothing.
  defaults.set(LiveState::kDefaultsKey, QStringLiteral(R"({"draft":"x"})"));  // a string, not bytes
  EXPECT_FALSE(LiveState::load(defaults));
  LiveState state;
  state.banner = richSnapshot();
  state.draft = "typed";
  defaults.set(LiveState::kDefaultsKey, *state.encoded());
  EXPECT_EQ(LiveState::load(defaults), state);
}

}  // namespace
}  // namespace lumivane
