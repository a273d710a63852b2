#pragma once

#include "platform/gpu/buffer.h"
#include "platform/gpu/render_pass_descriptor.h"
#include "platform/gpu/render_pipeline.h"
#include "platform/gpu/sampler_state.h"
#include "platform/gpu/texture.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

// An EncodedPass is GL calls made at commit: a render pass on one framebuffer object (glBindFramebuffer),
// a compute pass glDispatchCompute calls with a closing glMemoryBarrier, a blit pass glCopyImageSubData calls.

namespace lumivane::gpu {

enum class BindingStage { vertex, fragment, compute };

// Binding slots per stage: a pass binds at most this many buffers, textures and samplers per
// stage. Eight covers the five buffers and four textures of the board pass and keeps the two
// render stages within the sixteen binding points every GL 4.3 driver we target offers.
inline constexpr int kBindingsPerStage = 8;

// GL has one set of binding points shared by all stages, while a pass binds per stage; each
// render stage gets its own block so that vertex buffer 0 and fragment buffer 0 can differ.
// Slot i of a stage is, in GLSL:
// - a buffer: `layout(binding = glBindingPoint(stage, i))` on a uniform block or a
//   shader storage block (the buffer is bound to both kinds of binding point);
// - a texture and its sampler: the texture unit of that number (`layout(binding = ...)` on a
//   sampler2D); in a compute pass also the image unit of that number (on an image2D, format
//   rgba8 for bgra8Unorm textures, rgba16f for rgba16Float, r8 for r8Unorm, r8ui for r8Uint).
constexpr int glBindingPoint(BindingStage stage, int index) {
  return stage == BindingStage::fragment ? kBindingsPerStage + index : index;
}

// The commands a pass records; a GL command buffer runs them at commit, in order. A null
// resource unbinds the slot.
namespace command {
struct SetRenderPipeline {
  std::shared_ptr<RenderPipelineState> pipeline;
};
struct SetComputePipeline {
  std::shared_ptr<ComputePipelineState> pipeline;
};
struct BindBuffer {
  BindingStage stage;
  int index;
  std::shared_ptr<Buffer> buffer;
};
// Bytes copied when recorded, handed to the shader as a buffer at commit.
struct BindBytes {
  BindingStage stage;
  int index;
  std::vector<std::byte> bytes;
};
struct BindTexture {
  BindingStage stage;
  int index;
  std::shared_ptr<Texture> texture;
};
struct BindSampler {
  BindingStage stage;
  int index;
  std::shared_ptr<SamplerState> sampler;
};
struct DrawTriangles {
  int vertexStart;
  int vertexCount;
  int instanceCount;
};
struct DispatchThreadgroups {
  int x;
  int y;
  int z;
};
// Later draws of the render pass change only `region` (rows counted from the top, as in the
// texture), clamped to the attachment; an empty region draws nothing.
struct SetScissorRect {
  PixelRegion region;
};
// Copies all of `source` into `destination`, both of one size and pixel format.
struct CopyTexture {
  std::shared_ptr<Texture> source;
  std::shared_ptr<Texture> destination;
};
}  // namespace command

using PassCommand = std::variant<command::SetRenderPipeline, command::SetComputePipeline, command::BindBuffer,
                                 command::BindBytes, command::BindTexture, command::BindSampler, command::DrawTriangles,
                                 command::DispatchThreadgroups, command::SetScissorRect, command::CopyTexture>;

enum class PassKind { render, compute, blit };

// One encoded pass: a render pass (with its descriptor), a compute pass or a blit pass (which
// copies textures). Holding the resources keeps them alive until the command buffer is gone.
struct EncodedPass {
  std::optional<RenderPassDescriptor> renderPass;  // absent for a compute or blit pass
  std::vector<PassCommand> commands;
  PassKind kind = PassKind::render;
};

}  // namespace lumivane::gpu
