// A recipe scene at one moment: the scene time, the poses of its primitives and the banner
// text a stage effect shows.
#include "effects/recipes/recipe_scene.h"

#include "model/text_objects/text_object_keyframe.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumivane {
namespace {

// Limits of the factor in sceneTime: a rate of 0.1 plays at 0.25, and 20 plays at 8.
constexpr double kMinPlaybackRate = 0.25;
constexpr double kMaxPlaybackRate = 8;
// The scale bounds of a pose: a scale of 0 or less still leaves a drawable, if invisible, layer.
constexpr double kMinScale = std::numeric_limits<double>::denorm_min();
constexpr double kMaxScale = 8;
// Key times this close count as the same time: one unit in the last place of 1.
constexpr double kTimeTolerance = 2.220446049250313e-16;  // 2^-52

// Returns the keys in time order and never empty: without keyframes, the primitive's own transform
// becomes a single key at time 0. opacityAt relies on both when it reads front and back.
std::vector<RecipeKeyframe> sortedKeys(const RecipePrimitive& primitive) {
  std::vector<RecipeKeyframe> keys = primitive.keyframes;
  if (keys.empty()) keys.push_back({0, primitive.transform});
  // The sort is stable so that keys with equal times keep their stored order, which decides the
  // values on either side of a jump.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const RecipeKeyframe& a, const RecipeKeyframe& b) { return a.t < b.t; });
  return keys;
}

// Holds the first and last opacity outside the keys and interpolates linearly between them. With
// 0.2 at 1 s and 0.8 at 3 s, time 2.5 gives weight 0.75 and opacity 0.65.
double opacityAt(const std::vector<RecipeKeyframe>& keys, double time) {
  // Written as a negated comparison so that a NaN time also ends here, at the first key.
  if (!(time > keys.front().t)) return keys.front().transform.opacity;
  if (!(time < keys.back().t)) return keys.back().transform.opacity;
  // The two returns above guarantee that a key is found and that it is not the first, so stepping
  // back to the one before is valid.
  const auto after =
      std::find_if(keys.begin(), keys.end(), [time](const RecipeKeyframe& key) { return key.t >= time; });
  // With keys at 1, 2, 2 and 3, time 2 takes the first key at 2, while a moment later the second
  // one is the starting point: an instant change.
  if (std::fabs(after->t - time) <= kTimeTolerance) return after->transform.opacity;
  const RecipeKeyframe& before = *(after - 1);
  const double weight = std::clamp((time - before.t) / std::max(kTimeTolerance, after->t - before.t), 0.0, 1.0);
  const double opacity = before.transform.opacity + (after->transform.opacity - before.transform.opacity) * weight;
  return std::clamp(opacity, 0.0, 1.0);
}

}  // namespace

double RecipeTimeline::sceneTime(double clockPositionSeconds, double effectiveRate) const {
  // A NaN or infinite rate counts as 1, as clamp would let NaN through.
  const double factor =
      std::isfinite(effectiveRate) ? std::clamp(effectiveRate, kMinPlaybackRate, kMaxPlaybackRate) : 1;
  // A negative or NaN clock position gives the start of the scene.
  const double scaled = clockPositionSeconds > 0 ? clockPositionSeconds * factor : 0;
  if (!(durationSeconds > 0)) return 0;
  // At 10 s, rate 2 and duration 8, the scaled time is 20: a loop shows second 4, a single run
  // stays at 8. Exactly at the duration a loop is back at 0.
  return loop ? std::fmod(scaled, durationSeconds) : std::min(scaled, durationSeconds);
}

RecipeTransform RecipePrimitive::transformAt(double sceneTimeSeconds) const {
  const std::vector<RecipeKeyframe> keys = sortedKeys(*this);
  std::vector<TextObjectKeyframe> poses;
  poses.reserve(keys.size());
  for (const RecipeKeyframe& key : keys) {
    poses.push_back({key.t, key.transform.position.x, key.transform.position.y,
                     std::min(std::max(key.transform.scale, kMinScale), kMaxScale),
                     wrappedAngle(key.transform.rotation)});
  }
  // The poses carry no opacity, so that is interpolated separately from the same sorted keys.
  const TextObjectKeyframe pose = TextObjectKeyframe::interpolatedPose(poses, sceneTimeSeconds, kMinScale, kMaxScale);
  return {{pose.centerX, pose.centerY}, pose.scale, pose.rotation, opacityAt(keys, sceneTimeSeconds)};
}

RecipeEvaluation RecipeScene::evaluate(double clockPositionSeconds, const RecipeSlotValues& liveValues) const {
  // The steps depend on each other: resolved slot values give the rate, the rate gives the scene
  // time, and the scene time poses every primitive.
  const RecipeSlotValues resolved = resolvedSlotValues(liveValues);
  RecipeEvaluation evaluation;
  evaluation.playbackRate = effectivePlaybackRate(resolved);
  evaluation.sceneTime = timeline.sceneTime(clockPositionSeconds, evaluation.playbackRate);
  // Length in clock time: a scene of 8 s at rate 2 lasts 4 s.
  evaluation.realDuration = timeline.durationSeconds / evaluation.playbackRate;
  evaluation.ledStyle = boundLEDStyle(resolved);
  evaluation.primitives.reserve(primitives.size());
  for (const RecipePrimitive& primitive : primitives) {
    RecipeEvaluation::Primitive evaluated;
    evaluated.id = primitive.id;
    evaluated.regionID = primitive.regionID;
    evaluated.content = primitive.content;
    // Only text content is bound to slot values; other content keeps the copy made above.
    if (const auto* text = std::get_if<RecipeTextContent>(&primitive.content)) {
      evaluated.content = boundTextContent(primitive.id, *text, resolved);
    }
    evaluated.transform = primitive.transformAt(evaluation.sceneTime);
    // Both ends are inclusive. A primitive outside its range is still posed and added, so the
    // result matches the scene's primitives index by index.
    evaluated.isVisible =
        primitive.appear.start <= evaluation.sceneTime && evaluation.sceneTime <= primitive.appear.end;
    evaluated.appearStart = primitive.appear.start;
    evaluation.primitives.push_back(std::move(evaluated));
  }
  return evaluation;
}

// Gives nothing without a stage effect, without a primitive carrying the banner id, or when the
// first such primitive is not text.
std::optional<RecipeTextContent> RecipeScene::bannerTextContent(const RecipeSlotValues& liveValues) const {
  if (!stageEffect) return std::nullopt;
  const auto banner = std::find_if(primitives.begin(), primitives.end(),
                                   [](const RecipePrimitive& p) { return p.id == RecipePrimitive::kBannerID; });
  if (banner == primitives.end()) return std::nullopt;
  const auto* text = std::get_if<RecipeTextContent>(&banner->content);
  if (text == nullptr) return std::nullopt;
  // Only the bound text matters here, not the pose: no need to evaluate the whole scene.
  return boundTextContent(banner->id, *text, resolvedSlotValues(liveValues));
}

}  // namespace lumivane
