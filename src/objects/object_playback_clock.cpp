/*
 * Computes the position on demand without changing the clock: stored 8, duration 10 and 5 s
 * elapsed give fmod(13, 10) = 3.
 */
#include "objects/object_playback_clock.h"

#include <cmath>

namespace lumivane {

double ObjectPlaybackClock::positionAt(double nowSeconds) const {
  if (!startedAt) return position;
  if (!std::isfinite(duration) || duration <= 0) return position;
  double elapsed = nowSeconds - *startedAt;
  if (!(elapsed >= 0)) elapsed = 0;  // before the start, or NaN
  return std::fmod(position + elapsed, duration);
}

}  // namespace lumivane
