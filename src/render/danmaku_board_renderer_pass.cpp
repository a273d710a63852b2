#include "render/danmaku_board_renderer.h"

#include "platform/gpu/submission_gate.h"

#include <limits>

namespace lumivane {

DanmakuBoardRenderer::Composition DanmakuBoardRenderer::composePendingLayers(gpu::RecordedCommandBuffer&) {
  // Object scenes, painted banners and stage-effect lanes compose here: the lane renders the
  // base textures, the object compositor draws the snapshot's layers over them into the text,
  // emoji and ownership textures, and a failure is reported once and ends the pass. Until
  // those services exist nothing is ever pending, so nothing is composed.
  return Composition::none;
}

bool DanmakuBoardRenderer::encodeBoardPass(const gpu::RenderPassDescriptor& descriptor,
                                           gpu::RecordedCommandBuffer& commandBuffer) {
  const Composition composition = composePendingLayers(commandBuffer);
  if (composition == Composition::failed) return false;

  const auto orTransparent = [this](const std::shared_ptr<gpu::Texture>& texture) {
    return texture ? texture : transparentTexture_;
  };
  const auto text = orTransparent(textTexture_);
  const auto emoji = orTransparent(emojiTexture_);
  const auto camera = orTransparent(cameraTexture_);
  const auto ownership = orTransparent(composition == Composition::composed ? ownershipTexture_ : textTexture_);
  // An unbound texture unit reads opaque black, which the shaders would take for lit text.
  if (!text || !emoji || !camera || !ownership) return false;

  const std::shared_ptr<gpu::Texture>& target = descriptor.colorAttachment.texture;
  if (!target) return false;
  auto pipeline = boardPipeline(target->pixelFormat());
  if (!pipeline) return false;

  const std::shared_ptr<gpu::Buffer>& primary = primaryLevels_.current;
  if (!uniformBuffer_ || !primary) return false;
  const std::int64_t cells = grid_.cellCount();
  if (cells <= 0 || cells > std::numeric_limits<int>::max() || !holdsCells(*primary, cells)) return false;
  // A layer whose buffer is missing, or too small for the grid, reads the primary levels.
  const auto orPrimary = [&](const DanmakuCellBufferRing& ring) {
    return ring.current && holdsCells(*ring.current, cells) ? ring.current : primary;
  };

  auto encoder = commandBuffer.makeRenderCommandEncoder(descriptor);
  if (!encoder) return false;
  encoder->setRenderPipelineState(std::move(pipeline));
  encoder->setVertexBuffer(primary, kPrimaryLevelsSlot);
  encoder->setVertexBuffer(uniformBuffer_, kUniformsVertexSlot);
  encoder->setVertexBuffer(orPrimary(secondaryLevels_), kSecondaryLevelsSlot);
  encoder->setVertexBuffer(orPrimary(tints_), kTintsSlot);
  encoder->setVertexBuffer(orPrimary(secondaryTints_), kSecondaryTintsSlot);
  encoder->setFragmentBuffer(uniformBuffer_, kUniformsFragmentSlot);
  encoder->setVertexTexture(text, kTextTextureSlot);
  encoder->setVertexTexture(emoji, kEmojiTextureSlot);
  encoder->setVertexTexture(camera, kCameraTextureSlot);
  encoder->setVertexTexture(ownership, kOwnershipTextureSlot);
  // GL pairs a sampler with one texture unit, so the one sampler goes to every texture slot.
  for (int slot = 0; slot < kBoardTextureCount; ++slot) encoder->setVertexSamplerState(sampler_, slot);
  encoder->drawTriangles(0, kVerticesPerCell, static_cast<int>(cells));
  encoder->endEncoding();
  return true;
}

std::optional<DanmakuBoardRenderer::SnapshotPixelBuffer> DanmakuBoardRenderer::renderSnapshotPixelBuffer(
    std::int64_t width, std::int64_t height) {
  if (!hostedConfiguration_ || !hostedConfiguration_->isDisplayActive) return std::nullopt;
  gpu::SubmissionGate& gate = gpu::SubmissionGate::shared();
  if (!gate.isApplicationActive()) return std::nullopt;
  if (!device_ || width <= 0 || height <= 0 || width > device_->maxTextureSide() ||
      height > device_->maxTextureSide()) {
    return std::nullopt;
  }
  auto commandBuffer = device_->makeCommandBuffer();
  if (!commandBuffer) return std::nullopt;
  const int w = static_cast<int>(width);
  const int h = static_cast<int>(height);
  auto target = device_->makeTexture({w, h, gpu::PixelFormat::bgra8Unorm});
  if (!target) return std::nullopt;

  if (!encodeBoardPass(gpu::clearingRenderPass(target, {0, 0, 0, 1}), *commandBuffer)) return std::nullopt;

  bool committed = false;
  {
    const auto held = gate.lock();
    committed = gate.commitIfActive(held, submissionOwnerID_, commandBuffer);
  }
  if (!committed) return std::nullopt;
  commandBuffer->waitUntilCompleted();
  if (commandBuffer->status() != gpu::CommandBufferStatus::completed) return std::nullopt;

  SnapshotPixelBuffer snapshot{w, h, target->readBGRA8Pixels()};
  if (snapshot.bgraBytes.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) return std::nullopt;
  return snapshot;
}

}  // namespace lumivane
