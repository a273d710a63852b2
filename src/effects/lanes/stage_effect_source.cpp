/*
 * Draws a stage effect around or through a message by splitting the work into a cached part and a
 * per-frame part. Each frame compares message, font and colour with the stored key and rasterises
 * again only on a difference; otherwise the textures and cluster records already on the GPU serve
 * again. Time, canvas, pitch and reduced motion are not in the key, so animating or resizing costs
 * new uniforms but no new raster.
 */
#include "effects/lanes/stage_effect_source.h"

#include "effects/lanes/stage_effect_texture.h"
#include "objects/object_render_error.h"
#include "text/text_mask.h"

#include <cstring>
#include <utility>
#include <vector>

namespace lumivane {

// The compositor takes device_ rather than the parameter, which has been moved from by then. This
// relies on device_ being declared before compositor_ in the class.
StageEffectSource::StageEffectSource(std::shared_ptr<gpu::Device> device, const gpu::ShaderLibrary& library)
    : device_(std::move(device)), compositor_(device_, library, gpu::PixelFormat::bgra8Unorm) {}

GiftEffectBoardCompositor::Output StageEffectSource::render(
    const QString& message, const FontSelection& font, const ColorMode& color, const StageEffect& effect,
    bool reduceMotion, double timeSeconds, double canvasWidthPixels, double canvasHeightPixels, float ledPitchPixels,
    bool dimFlashing, gpu::RecordedCommandBuffer& commandBuffer, double compositionScale) {
  Key key{message, font, color};
  if (!key_ || !(*key_ == key)) prepare(key);
  if (!prepared_ || !prepared_->text) throw ObjectRenderError::invalidSource();
  const Prepared& prepared = *prepared_;

  const StageEffectFrame frame = StageEffectFrame::at(effect, prepared.count, timeSeconds, reduceMotion, dimFlashing);
  StageEffectUniforms uniforms = frame.uniforms();
  const QSizeF canvas(canvasWidthPixels, canvasHeightPixels);
  const QRectF rect = stageEffectMessageRect(prepared.size, canvas);
  uniforms.canvas = {static_cast<float>(canvasWidthPixels), static_cast<float>(canvasHeightPixels), ledPitchPixels, 0};
  // The message rectangle goes to the kernel as fractions of the canvas: a message 400 pixels wide
  // starting at x = 200 on an 800-pixel canvas gives x 0.25 and width 0.5.
  uniforms.textRect = {
      static_cast<float>(rect.x() / canvasWidthPixels), static_cast<float>(rect.y() / canvasHeightPixels),
      static_cast<float>(rect.width() / canvasWidthPixels), static_cast<float>(rect.height() / canvasHeightPixels)};
  return compositor_.composite(prepared.text, prepared.emoji, prepared.identifiers, prepared.clusters, prepared.count,
                               uniforms, color.rgb(), canvasWidthPixels, canvasHeightPixels, commandBuffer,
                               compositionScale);
}

void StageEffectSource::prepare(const Key& key) {
  const auto rasterised =
      TextMask::rasterizeAtPointSize(key.message, key.font, std::nullopt, kMessagePointSize, true, false, {});
  if (!rasterised) throw ObjectRenderError::invalidSource();
  const TextMask& mask = rasterised->mask;
  if (!mask.revealLayout || mask.revealLayout->clusters.empty()) throw ObjectRenderError::invalidSource();

  std::vector<StageEffectCluster> records;
  records.reserve(mask.revealLayout->clusters.size());
  for (const TextPaintCluster& cluster : mask.revealLayout->clusters) {
    records.push_back(StageEffectCluster::make(cluster, key.color));
  }
  // The check for empty clusters above keeps this count above zero, so no zero-length buffer is
  // requested.
  const std::size_t bytes = records.size() * sizeof(StageEffectCluster);
  auto clusters = device_->makeBuffer(bytes);
  if (!clusters) throw ObjectRenderError::cannotAllocateTexture();
  std::memcpy(clusters->contents().data(), records.data(), bytes);
  if (!clusters->upload()) throw ObjectRenderError::cannotAllocateTexture();

  const double width = mask.size.width();
  const double height = mask.size.height();
  Prepared prepared;
  prepared.text = makeStageEffectMaskTexture(*device_, mask.pixels, width, height);
  prepared.emoji = makeStageEffectMaskTexture(*device_, mask.emojiPixels, width, height);
  prepared.identifiers = makeStageEffectMaskTexture(*device_, mask.revealLayout->identifiers, width, height);
  prepared.clusters = std::move(clusters);
  prepared.count = static_cast<std::uint32_t>(records.size());
  prepared.size = QSizeF(width, height);

  // The new state is stored only after the GPU steps that can throw. A failure therefore leaves
  // the old key with its matching textures, and the next frame with the new key tries again.
  prepared_ = std::move(prepared);
  key_ = key;
  ++preparationCount_;
}

}  // namespace lumivane
