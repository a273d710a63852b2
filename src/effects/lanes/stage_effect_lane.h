#pragma once

#include "effects/lanes/stage_effect_output.h"
#include "effects/lanes/stage_effect_source.h"
#include "effects/lanes/stage_fireworks_source.h"
#include "model/look/color_mode.h"
#include "model/stage/stage_effect.h"
#include "platform/gpu/device.h"
#include "platform/gpu/recorded_command_buffer.h"
#include "platform/gpu/shader_library.h"
#include "text/font_selection.h"

#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

namespace lumivane {

// What a lane draws in one frame: the message it dresses, the effect and the board's flags.
struct StageEffectLaneFrame {
  QString message;
  FontSelection font;
  ColorMode color;
  StageEffect effect;
  bool reduceMotion = false;  // the board shows stage effects as a still frame
  bool dimFlashing = false;
  double timeSeconds = 0;  // the effect time
  QSizeF canvasPixels;     // the object-layer canvas
  float ledPitchPixels = 0;
};

// The live lane drawing a stage effect: the fireworks lane for an effect whose show is a
// fireworks show, the cluster lane for every other one. A renderer keeps at most one and
// keeps it, with its prepared message and output textures, while the effects it is given
// still fit it.
//
// Main thread only (the thread of the device's context).
class StageEffectLane {
 public:
  enum class Kind { cluster, fireworks };

  // The kind of lane that draws `effect`.
  static Kind kindFor(const StageEffect& effect);

  // A new lane of the kind for `effect`; throws what the lane's source constructor throws.
  static StageEffectLane make(const StageEffect& effect, std::shared_ptr<gpu::Device> device,
                              const gpu::ShaderLibrary& library);

  Kind kind() const;
  bool fits(const StageEffect& effect) const { return kind() == kindFor(effect); }

  // Encodes the frame into `commandBuffer` and returns the three textures covering the canvas;
  // throws what the lane's source throws. Each texture holds `compositionScale` (0 ... 1) of the
  // canvas's pixels, as the object compositor composes (ObjectBoardCompositor::composedSide).
  StageEffectOutput render(const StageEffectLaneFrame& frame, gpu::RecordedCommandBuffer& commandBuffer,
                           double compositionScale = 1);

  // The source of the lane's kind; null for the other kind.
  StageEffectSource* clusterSource();
  StageFireworksSource* fireworksSource();

 private:
  using Source = std::variant<std::unique_ptr<StageEffectSource>, std::unique_ptr<StageFireworksSource>>;
  explicit StageEffectLane(Source source) : source_(std::move(source)) {}

  Source source_;
};

// Draws `frame` through `lane` at `compositionScale` (StageEffectLane::render): the lane is
// kept when it fits the frame's effect, otherwise replaced by a new one made on `device` with
// the bundle's shader library. Throws ObjectRenderError (unavailableGPU without a device), the
// library's GPUError and what making and rendering the lane throw; a lane that cannot be made
// leaves `lane` as it was. Callers pass only effects drawn live (StageEffect::usesLiveLane),
// and drop the lane when the effect goes or turns baked.
StageEffectOutput renderStageEffectLane(std::optional<StageEffectLane>& lane,
                                        const std::shared_ptr<gpu::Device>& device, const StageEffectLaneFrame& frame,
                                        gpu::RecordedCommandBuffer& commandBuffer, double compositionScale = 1);

}  // namespace lumivane
