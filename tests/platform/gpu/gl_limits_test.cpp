#include "platform/gpu/gl_limits.h"
#include "platform/gpu/gl_context_egl.h"
#include "platform/gpu/gl_device.h"

#include <epoxy/gl.h>

#include <gtest/gtest.h>

namespace lumivane::gpu {
namespace {

TEST(GLLimitsTest, ALimitBelowTheNeedNamesTheLimitItsValueAndTheNeed) {
  const GLLimitNeed need{"GL_MAX_VERTEX_SHADER_STORAGE_BLOCKS", kRequiredVertexStorageBlocks, "the board's layers"};
  struct Case {
    int offered;
    bool serves;
  };
  // OpenGL 4.3 requires no storage blocks at all at the vertex stage: 0 is a real driver's answer.
  const Case cases[] = {
      {0, false}, {kRequiredVertexStorageBlocks - 1, false}, {kRequiredVertexStorageBlocks, true}, {16, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offered);
    const auto shortfall = limitShortfall(need, c.offered);
    ASSERT_EQ(!shortfall.has_value(), c.serves);
    if (!shortfall) continue;
    EXPECT_NE(shortfall->find("GL_MAX_VERTEX_SHADER_STORAGE_BLOCKS"), std::string::npos) << *shortfall;
    EXPECT_NE(shortfall->find("offers " + std::to_string(c.offered)), std::string::npos) << *shortfall;
    EXPECT_NE(shortfall->find(std::to_string(kRequiredVertexStorageBlocks) + " are needed for the board's layers"),
              std::string::npos)
        << *shortfall;
  }
}

TEST(GLLimitsTest, TheHeadlessDeviceOffersWhatTheBoardNeeds) {
  const auto context = HeadlessEGLContext::create();
  std::shared_ptr<GLDevice> device;
  ASSERT_NO_THROW(device = GLDevice::create(context));
  GLint blocks = 0;
  glGetIntegerv(GL_MAX_VERTEX_SHADER_STORAGE_BLOCKS, &blocks);
  EXPECT_GE(blocks, kRequiredVertexStorageBlocks);
}

}  // namespace
}  // namespace lumivane::gpu
