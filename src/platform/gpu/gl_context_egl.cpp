#include "platform/gpu/gl_context_egl.h"

#include "platform/gpu/gpu_error.h"

#include <epoxy/egl.h>

#include <cstdio>
#include <string>

namespace lumivane::gpu {
namespace {

std::string eglErrorText(const char* what) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned int>(eglGetError()));
  return std::string(what) + " (EGL error " + code + ")";
}

// EGL answers for the thread's bound API, which starts out as OpenGL ES; a query binds
// OpenGL for its own duration only.
class BoundOpenGLAPI {
 public:
  BoundOpenGLAPI() : previous_(eglQueryAPI()) {
    if (previous_ != EGL_OPENGL_API) eglBindAPI(EGL_OPENGL_API);
  }
  ~BoundOpenGLAPI() {
    if (previous_ != EGL_OPENGL_API) eglBindAPI(previous_);
  }
  BoundOpenGLAPI(const BoundOpenGLAPI&) = delete;
  BoundOpenGLAPI& operator=(const BoundOpenGLAPI&) = delete;

 private:
  EGLenum previous_;
};

EGLDisplay initialiseSurfacelessDisplay() {
  if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
    throw GPUError("EGL offers no surfaceless platform");
  }
  EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) throw GPUError(eglErrorText("No surfaceless EGL display"));
  EGLint major = 0;
  EGLint minor = 0;
  if (!eglInitialize(display, &major, &minor)) throw GPUError(eglErrorText("Cannot initialise the EGL display"));
  if (!epoxy_has_egl_extension(display, "EGL_KHR_no_config_context") ||
      !epoxy_has_egl_extension(display, "EGL_KHR_surfaceless_context")) {
    throw GPUError("The EGL display cannot make a context without a surface");
  }
  return display;
}

// Every headless context shares the one display, initialised on first use (a failure is
// retried by the next call). It is never terminated: EGL does not count its users, so
// terminating would pull the driver from under the other contexts, and Mesa's teardown leaks.
EGLDisplay surfacelessDisplay() {
  static const EGLDisplay display = initialiseSurfacelessDisplay();
  return display;
}

}  // namespace

std::shared_ptr<HeadlessEGLContext> HeadlessEGLContext::create() {
  EGLDisplay display = surfacelessDisplay();
  eglBindAPI(EGL_OPENGL_API);
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                               kMajorVersion,
                               EGL_CONTEXT_MINOR_VERSION,
                               kMinorVersion,
                               EGL_CONTEXT_OPENGL_PROFILE_MASK,
                               EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                               EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT) throw GPUError(eglErrorText("Cannot create an OpenGL 4.3 core context"));
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    const std::string message = eglErrorText("Cannot make the OpenGL context current");
    eglDestroyContext(display, context);
    throw GPUError(message);
  }
  return std::shared_ptr<HeadlessEGLContext>(new HeadlessEGLContext(display, context));
}

HeadlessEGLContext::~HeadlessEGLContext() {
  doneCurrent();
  // A context still current on another thread is destroyed by EGL when that thread lets go.
  eglDestroyContext(display_, context_);
}

bool HeadlessEGLContext::makeCurrent() {
  // The API stays bound: epoxy asks EGL for the current context of the bound API.
  eglBindAPI(EGL_OPENGL_API);
  return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
}

bool HeadlessEGLContext::isCurrent() const {
  BoundOpenGLAPI api;
  return eglGetCurrentContext() == context_;
}

void HeadlessEGLContext::doneCurrent() {
  if (!isCurrent()) return;
  BoundOpenGLAPI api;
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

}  // namespace lumivane::gpu
