/*
 * Decides from plain flags whether anything on a board moves, and from that how its view should be
 * paced. The visibility checks feed the hue check, and both feed boardNeedsClock; its kind of
 * answer enters decideFramePacing as needsClock. Nothing is stored here, so the view's earlier
 * mode comes in with the inputs and the new one goes out in the decision.
 */
#include "render/board/frame_pacing.h"

#include <cmath>

namespace lumivane {
namespace {

constexpr float kSecondaryShownW = 0.5f;
constexpr float kRainbowBannerTintW = 1.5f;

}  // namespace

bool hasVisibleLevels(const ClockNeeds& needs) {
  const bool visibleSecondary = needs.secondaryTintW > kSecondaryShownW && needs.secondaryHasLitCells;
  return needs.hasLitDisplayLevels || visibleSecondary;
}

bool hasVisibleRainbowCells(const ClockNeeds& needs) {
  const bool visibleSecondary = needs.secondaryTintW > kSecondaryShownW && needs.secondaryHasLitCells;
  return (needs.primaryTintsHaveRainbow && needs.hasLitDisplayLevels) ||
         (needs.secondaryTintsHaveRainbow && visibleSecondary);
}

bool hueFollowsClock(const ClockNeeds& needs) {
  // A banner paint takes precedence over the tint, so a rainbow tint beneath it does not count.
  const bool rainbowBannerTint = !needs.bannerPaintPresent && needs.bannerTintW > kRainbowBannerTintW;
  return needs.layersShowRainbow || needs.isRainbow || rainbowBannerTint || hasVisibleRainbowCells(needs);
}

bool boardNeedsClock(const ClockNeeds& needs) {
  // Still text and lit levels stand still: each new configuration draws them once. Only nixie
  // lamps flicker on their own, unless the board must stay calm.
  const bool flickers = needs.materialStyle == MaterialStyle::nixie && !needs.isCameraSafe &&
                        (needs.hasMessage || hasVisibleLevels(needs));
  // Scrolling counts only with a message, whereas a text effect that needs the clock also counts
  // without one, through its own term in the result.
  const bool textMotion = needs.hasMessage && (needs.scrolls || needs.textEffectNeedsClock);
  const bool sceneMotion = needs.scenePresent && !needs.isCameraSafe && needs.layersPending && needs.anyLayerVisible;
  const bool rainbowMotion =
      hueFollowsClock(needs) && (needs.materialStyle != MaterialStyle::nixie || needs.ledFrameNeedsClock);
  return needs.stageEffectAnimates || textMotion || flickers || sceneMotion || needs.spikeProgress < 1 ||
         rainbowMotion || needs.ledFrameNeedsClock || needs.textEffectNeedsClock || needs.cameraMosaicEnabled ||
         needs.boardFieldNeedsClock;
}

bool onlyScrollingTextMoves(const ClockNeeds& needs) {
  // Asks the same question again with scrolling switched off. If a ripple at 0.4 is also
  // spreading, the second answer is still yes and the result is false.
  ClockNeeds standing = needs;
  standing.scrolls = false;
  return boardNeedsClock(needs) && !boardNeedsClock(standing);
}

std::optional<int> framesPerSecond(double frameIntervalSeconds) {
  if (!std::isfinite(frameIntervalSeconds) || frameIntervalSeconds <= 0) return std::nullopt;
  const double rate = std::round(1.0 / frameIntervalSeconds);  // std::round rounds halves away from zero
  // The cap is applied before the cast, since a tiny interval gives a rate too large for int, or
  // infinite. An interval of 0.4 s gives 2.5 and so 3; one of 5 s gives 0.2, which rounds to 0 and
  // is raised to 1.
  if (!(rate < kMaxFramesPerSecond)) return kMaxFramesPerSecond;
  return rate < 1 ? 1 : static_cast<int>(rate);
}

PacingDecision decideFramePacing(const PacingInputs& inputs) {
  PacingDecision decision;
  decision.viewRunsContinuousClock = inputs.viewRunsContinuousClock;
  // A captured clock overrides every reason to run, and a scene's redraw request counts only while
  // that scene is present.
  decision.runs = !inputs.usesCapturedClock &&
                  (inputs.needsClock || (inputs.objectScenePresent && inputs.objectSceneNeedsContinuousRedraw) ||
                   (inputs.recipeScenePresent && inputs.recipeSceneNeedsContinuousRedraw));
  const ViewPacing runningPacing{!decision.runs, !decision.runs};

  if (inputs.objectScenePresent || inputs.recipeScenePresent) {
    double interval = inputs.objectFrameIntervalSeconds;
    // The first interval that is set wins, not the shortest; the object frame interval remains
    // when none is.
    for (const auto& candidate :
         {inputs.objectScenePreferredFrameIntervalSeconds, inputs.recipeScenePreferredFrameIntervalSeconds,
          inputs.ambientFrameIntervalSeconds}) {
      if (candidate) {
        interval = *candidate;
        break;
      }
    }
    decision.preferredFramesPerSecond = framesPerSecond(interval);
    decision.pacing = runningPacing;
    // Set even when the view ends up paused, so that a later apply without a scene or live clock
    // knows it has a mode to undo.
    decision.viewRunsContinuousClock = true;
  } else if (inputs.liveShaderClock) {
    if (inputs.ambientFrameIntervalSeconds) {
      decision.preferredFramesPerSecond = framesPerSecond(*inputs.ambientFrameIntervalSeconds);
    }
    decision.pacing = runningPacing;
    decision.viewRunsContinuousClock = true;
  } else if (inputs.previousApplyHadLayers || inputs.viewRunsContinuousClock) {
    // Returns the view to drawing on demand. With the flag cleared and no earlier layers, the next
    // such apply takes no branch and leaves the view alone.
    decision.pacing = ViewPacing{true, true};
    decision.viewRunsContinuousClock = false;
  }
  return decision;
}

bool presentsStaticFrame(bool needsClock, bool hasWindow, QSize drawableSizePixels) {
  return !needsClock && hasWindow && drawableSizePixels.width() > 1 && drawableSizePixels.height() > 1;
}

}  // namespace lumivane
