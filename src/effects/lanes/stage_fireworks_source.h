#pragma once

#include "effects/lanes/stage_fireworks_compositor.h"
#include "model/look/color_mode.h"
#include "model/stage/stage_effect.h"
#include "platform/gpu/device.h"
#include "platform/gpu/recorded_command_buffer.h"
#include "platform/gpu/render_pipeline.h"
#include "platform/gpu/shader_library.h"
#include "platform/gpu/texture.h"
#include "text/font_selection.h"

#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

namespace lumivane {

// The fireworks lane: draws a stage effect whose show is a fireworks show. The message is
// rasterised at 100 points once per message, font and colour and kept as text, emoji and
// ownership textures; each frame asks the show for its live shells and runs one compute pass.
//
// Main thread only (the thread of the device's context).
class StageFireworksSource {
 public:
  struct Key {
    QString message;
    FontSelection font;
    ColorMode color;

    friend bool operator==(const Key&, const Key&) = default;
  };

  struct Prepared {
    std::shared_ptr<gpu::Texture> text;       // glyph pixels, bgra8Unorm, mask size
    std::shared_ptr<gpu::Texture> emoji;      // colour-glyph pixels, bgra8Unorm, mask size
    std::shared_ptr<gpu::Texture> ownership;  // the message's own colour, rgba16Float, mask size
    QSizeF size;                              // mask pixels
  };

  static constexpr double kMessagePointSize = 100;
  static constexpr const char* kOwnershipVertexName = "ledObjectCompositeVertex";
  static constexpr const char* kOwnershipFragmentName = "ledObjectFlagFragment";

  // Throws what StageFireworksCompositor's constructor throws, ObjectRenderError
  // (unavailableGPU when an ownership function is missing, cannotAllocateTexture) and the
  // GPUError of a pipeline that does not build.
  StageFireworksSource(std::shared_ptr<gpu::Device> device, const gpu::ShaderLibrary& library);

  // Encodes the frame of `effect` at `timeSeconds` (modulo the show's duration; the show's
  // busiest moment under reduced motion) and returns the three textures covering the canvas at
  // `compositionScale` (StageFireworksCompositor::composite). Prepares
  // the message first when message, font or colour changed; an empty message, or one that
  // does not rasterise, draws the fireworks alone. Throws ObjectRenderError (invalidSource
  // for an effect without a fireworks show; texture failures, after which the next frame
  // prepares again), FireworksShow::Failure (invalidTime for a negative or non-finite time),
  // StageFireworksCompositor::Failure.
  StageFireworksCompositor::Output render(const QString& message, const FontSelection& font, const ColorMode& color,
                                          const StageEffect& effect, bool reduceMotion, double timeSeconds,
                                          double canvasWidthPixels, double canvasHeightPixels, float ledPitchPixels,
                                          bool dimFlashing, gpu::RecordedCommandBuffer& commandBuffer,
                                          double compositionScale = 1);

  // An rgba16Float texture of `text`'s size: the message's colour where it has ink, as the
  // object compositor's ownership pass writes it. Throws ObjectRenderError
  // (cannotAllocateTexture, cannotEncode).
  std::shared_ptr<gpu::Texture> renderOwnership(std::shared_ptr<gpu::Texture> text, const ColorMode& color,
                                                gpu::RecordedCommandBuffer& commandBuffer);

  const std::optional<Key>& key() const { return key_; }
  const std::optional<Prepared>& prepared() const { return prepared_; }
  // Grows by one each time a new key is stored.
  int preparationCount() const { return preparationCount_; }

 private:
  void prepare(const Key& key, gpu::RecordedCommandBuffer& commandBuffer);

  std::shared_ptr<gpu::Device> device_;
  StageFireworksCompositor compositor_;
  std::shared_ptr<gpu::RenderPipelineState> ownershipPipeline_;
  std::shared_ptr<gpu::Texture> empty_;  // 1 × 1 transparent black: the message textures when there is none
  std::optional<Key> key_;
  std::optional<Prepared> prepared_;
  int preparationCount_ = 0;
};

}  // namespace lumivane
