// Applying a configuration: the layers the object compositor draws in place of the plain text.
#include "render/live/live_board.h"

#include "effects/recipes/recipe_live_scene.h"
#include "model/board/banner_scroll.h"
#include "objects/object_live_scene.h"

#include <algorithm>
#include <variant>

namespace lumivane {

bool LiveBoard::layerShowsRainbow(const ObjectRenderSnapshot::Layer& layer) {
  if (!layer.isVisible) return false;
  if (!layer.textPaint) return layer.tintPacking[3] > 1.5f && layer.tintPacking[3] < 2.5f;
  if (const auto* solid = std::get_if<TextPaint::Solid>(&layer.textPaint->value)) {
    return solid->color.kind == ColorMode::Kind::rainbow;
  }
  if (const auto* rainbow = std::get_if<TextPaint::CharacterRainbow>(&layer.textPaint->value)) {
    return rainbow->animated;
  }
  return false;
}

// Runs one snapshot builder and turns an ObjectRenderError into a reported error and an empty
// result. Success clears the earlier error, so a report does not outlast the next scene that
// builds. Other exceptions pass through.
template <typename Prepare>
std::optional<ObjectRenderSnapshot> LiveBoard::prepareSceneLayers(Prepare prepare) {
  try {
    ObjectRenderSnapshot snapshot = prepare();
    renderer_->clearObjectError();
    return snapshot;
  } catch (const ObjectRenderError& error) {
    renderer_->reportObjectError(error);
    return std::nullopt;
  }
}

std::optional<ObjectRenderSnapshot> LiveBoard::makeObjectSceneSnapshot(const ObjectLiveScene& scene,
                                                                       const BoardConfiguration& configuration,
                                                                       QSizeF bounds, double frameTime) {
  const TextObjectDocument& document = scene.document;
  // Capturing by reference works because prepareSceneLayers calls the lambda before it returns.
  return prepareSceneLayers([&] {
    return renderer_->objectSources().makeSnapshot(
        document.objects, document.importedStickers, document.unavailableStickerAssets, configuration.fontSelection,
        scene.imageAssets, scene.symbols, scene.clock.positionAt(frameTime), bounds.width(), bounds.height(), 1.0,
        configuration.ledPitch, scene.stickers, frameTime, scene.motionPolicy);
  });
}

std::optional<ObjectRenderSnapshot> LiveBoard::makeRecipeSnapshot(const RecipeLiveScene& scene,
                                                                  const BoardConfiguration& configuration,
                                                                  QSizeF bounds, double frameTime) {
  return prepareSceneLayers([&] {
    return renderer_->recipeAdapter().makeSnapshot(scene, scene.slotValues, frameTime,
                                                   scene.clock.positionAt(frameTime), bounds.width(), bounds.height(),
                                                   1.0, configuration.ledPitch, scene.motionPolicy);
  });
}

// Must run before updateObjectLayers looks at activeStageEffect_, which decides there whether the
// message gets a banner layer and whether a live lane is made. Without banner text the message,
// font and colour stay as they were.
void LiveBoard::takeOverRecipeStageEffect(const RecipeLiveScene& scene, double frameTime) {
  activeStageEffect_ = scene.scene().stageEffect;
  if (const std::optional<RecipeTextContent> banner = scene.bannerTextContent()) {
    activeStageEffectMessage_ = banner->text;
    activeStageEffectFont_ = FontSelection::systemHeavy();
    activeStageEffectColor_ = scene.bannerColor(*banner);
  }
  activeStageEffectTime_ = scene.stageEffectTime(frameTime);
  activeStageEffectReduceMotion_ = scene.stageEffectReducesMotion();
}

// Builds this pass's snapshot, hands it to the renderer and reports how it differs from the last
// one. An empty result means the scene failed to build: the return comes before
// lastObjectIdentity_ and the renderer's pending frames are touched, so they stay as they were.
std::optional<LiveBoard::LayerOutcome> LiveBoard::updateObjectLayers(const BoardConfiguration& configuration,
                                                                     QSizeF bounds, const ApplyTimes& times) {
  // Without a scene, layers exist only for a painted message or a stage effect; the plain text
  // path draws everything else.
  std::optional<ObjectRenderSnapshot> snapshot;
  if (configuration.objectScene) {
    snapshot = makeObjectSceneSnapshot(*configuration.objectScene, configuration, bounds, times.frame);
    if (!snapshot) return std::nullopt;
  } else if (configuration.recipeScene) {
    takeOverRecipeStageEffect(*configuration.recipeScene, times.frame);
    snapshot = makeRecipeSnapshot(*configuration.recipeScene, configuration, bounds, times.frame);
    if (!snapshot) return std::nullopt;
  } else if (configuration.bannerPaint || activeStageEffect_) {
    // No layers yet, only a canvas of the view's size for the banner or the effect's lane to use.
    snapshot = ObjectRenderSnapshot{bounds, {}};
  }
  // A stage effect draws the message itself.
  if (snapshot && !configuration.message.isEmpty() && !activeStageEffect_)
    addBannerLayer(configuration, times, *snapshot);

  LayerOutcome outcome;
  // Read before lastObjectIdentity_ is replaced below.
  outcome.previousHadLayers = lastObjectIdentity_.has_value();
  std::optional<ObjectRenderSnapshot::VisualIdentity> identity;
  if (snapshot) identity = snapshot->visualIdentity();
  // Two empty optionals are equal, so plain text after plain text is no change, while a snapshot
  // appearing or going away is one.
  outcome.identityChanged = identity != lastObjectIdentity_;
  lastObjectIdentity_ = std::move(identity);
  outcome.pending = snapshot.has_value();
  if (snapshot) {
    outcome.anyLayerVisible = std::any_of(snapshot->layers.begin(), snapshot->layers.end(),
                                          [](const auto& layer) { return layer.isVisible; });
    outcome.showsRainbow = std::any_of(snapshot->layers.begin(), snapshot->layers.end(), layerShowsRainbow);
  }
  std::optional<StageEffectLaneFrame> lane;
  if (snapshot && activeStageEffect_ && activeStageEffect_->usesLiveLane()) {
    lane =
        StageEffectLaneFrame{activeStageEffectMessage_, activeStageEffectFont_,         activeStageEffectColor_,
                             *activeStageEffect_,       activeStageEffectReduceMotion_, activeStageEffectDimFlashing_,
                             activeStageEffectTime_,    snapshot->canvasSize,           activeStageEffectPitch_};
  }
  // Both are set on every pass that gets here, empty ones included, so nothing pending from an
  // earlier configuration lingers. The lane has copied the canvas size by now, so the snapshot can
  // be moved away.
  renderer_->setPendingStageEffectFrame(std::move(lane));
  renderer_->setPendingObjectSnapshot(std::move(snapshot));
  return outcome;
}

// Advances the scroll and adds the message's banner to the snapshot. The distance is summed pass
// by pass, so a change of speed affects only the distance still to come.
void LiveBoard::addBannerLayer(const BoardConfiguration& configuration, const ApplyTimes& times,
                               ObjectRenderSnapshot& snapshot) {
  const std::optional<BannerMaskCache::Prepared> prepared = renderer_->bannerMasks().prepare(
      configuration.message, configuration.textScale, configuration.playbackMode, configuration.scrollAxis,
      configuration.allowsPortraitTate, snapshot.canvasSize, configuration.fontSelection, 1.0);
  // A new mask starts its scroll again.
  if (!prepared || prepared->maskRebuilt) {
    clock_.scrollDistancePoints = 0;
    // Makes the elapsed time below 0 for this pass, so the new scroll starts at exactly 0.
    clock_.lastScrollTimestamp = times.scroll;
  }
  if (configuration.playbackMode == PlaybackMode::scrolling) {
    // The first pass has no earlier timestamp and adds nothing; a clock that steps back adds
    // nothing either. From 2.0 to 2.5 with a multiplier of 2, the distance grows by 0.5 × 2 = 1
    // times kBannerScrollPointsPerSecond.
    const double elapsed = times.scroll - clock_.lastScrollTimestamp.value_or(times.scroll);
    clock_.scrollDistancePoints +=
        std::max(0.0, elapsed) * kBannerScrollPointsPerSecond * configuration.scrollSpeedMultiplier;
  }
  // Stored in modes that do not scroll too; otherwise the time spent there would be added as one
  // jump when scrolling resumes.
  clock_.lastScrollTimestamp = times.scroll;
  if (!prepared) return;
  const ObjectRenderSnapshot banner = BannerMaskCache::bannerSnapshot(
      prepared->source, configuration.playbackMode, configuration.scrollAxis, snapshot.canvasSize,
      configuration.bannerPaint, times.frame, clock_.scrollDistancePoints);
  snapshot = ObjectRenderSnapshot::appendingLayers(banner, snapshot);
}

}  // namespace lumivane
