/*
 * Checks how an asset and an object reference become the picture for one moment. One JSON asset,
 * varied per test, goes through StickerEvaluation::evaluate, which settles a local time from the
 * loop mode and gives slots and layers with their tracks applied at that time. Frame choice and
 * the matrix of a transform are also tested alone. The asset is read but not validated, so it can
 * hold a repeated track and an unknown slot, which validate() refuses.
 */
#include "stickers/assets/sticker_evaluation.h"

#include "stickers/assets/sticker_asset.h"
#include "stickers/assets/sticker_object_ref.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace lumivane {
namespace {

using Policy = SymbolMotionPolicy;

// Two slots (the first tintable, with a palette track), a vector layer on a missing slot with
// moving tracks (two on tx: the first wins), a vector layer on the second slot, and an indexed
// layer holding 0.5, 0.5 and 1 seconds.
StickerAsset animatedAsset(const std::string& loop, double duration = 2, double poster = 0.25) {
  Json json = Json::parse(R"({
    "id": "s", "viewBox": [0, 0, 4, 4],
    "palette": {"primary": "a", "slots": [
      {"id": "a", "tintable": true, "paint": {"kind": "solid", "color": "#000000"}},
      {"id": "b", "paint": {"kind": "solid", "color": "#ffffff"}}]},
    "layers": [
      {"id": "v", "kind": "vector", "slot": "gone", "frames": [[{"d": "M0 0L1 1Z"}], [{"d": "M0 0L1 1Z"}],
        [{"d": "M0 0L1 1Z"}], [{"d": "M0 0L1 1Z"}]]},
      {"id": "w", "visible": false, "kind": "vector", "slot": "b", "paths": [{"d": "M0 0L1 1Z"}]},
      {"id": "g", "kind": "indexed", "frames": [
        {"cols": 1, "rows": 1, "hold": 0.5, "cells": [0]}, {"cols": 1, "rows": 1, "hold": 0.5, "cells": [0]},
        {"cols": 1, "rows": 1, "hold": 1, "cells": [0]}]}],
    "animation": {"duration": 2, "tracks": [
      {"layer": "v", "param": "tx", "keys": [{"t": 0, "v": 0}, {"t": 2, "v": 2}]},
      {"layer": "v", "param": "tx", "keys": [{"t": 0, "v": 9}]},
      {"layer": "v", "param": "frame", "keys": [{"t": 0, "v": 0, "interp": "hold"}, {"t": 1, "v": 7.9, "interp": "hold"}]},
      {"layer": "v", "param": "opacity", "keys": [{"t": 0, "v": 0.5}]},
      {"layer": "w", "param": "visible", "keys": [{"t": 0, "v": true, "interp": "hold"}]},
      {"slot": "a", "param": "palette", "keys": [{"t": 0, "v": {"kind": "rainbow"}}]},
      {"slot": "b", "param": "paletteIntensity", "keys": [{"t": 0, "v": 0.25}]}]}
  })");
  // These are set after parsing and replace the duration in the text. The default poster of 0.25
  // differs from the times the looping cases expect, so a fallback to it shows.
  json["animation"]["loop"] = loop;
  json["animation"]["duration"] = duration;
  json["animation"]["poster"] = poster;
  return StickerAsset::fromJson(json);
}

// The seed is a share of 2^32 and shifts a loop by that share of the duration: 2147483648 is one
// half, or 1 second of 2.
StickerObjectRef refWithSeed(std::uint32_t seed) {
  StickerObjectRef ref;
  ref.stickerID = "s";
  ref.animationPhaseSeed = seed;
  return ref;
}

TEST(StickerEvaluationTest, LocalTimeFollowsTheLoopMode) {
  const double nan = std::nan("");
  const double infinity = std::numeric_limits<double>::infinity();
  struct Case {
    const char* loop;
    std::uint32_t seed;
    std::optional<double> motionTime;
    Policy policy;
    double elapsed;
    double localTime;
  };
  // Loop wraps into [0, 2): 5 gives 1 and -0.5 gives 1.5. Ping-pong repeats after 4 seconds, so
  // 3.5 is on the way back at 4 - 3.5 = 0.5. Once ignores the seed and limits elapsed to 0 through
  // 2, yet it still needs a motion time to be present. An absent or non-finite time, the still
  // policy and the hold mode give the poster.
  const Case cases[] = {
      {"loop", 0, 5, Policy::full, 0, 1},
      {"loop", 0, -0.5, Policy::subtle, 0, 1.5},
      {"loop", 2147483648u, 0, Policy::full, 0, 1},  // half a turn
      {"loop", 0, 1e300, Policy::full, 0, std::fmod(1e300, 2)},
      {"loop", 0, 5, Policy::still, 0, 0.25},
      {"loop", 0, std::nullopt, Policy::full, 0, 0.25},
      {"loop", 0, nan, Policy::full, 0, 0.25},
      {"loop", 0, infinity, Policy::full, 0, 0.25},
      {"pingPong", 0, 1, Policy::full, 0, 1},
      {"pingPong", 0, 3, Policy::full, 0, 1},
      {"pingPong", 0, 3.5, Policy::full, 0, 0.5},
      {"pingPong", 0, 4, Policy::full, 0, 0},
      {"once", 12345, 7, Policy::full, -1, 0},
      {"once", 12345, 7, Policy::full, 1.25, 1.25},
      {"once", 0, 0.5, Policy::full, 9, 2},
      {"once", 0, 0.5, Policy::full, nan, 0.25},
      {"once", 0, std::nullopt, Policy::full, 1, 0.25},
      {"hold", 0, 1.5, Policy::full, 1, 0.25},
  };
  for (const Case& c : cases) {
    const auto evaluation =
        StickerEvaluation::evaluate(animatedAsset(c.loop), refWithSeed(c.seed), c.motionTime, c.policy, c.elapsed);
    EXPECT_DOUBLE_EQ(evaluation.localTime, c.localTime)
        << c.loop << " seed " << c.seed << " time " << c.motionTime.value_or(-99) << " elapsed " << c.elapsed;
  }
}

// Both slots get an override, but only the first is tintable, so the second keeps its authored
// white. For a tintable slot an override beats the palette track, which beats the authored paint.
TEST(StickerEvaluationTest, SlotsTakeOverridesOnlyWhenTintable) {
  const auto asset = animatedAsset("hold");
  auto ref = refWithSeed(0);
  ref.paletteOverrides = {{"a", ColorMode::named(ColorMode::Kind::red)},
                          {"b", ColorMode::named(ColorMode::Kind::blue)}};
  const auto evaluation = StickerEvaluation::evaluate(asset, ref, 0, Policy::full, 0);
  ASSERT_EQ(evaluation.slotList.size(), 2u);
  const StickerColor red = evaluation.slotList[0].paint.color;
  EXPECT_EQ(evaluation.slotList[0].paint.kind, StickerPaint::Kind::solid);  // not the track's rainbow
  EXPECT_FLOAT_EQ(red.r, 1);
  EXPECT_FLOAT_EQ(red.g, 0.3f);
  EXPECT_FLOAT_EQ(red.b, 0.012f);
  EXPECT_EQ(red.a, 1);
  EXPECT_EQ(evaluation.slotList[1].paint, StickerPaint::solid({1, 1, 1, 1}));  // not tintable
  EXPECT_EQ(evaluation.slotList[1].paletteIntensity, 0.25);

  ref.paletteOverrides.clear();  // without an override the palette track paints
  EXPECT_EQ(StickerEvaluation::evaluate(asset, ref, 0, Policy::full, 0).slotList[0].paint, StickerPaint::rainbow());
}

TEST(StickerEvaluationTest, LayersTakeTheirFirstTracks) {
  // With seed 0 the local time is also 1.5, and tx runs from 0 to 2 over 2 seconds, giving 1.5.
  const auto evaluation = StickerEvaluation::evaluate(animatedAsset("loop"), refWithSeed(0), 1.5, Policy::full, 0);
  ASSERT_EQ(evaluation.layers.size(), 3u);
  const auto& v = evaluation.layers[0];
  EXPECT_DOUBLE_EQ(v.transform.tx, 1.5);  // the first tx track, not the later 9
  EXPECT_DOUBLE_EQ(v.affine.tx, 1.5);
  EXPECT_EQ(v.opacity, 0.5);
  EXPECT_EQ(v.intensity, 1);
  EXPECT_EQ(v.frameIndex, 3);  // 7.9 truncated and lowered to the last of 4
  // The slot named gone is not in the palette, so the layer has neither an index nor a paint.
  EXPECT_FALSE(v.paletteSlotIndex);
  EXPECT_FALSE(v.paint);
  const auto& w = evaluation.layers[1];
  EXPECT_TRUE(w.isVisible);
  EXPECT_EQ(w.paletteSlotIndex, 1);
  EXPECT_EQ(w.paletteIntensity, 0.25);
  EXPECT_EQ(w.paint, evaluation.slotList[1].paint);
  // An indexed layer picks slots cell by cell, so it has no single paint.
  EXPECT_FALSE(evaluation.layers[2].paint);
}

TEST(StickerEvaluationTest, FrameIndices) {
  const auto asset = animatedAsset("loop");
  const auto& tracks = asset.animation->tracks;
  // Layer g has no frame track, so its holds choose: the frames end at 0.5, 1 and 2. A time on a
  // boundary belongs to the next frame, and a time past the end, such as 5, stays on the last.
  for (const auto& [time, frame] : {std::pair{0.49, 0}, {0.5, 1}, {1.0, 2}, {5.0, 2}})
    EXPECT_EQ(StickerEvaluation::frameIndex(asset.layers[2], tracks, time), frame) << time;

  StickerTrack track{{StickerTrackTarget::Kind::layer, "v"}, StickerTrackParam::frame, {}};
  const double nan = std::nan("");
  const double infinity = std::numeric_limits<double>::infinity();
  // Values are cut toward zero and kept within 0 to 3. The limits must apply before the conversion
  // to an integer, because C++ leaves that undefined for 1e300, infinity and NaN.
  for (const auto& [value, frame] : {std::pair{1.9, 1}, {-0.5, 0}, {-1e300, 0}, {1e300, 3}, {infinity, 3}, {nan, 0}}) {
    track.keyframes = {{0, StickerInterp::hold, StickerTrackValue::number(value)}};
    const StickerTrack only[] = {track};
    EXPECT_EQ(StickerEvaluation::frameIndex(asset.layers[0], only, 0), frame) << value;
  }
}

TEST(StickerEvaluationTest, StillAssetEvaluatesAtItsBase) {
  auto asset = animatedAsset("loop");
  // Seed, time and elapsed are all set below, yet without an animation none of them counts: local
  // time is 0 and the authored values stand.
  asset.animation.reset();
  asset.layers[0].baseTransform = {1, 2, 0, 1, 1, 0, 0};
  const auto evaluation = StickerEvaluation::evaluate(asset, refWithSeed(9), 3, Policy::full, 3);
  EXPECT_EQ(evaluation.localTime, 0);
  EXPECT_EQ(evaluation.slotList[0].paint, asset.palette.slotList[0].paint);
  EXPECT_EQ(evaluation.layers[0].transform, asset.layers[0].baseTransform);
  EXPECT_FALSE(evaluation.layers[1].isVisible);
  for (const auto& layer : evaluation.layers) EXPECT_EQ(layer.frameIndex, 0);
}

TEST(StickerEvaluationTest, AffineRotatesAndScalesAboutTheAnchor) {
  // The fields run tx, ty, rotation in degrees, scaleX, scaleY, anchorX, anchorY. The first column
  // is (cos, sin) × 2 = (0, 2), the second (-sin, cos) × 1 = (-1, 0). They take the anchor (1, 1)
  // to (-1, 2), so tx = 1 + 1 = 2 and ty = 1 - 2 = -1.
  const auto m = StickerAffine::of({0, 0, 90, 2, 1, 1, 1});
  EXPECT_NEAR(m.a, 0, 1e-12);
  EXPECT_NEAR(m.b, 2, 1e-12);
  EXPECT_NEAR(m.c, -1, 1e-12);
  EXPECT_NEAR(m.d, 0, 1e-12);
  EXPECT_NEAR(m.tx, 2, 1e-12);
  EXPECT_NEAR(m.ty, -1, 1e-12);
  const auto moved = StickerAffine::of({3, -4, 30, 1.5, 0.5, 2, 5});
  EXPECT_NEAR(moved.a * 2 + moved.c * 5 + moved.tx, 5, 1e-12);  // the anchor lands on anchor + (tx, ty)
  EXPECT_NEAR(moved.b * 2 + moved.d * 5 + moved.ty, 1, 1e-12);
}

}  // namespace
}  // namespace lumivane
