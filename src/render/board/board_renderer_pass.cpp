/*
 * Draws the board by recording into one command buffer: pending object layers are composed first
 * when there are any, two compute passes then reduce ink, emoji, levels and camera to one texel
 * per cell, and a final render pass paints the lamps from those texels. encodeBoardPass drives
 * this order and returns false when a stage cannot run, which stops the frame. The stages hand
 * results on through composedLayers_ and cellTextures_, so they must run in that sequence. The
 * snapshot path wraps the same pass in an offscreen target, waits for the GPU and reads the pixels
 * back.
 */
#include "render/board/board_renderer.h"

#include "platform/gpu/gpu_log.h"
#include "platform/gpu/shader_library.h"
#include "platform/gpu/submission_gate.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <vector>

namespace lumivane {

// Compares only with the last text reported, so an error that repeats on every frame is told once,
// while the sequence A, B, A is told three times. A successful composition clears the memory. One
// receiver gets the error: the hosted callback if set, otherwise the renderer's own handler,
// otherwise the log.
void BoardRenderer::reportObjectError(const ObjectRenderError& error) {
  const QString text = error.description();
  if (lastObjectError_ == text) return;
  // Stored before a handler runs, so a handler that leads back here with the same error returns at
  // the check above.
  lastObjectError_ = text;
  if (hostedConfiguration_ && hostedConfiguration_->onObjectRenderError) {
    hostedConfiguration_->onObjectRenderError(std::make_exception_ptr(error));
  } else if (objectErrorHandler_) {
    objectErrorHandler_(std::make_exception_ptr(error));
  } else {
    qCWarning(lcGPU) << "object layers not drawn:" << error.what();
  }
}

// Builds the compositor on first use and keeps it. A failure is remembered too: later calls return
// null at once, without building or reporting again, and composePendingLayers then fails for as
// long as a snapshot is pending.
ObjectBoardCompositor* BoardRenderer::ensureObjectCompositor() {
  if (objectCompositor_) return objectCompositor_.get();
  if (objectCompositorFailed_) return nullptr;
  try {
    objectCompositor_ = std::make_unique<ObjectBoardCompositor>(device_, gpu::ShaderLibrary::makeDefault());
    return objectCompositor_.get();
  } catch (const ObjectRenderError& error) {
    objectCompositorFailed_ = true;
    reportObjectError(error);
  } catch (const gpu::GPUError& error) {
    // A pipeline the driver cannot build; people are told the objects cannot be rendered.
    objectCompositorFailed_ = true;
    // The report below carries only a general GPU error, so the driver's own reason goes to the
    // log here.
    qCWarning(lcGPU) << "object compositor unavailable:" << error.what();
    reportObjectError(ObjectRenderError::unavailableGPU());
  }
  return nullptr;
}

// Has three outcomes: none means no snapshot is pending and the board reads its ink sums; composed
// means composedLayers_ holds this frame's textures; failed means the caller must not draw. The
// old output is dropped first, so neither none nor failed can leave an earlier frame's layers to
// be bound. A pending stage effect is drawn only together with a snapshot.
BoardRenderer::Composition BoardRenderer::composePendingLayers(gpu::RecordedCommandBuffer& commandBuffer) {
  composedLayers_.reset();
  if (!pendingObjectSnapshot_) return Composition::none;
  ObjectBoardCompositor* compositor = ensureObjectCompositor();
  if (!compositor) return Composition::failed;
  const float tintScale = hostedConfiguration_ ? static_cast<float>(hostedConfiguration_->tintScale) : 1.0f;
  // The canvas lies on the board's field, so its cells are the canvas over the grid.
  const QSizeF canvas = pendingObjectSnapshot_->canvasSize;
  // Takes the smaller side of a cell: a 1920 by 1080 canvas over 96 by 48 cells gives 20 and 22.5,
  // so 20. Raising the counts to at least 1 avoids a division by zero for an empty grid, which
  // encodeBoardPass rejects later.
  const double cellPixels = std::min(canvas.width() / static_cast<double>(std::max<std::int64_t>(grid_.columns, 1)),
                                     canvas.height() / static_cast<double>(std::max<std::int64_t>(grid_.rows, 1)));
  const double compositionScale = ObjectBoardCompositor::compositionScaleForCells(cellPixels);
  std::optional<ObjectBoardCompositor::Output> base;
  if (pendingStageEffectFrame_) {
    try {
      // The lane goes into the command buffer ahead of the compositor, which takes its three
      // textures as the base for the object layers. Both are given the same composition scale.
      const StageEffectOutput lane =
          renderStageEffectLane(stageEffectLane_, device_, *pendingStageEffectFrame_, commandBuffer, compositionScale);
      base = ObjectBoardCompositor::Output{lane.text, lane.emoji, lane.ownership};
    } catch (const ObjectRenderError& error) {
      reportObjectError(error);
      return Composition::failed;
    } catch (const gpu::GPUError& error) {
      qCWarning(lcGPU) << "stage effect not drawn:" << error.what();
      reportObjectError(ObjectRenderError::unavailableGPU());
      return Composition::failed;
    } catch (const std::exception& error) {
      // The lane refused the frame (a time, canvas or pitch it cannot draw, a show it cannot
      // read): people are told the objects could not be prepared; the log has the reason.
      qCWarning(lcGPU) << "stage effect not drawn:" << error.what();
      reportObjectError(ObjectRenderError::invalidSource());
      return Composition::failed;
    }
  }
  try {
    composedLayers_ = compositor->render(pendingObjectSnapshot_->layers, base, commandBuffer, canvas.width(),
                                         canvas.height(), tintScale, compositionScale);
  } catch (const ObjectRenderError& error) {
    reportObjectError(error);
    return Composition::failed;
  }
  // A later failure is news again.
  lastObjectError_.reset();
  return Composition::composed;
}

// Keeps the four textures at one texel per cell and reuses them while the grid size stands. If the
// grid goes from 96 to 100 columns, the width check fails and all four are made again.
bool BoardRenderer::prepareCellTextures() {
  if (!device_) return false;
  const int columns = static_cast<int>(grid_.columns);
  const int rows = static_cast<int>(grid_.rows);
  const auto fits = [&](const std::shared_ptr<gpu::Texture>& texture) {
    return texture && texture->width() == columns && texture->height() == rows;
  };
  if (fits(cellTextures_.inkCoverage) && fits(cellTextures_.emojiCoverage) && fits(cellTextures_.light) &&
      fits(cellTextures_.lampTint)) {
    return true;
  }
  // The new set is gathered in a local and moved in only when all four exist, so cellTextures_
  // holds a whole set of one size or nothing.
  CellTextures made;
  made.inkCoverage = device_->makeTexture({columns, rows, gpu::PixelFormat::rgba16Float});
  made.emojiCoverage = device_->makeTexture({columns, rows, gpu::PixelFormat::rgba16Float});
  made.light = device_->makeTexture({columns, rows, gpu::PixelFormat::rgba16Float});
  made.lampTint = device_->makeTexture({columns, rows, gpu::PixelFormat::bgra8Unorm});
  if (!made.inkCoverage || !made.emojiCoverage || !made.light || !made.lampTint) {
    cellTextures_ = {};
    return false;
  }
  cellTextures_ = std::move(made);
  return true;
}

// Records the coverage pass and then the light pass. The second binds the coverage textures of the
// first, so the two cannot be swapped. The caller must already have prepared cellTextures_,
// checked that the primary levels hold every cell, and chosen a coverage pipeline that matches
// whether composed is set.
bool BoardRenderer::encodeCellPasses(gpu::RecordedCommandBuffer& commandBuffer,
                                     std::shared_ptr<gpu::ComputePipelineState> coverage,
                                     std::shared_ptr<gpu::ComputePipelineState> light,
                                     const std::shared_ptr<gpu::Texture>& camera,
                                     const std::optional<ObjectBoardCompositor::Output>& composed) {
  const std::int64_t cells = grid_.cellCount();
  const std::shared_ptr<gpu::Buffer>& primary = primaryLevels_.current;
  // A layer whose buffer is missing, or too small for the grid, reads the primary levels.
  const auto orPrimary = [&](const CellBufferRing& ring) {
    return ring.current && holdsCells(*ring.current, cells) ? ring.current : primary;
  };
  // Rounds up so that a partly filled group still runs: with a side of 8, 100 columns give 107 / 8
  // = 13 groups, where plain division would give 12 and leave the last 4 columns without a result.
  const int groupsX = static_cast<int>((grid_.columns + kCellGroupSide - 1) / kCellGroupSide);
  const int groupsY = static_cast<int>((grid_.rows + kCellGroupSide - 1) / kCellGroupSide);

  auto inkPass = commandBuffer.makeComputeCommandEncoder();
  if (!inkPass) return false;
  inkPass->setComputePipelineState(std::move(coverage));
  inkPass->setBuffer(uniformBuffer_, kUniformsSlot);
  if (composed) {
    inkPass->setTexture(composed->text, kComposedTextSlot);
    inkPass->setTexture(composed->emoji, kComposedEmojiSlot);
    inkPass->setTexture(composed->ownership, kOwnershipTextureSlot);
    inkPass->setSamplerState(sampler_, kComposedTextSlot);
    inkPass->setSamplerState(sampler_, kComposedEmojiSlot);
    inkPass->setSamplerState(sampler_, kOwnershipTextureSlot);
  } else {
    // The no-sums textures keep these units bound when a message has no ink or emoji sums.
    inkPass->setTexture(inkSums_ ? inkSums_ : noInkSums_, kInkSumsSlot);
    inkPass->setTexture(emojiSums_ ? emojiSums_ : noColourSums_, kEmojiSumsSlot);
    // Integer textures read nothing through a filtering sampler.
    inkPass->setSamplerState(nullptr, kInkSumsSlot);
    inkPass->setSamplerState(nullptr, kEmojiSumsSlot);
  }
  inkPass->setTexture(cellTextures_.inkCoverage, kInkCoverageSlot);
  inkPass->setTexture(cellTextures_.emojiCoverage, kEmojiCoverageSlot);
  inkPass->dispatchThreadgroups(groupsX, groupsY, 1);
  inkPass->endEncoding();

  auto lightPass = commandBuffer.makeComputeCommandEncoder();
  if (!lightPass) return false;
  lightPass->setComputePipelineState(std::move(light));
  lightPass->setBuffer(primary, kPrimaryLevelsSlot);
  lightPass->setBuffer(uniformBuffer_, kUniformsSlot);
  lightPass->setBuffer(orPrimary(secondaryLevels_), kSecondaryLevelsSlot);
  lightPass->setBuffer(orPrimary(tints_), kTintsSlot);
  lightPass->setBuffer(orPrimary(secondaryTints_), kSecondaryTintsSlot);
  lightPass->setTexture(camera, kCameraTextureSlot);
  lightPass->setSamplerState(sampler_, kCameraTextureSlot);
  lightPass->setTexture(cellTextures_.inkCoverage, kInkCoverageSlot);
  lightPass->setTexture(cellTextures_.emojiCoverage, kEmojiCoverageSlot);
  lightPass->setTexture(cellTextures_.light, kCellLightSlot);
  lightPass->setTexture(cellTextures_.lampTint, kCellLampTintSlot);
  lightPass->dispatchThreadgroups(groupsX, groupsY, 1);
  lightPass->endEncoding();
  return true;
}

// Returns false without drawing the board if anything it needs is absent. Composition may already
// have recorded work by then, so on false the caller should drop the command buffer, as the
// snapshot path does.
bool BoardRenderer::encodeBoardPass(const gpu::RenderPassDescriptor& descriptor,
                                    gpu::RecordedCommandBuffer& commandBuffer) {
  // Runs first because its outcome selects the coverage pipeline below, and because its textures
  // must be recorded before the cell passes that read them.
  const Composition composition = composePendingLayers(commandBuffer);
  if (composition == Composition::failed) return false;

  const auto orTransparent = [this](const std::shared_ptr<gpu::Texture>& texture) {
    return texture ? texture : transparentTexture_;
  };
  const auto camera = orTransparent(cameraTexture_);
  // An unbound texture unit reads opaque black, which the shaders would take for lit text.
  if (!camera || !noInkSums_ || !noColourSums_) return false;

  const std::shared_ptr<gpu::Texture>& target = descriptor.colorAttachment.texture;
  if (!target) return false;
  const gpu::RenderPassColorAttachment& attachment = descriptor.colorAttachment;
  const gpu::ClearColor& clear = attachment.clearColor;
  // True only when the target starts as exact transparent black, which lets the pipeline go
  // without blending. A snapshot with an opaque housing clears to alpha 1 and gives false.
  const bool overTransparentBlack = attachment.loadAction == gpu::LoadAction::clear && clear.red == 0 &&
                                    clear.green == 0 && clear.blue == 0 && clear.alpha == 0;
  auto pipeline = boardPipeline(target->pixelFormat(), overTransparentBlack);
  if (!pipeline) return false;

  const std::shared_ptr<gpu::Buffer>& primary = primaryLevels_.current;
  if (!uniformBuffer_ || !primary) return false;
  const std::int64_t cells = grid_.cellCount();
  // Refuses an empty grid and a count beyond int. The primary levels must cover all cells because
  // encodeCellPasses falls back to them for the other layers without checking their size again.
  if (cells <= 0 || cells > std::numeric_limits<int>::max() || !holdsCells(*primary, cells)) return false;
  if (!prepareCellTextures()) return false;
  // Nothing is recorded until every pipeline is at hand, so a failure leaves no pass behind.
  // A message without emoji has no emoji sums for its coverage pass to read.
  static const std::vector<gpu::ShaderDefine> kWithoutEmojiSums{{kReadsEmojiSumsDefine, 0}};
  // Composed layers have their own coverage function. Otherwise the plain one is used, specialised
  // with the define set to 0 when emojiSums_ is null; cellPipeline keeps both forms side by side.
  auto coverage = composition == Composition::composed ? cellPipeline(kComposedCellCoverageFunctionName)
                  : emojiSums_                         ? cellPipeline(kCellCoverageFunctionName)
                                                       : cellPipeline(kCellCoverageFunctionName, kWithoutEmojiSums);
  auto light = cellPipeline(kCellLightFunctionName);
  if (!coverage || !light) return false;
  if (!encodeCellPasses(commandBuffer, std::move(coverage), std::move(light), camera, composedLayers_)) return false;

  auto encoder = commandBuffer.makeRenderCommandEncoder(descriptor);
  if (!encoder) return false;
  encoder->setRenderPipelineState(std::move(pipeline));
  encoder->setVertexBuffer(uniformBuffer_, kUniformsVertexSlot);
  encoder->setFragmentBuffer(uniformBuffer_, kUniformsFragmentSlot);
  encoder->setFragmentTexture(cellTextures_.light, kCellLightFragmentSlot);
  encoder->setFragmentTexture(cellTextures_.lampTint, kCellLampTintFragmentSlot);
  // The vertex count is the same for every grid size; what differs from cell to cell comes from
  // the two cell textures.
  encoder->drawTriangles(0, kLampPassVertexCount);
  encoder->endEncoding();
  return true;
}

// Blocks the calling thread until the GPU has finished, and returns nullopt for every failure, so
// a caller gets either a full image or nothing.
std::optional<BoardRenderer::SnapshotPixelBuffer> BoardRenderer::renderSnapshotPixelBuffer(std::int64_t width,
                                                                                           std::int64_t height) {
  if (!hostedConfiguration_ || !hostedConfiguration_->isDisplayActive) return std::nullopt;
  gpu::SubmissionGate& gate = gpu::SubmissionGate::shared();
  if (!gate.isApplicationActive()) return std::nullopt;
  // The sizes are checked as 64-bit values before they are narrowed to int; otherwise 4294967297
  // could turn into a width of 1.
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

  if (!encodeBoardPass(gpu::clearingRenderPass(target, {0, 0, 0, transparentHousing_ ? 0.0 : 1.0}), *commandBuffer))
    return std::nullopt;

  // The application may have become inactive while the passes were recorded, so the commit goes
  // through the gate as well.
  if (!gate.commitIfActive(submissionOwnerID_, commandBuffer)) return std::nullopt;
  commandBuffer->waitUntilCompleted();
  // An offscreen device has no view polling it each frame: without this, every finished buffer
  // (with the textures and bytes it holds) would stay in the device's completion queue.
  device_->pollCompletions();
  // Waiting also ends for a buffer that failed, so the status is checked before the pixels are
  // read.
  if (commandBuffer->status() != gpu::CommandBufferStatus::completed) return std::nullopt;

  SnapshotPixelBuffer snapshot{w, h, target->readBGRA8Pixels()};
  // Expects four bytes a pixel with no row padding: 640 by 360 must give 921600 bytes. The factors
  // are widened first because the product can exceed int.
  if (snapshot.bgraBytes.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) return std::nullopt;
  return snapshot;
}

}  // namespace lumivane
