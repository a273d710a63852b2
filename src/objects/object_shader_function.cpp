/*
 * Runs a shader lookup and translates its GPU error into the compositor's own; the form taking a
 * name wraps the library call and hands it to the other.
 */
#include "objects/object_shader_function.h"

#include "objects/object_render_error.h"
#include "platform/gpu/gpu_error.h"

namespace lumivane {

gpu::ShaderFunction requireObjectShaderFunction(const std::function<gpu::ShaderFunction()>& make) {
  try {
    return make();
  } catch (const gpu::GPUError&) {
    // Exceptions of other types pass through untranslated.
    throw ObjectRenderError::unavailableGPU();
  }
}

gpu::ShaderFunction requireObjectShaderFunction(const gpu::ShaderLibrary& library, const QString& name) {
  return requireObjectShaderFunction([&] { return library.makeFunction(name); });
}

}  // namespace lumivane
