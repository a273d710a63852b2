#pragma once

#include "platform/gpu/completion_queue.h"
#include "platform/gpu/device.h"

#include <memory>

// NullDevice makes no GL object and no GL call: buffers and textures are CPU memory, pipelines are
// never compiled and command buffers complete at commit without a fence.

namespace lumivane::gpu {

// A device without a GPU, for logic tests where no pixels matter. It needs no context.
// Buffers keep their contents; textures keep the bytes uploaded into them and read them back
// (an rgba16Float texture reads back as transparent black, r8Unorm as grey); pipelines are checked for their
// stages but never compiled (a compute pipeline reports a 1 × 1 × 1 work group); a committed
// command buffer runs nothing (not even its copies) and completes at once, keeping its encoded
// passes for tests to read. Handlers and background pipeline builds still wait for pollCompletions() or
// waitUntilCompleted(), as on the GPU.
//
// Subclass it to count or refuse what a test needs to. Context thread only, as any Device.
class NullDevice : public Device {
 public:
  static constexpr int kMaxTextureSide = 16384;
  static constexpr int kMaxComputeWorkGroupInvocations = 1024;  // what GL 4.3 guarantees

  NullDevice() = default;
  ~NullDevice() override = default;
  NullDevice(const NullDevice&) = delete;
  NullDevice& operator=(const NullDevice&) = delete;

  std::shared_ptr<Buffer> makeBuffer(std::size_t lengthBytes) override;
  std::shared_ptr<Texture> makeTexture(const TextureDescriptor& descriptor) override;
  int maxTextureSide() const override { return kMaxTextureSide; }
  std::shared_ptr<SamplerState> makeSamplerState(const SamplerDescriptor& descriptor) override;
  std::shared_ptr<RenderPipelineState> makeRenderPipelineState(const RenderPipelineDescriptor& descriptor) override;
  void makeRenderPipelineState(const RenderPipelineDescriptor& descriptor, RenderPipelineHandler handler) override;
  std::shared_ptr<ComputePipelineState> makeComputePipelineState(const ShaderFunction& function) override;
  int maxComputeWorkGroupInvocations() const override { return kMaxComputeWorkGroupInvocations; }
  std::shared_ptr<RecordedCommandBuffer> makeCommandBuffer() override;
  void pollCompletions() override;
  bool hasWorkInFlight() const override;

 private:
  std::shared_ptr<CompletionQueue> completions_ = std::make_shared<CompletionQueue>();
};

}  // namespace lumivane::gpu
