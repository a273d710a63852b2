/*
 * Draws a fireworks show, with the message over it when there is one. Each frame finds the show,
 * refreshes the message's textures if its key changed, picks the moment in the show and hands the
 * live shells to the compositor. A changed message also adds a render pass for its ownership
 * texture to the same command buffer, ahead of the compute passes that read it. That buffer has to
 * be executed, because later frames reuse the texture without drawing it again.
 */
#include "effects/lanes/stage_fireworks_source.h"

#include "effects/lanes/stage_effect_frame.h"
#include "effects/lanes/stage_effect_texture.h"
#include "objects/object_render_error.h"
#include "objects/object_render_snapshot.h"
#include "platform/gpu/gpu_error.h"
#include "text/text_mask.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

namespace lumivane {
namespace {

// Turns only a failed lookup into an ObjectRenderError; the GPUError of a pipeline that does not
// build passes through the constructor unchanged.
gpu::ShaderFunction ownershipFunction(const gpu::ShaderLibrary& library, const char* name) {
  try {
    return library.makeFunction(QString::fromLatin1(name));
  } catch (const gpu::GPUError&) {
    throw ObjectRenderError::unavailableGPU();
  }
}

}  // namespace

StageFireworksSource::StageFireworksSource(std::shared_ptr<gpu::Device> device, const gpu::ShaderLibrary& library)
    : device_(std::move(device)), compositor_(device_, library) {
  gpu::RenderPipelineDescriptor descriptor;
  descriptor.vertexFunction = ownershipFunction(library, kOwnershipVertexName);
  descriptor.fragmentFunction = ownershipFunction(library, kOwnershipFragmentName);
  descriptor.colorAttachment.pixelFormat = gpu::PixelFormat::rgba16Float;
  // With blending off the fragment's four values are stored as they are. Blending would mix the
  // ink in alpha with the clear alpha of 1.
  descriptor.colorAttachment.blendingEnabled = false;
  ownershipPipeline_ = device_->makeRenderPipelineState(descriptor);

  empty_ = device_->makeTexture({1, 1, gpu::PixelFormat::bgra8Unorm});
  // Value-initialised to four zero bytes, exactly one bgra8Unorm pixel.
  const std::array<std::uint8_t, 4> clear{};
  if (!empty_ || !empty_->replaceRegion({0, 0, 1, 1}, clear, 4)) throw ObjectRenderError::cannotAllocateTexture();
}

StageFireworksCompositor::Output StageFireworksSource::render(
    const QString& message, const FontSelection& font, const ColorMode& color, const StageEffect& effect,
    bool reduceMotion, double timeSeconds, double canvasWidthPixels, double canvasHeightPixels, float ledPitchPixels,
    bool dimFlashing, gpu::RecordedCommandBuffer& commandBuffer, double compositionScale) {
  // Tested before the key, so an effect of another kind is refused without rasterising anything.
  const FireworksShow* show = effect.show ? effect.show->fireworksShow() : nullptr;
  if (show == nullptr) throw ObjectRenderError::invalidSource();

  Key key{message, font, color};
  if (!key_ || !(*key_ == key)) prepare(key, commandBuffer);

  // A negative time leaves a negative remainder, which the show refuses.
  const double showTime = reduceMotion ? show->busiestMoment() : std::fmod(timeSeconds, show->duration());
  // showTime already lies within one run of the show: with a duration of 12 s, a time of 30 s asks
  // for the shells at 6 s. The accent yields a separate show, as the effect's own is reached
  // through a pointer to const.
  const FireworksShow::LiveShells live =
      effect.accentRGB ? show->applyingAccent(stageEffectAccentChannels(*effect.accentRGB)).shells(showTime)
                       : show->shells(showTime);

  const QSizeF canvas(canvasWidthPixels, canvasHeightPixels);
  // No prepared message at this point means that the text was empty or did not rasterise, which is
  // a valid frame and not an error.
  if (prepared_) {
    return compositor_.composite(prepared_->text, prepared_->emoji, prepared_->ownership, live,
                                 stageEffectMessageRect(prepared_->size, canvas), color.rgb(), ledPitchPixels,
                                 dimFlashing, canvasWidthPixels, canvasHeightPixels, commandBuffer, compositionScale);
  }
  // The rectangle is the whole canvas because the compositor refuses an empty one; the single
  // transparent pixel stretched over it adds no ink.
  return compositor_.composite(empty_, empty_, empty_, live, QRectF(QPointF(0, 0), canvas), color.rgb(), ledPitchPixels,
                               dimFlashing, canvasWidthPixels, canvasHeightPixels, commandBuffer, compositionScale);
}

void StageFireworksSource::prepare(const Key& key, gpu::RecordedCommandBuffer& commandBuffer) {
  prepared_.reset();
  if (!key.message.isEmpty()) {
    const auto rasterised =
        TextMask::rasterizeAtPointSize(key.message, key.font, std::nullopt, kMessagePointSize, false, false, {});
    if (rasterised) {
      const TextMask& mask = rasterised->mask;
      const double width = mask.size.width();
      const double height = mask.size.height();
      // Filled as a local and moved in at the end, so prepared_ never holds a text texture without
      // its emoji and ownership.
      Prepared prepared;
      prepared.text = makeStageEffectMaskTexture(*device_, mask.pixels, width, height);
      prepared.emoji = makeStageEffectMaskTexture(*device_, mask.emojiPixels, width, height);
      prepared.ownership = renderOwnership(prepared.text, key.color, commandBuffer);
      prepared.size = QSizeF(width, height);
      prepared_ = std::move(prepared);
    }
  }
  // The key is stored even when nothing was rasterised. Otherwise an empty or unusable message
  // would be prepared again on every frame.
  key_ = key;
  ++preparationCount_;
}

std::shared_ptr<gpu::Texture> StageFireworksSource::renderOwnership(std::shared_ptr<gpu::Texture> text,
                                                                    const ColorMode& color,
                                                                    gpu::RecordedCommandBuffer& commandBuffer) {
  if (!text) throw ObjectRenderError::invalidSource();
  const int width = text->width();
  const int height = text->height();
  auto ownership = device_->makeTexture({width, height, gpu::PixelFormat::rgba16Float});
  if (!ownership) throw ObjectRenderError::cannotAllocateTexture();
  // The clear alpha of 1 lights nothing: where the mask is clear its ink is 0, and the
  // fireworks kernel takes ownership only where the message has ink.
  auto encoder =
      commandBuffer.makeRenderCommandEncoder(gpu::clearingRenderPass(ownership, gpu::ClearColor{0, 0, 0, 1}));
  if (!encoder) throw ObjectRenderError::cannotEncode();

  // The object compositor's placement of a layer centred on a w × h canvas at full size,
  // unrotated and not mirrored.
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  // A 300 × 80 mask gives 150, 40, 300, 80, 0, 300, 80, 0. Layer and canvas have the same size, so
  // each mask pixel lands on the ownership pixel at the same place.
  const std::array<float, 8> placement{w / 2, h / 2, w, h, 0, w, h, 0};
  const Float4 tint = ObjectRenderSnapshot::tintPacking(color);
  const Float4 noSymbolEffect{};
  encoder->setRenderPipelineState(ownershipPipeline_);
  encoder->setVertexBytes(std::as_bytes(std::span(placement)), 0);
  // The pointer is given away here, so the texture's sides had to be read earlier.
  encoder->setFragmentTexture(std::move(text), 0);
  encoder->setFragmentBytes(std::as_bytes(std::span(tint)), 0);
  encoder->setFragmentBytes(std::as_bytes(std::span(noSymbolEffect)), 1);
  // Six vertices form the two triangles of the layer's rectangle.
  encoder->drawTriangles(0, 6);
  // The pass must be closed before the compositor opens its compute encoders on the same command
  // buffer.
  encoder->endEncoding();
  return ownership;
}

}  // namespace lumivane
