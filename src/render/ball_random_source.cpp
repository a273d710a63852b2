#include "render/ball_random_source.h"

#include <algorithm>

namespace lumivane {

double SeededBallRandomSource::unit() { return double(engine_() >> 11) * 0x1.0p-53; }

double SeededBallRandomSource::closed(double lo, double hi) {
  if (!(hi > lo)) return lo;
  // 2^53 + 1 equally likely steps from lo to hi inclusive.
  const std::uint64_t step = engine_() % ((std::uint64_t{1} << 53) + 1);
  return std::min(hi, lo + (hi - lo) * (double(step) * 0x1.0p-53));  // lo + (hi - lo) may round past hi
}

double SeededBallRandomSource::halfOpen(double lo, double hi) {
  if (!(hi > lo)) return lo;
  const double value = lo + (hi - lo) * unit();
  return value < hi ? value : lo;  // rounding may land on hi itself
}

}  // namespace lumivane
