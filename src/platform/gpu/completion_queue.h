#pragma once

#include <functional>
#include <vector>

// CompletionQueue owns no GL object: its entries ask a command buffer's fence sync (glGetSynciv) or
// a program's background link (GL_COMPLETION_STATUS_KHR) whether the GPU or driver has finished.

namespace lumivane::gpu {

// Work a device waits on (committed command buffers, pipeline builds). Each poll asks every
// entry whether it has finished; an entry that has runs its completion handlers right there,
// on the polling thread, answers true and is dropped.
//
// Context thread only.
class CompletionQueue {
 public:
  using Work = std::function<bool()>;

  void add(Work work);
  // Handlers may add work and poll again; what they add is asked at the next poll.
  void poll();
  bool isEmpty() const { return pending_.empty(); }

 private:
  std::vector<Work> pending_;
};

}  // namespace lumivane::gpu
