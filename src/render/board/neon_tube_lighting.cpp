/*
 * Computes the light of the neon tube from elapsed seconds alone, keeping no state between calls.
 * An aged tube's elapsed time picks a flicker cycle, the cycle's index seeds a hash that gives the
 * flicker's start, length, depth and place, and segments() combines that flicker with each
 * stretch's delayed ignition. nextRedraw() walks the same cycle and flicker to tell when the
 * result next changes, so both have to use the same timing constants. The plain tube skips the
 * flicker: one ignition curve covers its whole length.
 */
#include "render/board/neon_tube_lighting.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumivane {
namespace {

// Ignition curve: a smoothstep from the glow level to full over the rise, a small dip after it.
constexpr double kIgnitionSettledSeconds = 0.7;
// The dip spans 0.34 to 0.58 s, so it starts just before the rise ends at 0.38 s.
constexpr double kIgnitionRiseSeconds = 0.38;
constexpr double kIgnitionGlowLevel = 0.16;
constexpr double kIgnitionRiseLevel = 0.84;  // from the glow level to full
constexpr double kIgnitionDipCentreSeconds = 0.46;
constexpr double kIgnitionDipHalfWidthSeconds = 0.12;
constexpr double kIgnitionDipDepth = 0.055;

// The aged tube ignites over this long, then runs twelve-second flicker cycles.
constexpr double kAgedIgnitionSeconds = 1.2;
// Cycles are counted from the end of the ignition: cycle 0 runs from 1.2 to 13.2 s.
constexpr double kFlickerCycleSeconds = 12;
// Latest lag of a stretch's own ignition behind the switch-on.
constexpr double kSegmentLagSeconds = 0.48;
// Turns the lag pattern around the tube: stretches 10 and 11 light first, 4 and 5 last.
constexpr double kSegmentLagPhase = 0.8;

constexpr double kRedrawStepSeconds = 1.0 / 24;
// Absorbs rounding when a redraw arrives a hair before its step, which would otherwise be returned
// again.
constexpr double kRedrawTolerance = 1e-6;

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kDrawStride = 0xD1B54A32D192ED03ull;

// The i-th uniform number in 0..<1 of a cycle: SplitMix64's finaliser over a Weyl sequence.
double unitDraw(std::uint64_t cycle, std::uint64_t i) {
  // Unsigned arithmetic wraps by definition, so large cycle numbers are fine. Cycle 0 with i = 0
  // would stay zero through all the mixing; the draws below start at 1.
  std::uint64_t z = cycle * kGoldenGamma + i * kDrawStride;
  z ^= z >> 30;
  z *= 0xBF58476D1CE4E5B9ull;
  z ^= z >> 27;
  z *= 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Keeps the top 53 bits, which a double holds exactly, so the result stays below 1.
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

// The next 1/24-second step after `elapsed` counted from `origin`, never past `limit`.
double nextStep(double origin, double elapsed, double limit) {
  // For origin 0 and elapsed 0.10 s, 2.4 steps have passed, so the next one is the third, at 0.125
  // s.
  return std::min(limit, origin + (std::floor((elapsed - origin) / kRedrawStepSeconds + kRedrawTolerance) + 1) *
                                      kRedrawStepSeconds);
}

}  // namespace

NeonTubeLighting::Style NeonTubeLighting::style(const std::optional<QString>& overlayId) {
  if (!overlayId) return Style::none;
  if (*overlayId == QLatin1String("neonTube")) return Style::plain;
  if (*overlayId == QLatin1String("agedNeonTube")) return Style::aged;
  return Style::none;
}

double NeonTubeLighting::ignitionLevel(bool settled, double elapsedSeconds) {
  const double e = elapsedSeconds;
  if (settled || e >= kIgnitionSettledSeconds) return 1;
  // Before its switch-on a stretch sits at the glow level, with neither rise nor dip.
  const double d = e < 0 ? 0 : std::min(e / kIgnitionRiseSeconds, 1.0);
  const double s = d * d * (3 - 2 * d);
  const double dip =
      e < 0 ? 0 : std::max(0.0, 1 - std::abs(e - kIgnitionDipCentreSeconds) / kIgnitionDipHalfWidthSeconds);
  // At 0.46 s the rise is complete and the dip deepest: 0.16 + 0.84 - 0.055 = 0.945.
  return kIgnitionGlowLevel + kIgnitionRiseLevel * s - kIgnitionDipDepth * dip;
}

std::uint64_t NeonTubeLighting::flickerCycle(double elapsedSeconds) {
  // Far beyond any real running time; keeps the conversion defined for absurd inputs.
  constexpr double kMaxCycle = 0x1.0p53;
  const double cycle = std::floor(std::max(0.0, elapsedSeconds - kAgedIgnitionSeconds) / kFlickerCycleSeconds);
  return static_cast<std::uint64_t>(std::min(cycle, kMaxCycle));
}

NeonTubeLighting::FlickerEvent NeonTubeLighting::flickerEvent(std::uint64_t cycle) {
  const double cycleStart = kFlickerCycleSeconds * static_cast<double>(cycle) + kAgedIgnitionSeconds;
  FlickerEvent event;
  // The start lies 1.4 to 8 s into the cycle and the length is at most 2.2 s, so a flicker ends
  // within 10.2 s and never reaches the next cycle. Callers rely on this when they look at a
  // single cycle.
  event.start = 6.6 * unitDraw(cycle, 1) + (cycleStart + 1.4);
  event.duration = 1 + 1.2 * unitDraw(cycle, 2);
  event.depth = 0.12 + 0.24 * unitDraw(cycle, 3);
  event.position = unitDraw(cycle, 4);
  return event;
}

std::vector<NeonTubeLighting::Segment> NeonTubeLighting::segments(Style style, bool settled, double elapsedSeconds) {
  if (style == Style::plain || settled) return {{0, 1, ignitionLevel(settled, elapsedSeconds)}};
  const double e = elapsedSeconds;
  const FlickerEvent flicker = flickerEvent(flickerCycle(e));
  const double b = (e - flicker.start) / flicker.duration;
  const double sine = std::sin(std::numbers::pi * b);
  // Squared sine: the dimming fades in and out smoothly and is zero outside the flicker.
  const double envelope = b > 0 && b < 1 ? sine * sine : 0;
  std::vector<Segment> result;
  result.reserve(kAgedSegmentCount);
  for (int i = 0; i < kAgedSegmentCount; ++i) {
    const double along = static_cast<double>(i) / kAgedSegmentCount;
    const double lag =
        kSegmentLagSeconds * (0.5 + 0.5 * std::sin(2 * std::numbers::pi * i / kAgedSegmentCount - kSegmentLagPhase));
    // The longest lag plus the 0.7 s curve is 1.18 s, inside the 1.2 s ignition; a longer lag
    // would outlast the redraws nextRedraw() plans for it.
    const double own = ignitionLevel(false, e - lag);
    double distance = std::abs(along - flicker.position);
    // Distance wraps around the ends: a flicker at 0.95 is 0.05 away from the stretch at 0.
    distance = std::min(distance, 1 - distance);
    const double weight = std::pow(std::max(0.0, std::cos(2 * std::numbers::pi * distance)), 4);
    // The whole tube dims by 65% of the depth and the flicker's centre by all of it: at depth
    // 0.36, mid-flicker, about 0.77 far away and 0.64 at the centre.
    const double level = own * (1 - flicker.depth * envelope * (0.65 + 0.35 * weight));
    result.push_back({along, static_cast<double>(i + 1) / kAgedSegmentCount, level});
  }
  return result;
}

double NeonTubeLighting::nextRedraw(double elapsedSeconds) {
  const double e = elapsedSeconds;
  if (e < kAgedIgnitionSeconds - kRedrawTolerance) return nextStep(0, e, kAgedIgnitionSeconds);
  const std::uint64_t cycle = flickerCycle(e);
  const FlickerEvent flicker = flickerEvent(cycle);
  if (e < flicker.start - kRedrawTolerance) return flicker.start;
  const double end = flicker.start + flicker.duration;
  if (e < end - kRedrawTolerance) return nextStep(flicker.start, e, end);
  // This cycle's flicker is over, so nothing changes until the next cycle's one.
  return flickerEvent(cycle + 1).start;
}

std::vector<Date> NeonTubeLighting::ignitionDates(Date start) {
  std::vector<Date> dates;
  dates.reserve(kIgnitionDateCount);
  for (int i = 0; i < kIgnitionDateCount; ++i) {
    // The last date falls at 0.7 s, after the dip, which leaves the tube at full brightness.
    dates.push_back(start.addingSeconds(static_cast<double>(i) * kIgnitionSettledSeconds / (kIgnitionDateCount - 1)));
  }
  return dates;
}

}  // namespace lumivane
