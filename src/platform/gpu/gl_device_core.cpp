/*
 * Keeps the deletion of GL objects on a thread where their context is current. A release deletes
 * at once if it can; otherwise the name or fence waits in a list behind the mutex until
 * makeCurrent() empties it. The two error helpers work as a pair around a group of GL calls: clear
 * first, then take what the calls raised.
 */
#include "platform/gpu/gl_device_core.h"

#include <epoxy/gl.h>

#include <cstdio>

static_assert(sizeof(GLuint) == sizeof(unsigned int), "GL handles hold GLuint names");

namespace lumivane::gpu {
namespace {

// glGetError reports one flag per call; a broken context can keep answering.
constexpr int kMaxErrorFlags = 16;

// GL context current.
void deleteObject(GLObjectKind kind, GLuint name) {
  switch (kind) {
    case GLObjectKind::buffer:
      glDeleteBuffers(1, &name);
      break;
    case GLObjectKind::texture:
      glDeleteTextures(1, &name);
      break;
    case GLObjectKind::framebuffer:
      glDeleteFramebuffers(1, &name);
      break;
    case GLObjectKind::sampler:
      glDeleteSamplers(1, &name);
      break;
    case GLObjectKind::program:
      glDeleteProgram(name);
      break;
    case GLObjectKind::shader:
      glDeleteShader(name);
      break;
    case GLObjectKind::vertexArray:
      glDeleteVertexArrays(1, &name);
      break;
  }
}

}  // namespace

GLDeviceCore::GLDeviceCore(std::shared_ptr<GLContext> context, const GLCapabilities& capabilities)
    : context_(std::move(context)), capabilities_(capabilities) {
  GLuint vertexArray = 0;
  glGenVertexArrays(1, &vertexArray);
  emptyVertexArray_ = GLVertexArrayHandle(vertexArray);
}

GLDeviceCore::~GLDeviceCore() {
  // Without the context current what is left dies with the context.
  if (!isCurrent()) return;
  deleteReleased();
  deleteObject(GLObjectKind::vertexArray, emptyVertexArray_.name());
}

bool GLDeviceCore::makeCurrent() {
  // The waiting deletions run even when the context was current already, as another thread may
  // have released something meanwhile.
  if (!isCurrent() && !context_->makeCurrent()) return false;
  deleteReleased();
  return true;
}

void GLDeviceCore::release(GLObjectKind kind, unsigned int name) {
  if (isCurrent()) {
    deleteObject(kind, name);
    return;
  }
  std::lock_guard guard(mutex_);
  releasedObjects_.emplace_back(kind, name);
}

void GLDeviceCore::releaseSync(void* sync) {
  // Fences come as bare pointers without the handle's own test for "no object", so null is dropped
  // here.
  if (sync == nullptr) return;
  if (isCurrent()) {
    glDeleteSync(static_cast<GLsync>(sync));
    return;
  }
  std::lock_guard guard(mutex_);
  releasedSyncs_.push_back(sync);
}

void GLDeviceCore::deleteReleased() {
  std::vector<std::pair<GLObjectKind, unsigned int>> objects;
  std::vector<void*> syncs;
  {
    std::lock_guard guard(mutex_);
    if (releasedObjects_.empty() && releasedSyncs_.empty()) return;
    // The lists are swapped out under the lock and deleted after it, so a release on another
    // thread never waits for the driver.
    objects.swap(releasedObjects_);
    syncs.swap(releasedSyncs_);
  }
  for (const auto& [kind, name] : objects) deleteObject(kind, name);
  for (void* sync : syncs) glDeleteSync(static_cast<GLsync>(sync));
}

void clearGLErrors() {
  for (int i = 0; i < kMaxErrorFlags && glGetError() != GL_NO_ERROR; ++i) {
  }
}

std::string takeGLErrors() {
  std::string text;
  for (int i = 0; i < kMaxErrorFlags; ++i) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) break;
    char code[16];
    // Two flags read as "GL error 0x0501, 0x0502".
    std::snprintf(code, sizeof code, "0x%04X", error);
    text += text.empty() ? "GL error " : ", ";
    text += code;
  }
  return text;
}

}  // namespace lumivane::gpu
