/*
 * Draws one frame of a stage effect through one of two sources held in a variant: the fireworks
 * source when the effect's show yields a fireworks show, the cluster source otherwise.
 * renderStageEffectLane is the way in from a frame loop: it keeps the caller's lane from frame to
 * frame, so what the source has prepared is reused until an effect no longer fits it.
 */
#include "effects/led_stage_effect_lane.h"

#include "objects/led_object_render_error.h"

#include <utility>

namespace lumivane {

LEDStageEffectLane::Kind LEDStageEffectLane::kindFor(const LEDStageEffect& effect) {
  return effect.show && effect.show->fireworksShow() != nullptr ? Kind::fireworks : Kind::cluster;
}

LEDStageEffectLane LEDStageEffectLane::make(const LEDStageEffect& effect, std::shared_ptr<gpu::Device> device,
                                            const gpu::ShaderLibrary& library) {
  if (kindFor(effect) == Kind::fireworks) {
    return LEDStageEffectLane(std::make_unique<LEDStageFireworksSource>(std::move(device), library));
  }
  return LEDStageEffectLane(std::make_unique<LEDStageEffectSource>(std::move(device), library));
}

LEDStageEffectLane::Kind LEDStageEffectLane::kind() const {
  return std::holds_alternative<std::unique_ptr<LEDStageFireworksSource>>(source_) ? Kind::fireworks : Kind::cluster;
}

LEDStageEffectOutput LEDStageEffectLane::render(const LEDStageEffectLaneFrame& frame,
                                                gpu::RecordedCommandBuffer& commandBuffer) {
  // One generic lambda serves both alternatives, so the two render methods must keep the same
  // parameter order and a common return type.
  return std::visit(
      [&](auto& source) {
        return source->render(frame.message, frame.font, frame.color, frame.effect, frame.reduceMotion,
                              frame.timeSeconds, frame.canvasPixels.width(), frame.canvasPixels.height(),
                              frame.ledPitchPixels, frame.dimFlashing, commandBuffer);
      },
      source_);
}

LEDStageEffectSource* LEDStageEffectLane::clusterSource() {
  // get_if gives null when the lane holds the other source. A non-null result stays owned by the
  // lane and dangles once renderStageEffectLane replaces it.
  auto* source = std::get_if<std::unique_ptr<LEDStageEffectSource>>(&source_);
  return source != nullptr ? source->get() : nullptr;
}

LEDStageFireworksSource* LEDStageEffectLane::fireworksSource() {
  auto* source = std::get_if<std::unique_ptr<LEDStageFireworksSource>>(&source_);
  return source != nullptr ? source->get() : nullptr;
}

LEDStageEffectOutput renderStageEffectLane(std::optional<LEDStageEffectLane>& lane,
                                           const std::shared_ptr<gpu::Device>& device,
                                           const LEDStageEffectLaneFrame& frame,
                                           gpu::RecordedCommandBuffer& commandBuffer) {
  if (!lane || !lane->fits(frame.effect)) {
    // The device is needed only to build a lane; one that still fits goes on drawing even if this
    // call passes a null device.
    if (!device) throw LEDObjectRenderError::unavailableGPU();
    // make runs before the assignment, so if it throws, the caller's previous lane is still in
    // place.
    lane = LEDStageEffectLane::make(frame.effect, device, gpu::ShaderLibrary::makeDefault());
  }
  return lane->render(frame, commandBuffer);
}

}  // namespace lumivane
