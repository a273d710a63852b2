/*
 * Holds the rules shared by render pipelines: a ready-made blend setup, a check that a pipeline
 * matches a pass, and a check of the shader stages. The match is reported as a bool, while a
 * missing or wrong stage throws GPUError.
 */
#include "platform/gpu/render_pipeline.h"

#include "platform/gpu/gpu_error.h"

#include <utility>

namespace lumivane::gpu {

RenderPipelineDescriptor makePremultipliedPipelineDescriptor(ShaderFunction vertexFunction,
                                                             ShaderFunction fragmentFunction, PixelFormat pixelFormat) {
  RenderPipelineDescriptor descriptor;
  descriptor.vertexFunction = std::move(vertexFunction);
  descriptor.fragmentFunction = std::move(fragmentFunction);
  descriptor.colorAttachment.pixelFormat = pixelFormat;
  descriptor.colorAttachment.blendingEnabled = true;
  descriptor.colorAttachment.sourceRGBBlendFactor = BlendFactor::one;
  descriptor.colorAttachment.sourceAlphaBlendFactor = BlendFactor::one;
  // The source colour already contains its alpha, so it is added unscaled. Red 0.5 at alpha 0.5
  // over red 0.2 gives 0.5 + 0.2 × (1 − 0.5) = 0.6.
  descriptor.colorAttachment.destinationRGBBlendFactor = BlendFactor::oneMinusSourceAlpha;
  descriptor.colorAttachment.destinationAlphaBlendFactor = BlendFactor::oneMinusSourceAlpha;
  return descriptor;
}

bool pipelineFitsPass(const RenderPipelineState& pipeline, const RenderPassDescriptor& pass) {
  const auto fits = [](const ColorAttachmentDescriptor& drawn, const RenderPassColorAttachment& attachment) {
    return attachment.texture && attachment.texture->pixelFormat() == drawn.pixelFormat;
  };
  if (!fits(pipeline.colorAttachment(), pass.colorAttachment)) return false;
  const auto& second = pipeline.secondColorAttachment();
  // Both sides must have a second attachment or neither, which also makes the dereferences below
  // valid.
  if (second.has_value() != pass.secondColorAttachment.has_value()) return false;
  return !second || fits(*second, *pass.secondColorAttachment);
}

void checkStages(const RenderPipelineDescriptor& descriptor) {
  // Presence is tested first, since stage() can only be asked of a function that is there.
  if (!descriptor.vertexFunction || descriptor.vertexFunction->stage() != ShaderStage::vertex) {
    throw GPUError("A render pipeline needs a vertex function");
  }
  if (!descriptor.fragmentFunction || descriptor.fragmentFunction->stage() != ShaderStage::fragment) {
    throw GPUError("A render pipeline needs a fragment function");
  }
}

}  // namespace lumivane::gpu
