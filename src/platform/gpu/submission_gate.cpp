#include "platform/gpu/submission_gate.h"

#include <QtGlobal>

#include <utility>

namespace lumivane::gpu {

SubmissionGate& SubmissionGate::shared() {
  static SubmissionGate instance;
  return instance;
}

void SubmissionGate::markLaunched() {
  std::vector<std::function<void()>> callbacks;
  {
    std::lock_guard guard(mutex_);
    if (isObservingApplicationLifecycle_) return;
    isObservingApplicationLifecycle_ = true;
    isApplicationActive_ = true;
    callbacks.swap(launchCallbacks_);
  }
  // A callback may commit work of its own, which takes the lock again.
  for (const auto& callback : callbacks) callback();
}

void SubmissionGate::whenLaunched(std::function<void()> callback) {
  {
    std::lock_guard guard(mutex_);
    if (!isApplicationActive_) {
      launchCallbacks_.push_back(std::move(callback));
      return;
    }
  }
  callback();
}

bool SubmissionGate::isApplicationActive() {
  std::lock_guard guard(mutex_);
  return isApplicationActive_;
}

bool SubmissionGate::commitIfActive(const QUuid& owner, TrackedCommandBuffer buffer) {
  if (!buffer) return false;
  // Declared before the lock, so the owner's previous buffer is released after it.
  TrackedCommandBuffer previous;
  {
    std::lock_guard guard(mutex_);
    if (!isApplicationActive_) return false;
    // The map keeps the buffer alive once this call has returned.
    TrackedCommandBuffer& last = lastCommandBuffers_[owner];
    previous = std::exchange(last, buffer);
  }
  buffer->commit();
  return true;
}

SubmissionGate::TrackedCommandBuffer SubmissionGate::removeTrackedCommandBuffer(const Lock& held, const QUuid& owner) {
  checkHeld(held);
  auto it = lastCommandBuffers_.find(owner);
  if (it == lastCommandBuffers_.end()) return nullptr;
  TrackedCommandBuffer buffer = std::move(it->second);
  lastCommandBuffers_.erase(it);
  return buffer;
}

void SubmissionGate::forget(const QUuid& owner) {
  TrackedCommandBuffer released;
  {
    const Lock held(mutex_);
    released = removeTrackedCommandBuffer(held, owner);
  }
  // `released` goes after the lock: letting go of GPU work must not happen under the gate.
}

std::size_t SubmissionGate::trackedCount(const Lock& held) const {
  checkHeld(held);
  return lastCommandBuffers_.size();
}

void SubmissionGate::checkHeld(const Lock& held) const {
  // Touching the state without the lock would be a data race: fail loudly in every build.
  if (!held.owns_lock() || held.mutex() != &mutex_) qFatal("SubmissionGate used without holding its lock");
}

}  // namespace lumivane::gpu
