/*
 * Rotates a small set of GPU buffers holding one value per cell, and fills them with levels or
 * tints. An advance picks the next buffer, lets the caller's function write it, uploads the
 * written range and only then makes it current. The fill functions and the upload share one limit,
 * the smaller of the cell count and the buffer's capacity.
 */
#include "render/board/cell_buffer_ring.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace lumivane {
namespace {

// Cells the buffer can take of `cellCount`.
std::size_t writableCells(const gpu::Buffer& buffer, std::int64_t cellCount) {
  // Must precede the cast: a negative count would become a huge unsigned one.
  if (cellCount <= 0) return 0;
  // The division drops a partial cell, so 10 bytes count as two cells.
  return std::min(static_cast<std::size_t>(cellCount), buffer.lengthBytes() / CellBufferRing::kBytesPerCell);
}

}  // namespace

CellBufferRing CellBufferRing::make(gpu::Device& device, std::int64_t cellCount) {
  CellBufferRing ring;
  if (cellCount <= 0) return ring;
  const std::size_t length = static_cast<std::size_t>(cellCount) * kBytesPerCell;
  for (int i = 0; i < kBufferCount; ++i) {
    // A buffer that cannot be made is skipped, which leaves a shorter ring; advance therefore
    // wraps at the actual size, not at kBufferCount.
    if (auto buffer = device.makeBuffer(length)) ring.buffers.push_back(std::move(buffer));
  }
  if (!ring.buffers.empty()) ring.current = ring.buffers.front();
  return ring;
}

void CellBufferRing::advance(std::int64_t cellCount, const std::function<void(gpu::Buffer&, std::int64_t)>& fill) {
  if (buffers.empty()) return;
  const auto count = static_cast<std::int64_t>(buffers.size());
  // The double remainder keeps the index in range even if nextIndex was set negative: with three
  // buffers, -1 gives 2.
  const std::int64_t index = ((nextIndex % count) + count) % count;
  nextIndex = (index + 1) % count;
  const std::shared_ptr<gpu::Buffer>& buffer = buffers[static_cast<std::size_t>(index)];
  fill(*buffer, cellCount);
  buffer->uploadRange(0, writableCells(*buffer, cellCount) * kBytesPerCell);
  current = buffer;
}

// With room for five cells and three levels given, three are copied and two become zero. Clearing
// the rest matters because a reused buffer still holds the values of an earlier upload.
void fillLevels(gpu::Buffer& buffer, const std::vector<double>& levels, std::int64_t cellCount) {
  const std::size_t cells = writableCells(buffer, cellCount);
  const std::size_t copied = std::min(cells, levels.size());
  std::byte* out = buffer.contents().data();
  // A plain loop the compiler vectorises: the double-to-float conversion of a 4K board.
  for (std::size_t i = 0; i < copied; ++i) {
    const float level = static_cast<float>(levels[i]);
    std::memcpy(out + i * sizeof(float), &level, sizeof(float));
  }
  // All-zero bytes are 0.0f.
  std::memset(out + copied * sizeof(float), 0, (cells - copied) * sizeof(float));
}

// Limits are counted in cells but copied in units of CellTint, so CellTint must stay kBytesPerCell
// bytes wide.
void fillTints(gpu::Buffer& buffer, const std::vector<CellTint>& tints, std::int64_t cellCount) {
  const std::size_t cells = writableCells(buffer, cellCount);
  const std::size_t copied = std::min(cells, tints.size());
  std::byte* out = buffer.contents().data();
  // An empty vector may return a null pointer, which memcpy must not be given even for zero bytes.
  if (copied > 0) std::memcpy(out, tints.data(), copied * sizeof(CellTint));
  std::memset(out + copied * sizeof(CellTint), 0, (cells - copied) * sizeof(CellTint));
}

bool holdsCells(const gpu::Buffer& buffer, std::int64_t cellCount) {
  // The sign is tested before the cast, so a negative count is refused; a count of zero fits in
  // any buffer.
  return cellCount >= 0 && buffer.lengthBytes() / CellBufferRing::kBytesPerCell >= static_cast<std::size_t>(cellCount);
}

}  // namespace lumivane
