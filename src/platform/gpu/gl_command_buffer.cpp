/*
 * Replays recorded passes as GL calls on submit, then follows the GPU's progress through one fence
 * sync. submit() makes the context current and runs the passes in order; their commands go through
 * runCommand(), which keeps a PassState for the pass at hand. The first command that fails ends
 * the run, and its message becomes the buffer's error. After a run without errors fence_ stays set
 * until refresh() or wait() sees the outcome, deletes it and calls finish(). While fence_ is null,
 * both return at once.
 */
#include "platform/gpu/gl_command_buffer.h"

#include "platform/gpu/gl_objects.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>

namespace lumivane::gpu {
namespace {

// A wait blocks in slices of this length so that a failed wait is noticed.
constexpr GLuint64 kWaitSliceNanoseconds = 100'000'000;

// Joins several lambdas into one object with a call operator for each, so that std::visit in
// runCommand() picks one by command type. A command type without a lambda fails to compile.
template <class... Visitors>
struct Overloaded : Visitors... {
  using Visitors::operator()...;
};
// Spelled out for compilers without deduction from aggregate initialisers (clang before 17).
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// With no default case, a compiler can warn about a factor that is missing here; a value outside
// the named ones ends up as GL_ONE.
GLenum blendFactor(BlendFactor factor) {
  switch (factor) {
    case BlendFactor::zero:
      return GL_ZERO;
    case BlendFactor::one:
      return GL_ONE;
    case BlendFactor::oneMinusSourceAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
  }
  return GL_ONE;
}

// Blending of draw buffer `index`. GL context current.
void applyBlending(GLuint index, const ColorAttachmentDescriptor& blend) {
  // Blending is context state that outlives a draw, so a pipeline without it has to switch it off,
  // or the previous pipeline's setting would stay in force.
  if (!blend.blendingEnabled) {
    glDisablei(GL_BLEND, index);
    return;
  }
  glEnablei(GL_BLEND, index);
  glBlendEquationSeparatei(index, GL_FUNC_ADD, GL_FUNC_ADD);
  // With factors one and oneMinusSourceAlpha, a source of 0.5 at alpha 0.5 over a destination of
  // 1.0 gives 0.5 + (1 - 0.5) × 1.0 = 1.0.
  glBlendFuncSeparatei(index, blendFactor(blend.sourceRGBBlendFactor), blendFactor(blend.destinationRGBBlendFactor),
                       blendFactor(blend.sourceAlphaBlendFactor), blendFactor(blend.destinationAlphaBlendFactor));
}

// Clears draw buffer `index` when the attachment asks for it. GL context current.
void loadAttachment(GLint index, const RenderPassColorAttachment& attachment) {
  // Other load actions issue no GL call here, so the attachment is not cleared.
  if (attachment.loadAction != LoadAction::clear) return;
  const ClearColor& c = attachment.clearColor;
  const GLfloat color[4] = {static_cast<GLfloat>(c.red), static_cast<GLfloat>(c.green), static_cast<GLfloat>(c.blue),
                            static_cast<GLfloat>(c.alpha)};
  glClearBufferfv(GL_COLOR, index, color);
}

// The object behind a resource, when it belongs to this device.
template <class GLType, class Resource>
const GLType* ownObject(const Resource* resource, const GLDeviceCore* core) {
  // Null, an object of another backend and a GL object with another core all give null. Callers
  // that accept a null resource must therefore test for it before they call this.
  const auto* object = dynamic_cast<const GLType*>(resource);
  return object != nullptr && object->core() == core ? object : nullptr;
}

// GL context current.
void bindBufferName(int point, GLuint name) {
  // Uniform blocks and storage blocks have separate binding points, and a command does not say
  // which kind the shader declares. Name 0 unbinds both.
  glBindBufferBase(GL_UNIFORM_BUFFER, static_cast<GLuint>(point), name);
  glBindBufferBase(GL_SHADER_STORAGE_BUFFER, static_cast<GLuint>(point), name);
}

// Puts back what a view's own drawing relies on. GL context current.
class RestoredState {
 public:
  // Must run with the context current and before the first pass binds anything, since it reads the
  // values to put back.
  RestoredState() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer_);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray_);
  }
  ~RestoredState() {
    // Framebuffer, program and vertex array return to the values read at the start, while clip
    // control, active texture unit and scissor test go to GL's initial values.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
    glUseProgram(static_cast<GLuint>(program_));
    glBindVertexArray(static_cast<GLuint>(vertexArray_));
    glClipControl(GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    glActiveTexture(GL_TEXTURE0);
    // A pass's scissor is its own; a view's drawing expects none.
    glDisable(GL_SCISSOR_TEST);
  }
  RestoredState(const RestoredState&) = delete;
  RestoredState& operator=(const RestoredState&) = delete;

 private:
  GLint framebuffer_ = 0;
  GLint program_ = 0;
  GLint vertexArray_ = 0;
};

}  // namespace

// What the commands of one pass hand on to those after it. Each pass starts with a fresh one, so a
// draw needs a pipeline set in its own pass. The pointers own nothing: the EncodedPass holds the
// resources behind them.
struct GLCommandBuffer::PassState {
  const RenderPassDescriptor* renderPass = nullptr;  // null in a compute or blit pass
  const GLTexture* target = nullptr;                 // the first attachment; null outside a render pass
  const GLRenderPipelineState* renderPipeline = nullptr;
  bool scissoredAway = false;  // the scissor region is empty: draws change nothing
};

// Hands what the buffer still owns to the core for release. refresh() and wait() null fence_ when
// they delete it, so a finished buffer has no sync left to release twice.
GLCommandBuffer::~GLCommandBuffer() {
  core_->releaseSync(fence_);
  for (GLBufferHandle buffer : bytesBuffers_) core_->release(buffer);
  for (GLFramebufferHandle framebuffer : passFramebuffers_) core_->release(framebuffer);
}

void GLCommandBuffer::submit() {
  if (!core_->makeCurrent()) {
    finish(CommandBufferStatus::error, "The GL context cannot be made current");
    return;
  }
  // GL keeps an error until it is read, so one left by a view's drawing would otherwise be blamed
  // on these passes by takeGLErrors() below.
  clearGLErrors();
  std::string error;
  bool ran = false;
  {
    // The block ends before errors are read and before finish() is called, so the state is back by
    // then, also when a pass stopped halfway.
    RestoredState restored;
    ran = runPasses(error);
  }
  // A failed pass has already written its own message, which this would overwrite.
  if (ran) error = takeGLErrors();
  if (!error.empty()) {
    finish(CommandBufferStatus::error, error);
    return;
  }
  // Placed behind the last pass in the command stream, so it signals only once the GPU has
  // finished them all.
  fence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // Start the work now rather than at the next swap, so polls see it finish.
  glFlush();
  // refresh() and wait() do nothing without a fence, so the buffer would never finish if it did
  // not do so here.
  if (fence_ == nullptr) finish(CommandBufferStatus::error, "No fence could be placed");
}

// Stops at the first pass that fails. The GL calls of the passes before it have been issued by
// then and are not undone.
bool GLCommandBuffer::runPasses(std::string& error) {
  for (const EncodedPass& pass : passes()) {
    bool ran = false;
    switch (pass.kind) {
      case PassKind::render:
        ran = runRenderPass(pass, error);
        break;
      case PassKind::compute:
        ran = runComputePass(pass, error);
        break;
      case PassKind::blit:
        ran = runBlitPass(pass, error);
        break;
    }
    if (!ran) return false;
  }
  return true;
}

std::optional<GLuint> GLCommandBuffer::twoAttachmentFramebuffer(GLTexture& first, const GLTexture& second,
                                                                std::string& error) {
  if (first.isFramebufferTarget() || second.isFramebufferTarget()) {
    error = "A view's framebuffer cannot be one of two attachments";
    return std::nullopt;
  }
  GLuint name = 0;
  glGenFramebuffers(1, &name);
  // Stored before the completeness check, so that the destructor frees the name on the failing
  // path as well.
  passFramebuffers_.push_back(GLFramebufferHandle(name));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, name);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, first.handle().name(), 0);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, second.handle().name(), 0);
  const GLenum drawBuffers[2] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
  // A new framebuffer object draws into attachment 0 only; without this call the shader's second
  // output would be lost.
  glDrawBuffers(2, drawBuffers);
  const GLenum status = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    error =
        "Textures of these formats cannot be drawn into together (framebuffer status " + std::to_string(status) + ")";
    return std::nullopt;
  }
  return name;
}

// The pass must carry a descriptor. The order matters: the framebuffer is bound before the clears,
// the clears come before the commands, and attachments are discarded after the last draw.
bool GLCommandBuffer::runRenderPass(const EncodedPass& pass, std::string& error) {
  const RenderPassColorAttachment& attachment = pass.renderPass->colorAttachment;
  // A const object is enough to read, but the framebuffer is made on first use.
  auto* target = const_cast<GLTexture*>(ownObject<GLTexture>(attachment.texture.get(), core_.get()));
  if (target == nullptr) {
    error = "A render pass draws into a texture of another device";
    return false;
  }
  const std::optional<RenderPassColorAttachment>& secondAttachment = pass.renderPass->secondColorAttachment;
  std::optional<GLuint> framebuffer;
  if (secondAttachment) {
    const auto* second = ownObject<GLTexture>(secondAttachment->texture.get(), core_.get());
    if (second == nullptr) {
      error = "A render pass draws into a texture of another device";
      return false;
    }
    framebuffer = twoAttachmentFramebuffer(*target, *second, error);
  } else if (const auto own = target->renderFramebuffer(error)) {
    framebuffer = own->name();
  }
  // Tests whether there is a name at all, not whether it is nonzero: 0 is a valid name, that of
  // the default framebuffer.
  if (!framebuffer) return false;

  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, *framebuffer);
  // Our textures keep the top row first, so clip-space y = +1 lands in row 0; a view's
  // framebuffer is shown bottom row first, so there GL's own orientation is already upright.
  glClipControl(target->isFramebufferTarget() ? GL_LOWER_LEFT : GL_UPPER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
  glViewport(0, 0, target->width(), target->height());
  // Clears obey the scissor test and the colour mask, so both are reset before loadAttachment();
  // otherwise a leftover scissor would leave part of the attachment uncleared.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_FRAMEBUFFER_SRGB);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  loadAttachment(0, attachment);
  if (secondAttachment) loadAttachment(1, *secondAttachment);
  // A core profile refuses to draw without a bound vertex array, even when the shader reads no
  // vertex attributes.
  glBindVertexArray(core_->emptyVertexArray().name());

  PassState state;
  state.renderPass = &*pass.renderPass;
  state.target = target;
  for (const PassCommand& command : pass.commands) {
    if (!runCommand(command, state, error)) return false;
  }
  GLenum discarded[2];
  GLsizei discardedCount = 0;
  if (attachment.storeAction == StoreAction::dontCare) {
    // The default framebuffer calls its colour buffer GL_COLOR; the GL_COLOR_ATTACHMENT names are
    // for framebuffer objects.
    discarded[discardedCount++] = *framebuffer == 0 ? GL_COLOR : GL_COLOR_ATTACHMENT0;
  }
  // Name 0 cannot occur here, since a second attachment means a framebuffer object from
  // twoAttachmentFramebuffer().
  if (secondAttachment && secondAttachment->storeAction == StoreAction::dontCare) {
    discarded[discardedCount++] = GL_COLOR_ATTACHMENT1;
  }
  // Lets the driver drop the contents. It acts on the bound framebuffer, so it has to run while
  // this pass's is still bound.
  if (discardedCount > 0) glInvalidateFramebuffer(GL_DRAW_FRAMEBUFFER, discardedCount, discarded);
  return true;
}

// The barrier comes once, after the last command. Dispatches within one pass have none between
// them, so a later one must not count on image or storage writes of an earlier one.
bool GLCommandBuffer::runComputePass(const EncodedPass& pass, std::string& error) {
  // Without a render pass and a target, runCommand() refuses draws, scissors and non-null render
  // pipelines.
  PassState state;
  for (const PassCommand& command : pass.commands) {
    if (!runCommand(command, state, error)) return false;
  }
  // The passes after it read what it wrote, through any kind of access.
  glMemoryBarrier(GL_ALL_BARRIER_BITS);
  return true;
}

// Needs no closing barrier: GL keeps texture copies in order with later commands, unlike image and
// storage writes made by shaders.
bool GLCommandBuffer::runBlitPass(const EncodedPass& pass, std::string& error) {
  PassState state;
  for (const PassCommand& command : pass.commands) {
    if (!runCommand(command, state, error)) return false;
  }
  return true;
}

// Runs one command with the context current. True also covers commands skipped because they would
// change nothing, such as a draw under an empty scissor.
bool GLCommandBuffer::runCommand(const PassCommand& command, PassState& state, std::string& error) {
  const GLDeviceCore* core = core_.get();
  // Lets a lambda refuse in one statement. The lambdas must all return bool, as std::visit needs
  // one result type.
  const auto fail = [&error](const char* message) {
    error = message;
    return false;
  };
  return std::visit(
      Overloaded{
          [&](const command::SetRenderPipeline& c) {
            if (!c.pipeline) {
              // Forgotten here too, so that a later draw is refused instead of running without a
              // program.
              state.renderPipeline = nullptr;
              glUseProgram(0);
              return true;
            }
            const auto* pipeline = ownObject<GLRenderPipelineState>(c.pipeline.get(), core);
            if (pipeline == nullptr) return fail("A render pass uses a pipeline of another device");
            // The null test catches a render pipeline set in a compute or blit pass and has to
            // come first, because the second test dereferences the descriptor.
            if (state.renderPass == nullptr || !pipelineFitsPass(*pipeline, *state.renderPass)) {
              return fail("A render pipeline draws into attachments of other pixel formats than the pass's");
            }
            state.renderPipeline = pipeline;
            glUseProgram(pipeline->program().name());
            applyBlending(0, pipeline->colorAttachment());
            // Draw buffer 1 exists only in two-attachment passes, whose pipelines have its blending.
            applyBlending(1, pipeline->secondColorAttachment().value_or(ColorAttachmentDescriptor{}));
            return true;
          },
          [&](const command::SetComputePipeline& c) {
            if (!c.pipeline) {
              glUseProgram(0);
              return true;
            }
            const auto* pipeline = ownObject<GLComputePipelineState>(c.pipeline.get(), core);
            if (pipeline == nullptr) return fail("A compute pass uses a pipeline of another device");
            glUseProgram(pipeline->program().name());
            return true;
          },
          [&](const command::BindBuffer& c) {
            GLuint name = 0;
            if (c.buffer) {
              const auto* buffer = ownObject<GLBuffer>(c.buffer.get(), core);
              if (buffer == nullptr) return fail("A pass binds a buffer of another device");
              name = buffer->handle().name();
            }
            // Fragment buffer 2 lands on point 8 + 2 = 10, vertex buffer 2 on point 2.
            bindBufferName(glBindingPoint(c.stage, c.index), name);
            return true;
          },
          [&](const command::BindBytes& c) {
            GLuint name = 0;
            // Every recorded block gets a buffer of its own, so new bytes for the same slot leave
            // what an earlier draw reads untouched.
            glGenBuffers(1, &name);
            bytesBuffers_.push_back(GLBufferHandle(name));
            // Uploading through the copy target leaves the uniform and storage bindings alone
            // until the data is in place.
            glBindBuffer(GL_COPY_WRITE_BUFFER, name);
            glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(c.bytes.size()), c.bytes.data(), GL_STREAM_DRAW);
            glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
            bindBufferName(glBindingPoint(c.stage, c.index), name);
            return true;
          },
          [&](const command::BindTexture& c) {
            const int unit = glBindingPoint(c.stage, c.index);
            const GLTexture* texture = nullptr;
            if (c.texture) {
              texture = ownObject<GLTexture>(c.texture.get(), core);
              if (texture == nullptr) return fail("A pass binds a texture of another device");
              if (texture->isFramebufferTarget()) return fail("A view's framebuffer cannot be sampled");
            }
            const GLuint name = texture != nullptr ? texture->handle().name() : 0;
            // glBindTexture acts on the active unit, so the unit is chosen first. Fragment texture
            // 0 goes to unit 8, clear of vertex texture 0 on unit 0.
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            glBindTexture(GL_TEXTURE_2D, name);
            // A compute shader may sample the texture or access it as an image, so it is bound
            // both ways, for reading and writing. When unbinding there is no texture to take a
            // format from, and GL_RGBA8 just fills the parameter.
            if (c.stage == BindingStage::compute) {
              const GLenum format =
                  texture != nullptr ? glPixelFormat(texture->pixelFormat()).internalFormat : GL_RGBA8;
              glBindImageTexture(static_cast<GLuint>(unit), name, 0, GL_FALSE, 0, GL_READ_WRITE, format);
            }
            return true;
          },
          [&](const command::BindSampler& c) {
            GLuint name = 0;
            if (c.sampler) {
              const auto* sampler = ownObject<GLSamplerState>(c.sampler.get(), core);
              if (sampler == nullptr) return fail("A pass binds a sampler of another device");
              name = sampler->handle().name();
            }
            // A sampler object overrides the texture's own sampling parameters on its unit; name 0
            // brings those back.
            glBindSampler(static_cast<GLuint>(glBindingPoint(c.stage, c.index)), name);
            return true;
          },
          [&](const command::DrawTriangles& c) {
            // Checked before the scissor, so a draw without a pipeline fails even where it would
            // have drawn nothing.
            if (state.target == nullptr || state.renderPipeline == nullptr)
              return fail("A draw has no render pipeline");
            if (state.scissoredAway) return true;
            glDrawArraysInstanced(GL_TRIANGLES, c.vertexStart, c.vertexCount, c.instanceCount);
            return true;
          },
          [&](const command::DispatchThreadgroups& c) {
            // The counts become unsigned, so they must not be negative. The 0 × 0 × 0 of an empty
            // grid is valid and does no work.
            glDispatchCompute(static_cast<GLuint>(c.x), static_cast<GLuint>(c.y), static_cast<GLuint>(c.z));
            return true;
          },
          [&](const command::SetScissorRect& c) {
            if (state.target == nullptr) return fail("A scissor is set outside a render pass");
            const int width = state.target->width();
            const int height = state.target->height();
            // 64-bit sums: a caller's region may reach past int's range.
            const auto clamp = [](std::int64_t value, int limit) {
              return static_cast<int>(std::clamp<std::int64_t>(value, 0, limit));
            };
            // The edges are clamped rather than the size, so what lies outside is cut off: x = -10
            // with width 50 on a target 100 wide gives 0 to 40. A negative width counts as 0.
            const int left = clamp(c.region.x, width);
            const int right = clamp(std::int64_t{c.region.x} + std::max(c.region.width, 0), width);
            const int top = clamp(c.region.y, height);
            const int bottom = clamp(std::int64_t{c.region.y} + std::max(c.region.height, 0), height);
            // Set anew by each scissor command, so a later region that is not empty lets draws
            // through again. For an empty one GL's scissor stays as it was, and DrawTriangles
            // skips the draw instead.
            state.scissoredAway = right <= left || bottom <= top;
            if (state.scissoredAway) return true;
            // Our textures keep row 0 at window y = 0 (see the clip control above); a view's
            // framebuffer has its top row at the highest window y.
            const int windowY = state.target->isFramebufferTarget() ? height - bottom : top;
            // For rows 10 to 30 of a view 100 high, window y is 100 - 30 = 70 and the box spans 70
            // to 90; in a texture it starts at 10.
            glEnable(GL_SCISSOR_TEST);
            glScissor(left, windowY, right - left, bottom - top);
            return true;
          },
          [&](const command::CopyTexture& c) {
            const auto* source = ownObject<GLTexture>(c.source.get(), core);
            const auto* destination = ownObject<GLTexture>(c.destination.get(), core);
            // A null texture fails here too, since ownObject() gives null for it.
            if (source == nullptr || destination == nullptr) return fail("A copy joins a texture of another device");
            if (source->isFramebufferTarget() || destination->isFramebufferTarget()) {
              return fail("A view's framebuffer cannot be copied");
            }
            if (source == destination) return true;  // the whole texture onto itself changes nothing
            // Copies level 0 only. The source's size serves for both, so the two must match.
            glCopyImageSubData(source->handle().name(), GL_TEXTURE_2D, 0, 0, 0, 0, destination->handle().name(),
                               GL_TEXTURE_2D, 0, 0, 0, 0, source->width(), source->height(), 1);
            return true;
          },
      },
      command);
}

// Asks the fence once without blocking. If it has not signalled, nothing changes and a later call
// asks again.
void GLCommandBuffer::refresh() const {
  if (fence_ == nullptr) return;
  if (!core_->makeCurrent()) {
    // fence_ stays set, as a sync cannot be deleted without its context; the destructor passes it
    // to the core.
    finish(CommandBufferStatus::error, "The GL context cannot be made current");
    return;
  }
  // Starts as unsignalled, so a query that fails and writes nothing counts as not finished.
  GLint signalled = GL_UNSIGNALED;
  glGetSynciv(static_cast<GLsync>(fence_), GL_SYNC_STATUS, 1, nullptr, &signalled);
  if (signalled != GL_SIGNALED) return;
  glDeleteSync(static_cast<GLsync>(fence_));
  // Nulled before finish(), so neither code reached from there nor the destructor meets a deleted
  // sync.
  fence_ = nullptr;
  finish(CommandBufferStatus::completed);
}

// Blocks until the fence signals or the wait itself fails; there is no overall time limit.
void GLCommandBuffer::wait() {
  if (fence_ == nullptr) return;
  if (!core_->makeCurrent()) {
    finish(CommandBufferStatus::error, "The GL context cannot be made current");
    return;
  }
  for (;;) {
    // The flush bit sends the fence to the GPU if it is still queued, since an unsent fence would
    // never signal.
    const GLenum result =
        glClientWaitSync(static_cast<GLsync>(fence_), GL_SYNC_FLUSH_COMMANDS_BIT, kWaitSliceNanoseconds);
    // A timeout ends one slice of 0.1 s, not the wait: work that takes 250 ms times out twice and
    // ends in the third slice.
    if (result == GL_TIMEOUT_EXPIRED) continue;
    glDeleteSync(static_cast<GLsync>(fence_));
    fence_ = nullptr;
    if (result == GL_WAIT_FAILED) {
      finish(CommandBufferStatus::error, "Waiting for the GPU failed");
    } else {
      // The results left are already signalled and signalled during the wait, and both mean the
      // GPU is done.
      finish(CommandBufferStatus::completed);
    }
    return;
  }
}

}  // namespace lumivane::gpu
