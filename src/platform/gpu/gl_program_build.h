#pragma once

#include "platform/gpu/gl_device_core.h"
#include "platform/gpu/gl_handle.h"
#include "platform/gpu/shader_library.h"

#include <memory>
#include <vector>

// GLProgramBuild is a program object (glCreateProgram) and its shader objects (glCreateShader,
// glCompileShader), linked by glLinkProgram and polled through GL_COMPLETION_STATUS_KHR.

namespace lumivane::gpu {

// One GL program on its way from GLSL to a linked program. The constructor hands everything to
// the driver without waiting; where the driver compiles in the background (parallel shader
// compile), isReady() says when finish() will not block. What was not taken is freed with it.
class GLProgramBuild {
 public:
  // GL context current.
  GLProgramBuild(std::shared_ptr<GLDeviceCore> core, const std::vector<const ShaderFunction*>& functions);
  ~GLProgramBuild();
  GLProgramBuild(const GLProgramBuild&) = delete;
  GLProgramBuild& operator=(const GLProgramBuild&) = delete;

  // GL context current.
  bool isReady() const;
  // The linked program, now owned by the caller. Throws GPUError carrying the compile or link
  // log. GL context current.
  GLProgramHandle finish();

 private:
  struct Stage {
    QString functionName;
    GLShaderHandle shader;
  };

  std::shared_ptr<GLDeviceCore> core_;
  std::vector<Stage> stages_;
  GLProgramHandle program_;
};

}  // namespace lumivane::gpu
