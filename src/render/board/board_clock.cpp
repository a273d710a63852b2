/*
 * Moves a board's uniform lanes forward between configurations. Each advance() turns one frame
 * time into a scrolled text origin, hue phase, wrapped shader time and ripple lanes, written into
 * the caller's block. Scroll state carries over from frame to frame; the static helpers keep none.
 */
#include "render/board/board_clock.h"

#include "model/board/banner_scroll.h"
#include "model/look/text_effect_parameters.h"
#include "model/look/text_paint.h"

#include <cmath>
#include <limits>

namespace lumivane {

void BoardClock::advance(double nowSeconds, ClockLanes& lanes) {
  // Hue, shader time and text effect run on this shifted time; scroll and ripple use nowSeconds,
  // without the offset.
  const double t = nowSeconds + liveShaderClockOffsetSeconds;
  if (scrollDrivesTextRect) {
    // The first frame has no earlier time and measures zero seconds, so the text does not jump.
    const double elapsed = nowSeconds - lastScrollTimestamp.value_or(nowSeconds);
    lastScrollTimestamp = nowSeconds;
    scrollDistancePoints += bannerScrollStep(elapsed, lastScrollSpeedMultiplier);
    const QPointF origin = scrollingTextOrigin();
    lanes.textRect = {static_cast<float>(origin.x()), static_cast<float>(origin.y()),
                      static_cast<float>(textSize.width()), static_cast<float>(textSize.height())};
  }
  lanes.appearance[0] = huePhase(t, hueClockDriven);
  lanes.appearance[3] = wrappedShaderTime(t);
  if (liveTextEffect != TextEffect::none) {
    lanes.textEffect[0] = textEffectBrightness(false, liveTextEffect, t);
  }
  const auto [progress, active] = spikeLanes(nowSeconds, spikeStartedAt);
  lanes.spike[2] = progress;
  lanes.spike[3] = active;
}

QPointF BoardClock::scrollingTextOrigin() const {
  const bool vertical = lastScrollAxis == ScrollAxis::vertical;
  return placedOnWholeCells(bannerScrollOrigin(false, vertical, captureViewportSize, textSize, scrollDistancePoints),
                            cellSize);
}

float BoardClock::huePhase(double shaderTimeSeconds, bool driven) {
  return driven ? static_cast<float>(rainbowPhase(shaderTimeSeconds)) : kFixedHuePhase;
}

float BoardClock::wrappedShaderTime(double shaderTimeSeconds) {
  // Wrapped in double before narrowing: near 1.7 billion seconds a float can only step by 128 s.
  return static_cast<float>(std::fmod(shaderTimeSeconds, kShaderClockWrapSeconds));
}

std::pair<float, float> BoardClock::spikeLanes(double nowSeconds, std::optional<double> startedAtSeconds) {
  // Without a ripple the start lies infinitely far back, so elapsed is infinite and the last
  // return gives {1, 0}.
  const double start = startedAtSeconds.value_or(-std::numeric_limits<double>::infinity());
  const double elapsed = nowSeconds - start;
  if (!(elapsed >= 0)) return {0.0f, 1.0f};
  const double progress = elapsed / kSpikeRippleSeconds;
  if (progress < 1) return {static_cast<float>(progress), 1.0f};
  return {1.0f, 0.0f};
}

}  // namespace lumivane
