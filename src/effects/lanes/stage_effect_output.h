#pragma once

#include "platform/gpu/compute_grid.h"
#include "platform/gpu/device.h"
#include "platform/gpu/pixel_format.h"
#include "platform/gpu/shader_library.h"
#include "platform/gpu/texture.h"

#include <QString>

#include <memory>
#include <optional>

namespace lumivane {

// The three canvas-size textures a stage-effect lane draws each frame, which the object
// compositor takes as its base: text (ink in every channel), emoji (premultiplied colour) and
// ownership (rgba16Float: premultiplied owned colour, owned ink in alpha; ink that owns a
// colour lights in it, alpha 0 leaves the board's colour).
struct StageEffectOutput {
  std::shared_ptr<gpu::Texture> text;
  std::shared_ptr<gpu::Texture> emoji;
  std::shared_ptr<gpu::Texture> ownership;

  // Canvas sides a lane draws, in pixels.
  static constexpr double kMinCanvasSide = 2;
  static constexpr double kMaxCanvasSide = 16384;

  // Whether `side` is finite and within kMinCanvasSide...kMaxCanvasSide.
  static bool acceptsCanvasSide(double side);

  // `current` when its text texture is width × height pixels; otherwise three new textures
  // (text and emoji in `maskFormat`), or none when the GPU refuses one of them.
  static std::optional<StageEffectOutput> reusingOrMaking(const std::optional<StageEffectOutput>& current,
                                                          gpu::Device& device, int width, int height,
                                                          gpu::PixelFormat maskFormat);
};

// A lane kernel's compute pipeline, sized by the device's group limit. Returns none when the
// library has no function `name` (each lane reports that as its own missing kernel); throws
// the GPUError of a pipeline that does not build.
std::shared_ptr<gpu::ComputePipelineState> makeStageEffectKernel(gpu::Device& device, const gpu::ShaderLibrary& library,
                                                                 const QString& name);

}  // namespace lumivane
