#pragma once

#include "platform/gpu/render_pipeline.h"
#include "platform/gpu/shader_library.h"

#include <QString>

// No GL object: gridThreadgroupSize picks a compute shader's GL work-group size (its local_size_x/y
// layout); a GridDispatch is the group counts of one glDispatchCompute call.

namespace lumivane::gpu {

// Compute passes over a 2D grid (one thread per pixel or cell) share one work-group shape. GL
// has no thread execution width to size groups by, so a group is 32 threads wide, which fills
// the SIMD width of the GPUs we target, and as tall as the driver allows up to 8.
//
// Shaders sized this way declare `layout(local_size_x = GROUP_WIDTH, local_size_y =
// GROUP_HEIGHT) in;` and leave the threads past the grid's edge idle (the last groups of a row
// or column reach beyond it). Pure functions; any thread.

// The defines through which a grid shader learns its group size.
inline constexpr const char* kGroupWidthDefine = "GROUP_WIDTH";
inline constexpr const char* kGroupHeightDefine = "GROUP_HEIGHT";

// Group count of one dispatch, in the order of ComputeCommandEncoder::dispatchThreadgroups.
struct GridDispatch {
  int x = 0;
  int y = 0;
  int z = 0;

  friend bool operator==(const GridDispatch&, const GridDispatch&) = default;
};

// 32 × min(8, maxInvocationsPerGroup / 32) × 1, at least one row tall.
ThreadgroupSize gridThreadgroupSize(int maxInvocationsPerGroup);

// The groups of `size` covering a width × height grid: ceil(width / size.width) ×
// ceil(height / size.height) × 1; no groups for an empty grid.
GridDispatch gridThreadgroups(int width, int height, ThreadgroupSize size);

// The compute function `name` of `library` specialised for groups of `size` (its GROUP_WIDTH
// and GROUP_HEIGHT). Throws what ShaderLibrary::makeFunction throws.
ShaderFunction makeGridComputeFunction(const ShaderLibrary& library, const QString& name, ThreadgroupSize size);

}  // namespace lumivane::gpu
