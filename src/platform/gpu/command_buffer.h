#pragma once

#include <functional>

// CommandBuffer: the GL calls a renderer issued for one frame, followed by a fence sync object
// (glFenceSync), polled with glGetSynciv and waited on with glClientWaitSync.

namespace lumivane::gpu {

// One frame's GPU work, submitted as a unit. On OpenGL it is the work a renderer issued for the
// frame, tracked by a fence placed at commit; holding the object keeps its resources alive until
// the GPU is done with them.
class CommandBuffer {
 public:
  virtual ~CommandBuffer() = default;

  // Hands the work to the GPU. Called once.
  virtual void commit() = 0;
  virtual bool isCompleted() const = 0;
  // Blocks until the GPU has finished the committed work.
  virtual void waitUntilCompleted() = 0;
  // `handler` runs once when the work has finished, on whichever thread notices it; handlers
  // that touch models hop to the main thread themselves. Add handlers before commit().
  virtual void addCompletedHandler(std::function<void()> handler) = 0;
};

}  // namespace lumivane::gpu
