/*
 * Checks the limits that StickerAsset::validate() sets on an asset already read from JSON. Each
 * table case takes a fresh valid asset, edits its JSON, reads it and compares the error code, or
 * valid, with the expected one. One fault is reported at a time, so cases with two faults also pin
 * the order of the checks. Separate tests cover the values of frame tracks and the size of the
 * encoded asset.
 */
#include "stickers/assets/sticker_asset.h"
#include "stickers/assets/sticker_error.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace lumivane {
namespace {

// A valid asset with a vector and an indexed layer and an animation; each case breaks one
// thing of it.
Json validAsset() {
  // Later cases count on these numbers: two slots, so cell indices 0 and 1; holds of 0.5 + 0.5
  // against a duration of 2; two tracks; and three ops, M, L and Z, in each vector frame.
  return Json::parse(R"({
    "id": "cat", "viewBox": [0, 0, 10, 10],
    "palette": {"primary": "ink", "slots": [
      {"id": "ink", "tintable": true, "paint": {"kind": "solid", "color": "#ff8000"}, "label": "Ink"},
      {"id": "glow", "paint": {"kind": "rainbow"}}]},
    "layers": [
      {"id": "body", "kind": "vector", "slot": "ink", "frames": [[{"d": "M0 0L1 1Z"}], [{"d": "M0 0L2 2Z"}]]},
      {"id": "eyes", "kind": "indexed", "frames": [
        {"cols": 2, "rows": 1, "hold": 0.5, "cells": [0, 255]},
        {"cols": 2, "rows": 1, "hold": 0.5, "cells": [1, 0]}]}],
    "animation": {"duration": 2, "poster": 1, "tracks": [
      {"layer": "body", "param": "tx", "keys": [{"t": 0, "v": 0}, {"t": 2, "v": 3}]},
      {"layer": "eyes", "param": "opacity", "keys": [{"t": 0, "v": 1}]}]}
  })");
}

std::string validationOutcome(const Json& json) {
  // Reading stays outside the try, so an error from fromJson is not mistaken for a validation
  // code. Edits must therefore keep the JSON readable.
  const StickerAsset asset = StickerAsset::fromJson(json);
  try {
    asset.validate();
    return "valid";
  } catch (const StickerError& error) {
    EXPECT_EQ(error.kind(), StickerError::Kind::invalid);
    return error.code();
  }
}

// `count` copies of "L1 1", after a move: 1 + count ops.
std::string pathOfOps(int count) {
  std::string d = "M0 0";
  // The move is the first op, so the loop starts at 1: pathOfOps(3) gives M0 0L1 1L1 1, three ops
  // in all.
  for (int i = 1; i < count; ++i) d += "L1 1";
  return d;
}

// These return references into the asset by position, so they fit only while body is layer 0 and
// eyes is layer 1.
Json& body(Json& a) { return a["layers"][0]; }
Json& eyes(Json& a) { return a["layers"][1]; }
Json& tracks(Json& a) { return a["animation"]["tracks"]; }

TEST(StickerValidationTest, EachCheckReportsItsCodeAtItsBound) {
  using Edit = std::function<void(Json&)>;
  struct Case {
    const char* what;
    Edit edit;
    const char* code;
  };
  // The id limit counts a letter and its combining accent as one character: 78 + 1 + 1 = 80
  // passes, although the text takes 82 bytes.
  const Case cases[] = {
      {"unchanged", [](Json&) {}, "valid"},
      {"id of 80 characters, one a cluster", [](Json& a) { a["id"] = std::string(78, 'a') + "e\u0301" + "b"; },
       "valid"},
      {"id of 81 characters", [](Json& a) { a["id"] = std::string(81, 'a'); }, "sticker.id"},
      {"empty id", [](Json& a) { a["id"] = ""; }, "sticker.id"},
      {"id with #", [](Json& a) { a["id"] = "a#b"; }, "sticker.id"},
      {"view box 0.001 wide",
       [](Json& a) {
         a["viewBox"] = {0, 0, 0.001, 4096};
       },
       "valid"},
      {"view box 0.0009 wide",
       [](Json& a) {
         a["viewBox"] = {0, 0, 0.0009, 1};
       },
       "sticker.viewBox"},
      {"view box 4096.5 high",
       [](Json& a) {
         a["viewBox"] = {0, 0, 1, 4096.5};
       },
       "sticker.viewBox"},
      {"negative width, standardized",
       [](Json& a) {
         // A width of -10 from x = 10 covers 0 to 10, so it counts as a width of 10 from 0.
         a["viewBox"] = {10, 0, -10, 10};
       },
       "valid"},
      {"minimum x at -65536",
       [](Json& a) {
         a["viewBox"] = {-65536, 0, 1, 1};
       },
       "valid"},
      {"minimum x past -65536",
       [](Json& a) {
         a["viewBox"] = {-65536.5, 0, 1, 1};
       },
       "sticker.viewBox"},
      {"no slots", [](Json& a) { a["palette"]["slots"] = Json::array(); }, "palette.slots"},
      {"9 slots",
       [](Json& a) {
         for (int i = 0; i < 7; ++i)
           a["palette"]["slots"].push_back({{"id", "s" + std::to_string(i)}, {"paint", {{"kind", "rainbow"}}}});
       },
       "palette.slots"},
      {"slot id of 33", [](Json& a) { a["palette"]["slots"][1]["id"] = std::string(33, 's'); }, "palette.slot.id"},
      {"duplicate slot", [](Json& a) { a["palette"]["slots"][1]["id"] = "ink"; }, "palette.slot.duplicate.ink"},
      {"label of 48", [](Json& a) { a["palette"]["slots"][0]["label"] = std::string(48, 'l'); }, "valid"},
      {"label of 49", [](Json& a) { a["palette"]["slots"][0]["label"] = std::string(49, 'l'); },
       "palette.slot.ink.label"},
      {"primary names no slot", [](Json& a) { a["palette"]["primary"] = "none"; }, "palette.primary"},
      {"no layers", [](Json& a) { a["layers"] = Json::array(); }, "sticker.layers"},
      {"layer id empty", [](Json& a) { body(a)["id"] = ""; }, "layer.id"},
      {"duplicate layer", [](Json& a) { eyes(a)["id"] = "body"; }, "layer.duplicate.body"},
      {"scale 16",
       [](Json& a) {
         // A scale of 16 is still allowed, and a rotation of a million degrees passes with it.
         body(a)["transform"] = {{"scaleX", 16}, {"rotation", 1e6}};
       },
       "valid"},
      {"scale above 16",
       [](Json& a) {
         body(a)["transform"] = {{"scaleY", 16.5}};
       },
       "layer.body.transform"},
      {"anchor far away",
       [](Json& a) {
         body(a)["transform"] = {{"anchorX", -65537}};
       },
       "layer.body.transform"},
      {"64 × 64 grid",
       [](Json& a) {
         // The cell value 255 is allowed although the palette has two slots, so it is exempt from
         // the slot index check.
         eyes(a)["frames"][0] = {{"cols", 64}, {"rows", 64}, {"hold", 0.5}, {"cells", std::vector<int>(4096, 255)}};
       },
       "valid"},
      {"grid before hold",
       [](Json& a) {
         // The 65 columns and the hold of 0 are both faults, so the code shows that the grid is
         // checked first. The 65 cells do match 65 × 1, which leaves the width as the grid's
         // fault.
         eyes(a)["frames"][0] = {{"cols", 65}, {"rows", 1}, {"hold", 0}, {"cells", std::vector<int>(65, 0)}};
       },
       "layer.eyes.grid"},
      {"cells not cols × rows", [](Json& a) { eyes(a)["frames"][0]["cells"] = {0}; }, "layer.eyes.grid"},
      {"a hold of 60 passes, the schedule then fails", [](Json& a) { eyes(a)["frames"][0]["hold"] = 60; },
       "layer.eyes.schedule"},
      {"hold 0.005", [](Json& a) { eyes(a)["frames"][0]["hold"] = 0.005; }, "layer.eyes.hold"},
      {"cell equal to slot count",
       [](Json& a) {
         eyes(a)["frames"][0]["cells"] = {2, 0};
       },
       "layer.eyes.cells"},
      {"vector slot unknown", [](Json& a) { body(a)["slot"] = "none"; }, "layer.body.slot"},
      {"33 vector frames",
       [](Json& a) {
         body(a)["frames"] = Json::array();
         for (int i = 0; i < 33; ++i) body(a)["frames"].push_back({{{"d", "M0 0"}}});
       },
       "layer.body.frames"},
      {"16 paths",
       [](Json& a) {
         body(a)["frames"][0] = Json::array();
         for (int i = 0; i < 16; ++i) body(a)["frames"][0].push_back({{"d", "M0 0"}});
       },
       "valid"},
      {"17 paths",
       [](Json& a) {
         // The frame already holds one path, so 16 more make 17.
         for (int i = 0; i < 16; ++i) body(a)["frames"][0].push_back({{"d", "M0 0"}});
       },
       "layer.body.paths"},
      {"frame without paths", [](Json& a) { body(a)["frames"][1] = Json::array(); }, "layer.body.paths"},
      {"empty path data", [](Json& a) { body(a)["frames"][0][0]["d"] = ""; }, "layer.body.path"},
      {"unreadable path data", [](Json& a) { body(a)["frames"][0][0]["d"] = "M0 0 Q"; }, "layer.body.path"},
      {"path data over 65536 bytes", [](Json& a) { body(a)["frames"][0][0]["d"] = "M0 0" + std::string(65533, ' '); },
       "layer.body.path"},
      // 3 ops in the second frame: the first frame brings the total to exactly 1024, then 1025.
      {"1024 ops", [](Json& a) { body(a)["frames"][0][0]["d"] = pathOfOps(1021); }, "valid"},
      {"1025 ops after every layer",
       [](Json& a) {
         body(a)["frames"][0][0]["d"] = pathOfOps(1022);
         eyes(a)["frames"][0]["hold"] = 0.005;  // a later layer's own fault comes first
       },
       "layer.eyes.hold"},
      {"1025 ops", [](Json& a) { body(a)["frames"][0][0]["d"] = pathOfOps(1022); }, "sticker.ops"},
      {"duration 12", [](Json& a) { a["animation"]["duration"] = 12; }, "valid"},
      {"duration 12.0001", [](Json& a) { a["animation"]["duration"] = 12.0001; }, "animation.duration"},
      {"poster at the duration", [](Json& a) { a["animation"]["poster"] = 2; }, "valid"},
      {"poster past the duration", [](Json& a) { a["animation"]["poster"] = 2.5; }, "animation.poster"},
      {"holds within 1e-9 of the duration", [](Json& a) { eyes(a)["frames"][1]["hold"] = 1.5 + 1e-10; }, "valid"},
      {"holds past 1e-9", [](Json& a) { eyes(a)["frames"][1]["hold"] = 1.5 + 1e-8; }, "layer.eyes.schedule"},
      {"33 tracks",
       [](Json& a) {
         // Two tracks plus 31 make 33. The added ones also repeat each other, so the count must be
         // checked before duplicates for this code to come out.
         for (int i = 0; i < 31; ++i)
           tracks(a).push_back({{"layer", "body"}, {"param", "ty"}, {"keys", {{{"t", 0}, {"v", 0}}}}});
       },
       "animation.tracks"},
      {"duplicate track", [](Json& a) { tracks(a).push_back(tracks(a)[0]); }, "animation.track.duplicate"},
      {"palette on a slot then on a layer of that name",
       [](Json& a) {
         // The eyes layer takes the name of the slot ink, and its opacity track follows so that
         // its target still exists. The two palette tracks then share a name and a parameter but
         // not a kind of target, so they are no duplicates. The second fails because palette does
         // not apply to a layer.
         eyes(a)["id"] = "ink";
         tracks(a)[1]["layer"] = "ink";
         tracks(a).push_back(
             {{"slot", "ink"}, {"param", "palette"}, {"keys", {{{"t", 0}, {"v", {{"kind", "rainbow"}}}}}}});
         tracks(a).push_back(
             {{"layer", "ink"}, {"param", "palette"}, {"keys", {{{"t", 0}, {"v", {{"kind", "rainbow"}}}}}}});
       },
       "animation.track.param"},
      {"opacity on a slot",
       [](Json& a) {
         // The slot exists and 1 is a valid opacity, so the fault is the parameter, which does not
         // apply to slots.
         tracks(a)[1] = {{"slot", "ink"}, {"param", "opacity"}, {"keys", {{{"t", 0}, {"v", 1}}}}};
       },
       "animation.track.param"},
      {"unknown target", [](Json& a) { tracks(a)[0]["layer"] = "tail"; }, "animation.track.target"},
      {"tx on an indexed layer", [](Json& a) { tracks(a)[0]["layer"] = "eyes"; }, "animation.track.param"},
      {"frame on a one-frame layer",
       [](Json& a) {
         // Frame 0 still exists after the erase, but a layer with a single frame may not have a
         // frame track.
         body(a)["frames"].erase(1);
         tracks(a)[0] = {{"layer", "body"}, {"param", "frame"}, {"keys", {{{"t", 0}, {"v", 0}, {"interp", "hold"}}}}};
       },
       "animation.track.frame"},
      {"no keys", [](Json& a) { tracks(a)[0]["keys"] = Json::array(); }, "animation.track.keys"},
      {"times 0, 0, 1",
       [](Json& a) {
         // Times may repeat but not go back: two keys at 0 pass, whereas 0.5 after 1 in the next
         // case fails.
         tracks(a)[0]["keys"] = {{{"t", 0}, {"v", 0}}, {{"t", 0}, {"v", 1}}, {{"t", 1}, {"v", 2}}};
       },
       "valid"},
      {"times 0, 1, 0.5",
       [](Json& a) {
         tracks(a)[0]["keys"] = {{{"t", 0}, {"v", 0}}, {{"t", 1}, {"v", 1}}, {{"t", 0.5}, {"v", 2}}};
       },
       "animation.key.t"},
      {"time past the duration", [](Json& a) { tracks(a)[0]["keys"][1]["t"] = 2.5; }, "animation.key.t"},
      {"linear visible key",
       [](Json& a) {
         // A key without interp is linear, and a flag cannot be blended between two keys, so
         // visible needs hold.
         tracks(a)[1] = {{"layer", "eyes"}, {"param", "visible"}, {"keys", {{{"t", 0}, {"v", true}}}}};
       },
       "animation.key.interp"},
      {"a flag for tx", [](Json& a) { tracks(a)[0]["keys"][0]["v"] = true; }, "animation.key.v"},
      {"opacity above 1", [](Json& a) { tracks(a)[1]["keys"][0]["v"] = 1.5; }, "animation.key.v"},
      {"a number for a palette",
       [](Json& a) {
         // Palette does apply to the slot glow, so the value is at fault: such a key needs a
         // paint.
         tracks(a).push_back({{"slot", "glow"}, {"param", "palette"}, {"keys", {{{"t", 0}, {"v", 1}}}}});
       },
       "animation.key.v"},
  };
  for (const Case& c : cases) {
    Json asset = validAsset();
    c.edit(asset);
    EXPECT_EQ(validationOutcome(asset), c.code) << c.what;
  }
}

TEST(StickerValidationTest, FrameValuesMustBeWholeIndicesOfTheLayer) {
  struct Case {
    double value;
    const char* code;
  };
  // The body has two frames, so 0 and 1 are the valid indices and 2 is one past. 1e19 exceeds a
  // signed 64-bit integer, so a check that converted it to one first could not be relied on.
  for (const Case& c : {Case{1, "valid"}, Case{1.5, "animation.key.v"}, Case{-1, "animation.key.v"},
                        Case{2, "animation.key.v"}, Case{1e19, "animation.key.v"}}) {
    Json asset = validAsset();
    tracks(asset)[0] = {
        {"layer", "body"}, {"param", "frame"}, {"keys", {{{"t", 0}, {"v", c.value}, {"interp", "hold"}}}}};
    EXPECT_EQ(validationOutcome(asset), c.code) << c.value;
  }
}

TEST(StickerValidationTest, CanonicalSizeIsBoundedAt96KiB) {
  // Indexed frames of 64 × 64 cells: each adds 4 + 8 + 4096 bytes to the encoding.
  Json asset = validAsset();
  // The animation goes along with the body layer: its tx track would lose its target, and 23 holds
  // of 1 second would overrun the duration of 2. Eyes then becomes layer 0.
  asset.erase("animation");
  asset["layers"].erase(0);
  Json& frames = asset["layers"][0]["frames"];
  frames = Json::array();
  const Json big = {{"cols", 64}, {"rows", 64}, {"hold", 1}, {"cells", std::vector<int>(4096, 0)}};
  // 96 KiB is 98304 bytes. At 4108 bytes a frame, 23 frames make 94484 and leave 3820 for the
  // rest, while 24 make 98592 and are over the limit on their own.
  for (int i = 0; i < 23; ++i) frames.push_back(big);
  EXPECT_EQ(validationOutcome(asset), "valid");
  frames.push_back(big);
  EXPECT_EQ(validationOutcome(asset), "sticker.bytes");
}

}  // namespace
}  // namespace lumivane
