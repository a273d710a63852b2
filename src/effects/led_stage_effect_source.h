#pragma once

#include "effects/led_gift_effect_board_compositor.h"
#include "effects/led_stage_effect_frame.h"
#include "model/effects/led_stage_effect.h"
#include "model/look/danmaku_color_mode.h"
#include "platform/gpu/buffer.h"
#include "platform/gpu/device.h"
#include "platform/gpu/recorded_command_buffer.h"
#include "platform/gpu/shader_library.h"
#include "platform/gpu/texture.h"
#include "text/danmaku_font_selection.h"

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
class LEDStageEffectSource {
 public:
  // What the prepared message was made from; the colour is baked into the cluster records.
  struct Key {
    QString message;
    DanmakuFontSelection font;
    DanmakuColorMode color;

    friend bool operator==(const Key&, const Key&) = default;
  };

  struct Prepared {
    std::shared_ptr<gpu::Texture> text;         // glyph pixels, bgra8Unorm, mask size
    std::shared_ptr<gpu::Texture> emoji;        // colour-glyph pixels, bgra8Unorm, mask size
    std::shared_ptr<gpu::Texture> identifiers;  // which cluster each pixel belongs to
    std::shared_ptr<gpu::Buffer> clusters;      // `count` LEDStageEffectCluster records
    std::uint32_t count = 0;
    QSizeF size;  // mask pixels
  };

  static constexpr double kMessagePointSize = 100;

  // Throws what LEDGiftEffectBoardCompositor's constructor throws.
  LEDStageEffectSource(std::shared_ptr<gpu::Device> device, const gpu::ShaderLibrary& library);

  // Encodes the frame of `effect` at `timeSeconds` into `commandBuffer` and returns the three
  // canvas-size textures. Prepares the message first when message, font or colour changed.
  // Throws LEDObjectRenderError (invalidSource for a message without clusters, texture and
  // buffer failures), LEDStageEffect::Failure (invalidTime for a negative or non-finite time),
  // LEDGiftEffectBoardCompositor::Failure. A failure changes no prepared state.
  LEDGiftEffectBoardCompositor::Output render(const QString& message, const DanmakuFontSelection& font,
                                              const DanmakuColorMode& color, const LEDStageEffect& effect,
                                              bool reduceMotion, double timeSeconds, double canvasWidthPixels,
                                              double canvasHeightPixels, float ledPitchPixels, bool dimFlashing,
                                              gpu::RecordedCommandBuffer& commandBuffer);

  const std::optional<Key>& key() const { return key_; }
  const std::optional<Prepared>& prepared() const { return prepared_; }
  // Grows by one with every completed preparation.
  int preparationCount() const { return preparationCount_; }

 private:
  void prepare(const Key& key);

  std::shared_ptr<gpu::Device> device_;
  LEDGiftEffectBoardCompositor compositor_;
  std::optional<Key> key_;
  std::optional<Prepared> prepared_;
  int preparationCount_ = 0;
};

}  // namespace lumivane
