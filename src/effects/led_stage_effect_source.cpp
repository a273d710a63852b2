/*
 * Turns a message into mask textures and a buffer of cluster records, then composites frames from
 * them. render compares message, font and colour with the stored key and calls prepare only on a
 * difference; time, canvas size and LED pitch go into the uniforms, so animating or resizing
 * rebuilds nothing. prepare works in locals and stores its result last, which keeps the previous
 * message intact when a step throws.
 */
#include "effects/led_stage_effect_source.h"

#include "effects/led_stage_effect_texture.h"
#include "objects/led_object_render_error.h"
#include "text/danmaku_text_mask.h"

#include <cstring>
#include <utility>
#include <vector>

namespace lumivane {

// compositor_ is built from the member device_ because the parameter has already been moved from;
// this relies on device_ being declared before compositor_.
LEDStageEffectSource::LEDStageEffectSource(std::shared_ptr<gpu::Device> device, const gpu::ShaderLibrary& library)
    : device_(std::move(device)), compositor_(device_, library, gpu::PixelFormat::bgra8Unorm) {}

LEDGiftEffectBoardCompositor::Output LEDStageEffectSource::render(
    const QString& message, const DanmakuFontSelection& font, const DanmakuColorMode& color,
    const LEDStageEffect& effect, bool reduceMotion, double timeSeconds, double canvasWidthPixels,
    double canvasHeightPixels, float ledPitchPixels, bool dimFlashing, gpu::RecordedCommandBuffer& commandBuffer) {
  Key key{message, font, color};
  // After a failed prepare the key still names the earlier message, so the next call with the new
  // one tries again.
  if (!key_ || !(*key_ == key)) prepare(key);
  if (!prepared_ || !prepared_->text) throw LEDObjectRenderError::invalidSource();
  const Prepared& prepared = *prepared_;

  const LEDStageEffectFrame frame =
      LEDStageEffectFrame::at(effect, prepared.count, timeSeconds, reduceMotion, dimFlashing);
  LEDStageEffectUniforms uniforms = frame.uniforms();
  const QSizeF canvas(canvasWidthPixels, canvasHeightPixels);
  const QRectF rect = stageEffectMessageRect(prepared.size, canvas);
  uniforms.canvas = {static_cast<float>(canvasWidthPixels), static_cast<float>(canvasHeightPixels), ledPitchPixels, 0};
  // The rectangle is passed as fractions of the canvas: x 200 and width 400 on an 800-pixel canvas
  // become 0.25 and 0.5. Both canvas sides are divisors and must not be zero.
  uniforms.textRect = {
      static_cast<float>(rect.x() / canvasWidthPixels), static_cast<float>(rect.y() / canvasHeightPixels),
      static_cast<float>(rect.width() / canvasWidthPixels), static_cast<float>(rect.height() / canvasHeightPixels)};
  return compositor_.composite(prepared.text, prepared.emoji, prepared.identifiers, prepared.clusters, prepared.count,
                               uniforms, color.rgb(), canvasWidthPixels, canvasHeightPixels, commandBuffer);
}

void LEDStageEffectSource::prepare(const Key& key) {
  // The point size is fixed, not taken from the canvas; stageEffectMessageRect places the
  // resulting mask on the canvas for each frame.
  const auto rasterised =
      DanmakuTextMask::rasterizeAtPointSize(key.message, key.font, std::nullopt, kMessagePointSize, true, false, {});
  if (!rasterised) throw LEDObjectRenderError::invalidSource();
  const DanmakuTextMask& mask = rasterised->mask;
  // Rejecting an empty cluster list here also means the buffer below is never requested with zero
  // bytes.
  if (!mask.revealLayout || mask.revealLayout->clusters.empty()) throw LEDObjectRenderError::invalidSource();

  std::vector<LEDStageEffectCluster> records;
  records.reserve(mask.revealLayout->clusters.size());
  for (const LEDTextPaintCluster& cluster : mask.revealLayout->clusters) {
    records.push_back(LEDStageEffectCluster::make(cluster, key.color));
  }
  const std::size_t bytes = records.size() * sizeof(LEDStageEffectCluster);
  auto clusters = device_->makeBuffer(bytes);
  if (!clusters) throw LEDObjectRenderError::cannotAllocateTexture();
  // The records are copied byte for byte, so LEDStageEffectCluster has to stay trivially copyable.
  std::memcpy(clusters->contents().data(), records.data(), bytes);
  if (!clusters->upload()) throw LEDObjectRenderError::cannotAllocateTexture();

  const double width = mask.size.width();
  const double height = mask.size.height();
  Prepared prepared;
  prepared.text = makeStageEffectMaskTexture(*device_, mask.pixels, width, height);
  prepared.emoji = makeStageEffectMaskTexture(*device_, mask.emojiPixels, width, height);
  // The identifiers come from the same reveal layout as the records, so both describe one set of
  // clusters.
  prepared.identifiers = makeStageEffectMaskTexture(*device_, mask.revealLayout->identifiers, width, height);
  prepared.clusters = std::move(clusters);
  prepared.count = static_cast<std::uint32_t>(records.size());
  prepared.size = QSizeF(width, height);

  // From here on the members change. The key is stored after the data, so a matching key implies
  // that prepared_ is filled.
  prepared_ = std::move(prepared);
  key_ = key;
  ++preparationCount_;
}

}  // namespace lumivane
