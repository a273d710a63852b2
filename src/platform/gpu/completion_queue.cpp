#include "platform/gpu/completion_queue.h"

#include <utility>

namespace lumivane::gpu {

void CompletionQueue::add(Work work) { pending_.push_back(std::move(work)); }

void CompletionQueue::poll() {
  std::vector<Work> asked = std::move(pending_);
  pending_.clear();
  std::vector<Work> unfinished;
  for (Work& work : asked) {
    if (!work()) unfinished.push_back(std::move(work));
  }
  // Whatever the handlers added went into pending_ meanwhile; keep the submission order.
  for (Work& work : pending_) unfinished.push_back(std::move(work));
  pending_ = std::move(unfinished);
}

}  // namespace lumivane::gpu
