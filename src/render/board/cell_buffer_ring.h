#pragma once

#include "model/look/cell_tint.h"
#include "platform/gpu/buffer.h"
#include "platform/gpu/device.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace lumivane {

// The buffers of one per-cell layer of the board pass (4 bytes per cell), used in rotation:
// each upload fills the next buffer, so a frame still in flight keeps reading the one it was
// given. Context thread only.
struct CellBufferRing {
  // Three: one being drawn, one queued behind it, one being filled.
  static constexpr int kBufferCount = 3;
  static constexpr std::size_t kBytesPerCell = 4;

  std::vector<std::shared_ptr<gpu::Buffer>> buffers;
  std::shared_ptr<gpu::Buffer> current;  // what the next board pass binds; one of `buffers`
  std::int64_t nextIndex = 0;            // the buffer filled next

  // Up to kBufferCount zero-filled buffers of `cellCount` cells, those the device could make,
  // in order; the first becomes current. Empty (and no current buffer) when none could be made.
  static CellBufferRing make(gpu::Device& device, std::int64_t cellCount);

  // Fills the next buffer with `fill` (given the buffer and the cell count), uploads it and
  // makes it current. Nothing happens to an empty ring.
  void advance(std::int64_t cellCount, const std::function<void(gpu::Buffer&, std::int64_t)>& fill);
};

// The first min(levels, cells) levels as 32-bit floats, zeros in the remaining cells. Never
// writes past the buffer.
void fillLevels(gpu::Buffer& buffer, const std::vector<double>& levels, std::int64_t cellCount);
// The first min(tints, cells) tint words unchanged, zeros in the remaining cells.
void fillTints(gpu::Buffer& buffer, const std::vector<CellTint>& tints, std::int64_t cellCount);

// Whether `buffer` holds at least `cellCount` cells, so a pass of that many instances reads
// only inside it.
bool holdsCells(const gpu::Buffer& buffer, std::int64_t cellCount);

}  // namespace lumivane
