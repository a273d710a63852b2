#pragma once

#include <QString>

#include <string>
#include <vector>

// No GL object: a ShaderFunction is the GLSL source of one shader object (GL_VERTEX_SHADER,
// GL_FRAGMENT_SHADER or GL_COMPUTE_SHADER), compiled only when a pipeline's program is built.

namespace lumivane::gpu {

enum class ShaderStage { vertex, fragment, compute };

// An integer a shader is specialised with. It becomes "#define name value" right after the
// source's #version line, so a shader branches on it at compile time.
struct ShaderDefine {
  std::string name;
  int value = 0;

  friend bool operator==(const ShaderDefine&, const ShaderDefine&) = default;
};

// The GLSL source of one shader stage, with its specialisation. Compiled when a pipeline is
// made from it, so it needs no GL context.
class ShaderFunction {
 public:
  ShaderFunction(QString name, ShaderStage stage, std::string source, std::vector<ShaderDefine> defines = {});

  const QString& name() const { return name_; }
  ShaderStage stage() const { return stage_; }
  const std::vector<ShaderDefine>& defines() const { return defines_; }
  // The source as the driver receives it: the defines follow the #version line (or open the
  // source when it has none), then a #line directive keeps the driver's line numbers those of
  // the file.
  std::string specialisedSource() const;

 private:
  QString name_;
  ShaderStage stage_;
  std::string source_;
  std::vector<ShaderDefine> defines_;
};

// The shaders of the bundle's "shaders" folder: one file per function, named after it, whose
// extension gives the stage: "vert" vertex, "frag" fragment, "comp" compute.
class ShaderLibrary {
 public:
  static constexpr const char* kBundleFolder = "shaders";

  // The bundle's library. Throws GPUError when the bundle has no shaders folder.
  static ShaderLibrary makeDefault();

  // The function `name`, specialised by `defines`. Throws GPUError when the library has no
  // such shader or cannot read it, or when a define's name is not a GLSL identifier of our
  // own (names starting "GL_" or holding "__" belong to the driver).
  ShaderFunction makeFunction(const QString& name, std::vector<ShaderDefine> defines = {}) const;

 private:
  ShaderLibrary() = default;
};

// The define through which a board shader learns its LED material.
inline constexpr const char* kMaterialShaderIndexDefine = "MATERIAL_SHADER_INDEX";

// The fragment function `name` of `library` specialised for one LED material: its shader
// index (the lamp model number of the material) becomes MATERIAL_SHADER_INDEX. Throws what
// ShaderLibrary::makeFunction throws.
ShaderFunction makeMaterialFunction(const QString& name, const ShaderLibrary& library, int materialShaderIndex);

}  // namespace lumivane::gpu
