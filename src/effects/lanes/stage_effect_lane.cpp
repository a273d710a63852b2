/*
 * Chooses between two sources that draw a stage effect and hides the choice behind one render
 * call. The kind is not stored separately but read from the variant's active alternative, so it
 * cannot disagree with the source. renderStageEffectLane() is the per-frame entry: it keeps,
 * creates or replaces the caller's lane and then draws.
 */
#include "effects/lanes/stage_effect_lane.h"

#include "objects/object_render_error.h"

#include <utility>

namespace lumivane {

StageEffectLane::Kind StageEffectLane::kindFor(const StageEffect& effect) {
  // An effect without a show falls to the cluster lane, as does one whose show is of another type.
  return effect.show && effect.show->fireworksShow() != nullptr ? Kind::fireworks : Kind::cluster;
}

StageEffectLane StageEffectLane::make(const StageEffect& effect, std::shared_ptr<gpu::Device> device,
                                      const gpu::ShaderLibrary& library) {
  if (kindFor(effect) == Kind::fireworks) {
    return StageEffectLane(std::make_unique<StageFireworksSource>(std::move(device), library));
  }
  return StageEffectLane(std::make_unique<StageEffectSource>(std::move(device), library));
}

StageEffectLane::Kind StageEffectLane::kind() const {
  return std::holds_alternative<std::unique_ptr<StageFireworksSource>>(source_) ? Kind::fireworks : Kind::cluster;
}

StageEffectOutput StageEffectLane::render(const StageEffectLaneFrame& frame, gpu::RecordedCommandBuffer& commandBuffer,
                                          double compositionScale) {
  // One generic lambda serves both sources, so their render() methods have to accept the same
  // arguments in the same order. A lane that was moved from holds a null source and must not be
  // rendered.
  return std::visit(
      [&](auto& source) -> StageEffectOutput {
        return source->render(frame.message, frame.font, frame.color, frame.effect, frame.reduceMotion,
                              frame.timeSeconds, frame.canvasPixels.width(), frame.canvasPixels.height(),
                              frame.ledPitchPixels, frame.dimFlashing, commandBuffer, compositionScale);
      },
      source_);
}

// The pointer is borrowed from the lane and dangles once the lane is replaced or destroyed.
StageEffectSource* StageEffectLane::clusterSource() {
  auto* source = std::get_if<std::unique_ptr<StageEffectSource>>(&source_);
  return source != nullptr ? source->get() : nullptr;
}

StageFireworksSource* StageEffectLane::fireworksSource() {
  auto* source = std::get_if<std::unique_ptr<StageFireworksSource>>(&source_);
  return source != nullptr ? source->get() : nullptr;
}

StageEffectOutput renderStageEffectLane(std::optional<StageEffectLane>& lane,
                                        const std::shared_ptr<gpu::Device>& device, const StageEffectLaneFrame& frame,
                                        gpu::RecordedCommandBuffer& commandBuffer, double compositionScale) {
  if (!lane || !lane->fits(frame.effect)) {
    // The device is checked only when a lane has to be made; a lane that already fits draws even
    // if this pointer is null.
    if (!device) throw ObjectRenderError::unavailableGPU();
    lane = StageEffectLane::make(frame.effect, device, gpu::ShaderLibrary::makeDefault());
  }
  return lane->render(frame, commandBuffer, compositionScale);
}

}  // namespace lumivane
