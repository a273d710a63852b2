#pragma once

#include "platform/gpu/command_buffer.h"

#include <QUuid>

#include <map>
#include <memory>
#include <mutex>

namespace lumivane::gpu {

// The process-wide gate through which every renderer commits its GPU work. It stays closed until
// the application has finished launching (work offered earlier is dropped uncommitted) and then
// stays open. It keeps each renderer's last committed command buffer alive until the renderer
// replaces it or goes away.
//
// Thread-safe. Renderers hold the gate's lock around commitIfActive and
// removeTrackedCommandBuffer, and the lock is not reentrant; the held lock is passed in so the
// rule is checked.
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

  // With the gate open: remembers `buffer` as `owner`'s last buffer (dropping the previous one),
  // commits it and answers true. Closed: neither stores nor commits, and answers false.
  bool commitIfActive(const Lock& held, const QUuid& owner, TrackedCommandBuffer buffer);
  // Forgets `owner`'s last buffer and hands it back (none when the owner has none).
  TrackedCommandBuffer removeTrackedCommandBuffer(const Lock& held, const QUuid& owner);
  std::size_t trackedCount(const Lock& held) const;

 private:
  void checkHeld(const Lock& held) const;

  std::mutex mutex_;
  // Guarded by mutex_:
  bool isApplicationActive_ = false;
  bool isObservingApplicationLifecycle_ = false;  // the launch has been recorded
  std::map<QUuid, TrackedCommandBuffer> lastCommandBuffers_;
};

}  // namespace lumivane::gpu
