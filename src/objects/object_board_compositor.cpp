/*
 * Turns posed layers into the text, emoji and ownership textures of one frame. render checks the
 * canvas, sizes the shared target_, prepares the sources of all layers, then encodes a base copy
 * if there is one, a coverage pass and a colour pass. Sources come first because preparing them
 * may encode work of its own into the same command buffer, and because encodePass looks each one
 * up in sources_. That map and target_ outlive the call, so the next frame can reuse uploads and
 * textures.
 */
#include "objects/object_board_compositor.h"

#include "objects/object_layer_blocks.h"
#include "objects/object_render_error.h"
#include "objects/object_shader_function.h"
#include "platform/gpu/render_pipeline.h"
#include "text/ink_sums.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumivane {
namespace {

// Opacity has no isfinite test because NaN fails both comparisons and an infinity fails one of
// them. The centre may lie outside 0 ... 1, which puts the quad partly or wholly off the canvas.
bool validPose(const ObjectRenderSnapshot::Layer& layer) {
  const TextObjectKeyframe& pose = layer.pose;
  return std::isfinite(pose.centerX) && std::isfinite(pose.centerY) && std::isfinite(pose.rotation) &&
         std::isfinite(pose.scale) && pose.scale > 0 && layer.opacity >= 0 && layer.opacity <= 1;
}

// Both limits are allowed. NaN and infinities are refused here, before composedSide converts a
// side to int.
bool validCanvasSide(double side) {
  return std::isfinite(side) && side >= ObjectBoardCompositor::kMinCanvasSide &&
         side <= ObjectBoardCompositor::kMaxCanvasSide;
}

// The size a layer's quad has at scale 1.
QSizeF displaySizeOf(const ObjectRenderSnapshot::Source& source) {
  // An explicit display size wins over the mask's pixel size. A source with neither gets 0 × 0, so
  // its quad has no area.
  if (source.displaySize) return *source.displaySize;
  if (source.mask) return QSizeF(source.mask->size);
  return QSizeF(0, 0);
}

}  // namespace

ObjectBoardCompositor::ObjectBoardCompositor(std::shared_ptr<gpu::Device> device, const gpu::ShaderLibrary& library)
    : device_(std::move(device)) {
  // Tested on the member, since the parameter has been moved from, and before the helpers below
  // are given the device.
  if (!device_) throw ObjectRenderError::unavailableGPU();
  paintCoordinates_ = std::make_unique<TextPaintCoordinateMap>(device_, library);
  pixelRasterizer_ = std::make_unique<GeneratedImageRasterizer>(device_, library);
  stickerRenderer_ = std::make_unique<StickerCompositeRenderer>(device_, library);

  const gpu::ShaderFunction vertex = requireObjectShaderFunction(library, QLatin1String(kVertexFunctionName));
  const gpu::ShaderFunction color = requireObjectShaderFunction(library, QLatin1String(kColorFunctionName));
  const gpu::ShaderFunction coverage = requireObjectShaderFunction(library, QLatin1String(kCoverageFunctionName));

  // The attachment formats here and below have to match the textures ensureTarget makes:
  // bgra8Unorm for text and emoji, rgba16Float for ownership.
  gpu::RenderPipelineDescriptor colorDescriptor;
  colorDescriptor.vertexFunction = vertex;
  colorDescriptor.fragmentFunction = color;
  colorDescriptor.colorAttachment.pixelFormat = gpu::PixelFormat::bgra8Unorm;
  colorPipeline_ = device_->makeRenderPipelineState(colorDescriptor);

  gpu::RenderPipelineDescriptor coverageDescriptor;
  coverageDescriptor.vertexFunction = vertex;
  coverageDescriptor.fragmentFunction = coverage;
  coverageDescriptor.colorAttachment.pixelFormat = gpu::PixelFormat::bgra8Unorm;
  gpu::ColorAttachmentDescriptor ownership;
  ownership.pixelFormat = gpu::PixelFormat::rgba16Float;
  coverageDescriptor.secondColorAttachment = ownership;
  coveragePipeline_ = device_->makeRenderPipelineState(coverageDescriptor);
  // Only the fragment function changes, so both coverage pipelines keep the same two attachments
  // and encodePass can switch between them inside one pass.
  coverageDescriptor.fragmentFunction = requireObjectShaderFunction([&] {
    return library.makeFunction(QLatin1String(kCoverageFunctionName), {{kPlainLayerDefine, 1}});
  });
  plainCoveragePipeline_ = device_->makeRenderPipelineState(coverageDescriptor);

  // Reads outside a source give zero, so its edge pixels are not stretched beyond it. This holds
  // for both samplers.
  linearSampler_ =
      device_->makeSamplerState({gpu::SamplerFilter::linear, gpu::SamplerFilter::linear,
                                 gpu::SamplerAddressMode::clampToZero, gpu::SamplerAddressMode::clampToZero});
  nearestSampler_ =
      device_->makeSamplerState({gpu::SamplerFilter::nearest, gpu::SamplerFilter::nearest,
                                 gpu::SamplerAddressMode::clampToZero, gpu::SamplerAddressMode::clampToZero});
  if (!colorPipeline_ || !coveragePipeline_ || !plainCoveragePipeline_ || !linearSampler_ || !nearestSampler_) {
    throw ObjectRenderError::unavailableGPU();
  }
}

ObjectBoardCompositor::Output ObjectBoardCompositor::render(const std::vector<ObjectRenderSnapshot::Layer>& layers,
                                                            const std::optional<Output>& base,
                                                            gpu::RecordedCommandBuffer& commandBuffer,
                                                            double canvasWidth, double canvasHeight, float tintScale,
                                                            double compositionScale) {
  if (!validCanvasSide(canvasWidth) || !validCanvasSide(canvasHeight)) throw ObjectRenderError::invalidCanvas();
  // A base without a text texture counts as no base, and the passes then start from cleared
  // textures. A base that has text but lacks one of the other two is refused in copyBase.
  const bool keepContents = base && base->text;
  double targetScale = usableCompositionScale(compositionScale);
  // A lane draws its base at the composition scale or at the canvas's own size; the layers
  // go over it at its size.
  if (keepContents && (base->text->width() != composedSide(canvasWidth, targetScale) ||
                       base->text->height() != composedSide(canvasHeight, targetScale))) {
    // For a 1000 × 200 canvas at scale 0.5, a 500 × 100 base keeps the 0.5, while a 1000 × 200
    // base raises the scale to 1. A base of some other size also ends here and is left to the
    // canCopy test in copyBase.
    targetScale = 1;
  }
  // Has to come before copyBase and encodePass, which both use target_ without testing it.
  ensureTarget(composedSide(canvasWidth, targetScale), composedSide(canvasHeight, targetScale));

  // A source id that leaves the frame loses its upload; the old map stays until the new one is
  // complete, so a failing frame keeps what the last good one prepared.
  QHash<QUuid, SourceTextures> prepared;
  // Hidden layers are checked and prepared too, so a layer that is switched off and on again keeps
  // its upload.
  for (const ObjectRenderSnapshot::Layer& layer : layers) {
    if (!validPose(layer)) throw ObjectRenderError::invalidSource();
    // Layers that share a source share its upload.
    if (!layer.sticker && prepared.contains(layer.source.id)) continue;
    // prepareSource still reads last frame's sources_ here, which is why the results gather in a
    // separate map. Stickers are not skipped above, so a later sticker with the same id replaces
    // the earlier entry.
    prepared.insert(layer.source.id, prepareSource(layer, commandBuffer));
  }
  sources_ = std::move(prepared);
  const QList<QUuid> liveIDs = sources_.keys();
  // Runs after the swap, so the ids passed on are exactly those of this frame, and a frame that
  // threw while preparing prunes nothing.
  stickerRenderer_->pruneTargets(QSet<QUuid>(liveIDs.begin(), liveIDs.end()));

  // Encoded ahead of the passes, because they load what the textures hold and draw over it.
  if (keepContents) copyBase(*base, commandBuffer);
  encodePass(layers, false, keepContents, commandBuffer, canvasWidth, canvasHeight, tintScale, targetScale);
  encodePass(layers, true, keepContents, commandBuffer, canvasWidth, canvasHeight, tintScale, targetScale);
  return *target_;
}

// The comparison is false for NaN as well, so NaN, zero and negative scales all become 1, as does
// anything above 1.
double ObjectBoardCompositor::usableCompositionScale(double compositionScale) {
  return compositionScale > 0 ? std::min(compositionScale, 1.0) : 1.0;
}

// A side of 301 at 0.5 gives 150.5 and so 151 pixels; a side of 3 at 0.1 gives 1 and is raised to
// 2. The side must already be finite and within range, since the result is cast to int.
int ObjectBoardCompositor::composedSide(double canvasSide, double compositionScale) {
  return static_cast<int>(std::max(std::ceil(canvasSide * usableCompositionScale(compositionScale)), kMinCanvasSide));
}

double ObjectBoardCompositor::compositionScaleForCells(double cellPixels) {
  // Written as a negated test so that NaN also gives 1. Cells 10 pixels across give 4 / 10 = 0.4,
  // which leaves 4 samples per cell; cells of 4 pixels or fewer keep full scale.
  if (!(cellPixels > kSamplesPerCell)) return 1;
  return kSamplesPerCell / cellPixels;
}

void ObjectBoardCompositor::ensureTarget(int width, int height) {
  // Comparing the text texture is enough, because all three are made at one size and replaced
  // together. While the size holds, frames reuse the same textures, so an Output returned earlier
  // is drawn over by the next render.
  if (target_ && target_->text->width() == width && target_->text->height() == height) return;
  Output made{device_->makeTexture({width, height, gpu::PixelFormat::bgra8Unorm}),
              device_->makeTexture({width, height, gpu::PixelFormat::bgra8Unorm}),
              device_->makeTexture({width, height, gpu::PixelFormat::rgba16Float})};
  // target_ is assigned only once all three exist, so a failed allocation leaves the previous
  // target whole.
  if (!made.text || !made.emoji || !made.ownership) throw ObjectRenderError::cannotAllocateTexture();
  target_ = std::move(made);
}

ObjectBoardCompositor::SourceTextures ObjectBoardCompositor::prepareSource(const ObjectRenderSnapshot::Layer& layer,
                                                                           gpu::RecordedCommandBuffer& commandBuffer) {
  const ObjectRenderSnapshot::Source& source = layer.source;
  const bool needsCoordinates = paintNeedsCoordinates(layer.textPaint);
  // Handled before the lookup of kept sources, so a sticker is composited again each frame. Its
  // one texture serves both passes, and it does not count as an upload.
  if (layer.sticker) {
    SourceTextures sticker;
    sticker.text = stickerRenderer_->composite(*layer.sticker, source.id, commandBuffer);
    sticker.emoji = sticker.text;
    return sticker;
  }
  // The lookup goes by id alone: new pixels under an id that is still kept would not be uploaded,
  // so changed content needs a new id.
  if (auto kept = sources_.constFind(source.id); kept != sources_.constEnd()) {
    SourceTextures reused = *kept;
    // A layer may switch to a per-character paint after its upload. The map is then built from the
    // kept text texture, and it stays with the source even if a later paint has no use for it.
    if (!reused.coordinates && needsCoordinates && source.mask) {
      reused.coordinates = paintCoordinates_->makeCoordinateTexture(*source.mask, reused.text, commandBuffer);
    }
    return reused;
  }
  // Needed only for a new upload; a kept source gets past this point without its mask.
  if (!source.mask) throw ObjectRenderError::missingSource(source.id);
  const TextMask& mask = *source.mask;
  SourceTextures made;
  // The image is reduced to the grid's width × height and that one texture is used for both
  // coverage and colour. paintBounds keeps its default of the whole source.
  if (source.pixelGrid) {
    const auto pixels = makeSourceTexture(mask.pixels, mask.bytesPerRow, mask.size);
    made.text = pixelRasterizer_->quantize(pixels, source.sampling, commandBuffer, source.pixelGrid->width(),
                                           source.pixelGrid->height());
    made.emoji = made.text;
    made.sampledNearest = true;
  } else {
    made.text = makeSourceTexture(mask.pixels, mask.bytesPerRow, mask.size);
    // Must run before isBlankMask, which goes through these bytes using the mask's size and row
    // length. The check inside makeSourceTexture would come too late for that.
    checkSourceBytes(mask.emojiPixels, mask.bytesPerRow, mask.size);
    // Most text has no emoji: its blank colour layer is left out rather than drawn transparent.
    if (!isBlankMask(mask.emojiPixels, mask.size, mask.bytesPerRow)) {
      made.emoji = makeSourceTexture(mask.emojiPixels, mask.bytesPerRow, mask.size);
    }
    if (needsCoordinates) made.coordinates = paintCoordinates_->makeCoordinateTexture(mask, made.text, commandBuffer);
    made.paintBounds = mask.paintBounds();
  }
  // Reached only when every step succeeded, so neither a reused source nor a failed one is
  // counted.
  ++sourceUploadCount_;
  return made;
}

void ObjectBoardCompositor::checkSourceBytes(const QByteArray& bytes, std::int64_t bytesPerRow, QSize size) {
  const auto side = [](int value) { return value >= 1 && value <= kMaxCanvasSide; };
  // Sides are tested first, so the height is never zero in the division. Dividing the byte count
  // avoids multiplying an unchecked row length, which could overflow. For 10 × 3 pixels a row
  // needs at least 40 bytes; with rows of 48, 144 bytes pass as 144 / 3 = 48, while 143 give 47
  // and are refused.
  if (!side(size.width()) || !side(size.height()) || bytesPerRow < 4LL * size.width() ||
      bytes.size() / size.height() < bytesPerRow) {
    throw ObjectRenderError::invalidSource();
  }
}

std::shared_ptr<gpu::Texture> ObjectBoardCompositor::makeSourceTexture(const QByteArray& bytes,
                                                                       std::int64_t bytesPerRow, QSize size) {
  checkSourceBytes(bytes, bytesPerRow, size);
  auto texture = device_->makeTexture({size.width(), size.height(), gpu::PixelFormat::bgra8Unorm});
  if (!texture) throw ObjectRenderError::cannotAllocateTexture();
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  if (!texture->replaceRegion({0, 0, size.width(), size.height()},
                              std::span(data, static_cast<std::size_t>(bytes.size())),
                              static_cast<std::size_t>(bytesPerRow))) {
    throw ObjectRenderError::invalidSource();
  }
  return texture;
}

void ObjectBoardCompositor::copyBase(const Output& base, gpu::RecordedCommandBuffer& commandBuffer) {
  auto blit = commandBuffer.makeBlitCommandEncoder();
  if (!blit) throw ObjectRenderError::cannotEncode();
  // The pairs hold references rather than copies of the pointers, so base and target_ must stay
  // unchanged until the loop ends.
  const std::pair<const std::shared_ptr<gpu::Texture>&, const std::shared_ptr<gpu::Texture>&> pairs[] = {
      {base.text, target_->text}, {base.emoji, target_->emoji}, {base.ownership, target_->ownership}};
  for (const auto& [from, to] : pairs) {
    if (!from || !gpu::BlitCommandEncoder::canCopy(*from, *to)) {
      // The encoder is closed before throwing so that the caller's command buffer is not left with
      // an open one. Copies of earlier pairs remain encoded.
      blit->endEncoding();
      throw ObjectRenderError::invalidSource();
    }
    blit->copyTexture(from, to);
  }
  blit->endEncoding();
}

void ObjectBoardCompositor::encodePass(const std::vector<ObjectRenderSnapshot::Layer>& layers, bool colorPass,
                                       bool keepContents, gpu::RecordedCommandBuffer& commandBuffer, double canvasWidth,
                                       double canvasHeight, float tintScale, double targetScale) {
  const auto attachment = [keepContents](std::shared_ptr<gpu::Texture> texture) {
    gpu::RenderPassColorAttachment made;
    made.texture = std::move(texture);
    // Loading keeps the copied base beneath the layers; otherwise clearing to transparent removes
    // what the reused textures held from the last frame.
    made.loadAction = keepContents ? gpu::LoadAction::load : gpu::LoadAction::clear;
    made.storeAction = gpu::StoreAction::store;
    made.clearColor = {0, 0, 0, 0};
    return made;
  };
  gpu::RenderPassDescriptor pass;
  pass.colorAttachment = attachment(colorPass ? target_->emoji : target_->text);
  if (!colorPass) pass.secondColorAttachment = attachment(target_->ownership);
  auto encoder = commandBuffer.makeRenderCommandEncoder(pass);
  if (!encoder) throw ObjectRenderError::cannotEncode();
  const gpu::RenderPipelineState* pipeline = nullptr;  // the one set last
  // Skips setting a pipeline that is already current, so a run of layers of the same kind sets it
  // once.
  const auto usePipeline = [&](const std::shared_ptr<gpu::RenderPipelineState>& wanted) {
    if (pipeline == wanted.get()) return;
    encoder->setRenderPipelineState(wanted);
    pipeline = wanted.get();
  };
  usePipeline(colorPass ? colorPipeline_ : coveragePipeline_);

  const int width = target_->text->width();
  const int height = target_->text->height();
  for (const ObjectRenderSnapshot::Layer& layer : layers) {
    // The source is prepared all the same; only the drawing is left out.
    if (!layer.isVisible) continue;
    const auto source = sources_.constFind(layer.source.id);
    if (source == sources_.constEnd()) {
      encoder->endEncoding();
      throw ObjectRenderError::invalidSource();
    }
    if (colorPass && !source->emoji) continue;
    // Clips arrive in canvas pixels but scissors count target pixels. At scale 0.5 a clip at (100,
    // 20) of 200 × 40 becomes (50, 10) of 100 × 20.
    const std::optional<QRectF> clip =
        layer.clipRect
            ? std::optional(QRectF(layer.clipRect->topLeft() * targetScale, layer.clipRect->size() * targetScale))
            : std::nullopt;
    const std::optional<gpu::PixelRegion> scissor = layerScissor(clip, width, height);
    if (!scissor) continue;
    // Set for every drawn layer, with the full target for an unclipped one, because the encoder
    // would otherwise keep the previous layer's scissor.
    encoder->setScissorRect(*scissor);

    // Takes the canvas size, not the target's, so a quad covers the same share of the output at
    // any composition scale.
    const ObjectQuadBlock quad = quadBlock(layer, displaySizeOf(layer.source), canvasWidth, canvasHeight);
    const ObjectEffectBlock effect = effectBlock(layer);
    const float opacity = layer.opacity;
    const auto& sampler = source->sampledNearest ? nearestSampler_ : linearSampler_;
    encoder->setVertexBytes(blockBytes(quad), kQuadBytesSlot);
    if (colorPass) {
      encoder->setFragmentTexture(source->emoji, kSourceTextureSlot);
      encoder->setFragmentSamplerState(sampler, kSourceTextureSlot);
      encoder->setFragmentBytes(blockBytes(effect), kColorEffectSlot);
      encoder->setFragmentBytes(blockBytes(opacity), kColorOpacitySlot);
    } else {
      const Float4 tint = coverageTint(layer, tintScale);
      const ObjectPaintBlock paint = paintBlock(layer, source->paintBounds, tintScale);
      // Chosen per layer from the blocks just built, since neighbouring layers may need different
      // variants. The colour pass keeps its single pipeline throughout.
      usePipeline(drawsAsPlainCoverage(effect, paint) ? plainCoveragePipeline_ : coveragePipeline_);
      encoder->setFragmentTexture(source->text, kSourceTextureSlot);
      encoder->setFragmentSamplerState(sampler, kSourceTextureSlot);
      // Coordinates name characters: blending two would name neither.
      encoder->setFragmentTexture(source->coordinates ? source->coordinates : source->text, kCoordinatesTextureSlot);
      encoder->setFragmentSamplerState(nearestSampler_, kCoordinatesTextureSlot);
      encoder->setFragmentBytes(blockBytes(tint), kCoverageTintSlot);
      encoder->setFragmentBytes(blockBytes(effect), kCoverageEffectSlot);
      encoder->setFragmentBytes(blockBytes(paint), kCoveragePaintSlot);
      encoder->setFragmentBytes(blockBytes(opacity), kCoverageOpacitySlot);
    }
    // Six vertices make the two triangles of the quad. No vertex buffer is bound, only the quad
    // block set above.
    encoder->drawTriangles(0, 6);
  }
  encoder->endEncoding();
}

}  // namespace lumivane
