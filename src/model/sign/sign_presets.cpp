/*
 * Maps the speed and size presets to numbers and back. The way back measures the distance to the
 * three preset values and picks the closest, favouring the lower one on a tie.
 */
#include "model/sign/sign_presets.h"

#include <algorithm>
#include <cmath>

namespace lumivane {

namespace {

// Distances closer than this count as equal.
constexpr double kTieTolerance = 1e-9;

bool fartherThan(double distance, double other) { return distance > other + kTieTolerance; }

// 0, 1 or 2 for the nearest of a < b < c.
int nearestIndex(double value, double a, double b, double c) {
  const double toA = std::abs(value - a), toB = std::abs(value - b), toC = std::abs(value - c);
  // The index moves up only when the higher value is clearly closer. A speed of 4.5 lies 1.5 from
  // both 3 and 6 and stays at 1. NaN fails both comparisons and gives 0.
  int index = fartherThan(toA, toB) ? 1 : 0;
  if (fartherThan(std::min(toA, toB), toC)) index = 2;
  return index;
}

}  // namespace

double presetValue(SpeedPreset preset) {
  switch (preset) {
    case SpeedPreset::slow:
      return 1.5;
    case SpeedPreset::normal:
      return 3.0;
    case SpeedPreset::fast:
      return 6.0;
  }
  // Reached only by a value that is none of the enumerators.
  return 3.0;
}

double presetValue(TextSizePreset preset) {
  switch (preset) {
    case TextSizePreset::small:
      return 1.2;
    case TextSizePreset::medium:
      return 2.0;
    case TextSizePreset::large:
      return 3.2;
  }
  return 2.0;
}

SpeedPreset nearestSpeedPreset(double scrollSpeedMultiplier) {
  using P = SpeedPreset;
  // Must keep the ascending order of the arguments below, since the index refers to both.
  constexpr P presets[] = {P::slow, P::normal, P::fast};
  return presets[nearestIndex(scrollSpeedMultiplier, presetValue(P::slow), presetValue(P::normal),
                              presetValue(P::fast))];
}

TextSizePreset nearestTextSizePreset(double textScale) {
  using P = TextSizePreset;
  constexpr P presets[] = {P::small, P::medium, P::large};
  return presets[nearestIndex(textScale, presetValue(P::small), presetValue(P::medium), presetValue(P::large))];
}

}  // namespace lumivane
