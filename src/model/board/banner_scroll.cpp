/*
 * Places banner text from a travelled distance, which callers build up from bannerScrollStep. The
 * functions keep no state, so the caller owns that distance.
 */
#include "model/board/banner_scroll.h"

#include <algorithm>
#include <cmath>

namespace lumivane {
namespace {

// Half a field of empty space follows the text before it enters again.
constexpr double kTrailingFieldFraction = 0.5;
// Keeps the divisor of fmod above zero when text and field are both empty; a zero divisor would
// give NaN.
constexpr double kMinCyclePoints = 1;

double wrapped(double traveled, double textExtent, double fieldExtent) {
  return std::fmod(traveled,
                   std::max(kMinCyclePoints, textExtent + fieldExtent + kTrailingFieldFraction * fieldExtent));
}

}  // namespace

QPointF bannerScrollOrigin(bool still, bool vertical, QSizeF field, QSizeF text, double traveledPoints) {
  const double centredX = (field.width() - text.width()) / 2;
  const double centredY = (field.height() - text.height()) / 2;
  if (still) return {centredX, centredY};
  if (vertical) return {centredX, field.height() - wrapped(traveledPoints, text.height(), field.height())};
  // With a field of 100 and text of 50 the cycle is 200: x starts at 100, reaches -50 at 150 as
  // the text leaves, and returns to 100 at 200.
  return {field.width() - wrapped(traveledPoints, text.width(), field.width()), centredY};
}

QPointF placedOnWholeCells(QPointF origin, QSizeF cellSize) {
  const auto snapped = [](double value, double step) {
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(value)) return value;
    return std::round(value / step) * step;
  };
  return {snapped(origin.x(), cellSize.width()), snapped(origin.y(), cellSize.height())};
}

double bannerScrollStep(double elapsedSeconds, double speedMultiplier) {
  // Negated so that NaN fails the test as well.
  if (!(elapsedSeconds >= 0)) return 0;
  const double step =
      std::min(elapsedSeconds, kMaxBannerScrollStepSeconds) * kBannerScrollPointsPerSecond * speedMultiplier;
  return std::isnan(step) ? 0 : step;
}

}  // namespace lumivane
