/*
 * Pins how a keyframe track turns a time into a value, and how an animation is read from JSON and
 * written back. Tracks come from short JSON texts, so a sample passes through the reader before
 * value() finds the keys around the time and blends or holds them. The blended samples use times
 * and values whose results binary doubles hold exactly, which lets them be compared with plain
 * equality.
 */
#include "stickers/assets/sticker_animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace lumivane {
namespace {

using Value = StickerTrackValue;
using Paint = StickerPaint;

StickerTrack track(const std::string& text) { return StickerTrack::fromJson(Json::parse(text)); }

// A number track over keys 0 at time 0 and 10 at time 2, the first key on `curve`.
StickerTrack numberRamp(const std::string& curve) {
  return track(R"({"layer":"a","param":"opacity","keys":[{"t":0,"v":0,"interp":")" + curve + R"("},{"t":2,"v":10}]})");
}

TEST(StickerAnimationTest, CurvesBlendNumbersBetweenTwoKeys) {
  struct Case {
    const char* curve;
    double time;
    double value;
  };
  // With keys 2 apart, time 0.5 is a fraction u of 0.25. easeIn gives u², 0.0625 of 10; easeOut
  // gives 1 - (1 - u)², 0.4375 of 10; easeInOut gives 3u² - 2u³, 0.15625 of 10. Times outside the
  // keys take the nearest key's value, without extrapolation.
  const Case cases[] = {
      {"linear", 0.5, 2.5}, {"easeIn", 0.5, 0.625}, {"easeOut", 0.5, 4.375}, {"easeInOut", 0.5, 1.5625},
      {"hold", 0.5, 0},     {"hold", 1.999, 0},     {"linear", 1, 5},        {"easeInOut", 1, 5},
      {"linear", 0, 0},     {"linear", -3, 0},      {"linear", 2, 10},       {"easeIn", 50, 10},
      {"easeOut", 2, 10},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(numberRamp(c.curve).value(c.time), Value::number(c.value)) << c.curve << " at " << c.time;
  }
}

TEST(StickerAnimationTest, VisibleAndFrameStepWhateverTheirCurve) {
  const StickerTrack frame =
      track(R"({"layer":"a","param":"frame","keys":[{"t":0,"v":0,"interp":"linear"},{"t":1,"v":3}]})");
  EXPECT_EQ(frame.value(0.99), Value::number(0));
  EXPECT_EQ(frame.value(1), Value::number(3));
  // The same keys on a number parameter blend.
  StickerTrack scale = frame;
  // The copy keeps keys and curve, so the parameter alone decides between stepping and blending:
  // halfway from 0 to 3 is 1.5.
  scale.param = StickerTrackParam::scaleX;
  EXPECT_EQ(scale.value(0.5), Value::number(1.5));

  const StickerTrack visible =
      track(R"({"layer":"a","param":"visible","keys":[{"t":0,"v":true,"interp":"easeIn"},{"t":1,"v":false}]})");
  EXPECT_EQ(visible.value(0.9), Value::flag(true));
  EXPECT_EQ(visible.value(1), Value::flag(false));
}

TEST(StickerAnimationTest, SolidPaintsBlendAndRainbowHolds) {
  const StickerTrack solid = track(R"({"slot":"s","param":"palette","keys":[)"
                                   R"({"t":0,"v":{"kind":"solid","color":"#ff0000"}},)"
                                   R"({"t":1,"v":{"kind":"solid","color":"#0000ff"}}]})");
  EXPECT_EQ(solid.value(0.5), Value::paint(Paint::solid({0.5, 0, 0.5, 1})));

  const StickerTrack toRainbow = track(R"({"slot":"s","param":"palette","keys":[)"
                                       R"({"t":0,"v":{"kind":"solid","color":"#ff0000"}},)"
                                       R"({"t":1,"v":{"kind":"rainbow"}}]})");
  // Only two solid paints blend, so the first key holds here although its curve defaults to
  // linear.
  EXPECT_EQ(toRainbow.value(0.5), Value::paint(Paint::solid({1, 0, 0, 1})));
  const StickerTrack fromRainbow = track(R"({"slot":"s","param":"palette","keys":[)"
                                         R"({"t":0,"v":{"kind":"rainbow"}},)"
                                         R"({"t":1,"v":{"kind":"solid","color":"#ff0000"}}]})");
  EXPECT_EQ(fromRainbow.value(0.5), Value::paint(Paint::rainbow()));
  // Two kinds of value cannot blend either.
  const StickerTrack mixed = track(R"({"layer":"a","param":"opacity","keys":[{"t":0,"v":1},{"t":1,"v":true}]})");
  EXPECT_EQ(mixed.value(0.5), Value::number(1));
}

TEST(StickerAnimationTest, EdgesOfTheKeyList) {
  // Of keys sharing a time, the later one governs from that time on.
  const StickerTrack equalTimes =
      track(R"({"layer":"a","param":"tx","keys":[{"t":0,"v":0},{"t":1,"v":5},{"t":1,"v":7},{"t":2,"v":9}]})");
  EXPECT_EQ(equalTimes.value(1), Value::number(7));
  // Past the shared time the segment starts from 7, not 5, and halfway to 9 is 8.
  EXPECT_EQ(equalTimes.value(1.5), Value::number(8));
  EXPECT_EQ(equalTimes.value(0.5), Value::number(2.5));

  // Without keys the answer is the number 0, even for a parameter whose values are flags.
  EXPECT_EQ(track(R"({"layer":"a","param":"visible","keys":[]})").value(1), Value::number(0));

  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Ordered comparisons with NaN are false, so the key search must not rely on one to stay within
  // the list.
  EXPECT_EQ(numberRamp("linear").value(nan), Value::number(0));
}

TEST(StickerAnimationTest, ReadsDefaultsAndWritesEveryKey) {
  const StickerAnimation animation = StickerAnimation::fromJson(Json::parse(
      R"({"duration":2,"loop":null,"tracks":[{"layer":"a","slot":"s","param":"visible","keys":[{"t":0,"v":1},)"
      R"({"t":1,"v":true,"interp":"hold"}]}]})"));
  // A null loop and an absent poster take their defaults, and the layer wins over the slot. The
  // first value stays a number although the parameter is visible: the reader keeps the type that
  // the JSON gave.
  const StickerAnimation expected{
      2,
      StickerLoopMode::loop,
      0,
      {{{StickerTrackTarget::Kind::layer, "a"},
        StickerTrackParam::visible,
        {{0, StickerInterp::linear, Value::number(1)}, {1, StickerInterp::hold, Value::flag(true)}}}}};
  EXPECT_EQ(animation, expected);
  EXPECT_EQ(animation.toJson(),
            Json::parse(R"({"duration":2,"loop":"loop","poster":0,"tracks":[{"layer":"a","param":"visible","keys":[)"
                        R"({"t":0,"v":1,"interp":"linear"},{"t":1,"v":true,"interp":"hold"}]}]})"));
  EXPECT_EQ(StickerAnimation::fromJson(animation.toJson()), animation);
}

}  // namespace
}  // namespace lumivane
