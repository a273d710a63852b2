/*
 * Builds render and compute pipelines from shader sources that the tests write themselves, through
 * both forms of the build call: one returns the pipeline or throws GPUError, the other takes a
 * callback that runs from pollCompletions. Shader files are written first, then looked up in the
 * library by file name without the extension. Two tests go on to run what they built, committing a
 * command buffer and waiting for it before they read pixels back.
 */
#include "gl_device_test_support.h"
#include "platform/gpu/gpu_error.h"

#include <gtest/gtest.h>

#include <optional>

namespace lumivane::gpu {
namespace {

using testing::GLDeviceTest;

// The error sits on line 4 of the file, whatever is injected above it.
const std::string kBrokenFragmentSource = R"(#version 430 core
out vec4 fragColor;
void main() {
  fragColor = vec4(undeclaredValue);
}
)";

// The same broken descriptor goes through both forms of the build, so the thrown error and the one
// handed to the callback can be compared. The message has to carry three things: the function's
// name, the driver's own log text and the line as counted in the file.
TEST_F(GLDeviceTest, CompileErrorsAreThrownWithTheDriverLogAtTheFileLine) {
  writeShader(QStringLiteral("quad.vert"), testing::kQuadVertexSource);
  writeShader(QStringLiteral("broken.frag"), kBrokenFragmentSource);
  const auto library = ShaderLibrary::makeDefault();
  // Specialised, so the defines sit between the #version line and the error.
  const auto descriptor = makePremultipliedPipelineDescriptor(
      library.makeFunction(QStringLiteral("quad")), makeMaterialFunction(QStringLiteral("broken"), library, 3),
      PixelFormat::bgra8Unorm);
  try {
    device_->makeRenderPipelineState(descriptor);
    FAIL() << "a broken shader built a pipeline";
  } catch (const GPUError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("Compiling broken failed"), std::string::npos) << message;
    EXPECT_NE(message.find("undeclaredValue"), std::string::npos) << message;
    EXPECT_NE(message.find("0:4("), std::string::npos) << message;
  }

  // The background build reports the same failure from a poll, not from the call.
  int reports = 0;
  std::optional<GPUError> reported;
  // The callback writes to locals by reference, so the polling loop below must drain the build
  // before the test ends.
  device_->makeRenderPipelineState(descriptor,
                                   [&](std::shared_ptr<RenderPipelineState> pipeline, std::optional<GPUError> error) {
                                     ++reports;
                                     EXPECT_EQ(pipeline, nullptr);
                                     reported = error;
                                   });
  // Nothing has polled yet, so even a build that fails at once must not have reported.
  EXPECT_EQ(reports, 0);
  while (device_->hasWorkInFlight()) device_->pollCompletions();
  // Exactly one report: neither lost nor repeated while the loop kept polling.
  EXPECT_EQ(reports, 1);
  ASSERT_TRUE(reported.has_value());
  EXPECT_NE(reported->description().find("Compiling broken failed"), std::string::npos);
}

// Three mismatches must each throw: no fragment function, the two stages swapped, and a fragment
// function given to a compute pipeline. The sources themselves are valid and the compute build at
// the end succeeds, so the failures come from the stages and not from the shaders.
TEST_F(GLDeviceTest, PipelinesNeedFunctionsOfTheirStage) {
  writeShader(QStringLiteral("quad.vert"), testing::kQuadVertexSource);
  writeShader(QStringLiteral("paint.frag"), testing::kPaintFragmentSource);
  writeShader(QStringLiteral("nothing.comp"), "#version 430 core\nlayout(local_size_x = 1) in;\nvoid main() {}\n");
  const auto library = ShaderLibrary::makeDefault();
  const auto vertex = library.makeFunction(QStringLiteral("quad"));
  const auto fragment = library.makeFunction(QStringLiteral("paint"));
  RenderPipelineDescriptor missingFragment;
  missingFragment.vertexFunction = vertex;
  EXPECT_THROW(device_->makeRenderPipelineState(missingFragment), GPUError);
  // The helper takes the vertex function first, so this passes each function in the other's place.
  EXPECT_THROW(
      device_->makeRenderPipelineState(makePremultipliedPipelineDescriptor(fragment, vertex, PixelFormat::bgra8Unorm)),
      GPUError);
  EXPECT_THROW(device_->makeComputePipelineState(fragment), GPUError);
  EXPECT_NO_THROW(device_->makeComputePipelineState(library.makeFunction(QStringLiteral("nothing"))));
}

// The shader writes its index into the red channel as index / 255, which an 8-bit target stores as
// the index itself, so the pixel tells which specialisation was built. The #error line turns a
// missing define into a compile failure instead of a wrong colour.
TEST_F(GLDeviceTest, EachMaterialPipelineSeesItsOwnShaderIndex) {
  writeShader(QStringLiteral("quad.vert"), testing::kQuadVertexSource);
  writeShader(QStringLiteral("material.frag"), R"(#version 430 core
#ifndef MATERIAL_SHADER_INDEX
#error the material is not specialised
#endif
out vec4 fragColor;
void main() { fragColor = vec4(float(MATERIAL_SHADER_INDEX) / 255.0, 0, 0, 1); }
)");
  const auto library = ShaderLibrary::makeDefault();
  auto quad = device_->makeBuffer(4 * sizeof(float));
  // One rectangle in clip space, from corner (-1, -1) to corner (1, 1), which covers the whole
  // target.
  const float whole[4] = {-1, -1, 1, 1};
  // The floats are written to the buffer's contents first; upload() has to follow before a draw
  // uses them.
  std::memcpy(quad->contents().data(), whole, sizeof whole);
  ASSERT_TRUE(quad->upload());

  // Both rounds use the same function names and differ only in the index. A pipeline reused from
  // the first round would show red 3 where 7 is expected.
  for (int shaderIndex : {3, 7}) {
    SCOPED_TRACE(shaderIndex);
    auto built = device_->makeRenderPipelineState(makePremultipliedPipelineDescriptor(
        library.makeFunction(QStringLiteral("quad")),
        makeMaterialFunction(QStringLiteral("material"), library, shaderIndex), PixelFormat::bgra8Unorm));
    auto target = device_->makeTexture({1, 1, PixelFormat::bgra8Unorm});
    auto commands = device_->makeCommandBuffer();
    auto encoder = commands->makeRenderCommandEncoder(gpu::clearingRenderPass(target, {0, 0, 0, 0}));
    encoder->setRenderPipelineState(built);
    encoder->setVertexBuffer(quad, 0);
    // Six vertices make the two triangles of the one rectangle.
    encoder->drawTriangles(0, 6);
    encoder->endEncoding();
    commands->commit();
    commands->waitUntilCompleted();
    ASSERT_EQ(commands->status(), CommandBufferStatus::completed) << commands->errorDescription();
    // Bytes come back as blue, green, red, alpha, so index 3 reads as 0, 0, 3, 255.
    EXPECT_EQ(target->readBGRA8Pixels(),
              (std::vector<std::uint8_t>{0, 0, static_cast<std::uint8_t>(shaderIndex), 255}));
  }
  // Without the define the shader refuses to compile.
  EXPECT_THROW(device_->makeRenderPipelineState(makePremultipliedPipelineDescriptor(
                   library.makeFunction(QStringLiteral("quad")), library.makeFunction(QStringLiteral("material")),
                   PixelFormat::bgra8Unorm)),
               GPUError);
}

// Covers the successful background build: the callback gets a pipeline and no error, once, and
// only when the device is polled.
TEST_F(GLDeviceTest, BackgroundPipelineBuildIsHandedOverByAPoll) {
  writeShader(QStringLiteral("quad.vert"), testing::kQuadVertexSource);
  writeShader(QStringLiteral("paint.frag"), testing::kPaintFragmentSource);
  const auto library = ShaderLibrary::makeDefault();
  std::shared_ptr<RenderPipelineState> built;
  int reports = 0;
  device_->makeRenderPipelineState(
      makePremultipliedPipelineDescriptor(library.makeFunction(QStringLiteral("quad")),
                                          library.makeFunction(QStringLiteral("paint")), PixelFormat::rgba16Float),
      [&](std::shared_ptr<RenderPipelineState> pipeline, std::optional<GPUError> error) {
        ++reports;
        EXPECT_FALSE(error.has_value());
        built = std::move(pipeline);
      });
  EXPECT_EQ(reports, 0);
  // The build counts as work in flight until its result has been handed over, which is what lets
  // the loop below end only after the callback has run.
  EXPECT_TRUE(device_->hasWorkInFlight());
  while (device_->hasWorkInFlight()) device_->pollCompletions();
  EXPECT_EQ(reports, 1);
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->pixelFormat(), PixelFormat::rgba16Float);
  // Blending comes from makePremultipliedPipelineDescriptor; the test does not set it.
  EXPECT_TRUE(built->colorAttachment().blendingEnabled);
}

// Two compute passes in one command buffer, the second reading the image that the first wrote. GL
// does not order image stores before later image loads without a memory barrier, and the test
// issues none, so the copied pixels are right only if the encoders see to it.
TEST_F(GLDeviceTest, ComputePassWritesATextureFromBytesBeforeTheNextPassReadsIt) {
  writeShader(QStringLiteral("fill.comp"), R"(#version 430 core
layout(local_size_x = 4, local_size_y = 2) in;
layout(binding = 0, rgba8) uniform writeonly image2D target;
layout(std140, binding = 1) uniform Fill { vec4 color; };
void main() { imageStore(target, ivec2(gl_GlobalInvocationID.xy), color); }
)");
  writeShader(QStringLiteral("copy.comp"), R"(#version 430 core
layout(local_size_x = 1) in;
layout(binding = 0, rgba8) uniform readonly image2D source;
layout(binding = 1, rgba8) uniform writeonly image2D target;
void main() { imageStore(target, ivec2(gl_GlobalInvocationID.xy), imageLoad(source, ivec2(gl_GlobalInvocationID.xy))); }
)");
  const auto library = ShaderLibrary::makeDefault();
  auto fill = device_->makeComputePipelineState(library.makeFunction(QStringLiteral("fill")));
  auto copy = device_->makeComputePipelineState(library.makeFunction(QStringLiteral("copy")));
  // The size is taken from the shader's layout; z is not declared there and defaults to 1.
  EXPECT_EQ(fill->threadgroupSize(), (ThreadgroupSize{4, 2, 1}));
  auto filled = device_->makeTexture({8, 4, PixelFormat::bgra8Unorm});
  auto copied = device_->makeTexture({8, 4, PixelFormat::bgra8Unorm});

  const float color[4] = {1.0f, 0.5f, 0.0f, 1.0f};
  auto commands = device_->makeCommandBuffer();
  auto first = commands->makeComputeCommandEncoder();
  first->setComputePipelineState(fill);
  first->setTexture(filled, 0);
  // Index 1 matches the binding of the uniform block, and four floats fill its single std140 vec4
  // exactly.
  first->setBytes(std::as_bytes(std::span(color)), 1);
  // 2 x 2 groups of 4 x 2 invocations cover the 8 x 4 texture once.
  first->dispatchThreadgroups(2, 2, 1);
  first->endEncoding();
  auto second = commands->makeComputeCommandEncoder();
  second->setComputePipelineState(copy);
  second->setTexture(filled, 0);
  second->setTexture(copied, 1);
  // This shader has a local size of 1, so it takes one group for each pixel.
  second->dispatchThreadgroups(8, 4, 1);
  second->endEncoding();
  commands->commit();
  commands->waitUntilCompleted();
  ASSERT_EQ(commands->status(), CommandBufferStatus::completed) << commands->errorDescription();

  const auto pixels = copied->readBGRA8Pixels();
  ASSERT_EQ(pixels.size(), 8u * 4u * 4u);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Green 0.5 is 127.5 in 8 bits and may round either way, hence the tolerance.
      EXPECT_TRUE(near(pixelAt(pixels, 8, x, y), {0, 128, 255, 255})) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace lumivane::gpu
