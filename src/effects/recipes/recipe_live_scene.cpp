// The pacing answers the renderer asks a recipe scene for each time it applies a configuration.
#include "effects/recipes/recipe_live_scene.h"

#include "effects/recipes/recipe_scene_limits.h"

#include <cmath>
#include <variant>

namespace lumivane {
namespace {

// The tolerance of an appear span's ends: one unit in the last place of 1.
constexpr double kSpanTolerance = 2.220446049250313e-16;  // 2^-52

// A sticker plays on its own only when its animation repeats and changes something: a track,
// or an indexed layer that flips between frames.
bool assetLoopsAnimation(const StickerAsset& asset) {
  // A mode other than loop and pingPong answers false here, even for an asset with tracks or
  // several frames.
  if (!asset.animation) return false;
  const StickerLoopMode mode = asset.animation->loopMode;
  if (mode != StickerLoopMode::loop && mode != StickerLoopMode::pingPong) return false;
  if (!asset.animation->tracks.empty()) return true;
  for (const StickerLayer& layer : asset.layers) {
    const auto* indexed = std::get_if<StickerLayer::Indexed>(&layer.content);
    if (indexed != nullptr && indexed->frames.size() >= 2) return true;
  }
  return false;
}

// Counts keys rather than comparing them, so two equal keys still count as animating. On a 4
// second timeline a span of 0...4 is still, while 0.5...4 animates because the primitive appears
// partway. The tolerance is absolute: past a few seconds, a span end one rounding step off already
// counts as different.
bool primitiveAnimates(const RecipePrimitive& primitive, double durationSeconds) {
  return primitive.keyframes.size() >= 2 || std::fabs(primitive.appear.start) > kSpanTolerance ||
         std::fabs(primitive.appear.end - durationSeconds) > kSpanTolerance;
}

}  // namespace

double RecipeLiveScene::playbackRate() const {
  const RecipeScene& recipe = scene();
  return recipe.effectivePlaybackRate(recipe.resolvedSlotValues(slotValues));
}

bool RecipeLiveScene::keepsLimits() const { return !RecipeSceneLimits::firstBreach(scene(), slotValues).has_value(); }

bool RecipeLiveScene::isTimelineAnimating(double nowSeconds) const {
  // The clock test comes first because it is cheap; the limit check walks the scene with its slot
  // values.
  if (!clock.isRunning() || !keepsLimits()) return false;
  const RecipeScene& recipe = scene();
  const double duration = recipe.timeline.durationSeconds;
  bool animates = false;
  for (const RecipePrimitive& primitive : recipe.primitives)
    animates = animates || primitiveAnimates(primitive, duration);
  // The policy silences only the stage effect and the LED frame. Keyframes and appear spans found
  // above still count under `still`.
  if (motionPolicy != SymbolMotionPolicy::still) {
    animates = animates || (recipe.stageEffect && recipe.stageEffect->isActive()) ||
               (recipe.stageEffectLEDFrame && isAnimated(*recipe.stageEffectLEDFrame));
  }
  if (!animates) return false;
  // From here only the length of one pass matters: 6 scene seconds at rate 2 end at clock position
  // 3, and position 3 itself already counts as ended.
  if (recipe.timeline.loop) return true;
  // One pass takes duration / rate clock seconds; a position that does not compare keeps playing.
  return !(clock.positionAt(nowSeconds) >= duration / playbackRate());
}

// Does not ask whether the clock runs: a stopped clock fixes the scene time, but objects visible
// at that time can still move on their own.
bool RecipeLiveScene::hasSymbolOrStickerMotion(double nowSeconds) const {
  if (!keepsLimits()) return false;
  const RecipeScene& recipe = scene();
  const double sceneTime = recipe.timeline.sceneTime(clock.positionAt(nowSeconds), playbackRate());
  const bool objectsMove = motionPolicy != SymbolMotionPolicy::still;
  for (const RecipePrimitive& primitive : recipe.primitives) {
    // Written as a negated test so that a scene time that does not compare (NaN) skips the
    // primitive.
    if (!(primitive.appear.start <= sceneTime && sceneTime <= primitive.appear.end)) continue;
    if (const auto* text = std::get_if<RecipeTextContent>(&primitive.content)) {
      if (text->paint && text->paint->animates()) return true;
    } else if (const auto* symbol = std::get_if<RecipeSymbolContent>(&primitive.content)) {
      if (objectsMove && symbol->motion != SymbolMotion::none) return true;
    } else if (const auto* sticker = std::get_if<RecipeStickerContent>(&primitive.content)) {
      // Leaves before both sticker checks, so `still` silences the object motion and the asset's
      // own animation alike.
      if (!objectsMove) continue;
      if (sticker->motion != SymbolMotion::none) return true;
      const RecipeStickerAsset* row = recipe.stickerAsset(sticker->assetRef);
      if (row != nullptr && assetLoopsAnimation(row->asset)) return true;
    }
  }
  return false;
}

bool RecipeLiveScene::needsContinuousRedraw(double nowSeconds) const {
  return isTimelineAnimating(nowSeconds) || hasSymbolOrStickerMotion(nowSeconds);
}

std::optional<double> RecipeLiveScene::preferredFrameInterval(double nowSeconds) const {
  if (motionPolicy != SymbolMotionPolicy::subtle) return std::nullopt;
  // An animating timeline takes precedence and gives no interval, so its movement is not slowed to
  // 15 frames a second by a subtle sticker beside it.
  if (isTimelineAnimating(nowSeconds) || !hasSymbolOrStickerMotion(nowSeconds)) return std::nullopt;
  return kSubtleMotionFrameIntervalSeconds;
}

std::optional<RecipeTextContent> RecipeLiveScene::bannerTextContent() const {
  if (!keepsLimits()) return std::nullopt;
  return scene().bannerTextContent(slotValues);
}

ColorMode RecipeLiveScene::bannerColor(const RecipeTextContent& banner) const {
  // Reads the stored style, not an evaluated one, so a slot binding that replaces the LED colour
  // does not show here.
  return banner.tint ? *banner.tint : ColorMode(scene().ledStyle.color);
}

double RecipeLiveScene::stageEffectTime(double nowSeconds) const {
  // The product is not folded into the timeline: position 10 at rate 2 gives 20, even when the
  // timeline lasts 6 seconds.
  return clock.positionAt(nowSeconds) * playbackRate();
}

}  // namespace lumivane
