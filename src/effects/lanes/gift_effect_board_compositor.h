#pragma once

#include "effects/lanes/stage_effect_frame.h"
#include "effects/lanes/stage_effect_output.h"
#include "platform/gpu/buffer.h"
#include "platform/gpu/device.h"
#include "platform/gpu/recorded_command_buffer.h"
#include "platform/gpu/shader_library.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

namespace lumivane {

// The cluster lane's compute pass: one dispatch of "giftEffectsLabComposite" over the canvas
// that draws the surround and the message's glyph clusters into the lane's three textures.
//
// Main thread only (the thread of the device's context); work is only encoded, never
// committed.
class GiftEffectBoardCompositor {
 public:
  using Output = StageEffectOutput;

  // Carries no text for people: the lane's caller reports it as a render failure.
  class Failure : public std::runtime_error {
   public:
    enum class Code { missingKernel, invalidCanvas, invalidSource, allocation, encoder };
    explicit Failure(Code code);
    Code code() const { return code_; }

   private:
    Code code_;
  };

  static constexpr const char* kKernelName = "giftEffectsLabComposite";

  // Throws Failure (missingKernel) when the library lacks the kernel, and the GPUError of a
  // pipeline that does not build.
  GiftEffectBoardCompositor(std::shared_ptr<gpu::Device> device, const gpu::ShaderLibrary& library,
                            gpu::PixelFormat maskPixelFormat);

  // Encodes the pass into `commandBuffer` and returns the target, reused while it keeps its
  // size: the canvas at `compositionScale` (ObjectBoardCompositor::composedSide), each target
  // pixel showing its share of the canvas. `clusters` holds at least `count` records;
  // `uniforms` carries the canvas and the message rectangle. Throws Failure: invalidCanvas for
  // a side outside 2...16384 or not finite, invalidSource for a short cluster buffer or an
  // unusable message rectangle, allocation (the old target stays) or encoder.
  Output composite(std::shared_ptr<gpu::Texture> text, std::shared_ptr<gpu::Texture> emoji,
                   std::shared_ptr<gpu::Texture> identifiers, std::shared_ptr<gpu::Buffer> clusters,
                   std::uint32_t count, const StageEffectUniforms& uniforms, const Float3& tint,
                   double canvasWidthPixels, double canvasHeightPixels, gpu::RecordedCommandBuffer& commandBuffer,
                   double compositionScale = 1);

  gpu::PixelFormat maskPixelFormat() const { return maskPixelFormat_; }

 private:
  std::shared_ptr<gpu::Device> device_;
  gpu::PixelFormat maskPixelFormat_;
  std::shared_ptr<gpu::ComputePipelineState> pipeline_;
  std::optional<Output> target_;
};

}  // namespace lumivane
