#pragma once

#include "platform/gpu/pixel_format.h"
#include "platform/gpu/render_pass_descriptor.h"
#include "platform/gpu/shader_library.h"

#include <optional>

// RenderPipelineState is a linked program object (vertex + fragment shader) with per-draw-buffer blending
// (glBlendFuncSeparatei); ComputePipelineState a compute program, its ThreadgroupSize GL_COMPUTE_WORK_GROUP_SIZE.

namespace lumivane::gpu {

// Blending always adds the weighted source and destination.
enum class BlendFactor { zero, one, oneMinusSourceAlpha };

struct ColorAttachmentDescriptor {
  PixelFormat pixelFormat = PixelFormat::bgra8Unorm;
  bool blendingEnabled = false;
  BlendFactor sourceRGBBlendFactor = BlendFactor::one;
  BlendFactor sourceAlphaBlendFactor = BlendFactor::one;
  BlendFactor destinationRGBBlendFactor = BlendFactor::zero;
  BlendFactor destinationAlphaBlendFactor = BlendFactor::zero;

  friend bool operator==(const ColorAttachmentDescriptor&, const ColorAttachmentDescriptor&) = default;
};

// What a render pipeline is made of: a vertex and a fragment function and the colour
// attachments it draws into: one, or two when the fragment shader also writes output location 1
// (each attachment with its own format and blending). Vertex shaders take no attributes: they
// read gl_VertexID, gl_InstanceID and their bound buffers.
struct RenderPipelineDescriptor {
  std::optional<ShaderFunction> vertexFunction;
  std::optional<ShaderFunction> fragmentFunction;
  ColorAttachmentDescriptor colorAttachment;
  std::optional<ColorAttachmentDescriptor> secondColorAttachment;
};

// The two functions drawing into `pixelFormat` with blending for colours whose RGB is already
// multiplied by alpha: source factors one, destination factors one minus source alpha, added.
RenderPipelineDescriptor makePremultipliedPipelineDescriptor(ShaderFunction vertexFunction,
                                                             ShaderFunction fragmentFunction, PixelFormat pixelFormat);

// Throws GPUError unless the descriptor holds a vertex function of the vertex stage and a
// fragment function of the fragment stage.
void checkStages(const RenderPipelineDescriptor& descriptor);

// A linked render program with its blend states. A pass may only draw with it when the pass
// has as many attachments as the pipeline, each of the pipeline's pixel format for it.
//
// Made by a Device; the GL program is freed when the last holder lets go.
class RenderPipelineState {
 public:
  virtual ~RenderPipelineState() = default;
  RenderPipelineState(const RenderPipelineState&) = delete;
  RenderPipelineState& operator=(const RenderPipelineState&) = delete;

  const ColorAttachmentDescriptor& colorAttachment() const { return colorAttachment_; }
  const std::optional<ColorAttachmentDescriptor>& secondColorAttachment() const { return secondColorAttachment_; }
  PixelFormat pixelFormat() const { return colorAttachment_.pixelFormat; }

 protected:
  explicit RenderPipelineState(const ColorAttachmentDescriptor& colorAttachment,
                               std::optional<ColorAttachmentDescriptor> secondColorAttachment = std::nullopt)
      : colorAttachment_(colorAttachment), secondColorAttachment_(secondColorAttachment) {}

 private:
  ColorAttachmentDescriptor colorAttachment_;
  std::optional<ColorAttachmentDescriptor> secondColorAttachment_;
};

// Whether `pipeline` may draw in a pass of `pass`'s attachments: as many of them, each of the
// pipeline's format for it.
bool pipelineFitsPass(const RenderPipelineState& pipeline, const RenderPassDescriptor& pass);

// Work-group size of a compute shader, fixed by its local_size layout.
struct ThreadgroupSize {
  int width = 1;
  int height = 1;
  int depth = 1;

  friend bool operator==(const ThreadgroupSize&, const ThreadgroupSize&) = default;
};

// A linked compute program. Dispatches count work groups of threadgroupSize() threads.
//
// Made by a Device; the GL program is freed when the last holder lets go.
class ComputePipelineState {
 public:
  virtual ~ComputePipelineState() = default;
  ComputePipelineState(const ComputePipelineState&) = delete;
  ComputePipelineState& operator=(const ComputePipelineState&) = delete;

  ThreadgroupSize threadgroupSize() const { return threadgroupSize_; }

 protected:
  explicit ComputePipelineState(ThreadgroupSize threadgroupSize) : threadgroupSize_(threadgroupSize) {}

 private:
  ThreadgroupSize threadgroupSize_;
};

}  // namespace lumivane::gpu
