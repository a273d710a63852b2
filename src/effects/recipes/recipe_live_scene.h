#pragma once

#include "effects/packs/pack.h"
#include "model/look/color_mode.h"
#include "objects/object_playback_clock.h"
#include "stickers/symbols/symbol_motion.h"

#include <optional>

namespace lumivane {

// What a board configuration carries to show a recipe: the pack with its scene, the clock that
// plays it, the live slot values and how much of its objects' motions to show. The renderer
// asks it, each time it applies a configuration, for the stage effect's banner and how to pace
// the board. Every query is pure and resolves the slot values afresh.
struct RecipeLiveScene {
  // A rate that lets subtle motions read as motion while sparing the GPU when nothing else moves.
  static constexpr double kSubtleMotionFrameIntervalSeconds = 1.0 / 15.0;

  PackContents contents;
  ObjectPlaybackClock clock;
  RecipeSlotValues slotValues;
  SymbolMotionPolicy motionPolicy = SymbolMotionPolicy::full;

  const RecipeScene& scene() const { return contents.pack.scene; }

  // The scene's effective playback rate with the live slot values, within 0.25...8.
  double playbackRate() const;

  // Whether the scene with the live slot values keeps RecipeSceneLimits. One that does not
  // is never drawn (the render adapter refuses it), so the queries below answer for it as for a
  // still scene without a banner, without evaluating it.
  bool keepsLimits() const;

  // `nowSeconds` is a time on the frame clock, the clock the playback clock's start time is on.

  // Whether the running clock plays a timeline that changes something: an animated primitive
  // (two or more keys, or an appear span short of the whole timeline) or an animated stage effect
  // or LED frame (not under the `still` policy); a timeline that does not loop stops after one
  // pass. A stopped clock never animates.
  bool isTimelineAnimating(double nowSeconds) const;
  // Whether a primitive visible at the scene time changes on its own: text with an animated
  // paint (under any policy), or, unless the policy is `still`, a symbol or sticker playing a
  // motion or a sticker whose asset loops an animation.
  bool hasSymbolOrStickerMotion(double nowSeconds) const;
  bool needsContinuousRedraw(double nowSeconds) const;
  // 1/15 s under the `subtle` policy when something moves on its own while the timeline does
  // not animate; none otherwise (the renderer's own interval applies).
  std::optional<double> preferredFrameInterval(double nowSeconds) const;

  // The stage effect's message: the bound text content of the primitive "banner" when the
  // scene has a stage effect (RecipeScene::bannerTextContent with the live slot values).
  std::optional<RecipeTextContent> bannerTextContent() const;
  // The banner's colour: the content's tint, else the scene's stored LED colour.
  ColorMode bannerColor(const RecipeTextContent& banner) const;
  // The stage effect's time at `nowSeconds`: the clock position times the playback rate.
  double stageEffectTime(double nowSeconds) const;
  // The stage effect shows a still frame under the `still` policy.
  bool stageEffectReducesMotion() const { return motionPolicy == SymbolMotionPolicy::still; }

  friend bool operator==(const RecipeLiveScene&, const RecipeLiveScene&) = default;
};

}  // namespace lumivane
