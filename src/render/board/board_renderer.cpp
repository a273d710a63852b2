/*
 * Keeps the GPU resources and state that a board's passes read: fallback textures, four rings of
 * per-cell buffers and the uniform block. A new grid replaces all four rings together, and the
 * advance methods then fill them for that grid's cell count. Mirroring and transparent housing are
 * flags of the renderer, stamped into each uniform block as it is written, so changing one
 * rewrites the last block.
 */
#include "render/board/board_renderer.h"

#include "platform/gpu/submission_gate.h"

#include <array>
#include <cstring>
#include <vector>

namespace lumivane {
namespace {

// The lane of the uniform block that tells the shaders to mirror the board.
constexpr std::size_t kMirroredCameraLane = 1;
constexpr std::size_t kTransparentHousingCameraLane = 2;

// A 1 × 1 texture of `format` holding zeros, or null.
std::shared_ptr<gpu::Texture> makeZeroTexture(gpu::Device& device, gpu::PixelFormat format) {
  auto texture = device.makeTexture({1, 1, format});
  // One pixel is the whole picture: 4 bytes for r32Uint, 16 for rgba32Uint.
  const std::vector<std::uint8_t> zeros(gpu::bytesPerPixel(format), 0);
  if (!texture || !texture->replaceRegion({0, 0, 1, 1}, zeros, zeros.size())) return nullptr;
  return texture;
}

}  // namespace

BoardRenderer::BoardRenderer(std::shared_ptr<gpu::Device> device)
    : device_(std::move(device)), submissionOwnerID_(QUuid::createUuid()) {
  // Without a device every resource stays null, and the methods below check for that. The cell
  // rings are not made here either; they come with the grid.
  if (!device_) return;
  uniformBuffer_ = device_->makeBuffer(sizeof(Uniforms));
  gpu::SamplerDescriptor sampler;
  sampler.minFilter = gpu::SamplerFilter::linear;
  sampler.magFilter = gpu::SamplerFilter::linear;
  // Samples beyond a texture's edge read zero instead of repeating its border pixels.
  sampler.sAddressMode = gpu::SamplerAddressMode::clampToZero;
  sampler.tAddressMode = gpu::SamplerAddressMode::clampToZero;
  sampler_ = device_->makeSamplerState(sampler);
  transparentTexture_ = device_->makeTexture({1, 1, gpu::PixelFormat::bgra8Unorm});
  if (transparentTexture_) {
    constexpr std::array<std::uint8_t, 4> kTransparent{0, 0, 0, 0};
    // A texture whose upload failed is dropped, so its contents are never read undefined.
    if (!transparentTexture_->replaceRegion({0, 0, 1, 1}, kTransparent, kTransparent.size())) {
      transparentTexture_.reset();
    }
  }
  noInkSums_ = makeZeroTexture(*device_, gpu::PixelFormat::r32Uint);
  noColourSums_ = makeZeroTexture(*device_, gpu::PixelFormat::rgba32Uint);
}

BoardRenderer::~BoardRenderer() { gpu::SubmissionGate::shared().forget(submissionOwnerID_); }

void BoardRenderer::setHostedConfiguration(std::optional<BoardConfiguration> configuration) {
  hostedConfiguration_ = std::move(configuration);
}

bool BoardRenderer::setGrid(const GridLayout& grid) {
  if (grid == grid_) return false;
  // Stored before the rebuild, which takes its cell count from grid_.
  grid_ = grid;
  rebuildCellBuffers();
  // Small text is fitted to the cells: other cells need it set again.
  textInputs_.reset();
  return true;
}

void BoardRenderer::rebuildCellBuffers() {
  if (!device_) return;
  const std::int64_t cells = grid_.cellCount();
  // The new rings are gathered here first and the members replaced only at the end, so the four
  // layers never belong to different grids.
  std::array<CellBufferRing, 4> made{};
  bool complete = true;
  for (auto& ring : made) {
    ring = CellBufferRing::make(*device_, cells);
    complete = complete && !ring.buffers.empty();
  }
  if (!complete) {
    // Keeping the previous grid's buffers would let a pass of the new instance count read
    // past their end: drop them all, so the pass refuses to draw until a rebuild succeeds.
    made = {};
  }
  primaryLevels_ = std::move(made[0]);
  secondaryLevels_ = std::move(made[1]);
  tints_ = std::move(made[2]);
  secondaryTints_ = std::move(made[3]);
}

CellBufferRing& BoardRenderer::ring(CellLayer layer) {
  switch (layer) {
    case CellLayer::primaryLevels:
      return primaryLevels_;
    case CellLayer::secondaryLevels:
      return secondaryLevels_;
    case CellLayer::tints:
      return tints_;
    case CellLayer::secondaryTints:
      return secondaryTints_;
  }
  // Reached only by a value outside the enumeration; the function must still return a ring.
  return primaryLevels_;
}

const CellBufferRing& BoardRenderer::cellRing(CellLayer layer) const {
  // Casting const away is sound because ring() only picks a member, and the caller gets it back as
  // const.
  return const_cast<BoardRenderer*>(this)->ring(layer);
}

void BoardRenderer::advanceLevels(CellLayer layer, const std::vector<double>& levels) {
  // The fill borrows `levels` by reference, so it must run before this call returns.
  ring(layer).advance(grid_.cellCount(),
                      [&levels](gpu::Buffer& buffer, std::int64_t cells) { fillLevels(buffer, levels, cells); });
}

void BoardRenderer::advanceTints(CellLayer layer, const std::vector<CellTint>& tints) {
  ring(layer).advance(grid_.cellCount(),
                      [&tints](gpu::Buffer& buffer, std::int64_t cells) { fillTints(buffer, tints, cells); });
}

void BoardRenderer::setMirrored(bool mirrored) {
  if (mirrored == mirrored_) return;
  mirrored_ = mirrored;
  // Before the first block there is nothing to rewrite; the flag is then picked up by the next
  // writeUniforms().
  if (lastUniforms_) writeUniforms(*lastUniforms_);
}

void BoardRenderer::setTransparentHousing(bool transparent) {
  if (transparent == transparentHousing_) return;
  transparentHousing_ = transparent;
  if (lastUniforms_) writeUniforms(*lastUniforms_);
}

void BoardRenderer::writeUniforms(const Uniforms& uniforms) {
  // The copy comes first because the setters pass *lastUniforms_ itself, which is overwritten
  // below. Whatever the caller put in the two flag lanes is replaced by the renderer's own flags.
  Uniforms written = uniforms;
  written.camera[kMirroredCameraLane] = mirrored_ ? 1.0f : 0.0f;
  written.camera[kTransparentHousingCameraLane] = transparentHousing_ ? 1.0f : 0.0f;
  lastUniforms_ = written;
  // The copy above is kept even without a buffer, so lastUniforms() still answers on an inert
  // renderer.
  if (!uniformBuffer_) return;
  std::memcpy(uniformBuffer_->contents().data(), &written, sizeof written);
  uniformBuffer_->upload();
}

}  // namespace lumivane
