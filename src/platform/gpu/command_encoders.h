#pragma once

#include "platform/gpu/encoded_pass.h"

#include <cstddef>
#include <memory>
#include <span>

// The encoders own no GL object: they record GL calls made at commit (glUseProgram, glBindBufferBase,
// glBindTexture, glBindSampler; render glDrawArraysInstanced, compute glDispatchCompute, blit glCopyImageSubData).

namespace lumivane::gpu {

class RecordedCommandBuffer;

// Records the commands of one render pass into its command buffer; nothing reaches the GPU
// before the buffer is committed. Slot indexes run from 0 to kBindingsPerStage − 1; a wrong
// index, a pipeline whose attachments do not match the pass's (see pipelineFitsPass), a draw
// with nothing to draw or a call after endEncoding() fails the command buffer (its status
// becomes error at commit). Destroying an open encoder ends it.
//
// Context thread only, and it must not outlive its command buffer.
class RenderCommandEncoder {
 public:
  ~RenderCommandEncoder();
  RenderCommandEncoder(const RenderCommandEncoder&) = delete;
  RenderCommandEncoder& operator=(const RenderCommandEncoder&) = delete;

  void setRenderPipelineState(std::shared_ptr<RenderPipelineState> pipeline);
  void setVertexBuffer(std::shared_ptr<Buffer> buffer, int index);
  void setFragmentBuffer(std::shared_ptr<Buffer> buffer, int index);
  void setVertexTexture(std::shared_ptr<Texture> texture, int index);
  void setFragmentTexture(std::shared_ptr<Texture> texture, int index);
  void setVertexSamplerState(std::shared_ptr<SamplerState> sampler, int index);
  void setFragmentSamplerState(std::shared_ptr<SamplerState> sampler, int index);
  // Copies `bytes` now and hands them to the stage as a buffer at slot `index` (a std140
  // uniform block reads them), as ComputeCommandEncoder::setBytes does.
  void setVertexBytes(std::span<const std::byte> bytes, int index);
  void setFragmentBytes(std::span<const std::byte> bytes, int index);
  // Later draws of this pass change only the pixels of `region`, in the attachment's own rows
  // (row 0 at the top); a pass starts unscissored. The region is clamped to the attachment, and
  // one that is empty there lets the draws change nothing.
  void setScissorRect(const PixelRegion& region);
  // Draws `instanceCount` instances of triangles made of vertices vertexStart ... vertexStart
  // + vertexCount − 1, with the pipeline set last.
  void drawTriangles(int vertexStart, int vertexCount, int instanceCount = 1);
  void endEncoding();

 private:
  friend class RecordedCommandBuffer;
  explicit RenderCommandEncoder(RecordedCommandBuffer& owner) : owner_(&owner) {}
  void bind(PassCommand command, int index);
  bool checkOpen();

  RecordedCommandBuffer* owner_;
  bool open_ = true;
  bool hasPipeline_ = false;
};

// Records the commands of one compute pass. A compute pass ends with a barrier, so the passes
// after it see what it wrote. Rules as for RenderCommandEncoder.
class ComputeCommandEncoder {
 public:
  ~ComputeCommandEncoder();
  ComputeCommandEncoder(const ComputeCommandEncoder&) = delete;
  ComputeCommandEncoder& operator=(const ComputeCommandEncoder&) = delete;

  void setComputePipelineState(std::shared_ptr<ComputePipelineState> pipeline);
  // A texture is bound both for sampling and as an image of its own format at `index`.
  void setTexture(std::shared_ptr<Texture> texture, int index);
  void setSamplerState(std::shared_ptr<SamplerState> sampler, int index);
  void setBuffer(std::shared_ptr<Buffer> buffer, int index);
  // Copies `bytes` now. An empty block is bound as 16 zero bytes (GL cannot bind an empty
  // buffer), so shaders take element counts from their parameters, not from the block's length.
  void setBytes(std::span<const std::byte> bytes, int index);
  // Runs x × y × z work groups of the pipeline set last.
  void dispatchThreadgroups(int x, int y, int z);
  void endEncoding();

 private:
  friend class RecordedCommandBuffer;
  explicit ComputeCommandEncoder(RecordedCommandBuffer& owner) : owner_(&owner) {}
  void bind(PassCommand command, int index);
  bool checkOpen();

  RecordedCommandBuffer* owner_;
  bool open_ = true;
  bool hasPipeline_ = false;
};

// Records the copies of one blit pass. Rules as for RenderCommandEncoder.
class BlitCommandEncoder {
 public:
  ~BlitCommandEncoder();
  BlitCommandEncoder(const BlitCommandEncoder&) = delete;
  BlitCommandEncoder& operator=(const BlitCommandEncoder&) = delete;

  // Whether copyTexture() can copy `source` into `destination`: both of one width, height and
  // pixel format.
  static bool canCopy(const Texture& source, const Texture& destination);
  // Copies all of `source` into `destination`, after the passes before this one and before
  // those after it. Textures that cannot be copied (see canCopy; a missing texture) fail the
  // command buffer, as does a view's framebuffer when the GPU runs the copy.
  void copyTexture(std::shared_ptr<Texture> source, std::shared_ptr<Texture> destination);
  void endEncoding();

 private:
  friend class RecordedCommandBuffer;
  explicit BlitCommandEncoder(RecordedCommandBuffer& owner) : owner_(&owner) {}
  bool checkOpen();

  RecordedCommandBuffer* owner_;
  bool open_ = true;
};

}  // namespace lumivane::gpu
