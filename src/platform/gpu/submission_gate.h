#pragma once

#include "platform/gpu/command_buffer.h"

#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

// No GL object: the gate decides when a renderer's command buffer makes its GL calls (its commit)
// and keeps each renderer's last one, with its fence sync object, alive.

namespace lumivane::gpu {

// The process-wide gate through which every renderer commits its GPU work. It stays closed until
// the application has finished launching (work offered earlier is dropped uncommitted) and then
// stays open. It keeps each renderer's last committed command buffer alive until the renderer
// replaces it or goes away.
//
// Thread-safe. The lock guards only the gate's own state, never GL work: renderers on other
// threads draw with contexts of their own, and one renderer's commit (a preview compiling its
// shaders, say) must not hold up another's frame. Renderers hold the lock around
// removeTrackedCommandBuffer and trackedCount; it is not reentrant, and the held lock is passed in
// so the rule is checked. commitIfActive takes it itself.
class SubmissionGate {
 public:
  using TrackedCommandBuffer = std::shared_ptr<gpu::CommandBuffer>;
  using Lock = std::unique_lock<std::mutex>;

  // The instance every renderer uses, created on first use.
  static SubmissionGate& shared();

  SubmissionGate() = default;
  SubmissionGate(const SubmissionGate&) = delete;
  SubmissionGate& operator=(const SubmissionGate&) = delete;

  // Takes the gate's lock; the renderer keeps it across its commit or removal.
  [[nodiscard]] Lock lock() { return Lock(mutex_); }

  // Opens the gate; the application shell calls it once launching has finished. A second call
  // changes nothing.
  void markLaunched();
  bool isApplicationActive();
  // Runs `callback` once the gate is open: at once, on the calling thread, when it is open
  // already; otherwise on the thread that opens it, right after it opens and outside the lock.
  // Work that the closed gate would drop waits for it this way instead of polling.
  void whenLaunched(std::function<void()> callback);

  // With the gate open: remembers `buffer` as `owner`'s last buffer (dropping the previous one),
  // commits it and answers true. Closed: neither stores nor commits, and answers false. The commit
  // runs outside the gate's lock, on the calling thread; the caller must not hold the lock.
  bool commitIfActive(const QUuid& owner, TrackedCommandBuffer buffer);
  // Forgets `owner`'s last buffer and hands it back (none when the owner has none).
  TrackedCommandBuffer removeTrackedCommandBuffer(const Lock& held, const QUuid& owner);
  // Forgets `owner`'s last buffer and lets it go once the lock is released: its GL objects are
  // deleted then, on the calling thread, whose context must be current. A renderer that goes
  // calls it; the caller must not hold the lock.
  void forget(const QUuid& owner);
  std::size_t trackedCount(const Lock& held) const;

 private:
  void checkHeld(const Lock& held) const;

  std::mutex mutex_;
  // Guarded by mutex_:
  bool isApplicationActive_ = false;
  bool isObservingApplicationLifecycle_ = false;  // the launch has been recorded
  std::map<QUuid, TrackedCommandBuffer> lastCommandBuffers_;
  std::vector<std::function<void()>> launchCallbacks_;
};

}  // namespace lumivane::gpu
