/*
 * Lends out frame buffers up to a limit and recycles them: each pointer's deleter puts its buffer
 * among the spares, which makeBuffer tries before allocating.
 */
#include "render/still/recording_pixel_pool.h"

#include <algorithm>

namespace lumivane {

RecordingPixelPool::RecordingPixelPool(int width, int height) : size_(std::max(width, 1), std::max(height, 1)) {}

std::shared_ptr<RecordingPixelBuffer> RecordingPixelPool::makeBuffer() {
  std::unique_ptr<RecordingPixelBuffer> buffer;
  {
    std::lock_guard lock(shared_->mutex);
    if (shared_->inUse >= kMaxBuffersInUse) return nullptr;
    // Counted under the same lock as the check, so two callers cannot both take the last place.
    ++shared_->inUse;
    if (!shared_->spares.empty()) {
      buffer = std::move(shared_->spares.back());
      shared_->spares.pop_back();
    }
  }
  if (!buffer) {
    buffer = std::make_unique<RecordingPixelBuffer>();
    buffer->width = size_.width();
    buffer->height = size_.height();
    buffer->bytesPerRow = std::int64_t{4} * size_.width();
    buffer->bytes.resize(static_cast<std::size_t>(buffer->bytesPerRow) * static_cast<std::size_t>(size_.height()));
  }
  // The deleter holds shared_ rather than the pool, so a frame can come back after the pool is
  // gone.
  return std::shared_ptr<RecordingPixelBuffer>(buffer.release(), [shared = shared_](RecordingPixelBuffer* returned) {
    std::lock_guard lock(shared->mutex);
    --shared->inUse;
    shared->spares.emplace_back(returned);
  });
}

int RecordingPixelPool::buffersInUse() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->inUse;
}

}  // namespace lumivane
