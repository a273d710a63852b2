#pragma once

#include "platform/gpu/shader_library.h"

#include <QString>

#include <functional>

namespace lumivane {

// Looks a shader function up for an object compositor: `make` is the library call that returns
// it. Any failure to produce it (the bundle lacks it, it cannot be read) means the compositor
// cannot draw, so it is thrown as ObjectRenderError::unavailableGPU; errors of building a
// pipeline from it come later and pass on unchanged.
gpu::ShaderFunction requireObjectShaderFunction(const std::function<gpu::ShaderFunction()>& make);

// The function `name` of `library`, as above.
gpu::ShaderFunction requireObjectShaderFunction(const gpu::ShaderLibrary& library, const QString& name);

}  // namespace lumivane
