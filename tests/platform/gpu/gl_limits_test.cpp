/*
 * Checks limitShortfall, which gives a message only when the offered value of a GL limit is below
 * the need, and then that a headless context really offers enough compute storage blocks. The
 * first test works on plain numbers; the second has to create the context and the device before it
 * can query GL.
 */
#include "platform/gpu/gl_limits.h"
#include "platform/gpu/gl_context_egl.h"
#include "platform/gpu/gl_device.h"

#include <epoxy/gl.h>

#include <gtest/gtest.h>

namespace lumivane::gpu {
namespace {

TEST(GLLimitsTest, ALimitBelowTheNeedNamesTheLimitItsValueAndTheNeed) {
  const GLLimitNeed need{"GL_MAX_COMPUTE_SHADER_STORAGE_BLOCKS", kRequiredComputeStorageBlocks, "the board's layers"};
  struct Case {
    int offered;
    bool serves;
  };
  // The values one below the need and exactly at it pin the comparison: meeting the need is
  // enough.
  const Case cases[] = {
      {0, false}, {kRequiredComputeStorageBlocks - 1, false}, {kRequiredComputeStorageBlocks, true}, {16, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offered);
    const auto shortfall = limitShortfall(need, c.offered);
    ASSERT_EQ(!shortfall.has_value(), c.serves);
    // A case that serves has no message to search.
    if (!shortfall) continue;
    EXPECT_NE(shortfall->find("GL_MAX_COMPUTE_SHADER_STORAGE_BLOCKS"), std::string::npos) << *shortfall;
    EXPECT_NE(shortfall->find("offers " + std::to_string(c.offered)), std::string::npos) << *shortfall;
    EXPECT_NE(shortfall->find(std::to_string(kRequiredComputeStorageBlocks) + " are needed for the board's layers"),
              std::string::npos)
        << *shortfall;
  }
}

TEST(GLLimitsTest, TheHeadlessDeviceOffersWhatTheBoardNeeds) {
  const auto context = HeadlessEGLContext::create();
  std::shared_ptr<GLDevice> device;
  ASSERT_NO_THROW(device = GLDevice::create(context));
  GLint blocks = 0;
  glGetIntegerv(GL_MAX_COMPUTE_SHADER_STORAGE_BLOCKS, &blocks);
  EXPECT_GE(blocks, kRequiredComputeStorageBlocks);
}

}  // namespace
}  // namespace lumivane::gpu
