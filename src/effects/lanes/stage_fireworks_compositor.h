#pragma once

#include "effects/lanes/stage_effect_output.h"
#include "model/stage/fireworks_show.h"
#include "platform/gpu/device.h"
#include "platform/gpu/recorded_command_buffer.h"
#include "platform/gpu/shader_library.h"

#include <QRectF>

#include <memory>
#include <optional>
#include <stdexcept>

namespace lumivane {

// The fireworks lane's compute pass: two dispatches of "ledFireworksComposite". The first
// lights each LED cell of the canvas's grid with the sky, the live shells and their reflection
// below the waterline (the board shows one light per cell, so the shells are not evaluated per
// pixel); the second draws those cells and the message into the lane's three textures.
//
// Main thread only (the thread of the device's context); work is only encoded, never
// committed.
class StageFireworksCompositor {
 public:
  using Output = StageEffectOutput;

  // Carries no text for people: the lane's caller reports it as a render failure.
  class Failure : public std::runtime_error {
   public:
    enum class Code { missingKernel, invalidCanvas, allocation, encoder };
    explicit Failure(Code code);
    Code code() const { return code_; }

   private:
    Code code_;
  };

  static constexpr const char* kKernelName = "ledFireworksComposite";

  // Throws Failure (missingKernel) when the library lacks the kernel, and the GPUError of a
  // pipeline that does not build.
  StageFireworksCompositor(std::shared_ptr<gpu::Device> device, const gpu::ShaderLibrary& library);

  // Encodes the pass into `commandBuffer` and returns the target, reused while it keeps its
  // size: the canvas at `compositionScale` (ObjectBoardCompositor::composedSide), each target
  // pixel showing its share of the canvas. The message textures are mask-size rasters
  // drawn into `messageRectPixels`. Throws Failure: invalidCanvas for a side outside 2...16384
  // or not finite, an LED pitch not above 0 or a rectangle that is not finite or empty;
  // allocation (the old target stays) or encoder.
  Output composite(std::shared_ptr<gpu::Texture> text, std::shared_ptr<gpu::Texture> emoji,
                   std::shared_ptr<gpu::Texture> ownership, const FireworksShow::LiveShells& live,
                   const QRectF& messageRectPixels, const Float3& tint, float ledPitchPixels, bool dimFlashing,
                   double canvasWidthPixels, double canvasHeightPixels, gpu::RecordedCommandBuffer& commandBuffer,
                   double compositionScale = 1);

 private:
  std::shared_ptr<gpu::Device> device_;
  std::shared_ptr<gpu::ComputePipelineState> pipeline_;
  std::optional<Output> target_;
  // One texel per LED cell: the sky's premultiplied colour and strength.
  std::shared_ptr<gpu::Texture> skyCells_;
};

}  // namespace lumivane
