/*
 * Turns a stage effect and a moment in time into plain numbers for drawing. A frame is made first:
 * it checks the time and folds it into a surround cycle and a hop phase, with -1 where there is no
 * surround or no hopping. The frame is then packed into a uniform block, where flags and zeroed or
 * negative lanes tell which parts apply. Cluster records, the message rectangle and the accent
 * channels are computed by separate functions that depend only on their arguments.
 */
#include "effects/led_stage_effect_frame.h"

#include <cmath>

namespace lumivane {
namespace {

constexpr float kChaseTurnsPerSecond = 0.12f;
constexpr std::uint32_t kChristmasBulbs = 32;
constexpr float kChristmasRingInsetPixels = 12;
constexpr float kPlainRingInsetPixels = 3;
constexpr float kBulbLitShare = 0.42f;
constexpr float kBulbGlowFalloff = 48;
constexpr float kBulbRadiusPixels = 6;
constexpr float kHopHeightPixels = 14;

// Expects a channel in 0...1, since a negative one would wrap in the unsigned cast. Halves round
// away from zero: 0.5 becomes 127.5 and then 128.
std::uint32_t channelStep(float channel) { return static_cast<std::uint32_t>(std::lround(channel * 255.0f)); }

}  // namespace

// Packs the colour as red, green and blue bytes in one number: channels 1, 0.5 and 0 give 255 *
// 65536 + 128 * 256 = 16744448.
LEDStageEffectCluster LEDStageEffectCluster::make(const LEDTextPaintCluster& cluster, const DanmakuColorMode& color) {
  const Float3 rgb = color.rgb();
  const std::uint32_t number = channelStep(rgb[0]) * 65536u + channelStep(rgb[1]) * 256u + channelStep(rgb[2]);
  LEDStageEffectCluster record;
  record.bounds = cluster.bounds;
  record.index = cluster.info[0];
  record.infoLane1 = cluster.info[1];
  // Exact despite the cast: the largest value, 16777215, is below 2^24, up to which a float holds
  // every integer.
  record.colorNumber = static_cast<float>(number);
  record.colorMode = color.kind == DanmakuColorMode::Kind::rainbow ? 2.0f : 1.0f;
  return record;
}

// Throws for a negative, infinite or NaN time, before anything is computed.
LEDStageEffectFrame LEDStageEffectFrame::at(const LEDStageEffect& effect, std::uint32_t clusterCount,
                                            double timeSeconds, bool reduceMotion, bool dimFlashing) {
  // −0 compares equal to 0 and is accepted.
  if (!std::isfinite(timeSeconds) || timeSeconds < 0) {
    throw LEDStageEffect::Failure(LEDStageEffect::Failure::Code::invalidTime);
  }
  // Counting at least one cluster lets a message without clusters still get a period.
  const double clusters = std::max<std::uint32_t>(clusterCount, 1);
  const double hopPeriod = kHopRestSeconds + kHopSecondsPerCluster * clusters;
  // Reduced motion freezes the surround at one fixed moment instead of following the clock.
  const double cycle = reduceMotion ? kStillSurroundSeconds : std::fmod(timeSeconds, kSurroundCycleSeconds);
  LEDStageEffectFrame frame;
  frame.effect = effect;
  frame.effectTimeSeconds = effect.surround == LEDStageEffect::Surround::none ? -1 : cycle;
  // While hopping, the phase is the elapsed fraction of the current period, starting again at 0
  // with each new one.
  frame.presentationPhase = effect.presentation == LEDStageEffect::Presentation::single || reduceMotion
                                ? -1
                                : std::fmod(timeSeconds, hopPeriod) / hopPeriod;
  // One cluster's share of the hop period, in the same unit as the phase; it shrinks as clusters
  // are added.
  frame.hopWindow = kHopSecondsPerCluster / hopPeriod;
  frame.reduceMotion = reduceMotion;
  frame.dimFlashing = dimFlashing;
  return frame;
}

LEDStageEffectUniforms LEDStageEffectFrame::uniforms() const {
  const bool christmas = effect.surround == LEDStageEffect::Surround::christmas;
  const bool hops = effect.presentation == LEDStageEffect::Presentation::hopRelay;
  float cycleTime = -1;
  if (effectTimeSeconds >= 0) {
    // The inner fmod works in double precision, but the cast to float can round a value just below
    // the cycle up to the full cycle. The outer fmod brings that back to 0.
    cycleTime = std::fmod(static_cast<float>(std::fmod(effectTimeSeconds, kSurroundCycleSeconds)),
                          static_cast<float>(kSurroundCycleSeconds));
  }
  std::uint32_t flags = LEDStageEffectUniforms::kFlagAlwaysSet;
  if (dimFlashing) flags |= LEDStageEffectUniforms::kFlagDimFlashing;
  if (reduceMotion) flags |= LEDStageEffectUniforms::kFlagReduceMotion;
  if (christmas) flags |= LEDStageEffectUniforms::kFlagChristmas;
  if (effect.accentRGB) flags |= LEDStageEffectUniforms::kFlagAccent;

  LEDStageEffectUniforms u;
  u.timing = {0, cycleTime, kChaseTurnsPerSecond, 0};
  u.pattern = {0, christmas ? kChristmasBulbs : 0u, effect.seed, flags};
  u.surroundShape = {christmas ? kChristmasRingInsetPixels : kPlainRingInsetPixels, kBulbLitShare, kBulbGlowFalloff,
                     kBulbRadiusPixels};
  u.message = {1, 0, 0, -1};
  u.hop = {hops ? kHopHeightPixels : 0.0f, static_cast<float>(presentationPhase),
           hops ? static_cast<float>(hopWindow) : 0.0f, 0};
  // Agrees with the accent flag set above: without an accent the channels are -1, which no real
  // colour yields, so black stays distinct from none.
  if (effect.accentRGB) {
    const Float3 accent = stageEffectAccentChannels(*effect.accentRGB);
    u.accent = {accent[0], accent[1], accent[2], 0};
  } else {
    u.accent = {-1, -1, -1, 0};
  }
  return u;
}

// The tighter of the two limits sets one scale for both axes, which keeps the mask's proportions.
// A 200 × 50 mask on a 1000 × 500 canvas allows 4.2 by width and 2.4 by height, so it becomes 480
// × 120 at (260, 190). Both mask sides must be non-zero, as they are divisors.
QRectF stageEffectMessageRect(QSizeF maskSize, QSizeF canvasSize) {
  const double scale =
      std::min(0.84 * canvasSize.width() / maskSize.width(), 0.24 * canvasSize.height() / maskSize.height());
  const QSizeF size(scale * maskSize.width(), scale * maskSize.height());
  return {QPointF((canvasSize.width() - size.width()) / 2, (canvasSize.height() - size.height()) / 2), size};
}

// Reads red from the high byte of the low 24 bits and ignores higher bits: 0xFF8000 gives 1, about
// 0.502 and 0.
Float3 stageEffectAccentChannels(std::uint32_t accentRGB) {
  return {static_cast<float>((accentRGB >> 16) & 0xFF) / 255.0f, static_cast<float>((accentRGB >> 8) & 0xFF) / 255.0f,
          static_cast<float>(accentRGB & 0xFF) / 255.0f};
}

}  // namespace lumivane
