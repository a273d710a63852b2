/*
 * Covers how shader sources are found and how integer defines are spliced into them. The splicing
 * test builds ShaderFunction objects straight from strings and needs no files. The library tests
 * write files into the fixture's temporary folder and look them up by base name, with the stage
 * taken from the extension. Bad names and a missing folder are reported as GPUError.
 */
#include "platform/gpu/shader_library.h"
#include "platform/gpu/gpu_error.h"
#include "shader_bundle_test.h"

#include <QDir>

#include <gtest/gtest.h>

namespace lumivane::gpu {
namespace {

using ShaderLibraryTest = testing::ShaderBundleTest;

TEST(ShaderFunctionTest, DefinesFollowTheVersionLineAndKeepLineNumbers) {
  struct Case {
    const char* label;
    std::string source;
    std::vector<ShaderDefine> defines;
    std::string expected;
  };
  const std::vector<ShaderDefine> two = {{"MATERIAL_SHADER_INDEX", 7}, {"NEGATIVE", -3}};
  const Case cases[] = {
      {"version first", "#version 430 core\nvoid main() {}\n", two,
       "#version 430 core\n#define MATERIAL_SHADER_INDEX 7\n#define NEGATIVE -3\n#line 2\nvoid main() {}\n"},
      {"comments and blank lines before the version", "// header\n\n  #version 430 core\nvoid main() {}\n", two,
       "// header\n\n  #version 430 core\n#define MATERIAL_SHADER_INDEX 7\n#define NEGATIVE -3\n#line 4\n"
       "void main() {}\n"},
      {"no version line", "void main() {}\n", two,
       "#define MATERIAL_SHADER_INDEX 7\n#define NEGATIVE -3\n#line 1\nvoid main() {}\n"},
      {"version line without a newline", "#version 430 core", {{"A", 1}}, "#version 430 core\n#define A 1\n#line 2\n"},
      {"no defines", "#version 430 core\nvoid main() {}\n", {}, "#version 430 core\nvoid main() {}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ShaderFunction function(QStringLiteral("f"), ShaderStage::fragment, c.source, c.defines);
    EXPECT_EQ(function.specialisedSource(), c.expected);
  }
}

TEST_F(ShaderLibraryTest, FindsFunctionsByNameWithTheStageOfTheirExtension) {
  writeShader(QStringLiteral("boardVertex.vert"), "#version 430 core\n");
  writeShader(QStringLiteral("boardFragment.frag"), "#version 430 core\n");
  writeShader(QStringLiteral("composite.comp"), "#version 430 core\n");
  const ShaderLibrary library = ShaderLibrary::makeDefault();

  EXPECT_EQ(library.makeFunction(QStringLiteral("boardVertex")).stage(), ShaderStage::vertex);
  EXPECT_EQ(library.makeFunction(QStringLiteral("boardFragment")).stage(), ShaderStage::fragment);
  EXPECT_EQ(library.makeFunction(QStringLiteral("composite")).stage(), ShaderStage::compute);
  EXPECT_THROW(library.makeFunction(QStringLiteral("missing")), GPUError);

  // The material index travels as a define; the function keeps its plain name, so materials
  // sharing a shader are told apart by their defines.
  const ShaderFunction material = makeMaterialFunction(QStringLiteral("boardFragment"), library, 7);
  EXPECT_EQ(material.name(), QStringLiteral("boardFragment"));
  EXPECT_EQ(material.defines(), (std::vector<ShaderDefine>{{"MATERIAL_SHADER_INDEX", 7}}));
}

TEST_F(ShaderLibraryTest, RejectsDefinesThatAreNotIdentifiersOfOurOwn) {
  writeShader(QStringLiteral("f.frag"), "#version 430 core\n");
  const ShaderLibrary library = ShaderLibrary::makeDefault();
  // GLSL reserves names that start with GL_ or contain two underscores in a row; the others are
  // not identifiers at all, the empty name included.
  for (const char* name : {"", "GL_FOO", "A__B", "1ABC", "A-B", "A B"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(library.makeFunction(QStringLiteral("f"), {{name, 1}}), GPUError);
  }
  // A single leading underscore and a digit after the first character are allowed, so the check
  // must not be made stricter than this.
  EXPECT_NO_THROW(library.makeFunction(QStringLiteral("f"), {{"_Index2", 1}}));
}

TEST_F(ShaderLibraryTest, DefaultLibraryNeedsTheShadersFolder) {
  // The fixture's SetUp() creates the folder, so it has to be removed to reach this failure.
  ASSERT_TRUE(QDir(path(QStringLiteral("shaders"))).removeRecursively());
  EXPECT_THROW(ShaderLibrary::makeDefault(), GPUError);
}

}  // namespace
}  // namespace lumivane::gpu
