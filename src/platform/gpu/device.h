#pragma once

#include "platform/gpu/buffer.h"
#include "platform/gpu/gpu_error.h"
#include "platform/gpu/recorded_command_buffer.h"
#include "platform/gpu/render_pipeline.h"
#include "platform/gpu/sampler_state.h"
#include "platform/gpu/shader_library.h"
#include "platform/gpu/texture.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

// gpu::Device stands for one GL context and the objects made in it: GLDevice makes buffer, texture,
// sampler and program objects there; NullDevice makes no GL object at all.

namespace lumivane::gpu {

// Makes the GPU objects of one renderer and runs the completion handlers of its work.
// GLDevice draws through an OpenGL context; NullDevice draws nothing and serves logic tests.
// Objects of one device must not be used with another.
//
// Context thread only: the thread on which the device's context is current (the main thread
// for the board views, the thumbnail renderer's worker thread for its headless context).
// Calls make the context current on that thread when it is not.
class Device {
 public:
  // The result of a background pipeline build: the pipeline, or the error that stopped it.
  using RenderPipelineHandler =
      std::function<void(std::shared_ptr<RenderPipelineState> pipeline, std::optional<GPUError> error)>;

  virtual ~Device() = default;

  // A zero-filled buffer; null for a length of 0 or when the GPU refuses.
  virtual std::shared_ptr<Buffer> makeBuffer(std::size_t lengthBytes) = 0;
  // Null when a side is not between 1 and maxTextureSide(), or when the GPU refuses.
  virtual std::shared_ptr<Texture> makeTexture(const TextureDescriptor& descriptor) = 0;
  virtual int maxTextureSide() const = 0;
  // Null when the GPU refuses.
  virtual std::shared_ptr<SamplerState> makeSamplerState(const SamplerDescriptor& descriptor) = 0;

  // Compiles and links now. Throws GPUError with the driver's log when that fails, or when the
  // descriptor lacks a vertex or fragment function.
  virtual std::shared_ptr<RenderPipelineState> makeRenderPipelineState(const RenderPipelineDescriptor& descriptor) = 0;
  // Starts the build and returns; `handler` gets the outcome in a later pollCompletions() (the
  // driver compiles in the background where it can). When the device goes first, it never runs.
  virtual void makeRenderPipelineState(const RenderPipelineDescriptor& descriptor, RenderPipelineHandler handler) = 0;
  // Throws GPUError with the driver's log, or when `function` is not a compute function.
  virtual std::shared_ptr<ComputePipelineState> makeComputePipelineState(const ShaderFunction& function) = 0;
  // The most threads one compute work group may hold (GL_MAX_COMPUTE_WORK_GROUP_INVOCATIONS):
  // what gridThreadgroupSize() sizes groups by.
  virtual int maxComputeWorkGroupInvocations() const = 0;

  virtual std::shared_ptr<RecordedCommandBuffer> makeCommandBuffer() = 0;

  // Runs the handlers of command buffers and pipeline builds that have finished. Nothing runs
  // them otherwise (except waitUntilCompleted() for its own buffer): call it each frame and,
  // while hasWorkInFlight(), from a timer.
  virtual void pollCompletions() = 0;
  virtual bool hasWorkInFlight() const = 0;
};

}  // namespace lumivane::gpu
