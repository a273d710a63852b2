/*
 * Turns a stage effect and a time into the numbers the cluster kernel reads.
 * StageEffectFrame::at() reduces the time to positions within the surround and hop cycles, and
 * uniforms() packs these with the fixed shape constants. Throughout, −1 means "absent" or "still",
 * because 0 is a valid time, phase and colour channel. The caller still has to fill in the canvas
 * and message rectangle before the block can be drawn.
 */
#include "effects/lanes/stage_effect_frame.h"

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

std::uint32_t channelStep(float channel) { return static_cast<std::uint32_t>(std::lround(channel * 255.0f)); }

}  // namespace

StageEffectCluster StageEffectCluster::make(const TextPaintCluster& cluster, const ColorMode& color) {
  const Float3 rgb = color.rgb();
  // Packs the channels like 0xRRGGBB: red 1, green 0.5, blue 0 become 255, 128 and 0, giving
  // 16744448. The largest value, 16777215, is still exact in a float. Channels must lie in 0...1,
  // as a larger one would carry into its neighbour.
  const std::uint32_t number = channelStep(rgb[0]) * 65536u + channelStep(rgb[1]) * 256u + channelStep(rgb[2]);
  StageEffectCluster record;
  record.bounds = cluster.bounds;
  record.index = cluster.info[0];
  record.infoLane1 = cluster.info[1];
  record.colorNumber = static_cast<float>(number);
  record.colorMode = color.kind == ColorMode::Kind::rainbow ? 2.0f : 1.0f;
  return record;
}

StageEffectFrame StageEffectFrame::at(const StageEffect& effect, std::uint32_t clusterCount, double timeSeconds,
                                      bool reduceMotion, bool dimFlashing) {
  // −0 compares equal to 0 and is accepted.
  if (!std::isfinite(timeSeconds) || timeSeconds < 0) {
    throw StageEffect::Failure(StageEffect::Failure::Code::invalidTime);
  }
  const double clusters = std::max<std::uint32_t>(clusterCount, 1);
  // Three clusters give a period of 0.72 + 3 × 0.288 = 1.584 seconds. At 2 seconds the relay is
  // then 0.416 seconds into its second round, a phase of about 0.26, and each cluster's window is
  // about 0.18 of the cycle.
  const double hopPeriod = kHopRestSeconds + kHopSecondsPerCluster * clusters;
  const double cycle = reduceMotion ? kStillSurroundSeconds : std::fmod(timeSeconds, kSurroundCycleSeconds);
  StageEffectFrame frame;
  frame.effect = effect;
  frame.effectTimeSeconds = effect.surround == StageEffect::Surround::none ? -1 : cycle;
  frame.presentationPhase = effect.presentation == StageEffect::Presentation::single || reduceMotion
                                ? -1
                                : std::fmod(timeSeconds, hopPeriod) / hopPeriod;
  frame.hopWindow = kHopSecondsPerCluster / hopPeriod;
  frame.reduceMotion = reduceMotion;
  frame.dimFlashing = dimFlashing;
  return frame;
}

StageEffectUniforms StageEffectFrame::uniforms() const {
  const bool christmas = effect.surround == StageEffect::Surround::christmas;
  const bool hops = effect.presentation == StageEffect::Presentation::hopRelay;
  float cycleTime = -1;
  if (effectTimeSeconds >= 0) {
    // The second fmod is needed after narrowing: a double just below 12 can round up to 12.0f,
    // which would fall outside the cycle, and this wraps it to 0. The first one also accepts a
    // frame whose time was set by hand, such as 25, which becomes 1.
    cycleTime = std::fmod(static_cast<float>(std::fmod(effectTimeSeconds, kSurroundCycleSeconds)),
                          static_cast<float>(kSurroundCycleSeconds));
  }
  std::uint32_t flags = StageEffectUniforms::kFlagAlwaysSet;
  if (dimFlashing) flags |= StageEffectUniforms::kFlagDimFlashing;
  if (reduceMotion) flags |= StageEffectUniforms::kFlagReduceMotion;
  if (christmas) flags |= StageEffectUniforms::kFlagChristmas;
  if (effect.accentRGB) flags |= StageEffectUniforms::kFlagAccent;

  StageEffectUniforms u;
  u.timing = {0, cycleTime, kChaseTurnsPerSecond, 0};
  u.pattern = {0, christmas ? kChristmasBulbs : 0u, effect.seed, flags};
  u.surroundShape = {christmas ? kChristmasRingInsetPixels : kPlainRingInsetPixels, kBulbLitShare, kBulbGlowFalloff,
                     kBulbRadiusPixels};
  u.message = {1, 0, 0, -1};
  // Reduced motion does not clear the height or window of a hop relay; only the phase of −1 marks
  // it as still.
  u.hop = {hops ? kHopHeightPixels : 0.0f, static_cast<float>(presentationPhase),
           hops ? static_cast<float>(hopWindow) : 0.0f, 0};
  // Tests whether an accent is present, not its value, so a black accent of 0x000000 counts and
  // stays distinct from the −1 channels below.
  if (effect.accentRGB) {
    const Float3 accent = stageEffectAccentChannels(*effect.accentRGB);
    u.accent = {accent[0], accent[1], accent[2], 0};
  } else {
    u.accent = {-1, -1, -1, 0};
  }
  return u;
}

QRectF stageEffectMessageRect(QSizeF maskSize, QSizeF canvasSize) {
  // The tighter limit wins, which keeps the proportions: a 1000 × 200 mask on a 2000 × 1000 canvas
  // could scale by 1.68 in width but 1.2 in height, so it becomes 1200 × 240 at (400, 380). The
  // mask's sides are divisors and must be above zero.
  const double scale =
      std::min(0.84 * canvasSize.width() / maskSize.width(), 0.24 * canvasSize.height() / maskSize.height());
  const QSizeF size(scale * maskSize.width(), scale * maskSize.height());
  return {QPointF((canvasSize.width() - size.width()) / 2, (canvasSize.height() - size.height()) / 2), size};
}

Float3 stageEffectAccentChannels(std::uint32_t accentRGB) {
  // 0xFF8000 becomes 1, about 0.502 and 0; bits above the lowest 24 are ignored.
  return {static_cast<float>((accentRGB >> 16) & 0xFF) / 255.0f, static_cast<float>((accentRGB >> 8) & 0xFF) / 255.0f,
          static_cast<float>(accentRGB & 0xFF) / 255.0f};
}

}  // namespace lumivane
