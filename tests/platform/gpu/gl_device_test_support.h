#pragma once

#include "shader_bundle_test.h"
#include "support/headless_gl_test.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace lumivane::testing {

// The GLSL binding numbers below are those of glBindingPoint; the tests check they agree.
inline constexpr int kFragmentBufferZeroBinding = 8;

// Draws quads from vertex buffer 0 (a uniform block of rectangles in clip space, one per
// instance), gl_InstanceID picking the rectangle.
inline const std::string kQuadVertexSource = R"(#version 430 core
layout(std140, binding = 0) uniform Quads { vec4 rects[4]; };
void main() {
  const vec2 corners[6] = vec2[](vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(0, 1), vec2(1, 0), vec2(1, 1));
  vec4 rect = rects[gl_InstanceID];
  gl_Position = vec4(mix(rect.xy, rect.zw, corners[gl_VertexID]), 0, 1);
}
)";

// Paints the colour of fragment buffer 0.
inline const std::string kPaintFragmentSource = R"(#version 430 core
layout(std140, binding = 8) uniform Paint { vec4 color; };
out vec4 fragColor;
void main() { fragColor = color; }
)";

// A headless device per test, with the test's own shader bundle.
class GLDeviceTest : public HeadlessGLTest<ShaderBundleTest> {
 protected:
  // A buffer holding `floats`, uploaded.
  std::shared_ptr<gpu::Buffer> floatBuffer(const std::vector<float>& floats) {
    auto buffer = device_->makeBuffer(floats.size() * sizeof(float));
    EXPECT_NE(buffer, nullptr);
    if (!buffer) return nullptr;
    std::memcpy(buffer->contents().data(), floats.data(), floats.size() * sizeof(float));
    EXPECT_TRUE(buffer->upload());
    return buffer;
  }

  std::shared_ptr<gpu::RenderPipelineState> pipeline(const QString& vertex, const QString& fragment,
                                                     gpu::PixelFormat format = gpu::PixelFormat::bgra8Unorm) {
    const auto library = gpu::ShaderLibrary::makeDefault();
    return device_->makeRenderPipelineState(
        gpu::makePremultipliedPipelineDescriptor(library.makeFunction(vertex), library.makeFunction(fragment), format));
  }
};

}  // namespace lumivane::testing
