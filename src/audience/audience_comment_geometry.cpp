#include "audience/audience_comment_geometry.h"

#include <algorithm>

namespace lumivane {
namespace {

constexpr double kRiseRowHeight = 0.12;
// Banner text wider than the grid scrolls for this much progress per grid width beyond two
// thirds of the grid (six seconds at 0.3 progress per second); its exit then takes
// kBannerExitDuration.
constexpr double kBannerScrollPerWidth = 6 * 0.3;
constexpr double kBannerExitDuration = 0.16;
constexpr double kBannerScrollStop = 2.0 / 3.0;

const std::vector<AudienceCommentLane>& storedLanes(AudienceCommentMode mode) {
  static const std::vector<AudienceCommentLane> overlay = {{0.04, 0.16}, {0.22, 0.16}, {0.62, 0.16}, {0.80, 0.16}};
  static const std::vector<AudienceCommentLane> ticker = {{0.78, 0.16}};
  static const std::vector<AudienceCommentLane> none;
  static const std::vector<AudienceCommentLane> banner = {{0.80, 0.20}};
  switch (mode) {
    case AudienceCommentMode::overlay:
      return overlay;
    case AudienceCommentMode::ticker:
      return ticker;
    case AudienceCommentMode::rise:
      return none;
    case AudienceCommentMode::banner:
      return banner;
  }
  return none;
}

}  // namespace

std::vector<AudienceCommentLane> audienceCommentLanes(AudienceCommentMode mode, double scale) {
  const std::vector<AudienceCommentLane>& lanes = storedLanes(mode);
  if (!(scale > 1)) return lanes;  // also a scale that is not a number
  double s = scale;
  for (std::size_t i = 0; i + 1 < lanes.size(); ++i) {
    const double centre = lanes[i].top + lanes[i].height / 2;
    const double nextCentre = lanes[i + 1].top + lanes[i + 1].height / 2;
    s = std::min(s, 2 * (nextCentre - centre) / (lanes[i].height + lanes[i + 1].height));
  }
  std::vector<AudienceCommentLane> grown;
  grown.reserve(lanes.size());
  for (const AudienceCommentLane& lane : lanes) {
    const double centre = lane.top + lane.height / 2;
    const double height = std::min(1.0, lane.height * s);
    grown.push_back({std::min(1 - height, std::max(0.0, centre - height / 2)), height});
  }
  return grown;
}

int audienceCommentSlotCount(AudienceCommentMode mode) {
  if (mode == AudienceCommentMode::rise) return kAudienceRiseColumns;
  return static_cast<int>(storedLanes(mode).size());
}

double audienceCommentLaneHeight(AudienceCommentMode mode, int slot, double scale) {
  if (mode == AudienceCommentMode::rise) return scale > 1 ? std::min(1.0, kRiseRowHeight * scale) : kRiseRowHeight;
  const std::vector<AudienceCommentLane> lanes = audienceCommentLanes(mode, scale);
  if (lanes.empty()) return 0;
  const bool inTable = slot >= 0 && static_cast<std::size_t>(slot) < lanes.size();
  return lanes[inTable ? static_cast<std::size_t>(slot) : 0].height;
}

double audienceCommentLength(AudienceCommentMode mode, int slot, double aspect, double ratio, double scale) {
  const double laneHeight = audienceCommentLaneHeight(mode, slot, scale);
  if (mode == AudienceCommentMode::rise) return laneHeight;
  return ratio * laneHeight * aspect;
}

double audienceBannerRunEnd(double length) {
  if (length <= 1) return length + kBannerHoldEnd;
  return kBannerHoldEnd + (length - kBannerScrollStop) * kBannerScrollPerWidth + kBannerExitDuration;
}

double audienceCommentRunEnd(AudienceCommentMode mode, double length) {
  return mode == AudienceCommentMode::banner ? audienceBannerRunEnd(length) : length + 1;
}

double bannerCommentOffset(double columns, double progress, double width) {
  if (progress < kBannerEntryEnd) {
    const double remaining = 1 - progress / kBannerEntryEnd;
    return columns * remaining * remaining * remaining;
  }
  if (progress < kBannerHoldEnd) return 0;
  if (width <= columns) {
    const double e = std::min((progress - kBannerHoldEnd) / (width / columns), 1.0);
    return -e * e * width;
  }
  const double scrollDuration = (width / columns - kBannerScrollStop) * kBannerScrollPerWidth;
  const double stop = kBannerScrollStop * columns - width;
  if (progress < kBannerHoldEnd + scrollDuration) return (progress - kBannerHoldEnd) * stop / scrollDuration;
  const double t = std::min((progress - kBannerHoldEnd - scrollDuration) / kBannerExitDuration, 1.0);
  return stop - t * t * columns * kBannerScrollStop;
}

}  // namespace lumivane
