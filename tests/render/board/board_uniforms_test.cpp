/*
 * Pins the memory layout that the board shaders share with the renderer: 176 bytes of uniforms in
 * lanes of 16 bytes. The layout tests link shaders from the library, ask the linked program for
 * the size, binding and member offsets of its uniform blocks, and compare the answers with kLanes
 * and sizeof(BoardUniforms). The value tests use no GL fixture: they fill a BoardUniformValues,
 * pass it to composeBoardUniforms and compare the resulting lanes. Moving or adding a lane means
 * changing the struct, the shaders, kLanes and the static_assert together.
 */
#include "render/board/board_uniforms.h"
#include "platform/gpu/gl_limits.h"
#include "platform/gpu/shader_library.h"
#include "render/board/board_renderer.h"
#include "render/board_test_support.h"

#include <epoxy/gl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace lumivane {
namespace {

struct Lane {
  const char* name;
  GLint offset;
};
// The lanes as the board shaders must read them.
constexpr Lane kLanes[] = {
    {"viewportAndGrid", 0}, {"textRect", 16},    {"appearance", 32},    {"spike", 48},
    {"tint", 64},           {"ledReserve", 80},  {"secondaryTint", 96}, {"camera", 112},
    {"textEffect", 128},    {"boardField", 144}, {"bannerTint", 160},
};

// The last lane starts at 160 and is 16 bytes long, so 176 leaves no room for tail padding or for
// a lane that kLanes does not list.
static_assert(offsetof(BoardUniforms, bannerTint) == 160 && sizeof(BoardUniforms) == 176);

// Returns the shader even when compilation fails, so the caller can go on to link and delete it;
// the caller owns the name. The failure is recorded with the driver's log, cut to fit the buffer.
GLuint compile(GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[4096] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    ADD_FAILURE() << log;
  }
  return shader;
}

struct Block {
  const char* name;
  // GL names the members of a block that has an instance name as "Block.member", and otherwise by
  // the bare member name. The prefix is therefore empty or ends in a dot, as in
  // "FragmentBoardUniforms." + "tint".
  const char* prefix;  // how the block's members are named in the program
  GLint binding;
};

// The block of `program` has the renderer's size, binding and lane offsets.
void expectBlockLayout(GLuint program, const Block& block) {
  SCOPED_TRACE(block.name);
  const GLuint index = glGetProgramResourceIndex(program, GL_UNIFORM_BLOCK, block.name);
  // A fatal assertion leaves this helper but not the test that called it, so a missing block does
  // not keep the caller from checking the next one or cleaning up.
  ASSERT_NE(index, GL_INVALID_INDEX);
  // GL writes the answers in the order of this list, so values[0] is the size and values[1] the
  // binding.
  const GLenum properties[] = {GL_BUFFER_DATA_SIZE, GL_BUFFER_BINDING};
  GLint values[2] = {};
  glGetProgramResourceiv(program, GL_UNIFORM_BLOCK, index, 2, properties, 2, nullptr, values);
  EXPECT_EQ(values[0], static_cast<GLint>(sizeof(BoardUniforms)));
  EXPECT_EQ(values[1], block.binding);
  for (const Lane& lane : kLanes) {
    const std::string name = std::string(block.prefix) + lane.name;
    const GLuint member = glGetProgramResourceIndex(program, GL_UNIFORM, name.c_str());
    if (member == GL_INVALID_INDEX) continue;  // a lane this stage does not read
    const GLenum offsetProperty = GL_OFFSET;
    // No lane has the offset -1, so a query that writes nothing fails the comparison, even for the
    // lane at 0.
    GLint offset = -1;
    glGetProgramResourceiv(program, GL_UNIFORM, member, 1, &offsetProperty, 1, nullptr, &offset);
    EXPECT_EQ(offset, lane.offset) << lane.name;
  }
}

class BoardShaderLayoutTest : public testing::GLBoardTest {
 protected:
  // Links the bundle's board shaders (the first material); a link failure fails the test.
  void SetUp() override {
    GLBoardTest::SetUp();
    const auto library = gpu::ShaderLibrary::makeDefault();
    vertex_ = compile(GL_VERTEX_SHADER, library.makeFunction(QStringLiteral("danmakuVertex")).specialisedSource());
    fragment_ = compile(GL_FRAGMENT_SHADER,
                        gpu::makeMaterialFunction(QStringLiteral("danmakuFragment"), library, 0).specialisedSource());
    program_ = glCreateProgram();
    glAttachShader(program_, vertex_);
    glAttachShader(program_, fragment_);
    glLinkProgram(program_);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    // A fatal failure in SetUp skips the test body, but TearDown still runs and deletes what was
    // created.
    ASSERT_EQ(linked, GL_TRUE);
  }
  void TearDown() override {
    glDeleteProgram(program_);
    glDeleteShader(vertex_);
    glDeleteShader(fragment_);
    GLBoardTest::TearDown();
  }

  // GL ignores the deletion of name 0, so TearDown can run even if SetUp stopped before filling
  // these in.
  GLuint vertex_ = 0;
  GLuint fragment_ = 0;
  GLuint program_ = 0;
};

TEST_F(BoardShaderLayoutTest, BothStagesReadTheBlockAtTheSameOffsetsAsTheRenderer) {
  expectBlockLayout(program_, {"BoardUniforms", "", 1});
  expectBlockLayout(program_, {"FragmentBoardUniforms", "FragmentBoardUniforms.", 8});
}

// Each cell pass reads the block as the renderer writes it; the light pass reads as many
// storage blocks as the GL device makes sure the driver offers.
TEST_F(BoardShaderLayoutTest, TheCellPassesReadTheBlockAtTheRenderersOffsets) {
  const auto library = gpu::ShaderLibrary::makeDefault();
  for (const char* function : {BoardRenderer::kCellCoverageFunctionName, BoardRenderer::kCellLightFunctionName}) {
    SCOPED_TRACE(function);
    const GLuint shader =
        compile(GL_COMPUTE_SHADER, library.makeFunction(QString::fromLatin1(function)).specialisedSource());
    const GLuint program = glCreateProgram();
    glAttachShader(program, shader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // This check is not fatal, so the loop still reaches the deletes and goes on to the second
    // function.
    EXPECT_EQ(linked, GL_TRUE);
    expectBlockLayout(program, {"BoardUniforms", "", BoardRenderer::kUniformsSlot});
    GLint blocks = 0;
    glGetProgramInterfaceiv(program, GL_SHADER_STORAGE_BLOCK, GL_ACTIVE_RESOURCES, &blocks);
    EXPECT_LE(blocks, gpu::kRequiredComputeStorageBlocks);
    // Both passes must stay within the limit, but the light pass must meet it exactly; otherwise
    // the constant could ask for more blocks than this pass uses. The std::string makes this a
    // comparison of text rather than of pointers.
    if (std::string(function) == BoardRenderer::kCellLightFunctionName) {
      EXPECT_EQ(blocks, gpu::kRequiredComputeStorageBlocks);
    }
    glDeleteProgram(program);
    glDeleteShader(shader);
  }
}

// Nearly each input has a value of its own, so a swapped lane or component shows up. The tint
// scale of 0.5 halves the colour of boardTint, 1, 0.5, 0.25 to 0.5, 0.25, 0.125, and that of
// bannerTint, but leaves secondaryTint as given. The clock is 250.5 - 2 * 120 = 10.5.
TEST(BoardUniformsTest, ValuesArePackedIntoTheirLanes) {
  BoardUniformValues v;
  v.viewSize = QSizeF(640, 200);
  v.columns = 64;
  v.rows = 20;
  v.textOrigin = QPointF(12, -3);
  v.textSize = QSizeF(300, 80);
  v.huePhase = 0.2;
  v.isRainbow = true;
  v.materialStyle = MaterialStyle::heart;
  v.shaderTimeSeconds = 250.5;
  v.spikeOrigin = QPointF(5, 6);
  v.spikeProgress = 0.5;
  v.boardTint = {1, 0.5f, 0.25f};
  v.tintScale = 0.5;
  v.isCameraSafe = true;
  v.ledTextReserve = {1, 2, 1, 2};
  v.secondaryTint = {0.1f, 0.2f, 0.3f, 1};
  v.cameraMosaic = true;
  v.textEffect = {0.5f, 3, 0.35f, 0};
  v.boardField = {1, 2, 3, 4};
  v.bannerTint = {1, 1, 0.5f, 2};
  const BoardUniforms u = composeBoardUniforms(v);
  EXPECT_EQ(u.viewportAndGrid, (Float4{640, 200, 64, 20}));
  EXPECT_EQ(u.textRect, (Float4{12, -3, 300, 80}));
  EXPECT_EQ(u.appearance, (Float4{0.2f, 1, 7, 10.5f}));  // heart is lamp 7; the clock wraps at 120 s
  EXPECT_EQ(u.spike, (Float4{5, 6, 0.5f, 1}));
  EXPECT_EQ(u.tint, (Float4{0.5f, 0.25f, 0.125f, 1}));
  EXPECT_EQ(u.ledReserve, (Float4{1, 2, 1, 2}));
  EXPECT_EQ(u.secondaryTint, (Float4{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(u.camera, (Float4{1, 0, 0, 0}));
  EXPECT_EQ(u.textEffect, (Float4{0.5f, 3, 0.35f, 0}));
  EXPECT_EQ(u.boardField, (Float4{1, 2, 3, 4}));
  EXPECT_EQ(u.bannerTint, (Float4{0.5f, 0.5f, 0.25f, 2}));  // alpha unscaled
}

TEST(BoardUniformsTest, TheEqualiserAndTheRippleReplaceTheirLanes) {
  BoardUniformValues v;
  v.secondaryTint = {1, 1, 1, 1};
  v.boardField = {4, 0, 0, 0};
  EXPECT_EQ(composeBoardUniforms(v).secondaryTint, kGraphicEQSecondaryTint);
  // The equaliser takes over the secondary tint at a first component of 4; 4.5 must not be
  // truncated to 4, so here the caller's tint comes through again.
  v.boardField = {4.5f, 0, 0, 0};
  EXPECT_EQ(composeBoardUniforms(v).secondaryTint, (Float4{1, 1, 1, 1}));

  struct Case {
    double progress;
    float running;
  };
  // The fourth spike component is 1 while progress is below 1, including the very start at 0, and
  // drops to 0 once progress reaches 1.
  for (const Case& c : {Case{0, 1}, Case{0.99, 1}, Case{1, 0}}) {
    v.spikeProgress = c.progress;
    EXPECT_EQ(composeBoardUniforms(v).spike[3], c.running) << c.progress;
  }
  v.shaderTimeSeconds = -130;
  EXPECT_FLOAT_EQ(composeBoardUniforms(v).appearance[3], -10);  // C fmod keeps the sign
}

}  // namespace
}  // namespace lumivane
