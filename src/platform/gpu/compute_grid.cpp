/*
 * Sizes compute work groups for a 2D grid and counts the groups that cover it; the same size goes
 * to the shader as defines, so count and shader agree.
 */
#include "platform/gpu/compute_grid.h"

#include <algorithm>

namespace lumivane::gpu {
namespace {

constexpr int kGroupWidth = 32;
constexpr int kMaxGroupHeight = 8;

// Groups of `groupSide` threads covering `side` threads; no overflow near INT_MAX.
int groupsCovering(int side, int groupSide) {
  if (side <= 0) return 0;
  groupSide = std::max(groupSide, 1);
  // 65 threads in groups of 32 give 2, plus 1 for the remainder.
  return side / groupSide + (side % groupSide != 0 ? 1 : 0);
}

}  // namespace

ThreadgroupSize gridThreadgroupSize(int maxInvocationsPerGroup) {
  // A limit of 128 gives 4 rows, 1024 gives 32 cut to 8, and 16 gives 0 raised to 1.
  return ThreadgroupSize{kGroupWidth, std::clamp(maxInvocationsPerGroup / kGroupWidth, 1, kMaxGroupHeight), 1};
}

GridDispatch gridThreadgroups(int width, int height, ThreadgroupSize size) {
  const int x = groupsCovering(width, size.width);
  const int y = groupsCovering(height, size.height);
  if (x == 0 || y == 0) return GridDispatch{};
  return GridDispatch{x, y, 1};
}

ShaderFunction makeGridComputeFunction(const ShaderLibrary& library, const QString& name, ThreadgroupSize size) {
  return library.makeFunction(name, {{kGroupWidthDefine, size.width}, {kGroupHeightDefine, size.height}});
}

}  // namespace lumivane::gpu
