/*
 * Encodes a fireworks frame as two dispatches of one kernel, the first at LED-cell resolution and
 * the second at output resolution. Input is checked first, then the textures are made or reused,
 * and encoding comes last. The output and cell textures outlive the call and are replaced only
 * when their size changes, so a later call of the same size draws into the very textures returned
 * earlier.
 */
#include "effects/lanes/stage_fireworks_compositor.h"

#include "effects/lanes/fireworks_uniforms.h"
#include "model/board/grid_layout.h"
#include "objects/object_board_compositor.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

namespace lumivane {
namespace {

const char* failureText(StageFireworksCompositor::Failure::Code code) {
  using Code = StageFireworksCompositor::Failure::Code;
  switch (code) {
    case Code::missingKernel:
      return "the fireworks kernel is missing";
    case Code::invalidCanvas:
      return "the fireworks canvas is out of range";
    case Code::allocation:
      return "the fireworks textures cannot be allocated";
    case Code::encoder:
      return "the fireworks pass cannot be encoded";
  }
  // Reached only by a value outside the enumerators; it gives every path a return value without a
  // default label in the switch.
  return "the fireworks failed";
}

bool isFinite(double value) { return std::isfinite(value); }

// The kernel's two dispatches (the third word of its counts).
constexpr std::uint32_t kSkyPass = 0;
constexpr std::uint32_t kCompositePass = 1;

}  // namespace

StageFireworksCompositor::Failure::Failure(Code code) : std::runtime_error(failureText(code)), code_(code) {}

StageFireworksCompositor::StageFireworksCompositor(std::shared_ptr<gpu::Device> device,
                                                   const gpu::ShaderLibrary& library)
    : device_(std::move(device)) {
  pipeline_ = makeStageEffectKernel(*device_, library, QString::fromLatin1(kKernelName));
  if (!pipeline_) throw Failure(Failure::Code::missingKernel);
}

StageFireworksCompositor::Output StageFireworksCompositor::composite(
    std::shared_ptr<gpu::Texture> text, std::shared_ptr<gpu::Texture> emoji, std::shared_ptr<gpu::Texture> ownership,
    const FireworksShow::LiveShells& live, const QRectF& messageRectPixels, const Float3& tint, float ledPitchPixels,
    bool dimFlashing, double canvasWidthPixels, double canvasHeightPixels, gpu::RecordedCommandBuffer& commandBuffer,
    double compositionScale) {
  const QRectF& rect = messageRectPixels;
  // These checks come before any allocation or encoding, so a refused frame leaves the kept
  // textures as they were. The rectangle may reach beyond the canvas: only finite values and sides
  // above zero are required.
  if (!Output::acceptsCanvasSide(canvasWidthPixels) || !Output::acceptsCanvasSide(canvasHeightPixels) ||
      !std::isfinite(ledPitchPixels) || !(ledPitchPixels > 0) || !isFinite(rect.x()) || !isFinite(rect.y()) ||
      !isFinite(rect.width()) || !isFinite(rect.height()) || !(rect.width() > 0) || !(rect.height() > 0)) {
    throw Failure(Failure::Code::invalidCanvas);
  }
  const int width = ObjectBoardCompositor::composedSide(canvasWidthPixels, compositionScale);
  const int height = ObjectBoardCompositor::composedSide(canvasHeightPixels, compositionScale);
  auto target = Output::reusingOrMaking(target_, *device_, width, height, gpu::PixelFormat::bgra8Unorm);
  if (!target) throw Failure(Failure::Code::allocation);
  // Stored before the cell texture is made. If that allocation fails, the new target stays and the
  // next call of the same size reuses it.
  target_ = std::move(target);

  // The sky is lit once per LED cell of the canvas's grid, as the board shows it.
  const GridLayout grid = GridLayout::forField(QSizeF(canvasWidthPixels, canvasHeightPixels), ledPitchPixels);
  // A grid with no columns or rows still gets one cell, since a texture side cannot be 0.
  const int columns = static_cast<int>(std::max<std::int64_t>(grid.columns, 1));
  const int rows = static_cast<int>(std::max<std::int64_t>(grid.rows, 1));
  // The cell count follows from canvas and pitch, not from compositionScale, so a change of scale
  // alone replaces the target but keeps this texture.
  if (!skyCells_ || skyCells_->width() != columns || skyCells_->height() != rows) {
    auto cells = device_->makeTexture({columns, rows, gpu::PixelFormat::rgba16Float});
    if (!cells) throw Failure(Failure::Code::allocation);
    skyCells_ = std::move(cells);
  }

  FireworksUniforms uniforms =
      FireworksUniforms::make(live, rect, tint, ledPitchPixels, dimFlashing, canvasWidthPixels, canvasHeightPixels);
  // GL cannot bind an empty array: with no shell live the kernel gets one zero record and a
  // count of 0.
  static const FireworksShow::Shell kZeroShell{};
  // The zero record is static, so the span stays valid after this statement, while the other
  // branch views the caller's shells without copying them.
  const std::span<const FireworksShow::Shell> shells =
      live.shells.empty() ? std::span(&kZeroShell, 1) : std::span(live.shells);
  // Both passes bind the same textures and buffers at the same indices, and differ only in the
  // pass number and the grid size. If the second encoder is refused, the first pass is already in
  // the command buffer.
  const auto encodePass = [&](std::uint32_t pass, int gridWidth, int gridHeight) {
    auto encoder = commandBuffer.makeComputeCommandEncoder();
    if (!encoder) throw Failure(Failure::Code::encoder);
    // Has to be written before setBytes below takes the uniforms, or the kernel would run the
    // wrong pass.
    uniforms.counts[2] = pass;
    encoder->setComputePipelineState(pipeline_);
    encoder->setTexture(text, 0);
    encoder->setTexture(emoji, 1);
    encoder->setTexture(ownership, 2);
    encoder->setTexture(target_->text, 3);
    encoder->setTexture(target_->emoji, 4);
    encoder->setTexture(target_->ownership, 5);
    encoder->setTexture(skyCells_, 6);
    encoder->setBytes(std::as_bytes(std::span(&uniforms, 1)), 0);
    encoder->setBytes(std::as_bytes(shells), 1);
    const gpu::GridDispatch groups = gpu::gridThreadgroups(gridWidth, gridHeight, pipeline_->threadgroupSize());
    encoder->dispatchThreadgroups(groups.x, groups.y, groups.z);
    encoder->endEncoding();
  };
  // The order matters because the second pass reads the cells the first one lights. Swapped, it
  // would show the previous frame's sky, or undefined cells after the cell texture was replaced.
  encodePass(kSkyPass, columns, rows);
  encodePass(kCompositePass, width, height);
  return *target_;
}

}  // namespace lumivane
