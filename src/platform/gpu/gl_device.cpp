/*
 * Sets up drawing through an OpenGL context and hands out the objects made in it. create() makes
 * the context current, checks its version and limits, and wraps it in a GLDeviceCore that the
 * resources and pipelines share. Buffers, textures and samplers answer nullptr when refused, while
 * pipelines and create() report failure as a GPUError. Pipelines can be built at once or through
 * the completion queue, which makes progress only when pollCompletions() runs; command buffers are
 * given the same queue.
 */
#include "platform/gpu/gl_device.h"

#include "platform/gpu/encoded_pass.h"
#include "platform/gpu/gl_command_buffer.h"
#include "platform/gpu/gl_device_core.h"
#include "platform/gpu/gl_limits.h"
#include "platform/gpu/gl_objects.h"
#include "platform/gpu/gl_program_build.h"
#include "platform/gpu/gpu_log.h"

#include <epoxy/gl.h>

#include <array>

namespace lumivane::gpu {
namespace {

// epoxy_gl_version() returns ten times the major version plus the minor, so 4.3 is 43.
constexpr int kRequiredGLVersion = 43;  // compute shaders, storage buffers, glInvalidateFramebuffer
constexpr int kClipControlGLVersion = 45;

// The GL binding points the passes address: two render stages of kBindingsPerStage each.
constexpr int kRequiredBindingPoints = 2 * kBindingsPerStage;

// The value starts at 0 because a failing query leaves it untouched; an unknown limit then counts
// as offering nothing and fails the check below.
GLint integer(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

// GL context current.
GLCapabilities checkCapabilities() {
  if (!epoxy_is_desktop_gl() || epoxy_gl_version() < kRequiredGLVersion) {
    throw GPUError("OpenGL 4.3 is needed; the context offers " +
                   std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))));
  }
  // Clip control is core from 4.5 on. A 4.3 or 4.4 context passes only with the extension.
  if (epoxy_gl_version() < kClipControlGLVersion && !epoxy_has_gl_extension("GL_ARB_clip_control")) {
    throw GPUError("The OpenGL context has no clip control");
  }
  struct Limit {
    GLenum name;
    GLLimitNeed need;
  };
  const std::array limits = {
      Limit{GL_MAX_UNIFORM_BUFFER_BINDINGS,
            {"GL_MAX_UNIFORM_BUFFER_BINDINGS", kRequiredBindingPoints, "the buffer slots of both render stages"}},
      Limit{
          GL_MAX_SHADER_STORAGE_BUFFER_BINDINGS,
          {"GL_MAX_SHADER_STORAGE_BUFFER_BINDINGS", kRequiredBindingPoints, "the buffer slots of both render stages"}},
      Limit{GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS,
            {"GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS", kRequiredBindingPoints, "the texture slots of both render stages"}},
      Limit{GL_MAX_IMAGE_UNITS, {"GL_MAX_IMAGE_UNITS", kBindingsPerStage, "the texture slots of a compute pass"}},
      Limit{GL_MAX_COMPUTE_SHADER_STORAGE_BLOCKS,
            {"GL_MAX_COMPUTE_SHADER_STORAGE_BLOCKS", kRequiredComputeStorageBlocks,
             "the storage buffers the board's cell pass reads (its per-cell levels and tints)"}},
  };
  // Stops at the first limit that falls short, so the message names one limit even when several
  // are too low.
  for (const Limit& limit : limits) {
    if (auto shortfall = limitShortfall(limit.need, integer(limit.name))) throw GPUError(*shortfall);
  }
  GLCapabilities capabilities;
  capabilities.maxTextureSide = integer(GL_MAX_TEXTURE_SIZE);
  capabilities.maxComputeWorkGroupInvocations = integer(GL_MAX_COMPUTE_WORK_GROUP_INVOCATIONS);
  if (epoxy_has_gl_extension("GL_KHR_parallel_shader_compile")) {
    // Let the driver pick how many threads compile in the background.
    glMaxShaderCompilerThreadsKHR(0xFFFFFFFFu);
    capabilities.parallelShaderCompile = true;
  }
  return capabilities;
}

// The program must be linked and hold a compute stage, otherwise GL rejects the query and the size
// stays 1 x 1 x 1.
ThreadgroupSize workGroupSize(GLuint program) {
  GLint size[3] = {1, 1, 1};
  glGetProgramiv(program, GL_COMPUTE_WORK_GROUP_SIZE, size);
  return ThreadgroupSize{size[0], size[1], size[2]};
}

}  // namespace

std::shared_ptr<GLDevice> GLDevice::create(std::shared_ptr<GLContext> context) {
  if (!context || !context->makeCurrent()) throw GPUError("The OpenGL context cannot be made current");
  // Has to follow makeCurrent(), since each query here asks whichever context is current.
  const GLCapabilities capabilities = checkCapabilities();
  qCInfo(lcGPU) << "OpenGL" << reinterpret_cast<const char*>(glGetString(GL_VERSION)) << "on"
                << reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // The core generates its vertex array while being constructed, so the context must still be
  // current here.
  auto core = std::make_shared<GLDeviceCore>(std::move(context), capabilities);
  return std::shared_ptr<GLDevice>(new GLDevice(std::move(core)));
}

GLDevice::GLDevice(std::shared_ptr<GLDeviceCore> core) : core_(std::move(core)) {}

GLDevice::~GLDevice() = default;

// For the pipeline makers, which report by exception. A successful call also deletes the GL
// objects released while the context was away.
void GLDevice::makeCurrentOrThrow() {
  if (!core_->makeCurrent()) throw GPUError("The OpenGL context cannot be made current");
}

std::shared_ptr<Texture> GLDevice::makeFramebufferTarget(GLFramebufferHandle framebuffer, int width, int height,
                                                         PixelFormat pixelFormat) {
  // Wrapping only stores the framebuffer's name and size, so the context is not made current for
  // it.
  if (width <= 0 || height <= 0) return nullptr;
  return GLTexture::wrapFramebuffer(core_, TextureDescriptor{width, height, pixelFormat}, framebuffer);
}

std::shared_ptr<Buffer> GLDevice::makeBuffer(std::size_t lengthBytes) {
  if (lengthBytes == 0 || !core_->makeCurrent()) return nullptr;
  return GLBuffer::make(core_, lengthBytes);
}

std::shared_ptr<Texture> GLDevice::makeTexture(const TextureDescriptor& descriptor) {
  const int maxSide = maxTextureSide();
  // A side equal to the limit passes: with a limit of 16384, 16384 is accepted and 16385 gives
  // nullptr.
  if (descriptor.width <= 0 || descriptor.height <= 0 || descriptor.width > maxSide || descriptor.height > maxSide) {
    return nullptr;
  }
  if (!core_->makeCurrent()) return nullptr;
  return GLTexture::make(core_, descriptor);
}

int GLDevice::maxTextureSide() const { return core_->capabilities().maxTextureSide; }

std::shared_ptr<SamplerState> GLDevice::makeSamplerState(const SamplerDescriptor& descriptor) {
  if (!core_->makeCurrent()) return nullptr;
  return GLSamplerState::make(core_, descriptor);
}

std::shared_ptr<RenderPipelineState> GLDevice::makeRenderPipelineState(const RenderPipelineDescriptor& descriptor) {
  checkStages(descriptor);
  makeCurrentOrThrow();
  // The build starts and finishes in one go, without asking isReady(), so the caller gets a
  // complete pipeline or an exception.
  GLProgramBuild build(core_, {&*descriptor.vertexFunction, &*descriptor.fragmentFunction});
  return std::make_shared<GLRenderPipelineState>(core_, descriptor, build.finish());
}

// Starts the build now and leaves the rest to a queued step: it returns false while the program is
// not ready and true once the handler has been called. Each path calls the handler with either a
// pipeline or an error.
void GLDevice::makeRenderPipelineState(const RenderPipelineDescriptor& descriptor, RenderPipelineHandler handler) {
  std::shared_ptr<GLProgramBuild> build;
  try {
    checkStages(descriptor);
    makeCurrentOrThrow();
    build = std::make_shared<GLProgramBuild>(core_,
                                             std::vector{&*descriptor.vertexFunction, &*descriptor.fragmentFunction});
  } catch (const GPUError& error) {
    // Reported like every outcome: from a later poll, never from inside this call.
    completions_->add([handler, error] {
      handler(nullptr, error);
      return true;
    });
    return;
  }
  // Only the attachments are kept: the functions' sources are of no use once compiling.
  RenderPipelineDescriptor attachments;
  attachments.colorAttachment = descriptor.colorAttachment;
  attachments.secondColorAttachment = descriptor.secondColorAttachment;
  // The step captures the core and the build but not the device, so it holds no pointer back to
  // the owner of the queue.
  completions_->add([core = core_, build, attachments, handler] {
    // Another context may have become current since the build began, so this is repeated at each
    // poll, before the build is touched. Failure ends the request instead of retrying.
    if (!core->makeCurrent()) {
      handler(nullptr, GPUError("The OpenGL context cannot be made current"));
      return true;
    }
    if (!build->isReady()) return false;
    std::shared_ptr<RenderPipelineState> pipeline;
    try {
      pipeline = std::make_shared<GLRenderPipelineState>(core, attachments, build->finish());
    } catch (const GPUError& error) {
      handler(nullptr, error);
      return true;
    }
    // Called outside the try block, so that a GPUError thrown by the handler itself is not taken
    // for a failed build and reported to it a second time.
    handler(std::move(pipeline), std::nullopt);
    return true;
  });
}

std::shared_ptr<ComputePipelineState> GLDevice::makeComputePipelineState(const ShaderFunction& function) {
  if (function.stage() != ShaderStage::compute) {
    throw GPUError(function.name().toStdString() + " is not a compute function");
  }
  makeCurrentOrThrow();
  GLProgramBuild build(core_, {&function});
  // The work group size is read back from the program, so finish() has to come first.
  const GLProgramHandle program = build.finish();
  return std::make_shared<GLComputePipelineState>(core_, workGroupSize(program.name()), program);
}

int GLDevice::maxComputeWorkGroupInvocations() const { return core_->capabilities().maxComputeWorkGroupInvocations; }

std::shared_ptr<RecordedCommandBuffer> GLDevice::makeCommandBuffer() {
  return std::make_shared<GLCommandBuffer>(core_, completions_);
}

void GLDevice::pollCompletions() { completions_->poll(); }

// Pipeline requests count until their handler has been called, including those that failed at once
// and only wait to be reported.
bool GLDevice::hasWorkInFlight() const { return !completions_->isEmpty(); }

}  // namespace lumivane::gpu
