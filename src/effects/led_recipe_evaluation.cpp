// A recipe scene at one moment: the scene time, the poses of its primitives and the banner
// text a stage effect shows.
#include "effects/led_recipe_scene.h"

#include "model/objects/led_text_object_keyframe.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumivane {
namespace {

// The same bounds as effectivePlaybackRate clamps to, so a rate from there passes through
// sceneTime unchanged. Keep the two pairs equal.
constexpr double kMinPlaybackRate = 0.25;
constexpr double kMaxPlaybackRate = 8;
// The scale bounds of a pose: a scale of 0 or less still leaves a drawable, if invisible, layer.
constexpr double kMinScale = std::numeric_limits<double>::denorm_min();
constexpr double kMaxScale = 8;
// Key times this close count as the same time: one unit in the last place of 1.
constexpr double kTimeTolerance = 2.220446049250313e-16;  // 2^-52

// The result is never empty, which opacityAt needs for front() and back(). The stable sort leaves
// keys of equal time in their stored order, and that order decides which of them opacityAt picks.
std::vector<LEDRecipeKeyframe> sortedKeys(const LEDRecipePrimitive& primitive) {
  std::vector<LEDRecipeKeyframe> keys = primitive.keyframes;
  // Without keyframes the rest transform becomes a single key, so the pose is the same at every
  // time.
  if (keys.empty()) keys.push_back({0, primitive.transform});
  std::stable_sort(keys.begin(), keys.end(),
                   [](const LEDRecipeKeyframe& a, const LEDRecipeKeyframe& b) { return a.t < b.t; });
  return keys;
}

// Needs sorted, non-empty keys. Before the first and after the last key the end opacities hold,
// returned as stored without clamping.
double opacityAt(const std::vector<LEDRecipeKeyframe>& keys, double time) {
  // The negated comparisons here and below send a NaN time to the first key. Past both checks the
  // time lies strictly between the end keys, so the search finds a key and that key has a
  // predecessor.
  if (!(time > keys.front().t)) return keys.front().transform.opacity;
  if (!(time < keys.back().t)) return keys.back().transform.opacity;
  const auto after =
      std::find_if(keys.begin(), keys.end(), [time](const LEDRecipeKeyframe& key) { return key.t >= time; });
  // On an inner key its own opacity is returned unblended. If several inner keys share the time,
  // the first gives the value at that moment and the last starts the next blend, which makes a
  // jump.
  if (std::fabs(after->t - time) <= kTimeTolerance) return after->transform.opacity;
  const LEDRecipeKeyframe& before = *(after - 1);
  // With keys at 1 s and 3 s and opacities 0.2 and 0.6, time 1.5 gives weight 0.25 and opacity
  // 0.3. The lower bound on the divisor rules out division by zero.
  const double weight = std::clamp((time - before.t) / std::max(kTimeTolerance, after->t - before.t), 0.0, 1.0);
  const double opacity = before.transform.opacity + (after->transform.opacity - before.transform.opacity) * weight;
  return std::clamp(opacity, 0.0, 1.0);
}

}  // namespace

// For a duration of 4, position 3 at rate 2 scales to 6: a looping timeline gives 2, any other
// holds at 4. A NaN position counts as 0.
double LEDRecipeTimeline::sceneTime(double clockPositionSeconds, double effectiveRate) const {
  const double factor =
      std::isfinite(effectiveRate) ? std::clamp(effectiveRate, kMinPlaybackRate, kMaxPlaybackRate) : 1;
  const double scaled = clockPositionSeconds > 0 ? clockPositionSeconds * factor : 0;
  if (!(durationSeconds > 0)) return 0;
  return loop ? std::fmod(scaled, durationSeconds) : std::min(scaled, durationSeconds);
}

// Centre, scale and rotation go through the object keyframe interpolation, which is given no
// opacity, so opacityAt blends that from the same sorted keys.
LEDRecipeTransform LEDRecipePrimitive::transformAt(double sceneTimeSeconds) const {
  const std::vector<LEDRecipeKeyframe> keys = sortedKeys(*this);
  std::vector<LEDTextObjectKeyframe> poses;
  poses.reserve(keys.size());
  for (const LEDRecipeKeyframe& key : keys) {
    // Scale is bounded per key, before the interpolation: a stored scale of 10 is blended as 8.
    poses.push_back({key.t, key.transform.position.x, key.transform.position.y,
                     std::min(std::max(key.transform.scale, kMinScale), kMaxScale),
                     wrappedAngle(key.transform.rotation)});
  }
  const LEDTextObjectKeyframe pose =
      LEDTextObjectKeyframe::interpolatedPose(poses, sceneTimeSeconds, kMinScale, kMaxScale);
  return {{pose.centerX, pose.centerY}, pose.scale, pose.rotation, opacityAt(keys, sceneTimeSeconds)};
}

// The slots are resolved once and shared by rate, style and text. The rate must come before the
// scene time, and the scene time before the primitives, which are all posed at that one moment.
LEDRecipeEvaluation LEDRecipeScene::evaluate(double clockPositionSeconds, const LEDRecipeSlotValues& liveValues) const {
  const LEDRecipeSlotValues resolved = resolvedSlotValues(liveValues);
  LEDRecipeEvaluation evaluation;
  evaluation.playbackRate = effectivePlaybackRate(resolved);
  evaluation.sceneTime = timeline.sceneTime(clockPositionSeconds, evaluation.playbackRate);
  // Clock seconds for one pass: 10 scene seconds at rate 2 last 5. The clamp in
  // effectivePlaybackRate keeps the divisor from being 0.
  evaluation.realDuration = timeline.durationSeconds / evaluation.playbackRate;
  evaluation.ledStyle = boundLEDStyle(resolved);
  evaluation.primitives.reserve(primitives.size());
  for (const LEDRecipePrimitive& primitive : primitives) {
    LEDRecipeEvaluation::Primitive evaluated;
    evaluated.id = primitive.id;
    evaluated.regionID = primitive.regionID;
    evaluated.content = primitive.content;
    if (const auto* text = std::get_if<LEDRecipeTextContent>(&primitive.content)) {
      evaluated.content = boundTextContent(primitive.id, *text, resolved);
    }
    evaluated.transform = primitive.transformAt(evaluation.sceneTime);
    // A primitive outside its span is still evaluated and listed, so the evaluation keeps the
    // scene's primitives in number and order.
    evaluated.isVisible =
        primitive.appear.start <= evaluation.sceneTime && evaluation.sceneTime <= primitive.appear.end;
    evaluated.appearStart = primitive.appear.start;
    evaluation.primitives.push_back(std::move(evaluated));
  }
  return evaluation;
}

std::optional<LEDRecipeTextContent> LEDRecipeScene::bannerTextContent(const LEDRecipeSlotValues& liveValues) const {
  if (!stageEffect) return std::nullopt;
  // Only the first primitive with the banner id counts; if it is not text, no later one is tried.
  const auto banner = std::find_if(primitives.begin(), primitives.end(),
                                   [](const LEDRecipePrimitive& p) { return p.id == LEDRecipePrimitive::kBannerID; });
  if (banner == primitives.end()) return std::nullopt;
  const auto* text = std::get_if<LEDRecipeTextContent>(&banner->content);
  if (text == nullptr) return std::nullopt;
  // Only the bound text matters here, not the pose: no need to evaluate the whole scene.
  return boundTextContent(banner->id, *text, resolvedSlotValues(liveValues));
}

}  // namespace lumivane
