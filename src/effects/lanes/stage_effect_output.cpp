/*
 * Supplies what stage-effect lanes share: the canvas limits, the set of three output textures and
 * the loading of a kernel by name.
 */
#include "effects/lanes/stage_effect_output.h"

#include "platform/gpu/gpu_error.h"

#include <cmath>

namespace lumivane {

bool StageEffectOutput::acceptsCanvasSide(double side) {
  return std::isfinite(side) && side >= kMinCanvasSide && side <= kMaxCanvasSide;
}

std::optional<StageEffectOutput> StageEffectOutput::reusingOrMaking(const std::optional<StageEffectOutput>& current,
                                                                    gpu::Device& device, int width, int height,
                                                                    gpu::PixelFormat maskFormat) {
  // The text texture's size stands for all three, since they are made together. The mask format is
  // not compared, so a caller has to keep to one format for as long as it passes the same output
  // back.
  if (current && current->text && current->text->width() == width && current->text->height() == height) {
    return current;
  }
  StageEffectOutput output;
  output.text = device.makeTexture({width, height, maskFormat});
  output.emoji = device.makeTexture({width, height, maskFormat});
  output.ownership = device.makeTexture({width, height, gpu::PixelFormat::rgba16Float});
  // All or nothing: if one texture is missing the others are dropped too.
  if (!output.text || !output.emoji || !output.ownership) return std::nullopt;
  return output;
}

std::shared_ptr<gpu::ComputePipelineState> makeStageEffectKernel(gpu::Device& device, const gpu::ShaderLibrary& library,
                                                                 const QString& name) {
  std::optional<gpu::ShaderFunction> function;
  try {
    // The threadgroup size is fitted to the device's invocation limit when the function is made.
    // An error here becomes null, which the gift effect compositor reports as a missing kernel,
    // while one from building the pipeline below passes to the caller.
    function =
        gpu::makeGridComputeFunction(library, name, gpu::gridThreadgroupSize(device.maxComputeWorkGroupInvocations()));
  } catch (const gpu::GPUError&) {
    return nullptr;
  }
  return device.makeComputePipelineState(*function);
}

}  // namespace lumivane
