/*
 * Checks how a pixel grid is split into compute threadgroups, first as plain arithmetic and then
 * on a real device. One function picks the group size from the driver's invocation limit, and a
 * second turns a grid and that size into a number of groups. Because whole groups usually
 * overshoot the grid, the last test runs a shader that skips the excess threads and looks for
 * stray writes.
 */
#include "platform/gpu/compute_grid.h"
#include "gl_device_test_support.h"
#include "platform/gpu/null_device.h"

#include <gtest/gtest.h>

#include <climits>

namespace lumivane::gpu {
namespace {

using testing::GLDeviceTest;

// The height is the limit divided by 32, rounded down and held between 1 and 8. So 100 gives 3,
// 1024 gives 32 and is cut to 8, and 16 gives 0 and is raised to 1.
TEST(ComputeGridTest, GroupsAre32WideAndAsTallAsTheDriverAllowsUpTo8) {
  struct Case {
    int maxInvocations;
    ThreadgroupSize size;
  };
  const Case cases[] = {
      {1024, {32, 8, 1}}, {2048, {32, 8, 1}}, {128, {32, 4, 1}}, {100, {32, 3, 1}}, {32, {32, 1, 1}}, {16, {32, 1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gridThreadgroupSize(c.maxInvocations), c.size) << c.maxInvocations;
  }
}

// Counts round up on each axis: 200 / 32 is 6.25, so 7 groups, while 64 / 32 is exactly 2. A side
// of zero or less empties the whole dispatch, even if the other side is positive. The INT_MAX row
// catches rounding up by adding 31 first, which would overflow an int.
TEST(ComputeGridTest, DispatchesCoverTheGridWithWholeGroups) {
  struct Case {
    int width;
    int height;
    ThreadgroupSize size;
    GridDispatch groups;
  };
  const Case cases[] = {
      {7, 3, {32, 8, 1}, {1, 1, 1}},
      {200, 40, {32, 8, 1}, {7, 5, 1}},
      {64, 16, {32, 8, 1}, {2, 2, 1}},
      {65, 17, {32, 8, 1}, {3, 3, 1}},
      {0, 40, {32, 8, 1}, {0, 0, 0}},
      {-5, 3, {32, 8, 1}, {0, 0, 0}},
      {INT_MAX, 1, {32, 1, 1}, {INT_MAX / 32 + 1, 1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gridThreadgroups(c.width, c.height, c.size), c.groups) << c.width << " × " << c.height;
  }
}

TEST(ComputeGridTest, TheNullDeviceOffersTheLeastGLGuarantees) {
  NullDevice device;
  EXPECT_EQ(gridThreadgroupSize(device.maxComputeWorkGroupInvocations()), (ThreadgroupSize{32, 8, 1}));
}

TEST_F(GLDeviceTest, GridShadersLeaveThePixelsPastTheGridAlone) {
  // GROUP_WIDTH and GROUP_HEIGHT are not defined in this source; the size handed to
  // makeGridComputeFunction has to supply them.
  writeShader(QStringLiteral("mark.comp"), R"(#version 430 core
layout(local_size_x = GROUP_WIDTH, local_size_y = GROUP_HEIGHT) in;
layout(binding = 0, r8) uniform writeonly image2D target;
layout(std140, binding = 1) uniform Grid { ivec2 size; };
void main() {
  ivec2 at = ivec2(gl_GlobalInvocationID.xy);
  if (any(greaterThanEqual(at, size))) return;
  imageStore(target, at, vec4(1));
}
)");
  const ThreadgroupSize size = gridThreadgroupSize(device_->maxComputeWorkGroupInvocations());
  EXPECT_EQ(size.width, 32);
  auto pipeline = device_->makeComputePipelineState(
      makeGridComputeFunction(ShaderLibrary::makeDefault(), QStringLiteral("mark"), size));
  EXPECT_EQ(pipeline->threadgroupSize(), size);

  // Larger than the one group the 7 × 3 grid needs, so stray threads would show.
  constexpr int kWidth = 40;
  constexpr int kHeight = 12;
  auto target = device_->makeTexture({kWidth, kHeight, PixelFormat::r8Unorm});
  // A known zero everywhere lets any pixel written outside the grid stand out.
  ASSERT_TRUE(target->replaceRegion({0, 0, kWidth, kHeight}, std::vector<std::uint8_t>(kWidth * kHeight, 0), kWidth));
  // Two zeros pad the ivec2 to 16 bytes, the size std140 rounds the block up to.
  const std::int32_t grid[4] = {7, 3, 0, 0};
  const GridDispatch groups = gridThreadgroups(7, 3, size);
  EXPECT_EQ(groups, (GridDispatch{1, 1, 1}));

  auto commands = device_->makeCommandBuffer();
  auto encoder = commands->makeComputeCommandEncoder();
  encoder->setComputePipelineState(pipeline);
  encoder->setTexture(target, 0);
  encoder->setBytes(std::as_bytes(std::span(grid)), 1);
  encoder->dispatchThreadgroups(groups.x, groups.y, groups.z);
  encoder->endEncoding();
  commands->commit();
  commands->waitUntilCompleted();
  ASSERT_EQ(commands->status(), CommandBufferStatus::completed) << commands->errorDescription();

  const auto pixels = target->readBGRA8Pixels();
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Only 21 pixels are marked, although a 32 × 8 group runs 256 threads.
      const std::uint8_t expected = x < 7 && y < 3 ? 255 : 0;
      EXPECT_EQ(pixelAt(pixels, kWidth, x, y)[0], expected) << "pixel " << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace lumivane::gpu
