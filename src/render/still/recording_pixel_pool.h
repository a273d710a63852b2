#pragma once

#include <QSize>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace lumivane {

// One recorded frame: blue, green, red, alpha bytes, top row first, opaque.
struct RecordingPixelBuffer {
  int width = 0;
  int height = 0;
  std::int64_t bytesPerRow = 0;  // 4 × width
  std::vector<std::uint8_t> bytes;
};

// Frames of one size for a recorder. A frame goes back to the pool when its last holder lets
// go, and the pool refuses a new one while kMaxBuffersInUse are still held, so a recorder that
// falls behind loses frames instead of piling them up in memory.
//
// Frames may be let go on any thread (recorders encode in the background); everything else is
// main thread only.
class RecordingPixelPool {
 public:
  static constexpr int kMaxBuffersInUse = 5;

  // Both sides at least 1.
  RecordingPixelPool(int width, int height);

  QSize size() const { return size_; }
  // A frame of the pool's size (contents undefined); null while kMaxBuffersInUse are held.
  std::shared_ptr<RecordingPixelBuffer> makeBuffer();
  int buffersInUse() const;

 private:
  struct Shared {
    std::mutex mutex;
    int inUse = 0;                                              // guarded by mutex
    std::vector<std::unique_ptr<RecordingPixelBuffer>> spares;  // guarded by mutex
  };

  QSize size_;
  // Shared with the frames handed out, which may outlive the pool.
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace lumivane
