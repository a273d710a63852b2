#pragma once

#include "effects/lanes/gift_effect_board_compositor.h"
#include "effects/lanes/stage_effect_frame.h"
#include "model/look/color_mode.h"
#include "model/stage/stage_effect.h"
#include "platform/gpu/buffer.h"
#include "platform/gpu/device.h"
#include "platform/gpu/recorded_command_buffer.h"
#include "platform/gpu/shader_library.h"
#include "platform/gpu/texture.h"
#include "text/font_selection.h"

#include <QSizeF>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace lumivane {

// The cluster lane: draws a stage effect without a show (a christmas surround, a hop relay
// of the message's glyph clusters, or both). The message is rasterised at 100 points with its
// glyph clusters once per message, font and colour and kept on the GPU; each frame costs one
// uniform block and one compute pass.
//
// Main thread only (the thread of the device's context).
class StageEffectSource {
 public:
  // What the prepared message was made from; the colour is baked into the cluster records.
  struct Key {
    QString message;
    FontSelection font;
    ColorMode color;

    friend bool operator==(const Key&, const Key&) = default;
  };

  struct Prepared {
    std::shared_ptr<gpu::Texture> text;         // glyph pixels, bgra8Unorm, mask size
    std::shared_ptr<gpu::Texture> emoji;        // colour-glyph pixels, bgra8Unorm, mask size
    std::shared_ptr<gpu::Texture> identifiers;  // which cluster each pixel belongs to
    std::shared_ptr<gpu::Buffer> clusters;      // `count` StageEffectCluster records
    std::uint32_t count = 0;
    QSizeF size;  // mask pixels
  };

  static constexpr double kMessagePointSize = 100;

  // Throws what GiftEffectBoardCompositor's constructor throws.
  StageEffectSource(std::shared_ptr<gpu::Device> device, const gpu::ShaderLibrary& library);

  // Encodes the frame of `effect` at `timeSeconds` into `commandBuffer` and returns the three
  // textures covering the canvas at `compositionScale` (GiftEffectBoardCompositor::composite).
  // Prepares the message first when message, font or colour changed.
  // Throws ObjectRenderError (invalidSource for a message without clusters, texture and
  // buffer failures), StageEffect::Failure (invalidTime for a negative or non-finite time),
  // GiftEffectBoardCompositor::Failure. A failure changes no prepared state.
  GiftEffectBoardCompositor::Output render(const QString& message, const FontSelection& font, const ColorMode& color,
                                           const StageEffect& effect, bool reduceMotion, double timeSeconds,
                                           double canvasWidthPixels, double canvasHeightPixels, float ledPitchPixels,
                                           bool dimFlashing, gpu::RecordedCommandBuffer& commandBuffer,
                                           double compositionScale = 1);

  const std::optional<Key>& key() const { return key_; }
  const std::optional<Prepared>& prepared() const { return prepared_; }
  // Grows by one with every completed preparation.
  int preparationCount() const { return preparationCount_; }

 private:
  void prepare(const Key& key);

  std::shared_ptr<gpu::Device> device_;
  GiftEffectBoardCompositor compositor_;
  std::optional<Key> key_;
  std::optional<Prepared> prepared_;
  int preparationCount_ = 0;
};

}  // namespace lumivane
