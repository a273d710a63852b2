/*
 * Turns shader functions into a linked GL program in two steps, so that the driver can work in
 * between. The constructor issues the compile and link calls without asking for any result,
 * isReady() polls, and finish() reads the statuses and gives the program away. Errors therefore
 * surface only in finish(), as GPUError, and whatever the build still holds is released in the
 * destructor.
 */
#include "platform/gpu/gl_program_build.h"

#include "platform/gpu/gpu_error.h"

#include <epoxy/gl.h>

#include <string>

namespace lumivane::gpu {
namespace {

GLenum shaderType(ShaderStage stage) {
  switch (stage) {
    case ShaderStage::vertex:
      return GL_VERTEX_SHADER;
    case ShaderStage::fragment:
      return GL_FRAGMENT_SHADER;
    case ShaderStage::compute:
      return GL_COMPUTE_SHADER;
  }
  return GL_VERTEX_SHADER;
}

std::string shaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the terminating NUL and is 0 without a log, so one byte is the
  // least allocated. A log of "abc" reports 4, and the resize below cuts the string to 3.
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  log.resize(std::char_traits<char>::length(log.c_str()));
  return log;
}

std::string programLog(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
  log.resize(std::char_traits<char>::length(log.c_str()));
  return log;
}

}  // namespace

GLProgramBuild::GLProgramBuild(std::shared_ptr<GLDeviceCore> core, const std::vector<const ShaderFunction*>& functions)
    : core_(std::move(core)) {
  program_ = GLProgramHandle(glCreateProgram());
  for (const ShaderFunction* function : functions) {
    const GLuint shader = glCreateShader(shaderType(function->stage()));
    // Stored before compiling, so the destructor releases the shader even if a later stage throws.
    // The compile status is not queried in this loop, because that query would wait for the
    // compiler.
    stages_.push_back(Stage{function->name(), GLShaderHandle(shader)});
    const std::string source = function->specialisedSource();
    const GLchar* text = source.c_str();
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    glAttachShader(program_.name(), shader);
  }
  glLinkProgram(program_.name());
}

GLProgramBuild::~GLProgramBuild() {
  for (const Stage& stage : stages_) core_->release(stage.shader);
  core_->release(program_);
}

bool GLProgramBuild::isReady() const {
  // Without the extension there is no completion status to ask for, so the answer is true and
  // finish() may block.
  if (!core_->capabilities().parallelShaderCompile) return true;
  GLint done = GL_FALSE;
  glGetProgramiv(program_.name(), GL_COMPLETION_STATUS_KHR, &done);
  return done == GL_TRUE;
}

GLProgramHandle GLProgramBuild::finish() {
  // A link fails when a stage failed to compile; the stage's own log says why.
  for (const Stage& stage : stages_) {
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage.shader.name(), GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
      throw GPUError("Compiling " + stage.functionName.toStdString() + " failed:\n" + shaderLog(stage.shader.name()));
    }
  }
  GLint linked = GL_FALSE;
  glGetProgramiv(program_.name(), GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    std::string names;
    for (const Stage& stage : stages_) names += (names.empty() ? "" : " and ") + stage.functionName.toStdString();
    throw GPUError("Linking " + names + " failed:\n" + programLog(program_.name()));
  }
  // GL keeps a deleted shader alive while it is attached to a program, so the stages are detached
  // before the program leaves.
  for (const Stage& stage : stages_) glDetachShader(program_.name(), stage.shader.name());
  // Leaves an empty handle behind, so the destructor does not release the caller's program. After
  // a throw above, program_ is still held here and is released there.
  return std::exchange(program_, GLProgramHandle());
}

}  // namespace lumivane::gpu
