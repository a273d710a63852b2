#pragma once

#include "platform/gpu/gl_context.h"
#include "platform/gpu/gl_handle.h"

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// GLDeviceCore holds the GL context, the one empty vertex array object every draw binds, and the
// glDelete* calls (glDeleteSync for fences) put off until the context is current again.

namespace lumivane::gpu {

// What the device found out about its context when it was made.
struct GLCapabilities {
  int maxTextureSide = 0;
  int maxComputeWorkGroupInvocations = 0;
  bool parallelShaderCompile = false;  // GL_KHR_parallel_shader_compile: builds can be polled
};

// What every GL object of one GLDevice shares: the context, and a list of objects let go while
// the context was not current on the releasing thread, deleted the next time it is made
// current. It deliberately never switches contexts by itself: another view's context may be
// current in the middle of its own drawing.
class GLDeviceCore {
 public:
  // GL context current.
  GLDeviceCore(std::shared_ptr<GLContext> context, const GLCapabilities& capabilities);
  ~GLDeviceCore();
  GLDeviceCore(const GLDeviceCore&) = delete;
  GLDeviceCore& operator=(const GLDeviceCore&) = delete;

  // Makes the context current on the calling thread when it is not, then deletes what was let
  // go meanwhile. False when the context cannot be made current.
  bool makeCurrent();
  bool isCurrent() const { return context_->isCurrent(); }

  // Deletes the object now when the context is current on the calling thread, otherwise at
  // the next makeCurrent(). Any thread.
  template <GLObjectKind Kind>
  void release(GLHandle<Kind> handle) {
    if (handle) release(Kind, handle.name());
  }
  // The same for a fence (a GLsync).
  void releaseSync(void* sync);

  const GLCapabilities& capabilities() const { return capabilities_; }
  // Core profiles draw only with a vertex array bound; the shaders fetch nothing through it.
  GLVertexArrayHandle emptyVertexArray() const { return emptyVertexArray_; }

 private:
  void release(GLObjectKind kind, unsigned int name);
  void deleteReleased();  // GL context current.

  std::shared_ptr<GLContext> context_;
  GLCapabilities capabilities_;
  GLVertexArrayHandle emptyVertexArray_;
  std::mutex mutex_;
  std::vector<std::pair<GLObjectKind, unsigned int>> releasedObjects_;  // guarded by mutex_
  std::vector<void*> releasedSyncs_;                                    // guarded by mutex_
};

// Clears GL's error flags so that the next check sees only what follows. GL context current.
void clearGLErrors();
// The GL errors raised since the last clear or check, as text; empty when there were none.
// GL context current.
std::string takeGLErrors();

}  // namespace lumivane::gpu
