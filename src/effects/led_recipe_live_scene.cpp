// The pacing answers the renderer asks a recipe scene for each time it applies a configuration.
#include "effects/led_recipe_live_scene.h"

#include "effects/led_recipe_scene_limits.h"

#include <cmath>
#include <variant>

namespace lumivane {
namespace {

// The tolerance of an appear span's ends: one unit in the last place of 1.
constexpr double kSpanTolerance = 2.220446049250313e-16;  // 2^-52

// A sticker plays on its own only when its animation repeats and changes something: a track,
// or an indexed layer that flips between frames.
bool assetLoopsAnimation(const LEDStickerAsset& asset) {
  // Needs a repeating mode first, then a track or a layer with at least two frames; a single frame
  // looks the same however often it repeats.
  if (!asset.animation) return false;
  const LEDStickerLoopMode mode = asset.animation->loopMode;
  if (mode != LEDStickerLoopMode::loop && mode != LEDStickerLoopMode::pingPong) return false;
  if (!asset.animation->tracks.empty()) return true;
  for (const LEDStickerLayer& layer : asset.layers) {
    const auto* indexed = std::get_if<LEDStickerLayer::Indexed>(&layer.content);
    if (indexed != nullptr && indexed->frames.size() >= 2) return true;
  }
  return false;
}

// A single key gives a constant pose, so two are needed. A span that differs from the whole
// timeline also counts, since the primitive then appears or vanishes on the way: with a duration
// of 5, a span of 0 to 3 animates and 0 to 5 does not.
bool primitiveAnimates(const LEDRecipePrimitive& primitive, double durationSeconds) {
  return primitive.keyframes.size() >= 2 || std::fabs(primitive.appear.start) > kSpanTolerance ||
         std::fabs(primitive.appear.end - durationSeconds) > kSpanTolerance;
}

}  // namespace

// Resolves the slots afresh on each call, so a changed slot value takes effect at the next
// question.
double LEDRecipeLiveScene::playbackRate() const {
  const LEDRecipeScene& recipe = scene();
  return recipe.effectivePlaybackRate(recipe.resolvedSlotValues(slotValues));
}

// The gate for the motion and banner answers below: a scene that breaches a limit reports no
// motion and no banner text.
bool LEDRecipeLiveScene::keepsLimits() const {
  return !LEDRecipeSceneLimits::firstBreach(scene(), slotValues).has_value();
}

bool LEDRecipeLiveScene::isTimelineAnimating(double nowSeconds) const {
  if (!clock.isRunning() || !keepsLimits()) return false;
  const LEDRecipeScene& recipe = scene();
  const double duration = recipe.timeline.durationSeconds;
  bool animates = false;
  for (const LEDRecipePrimitive& primitive : recipe.primitives)
    animates = animates || primitiveAnimates(primitive, duration);
  // The still policy silences the stage effect and its LED frame, but not keyframes or appear
  // spans, which were counted above.
  if (motionPolicy != LEDSymbolMotionPolicy::still) {
    animates = animates || (recipe.stageEffect && recipe.stageEffect->isActive()) ||
               (recipe.stageEffectLEDFrame && isAnimated(*recipe.stageEffectLEDFrame));
  }
  if (!animates) return false;
  // A looping timeline has no end. One that does not loop stops asking for redraws after its pass:
  // duration 6 at rate 2 ends at clock position 3.
  if (recipe.timeline.loop) return true;
  // One pass takes duration / rate clock seconds; a position that does not compare keeps playing.
  return !(clock.positionAt(nowSeconds) >= duration / playbackRate());
}

// Unlike isTimelineAnimating, this does not ask whether the clock runs, so a paused scene can
// still report motion. The clock only decides which primitives are visible.
bool LEDRecipeLiveScene::hasSymbolOrStickerMotion(double nowSeconds) const {
  if (!keepsLimits()) return false;
  const LEDRecipeScene& recipe = scene();
  const double sceneTime = recipe.timeline.sceneTime(clock.positionAt(nowSeconds), playbackRate());
  const bool objectsMove = motionPolicy != LEDSymbolMotionPolicy::still;
  for (const LEDRecipePrimitive& primitive : recipe.primitives) {
    // Hidden primitives cause no redraws; both ends of the span count as visible, as in evaluate.
    if (!(primitive.appear.start <= sceneTime && sceneTime <= primitive.appear.end)) continue;
    if (const auto* text = std::get_if<LEDRecipeTextContent>(&primitive.content)) {
      // An animated paint counts under every motion policy; only symbols and stickers heed
      // objectsMove.
      if (text->paint && text->paint->animates()) return true;
    } else if (const auto* symbol = std::get_if<LEDRecipeSymbolContent>(&primitive.content)) {
      if (objectsMove && symbol->motion != LEDSymbolMotion::none) return true;
    } else if (const auto* sticker = std::get_if<LEDRecipeStickerContent>(&primitive.content)) {
      if (!objectsMove) continue;
      if (sticker->motion != LEDSymbolMotion::none) return true;
      // A sticker without a motion of its own can still move through its asset's animation. A
      // reference that matches no row counts as motionless.
      const LEDRecipeStickerAsset* row = recipe.stickerAsset(sticker->assetRef);
      if (row != nullptr && assetLoopsAnimation(row->asset)) return true;
    }
  }
  return false;
}

bool LEDRecipeLiveScene::needsContinuousRedraw(double nowSeconds) const {
  return isTimelineAnimating(nowSeconds) || hasSymbolOrStickerMotion(nowSeconds);
}

// A slower pace is offered only under the subtle policy and only while the timeline itself is at
// rest. With none returned, this function states no preference.
std::optional<double> LEDRecipeLiveScene::preferredFrameInterval(double nowSeconds) const {
  if (motionPolicy != LEDSymbolMotionPolicy::subtle) return std::nullopt;
  if (isTimelineAnimating(nowSeconds) || !hasSymbolOrStickerMotion(nowSeconds)) return std::nullopt;
  return kSubtleMotionFrameIntervalSeconds;
}

std::optional<LEDRecipeTextContent> LEDRecipeLiveScene::bannerTextContent() const {
  if (!keepsLimits()) return std::nullopt;
  return scene().bannerTextContent(slotValues);
}

// The banner's own tint wins; without one the scene's stored LED colour is used.
DanmakuColorMode LEDRecipeLiveScene::bannerColor(const LEDRecipeTextContent& banner) const {
  return banner.tint ? *banner.tint : DanmakuColorMode(scene().ledStyle.color);
}

// Neither wrapped nor held at the duration, unlike sceneTime, so the effect runs on across loops:
// position 3 at rate 2 gives 6 even when the duration is 4.
double LEDRecipeLiveScene::stageEffectTime(double nowSeconds) const {
  return clock.positionAt(nowSeconds) * playbackRate();
}

}  // namespace lumivane
