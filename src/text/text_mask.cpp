/*
 * Derives values from a finished mask without altering it: a restamped copy, and one box around
 * its paint clusters.
 */
#include "text/text_mask.h"

namespace lumivane {

TextMask TextMask::withGeneration(std::int64_t newGeneration) const {
  TextMask copy = *this;
  copy.generation = newGeneration;
  return copy;
}

Float4 TextMask::paintBounds() const {
  if (paintClusters.empty()) return {0, 0, 1, 1};
  // Starting from a real cluster instead of the full unit box keeps the union tight: (0.2, 0.1,
  // 0.4, 0.9) and (0.5, 0.3, 0.7, 0.8) give (0.2, 0.1, 0.7, 0.9).
  Float4 bounds = paintClusters.front().bounds;
  for (const TextPaintCluster& cluster : paintClusters) {
    if (cluster.bounds[0] < bounds[0]) bounds[0] = cluster.bounds[0];
    if (cluster.bounds[1] < bounds[1]) bounds[1] = cluster.bounds[1];
    if (cluster.bounds[2] >= bounds[2]) bounds[2] = cluster.bounds[2];
    if (cluster.bounds[3] >= bounds[3]) bounds[3] = cluster.bounds[3];
  }
  return bounds;
}

}  // namespace lumivane
