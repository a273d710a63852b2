#include "board_view/board_widget.h"

#include "board_view/board_view_window.h"
#include "board_view/qt_window_gl_context.h"
#include "platform/gpu/gpu_error.h"
#include "platform/gpu/shader_library.h"
#include "render/board/board_renderer.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSurfaceFormat>

#include <cmath>

Q_LOGGING_CATEGORY(lcBoardView, "lumivane.boardview", QtInfoMsg)

namespace lumivane {
namespace {

// GPU work of a paused view (a recording frame, a pipeline build) is looked after this often
// until it has finished; a frame's work takes a few milliseconds.
constexpr int kCompletionPollIntervalMilliseconds = 4;
// The view's own GL version: what the GPU layer needs.
constexpr int kGLMajorVersion = 4;
constexpr int kGLMinorVersion = 3;

bool windowSystemGivesContexts() {
  QOpenGLContext probe;
  return probe.create();
}

// The probe isSupported() takes its answer from, while one runs. Main thread only.
BoardWidget::SupportProbe* runningSupportProbe = nullptr;

}  // namespace

void BoardWidget::prepareApplication() {
  // No Qt::AA_ShareOpenGLContexts: every board view has a context and device of its own and
  // shares no GL object with another, and Qt's global share context would be one more context
  // that nothing draws with (on a software driver, a few MiB and a pool of rasteriser threads).
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(kGLMajorVersion, kGLMinorVersion);
  format.setProfile(QSurfaceFormat::CoreProfile);
  QSurfaceFormat::setDefaultFormat(format);
}

bool BoardWidget::isSoftwareOnlyWindowSystem() {
  static const QStringList kSoftwareOnly = {QStringLiteral("offscreen"), QStringLiteral("minimal"),
                                            QStringLiteral("linuxfb"), QStringLiteral("vnc")};
  return kSoftwareOnly.contains(QGuiApplication::platformName());
}

bool BoardWidget::isSupported() {
  static const bool supported = [] {
    if (isSoftwareOnlyWindowSystem()) return false;
    if (runningSupportProbe != nullptr) return runningSupportProbe->answer_.get();
    return windowSystemGivesContexts();
  }();
  return supported;
}

BoardWidget::SupportProbe::SupportProbe() {
  if (isSoftwareOnlyWindowSystem()) return;
  // Qt's window system integrations that give contexts let any thread make one; this one is
  // never made current and goes with its thread.
  answer_ = std::async(std::launch::async, windowSystemGivesContexts);
  runningSupportProbe = this;
}

BoardWidget::SupportProbe::~SupportProbe() {
  if (runningSupportProbe == this) runningSupportProbe = nullptr;
}

std::optional<QSize> BoardWidget::drawableSizeFor(QSizeF boundsPoints, double devicePixelRatio, double renderingScale) {
  const double w = boundsPoints.width();
  const double h = boundsPoints.height();
  if (!(w > 0) || !(h > 0) || !(devicePixelRatio > 0) || !(renderingScale > 0)) return std::nullopt;
  const double pixelsWide = std::round(w * devicePixelRatio * renderingScale);
  const double pixelsHigh = std::round(h * devicePixelRatio * renderingScale);
  constexpr double kMaxSide = 1 << 24;  // far beyond any texture; keeps the conversion defined
  if (!std::isfinite(pixelsWide) || !std::isfinite(pixelsHigh) || pixelsWide > kMaxSide || pixelsHigh > kMaxSide) {
    return std::nullopt;
  }
  return QSize(std::max(1, static_cast<int>(pixelsWide)), std::max(1, static_cast<int>(pixelsHigh)));
}

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent) {
  window_ = new BoardViewWindow;
  window_->onExpose = [this] {
    windowDamaged_ = true;
    render();
  };
  window_->onSurfaceAboutToBeDestroyed = [this] { releaseWindowSurface(); };
  container_ = QWidget::createWindowContainer(window_, this);
  container_->setGeometry(rect());
  connect(&frameTimer_, &FrameTimer::tick, this, &BoardWidget::requestFrame);
  completionPoll_.setSingleShot(true);
  completionPoll_.setInterval(kCompletionPollIntervalMilliseconds);
  connect(&completionPoll_, &QTimer::timeout, this, &BoardWidget::pollGPUWork);
}

BoardWidget::~BoardWidget() {
  // The window goes with the container after this object has become a plain widget again: it
  // must not call back, and the GL objects and the context go first.
  window_->onExpose = nullptr;
  window_->onSurfaceAboutToBeDestroyed = nullptr;
  releaseContext();
}

void BoardWidget::setTransparentBackground(bool transparent) {
  transparentBackground_ = transparent;
  QSurfaceFormat format = window_->requestedFormat();
  format.setAlphaBufferSize(transparent ? 8 : -1);
  window_->setFormat(format);
  container_->setAttribute(Qt::WA_TranslucentBackground, transparent);
}

void BoardWidget::deviceDidChange(const std::shared_ptr<gpu::GLDevice>&) {}

BoardFrameOutcome BoardWidget::drawBoardFrame() { return BoardFrameOutcome::none; }

bool BoardWidget::redrawBoardFrame() { return false; }

void BoardWidget::drawableSizeChanged(QSize) {}

QSizeF BoardWidget::boundsSize() const { return QSizeF(width(), height()); }

bool BoardWidget::isInWindow() const { return isVisible(); }

double BoardWidget::devicePixelRatio() const { return devicePixelRatioF(); }

QSize BoardWidget::framebufferSize() const {
  const double ratio = devicePixelRatio();
  return QSize(std::max(1, static_cast<int>(std::lround(width() * ratio))),
               std::max(1, static_cast<int>(std::lround(height() * ratio))));
}

void BoardWidget::setPaused(bool paused) {
  paused_ = paused;
  updateTimer();
}

void BoardWidget::setPreferredFramesPerSecond(int framesPerSecond) { frameTimer_.setFramesPerSecond(framesPerSecond); }

void BoardWidget::updateTimer() { frameTimer_.setRunning(!paused_ && !suspendedForVisibility_ && device_ != nullptr); }

void BoardWidget::draw() { requestFrame(); }

void BoardWidget::requestFrame() {
  frameRequested_ = true;
  requestRender();
}

void BoardWidget::requestRender() {
  // Queued, so that every request of one turn of the event loop gives one paint; not through
  // the window's update requests, which Qt delays by a few milliseconds more.
  if (renderQueued_) return;
  renderQueued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        renderQueued_ = false;
        render();
      },
      Qt::QueuedConnection);
}

void BoardWidget::setRenderingScale(double scale) {
  if (scale == renderingScale_) return;
  renderingScale_ = scale;
  synchroniseDrawableSize();
}

void BoardWidget::synchroniseDrawableSize() {
  const auto size = drawableSizeFor(boundsSize(), devicePixelRatio(), renderingScale_);
  if (!size || *size == drawableSize_) return;
  drawableSize_ = *size;
  drawable_.reset();
  drawableStale_ = true;
  drawableSizeChanged(drawableSize_);
}

std::optional<gpu::RenderPassDescriptor> BoardWidget::currentRenderPassDescriptor() {
  if (!device_ || drawableSize_.isEmpty()) return std::nullopt;
  if (drawsIntoWindow()) {
    auto target = windowTarget();
    if (!target) return std::nullopt;
    return gpu::clearingRenderPass(std::move(target), {0, 0, 0, 0});
  }
  if (!drawable_) {
    drawable_ = device_->makeTexture({drawableSize_.width(), drawableSize_.height(), BoardRenderer::kViewPixelFormat});
    if (!drawable_) return std::nullopt;
  }
  return gpu::clearingRenderPass(drawable_, {0, 0, 0, 0});
}

void BoardWidget::makeCurrent() {
  if (glContext_) glContext_->makeCurrent();
}

void BoardWidget::doneCurrent() {
  if (context_ && QOpenGLContext::currentContext() == context_.get()) context_->doneCurrent();
}

bool BoardWidget::makeWindowCurrent() {
  if (!window_->handle()) return false;
  // A lost context is useless: start again with a new one, and a new device.
  if (context_ && !context_->isValid()) releaseContext();
  if (!context_) createContext();
  return context_ && context_->makeCurrent(window_);
}

void BoardWidget::createContext() {
  if (contextFailed_) return;
  auto context = std::make_unique<QOpenGLContext>();
  context->setFormat(window_->requestedFormat());
  if (!context->create()) {
    // A window system without OpenGL (Qt's offscreen one): the board stays dark.
    qCWarning(lcBoardView) << "The board cannot draw: no OpenGL context";
    contextFailed_ = true;
    return;
  }
  context_ = std::move(context);
  offscreen_.setFormat(context_->format());
  offscreen_.create();
  glContext_ = std::make_shared<QtWindowGLContext>(*context_, *window_, offscreen_);
  if (!glContext_->makeCurrent()) return;
  try {
    device_ = gpu::GLDevice::create(glContext_);
  } catch (const gpu::GPUError& error) {
    qCWarning(lcBoardView) << "The board cannot draw:" << error.what();
    device_.reset();
  }
  drawable_.reset();
  drawableStale_ = true;
  windowDamaged_ = true;
  presentPipelineFailed_ = false;
  deviceDidChange(device_);
  updateTimer();
}

void BoardWidget::releaseGL() {
  if (!device_) return;
  makeCurrent();
  // Nothing of this view's may still be drawing when its objects, and then perhaps its window,
  // go.
  if (QOpenGLContext::currentContext() == context_.get()) context_->functions()->glFinish();
  deviceDidChange(nullptr);
  drawable_.reset();
  presentPipeline_.reset();
  presentSampler_.reset();
  device_.reset();
  doneCurrent();
  completionPoll_.stop();
  updateTimer();
}

void BoardWidget::releaseContext() {
  if (!context_) return;
  releaseGL();
  doneCurrent();
  glContext_.reset();
  context_.reset();
}

void BoardWidget::releaseWindowSurface() {
  if (!context_) return;
  // Frames drawn into the window may still be in the GL implementation's hands (software GL
  // rasterises on threads of its own): they must be done before the surface and its buffers go.
  // The surface still exists here.
  if (window_->handle() && context_->makeCurrent(window_)) context_->functions()->glFinish();
  windowDamaged_ = true;
  // The context stays; it is made current on the offscreen surface until the window has a
  // surface again.
  if (QOpenGLContext::currentContext() == context_.get()) context_->doneCurrent();
}

void BoardWidget::render() {
  if (!window_->isExposed() || !makeWindowCurrent()) return;
  // A frame that shows what the window already shows is not swapped in: the window keeps it,
  // and the swap and the present pass cost as much as a small board frame.
  if (!paintPicture(!windowDamaged_)) return;
  if (afterPresent && device_) {
    presenting_ = true;
    afterPresent();
    presenting_ = false;
  }
  context_->swapBuffers(window_);
  windowDamaged_ = false;
  ++presentedFrameCount_;
  if (afterSwap) afterSwap();
  if (device_ && device_->hasWorkInFlight() && !completionPoll_.isActive()) completionPoll_.start();
}

bool BoardWidget::paintPicture(bool mayKeepShownPicture) {
  if (!device_) {
    clearWindow();
    return true;
  }
  device_->pollCompletions();
  synchroniseDrawableSize();
  // Drawing straight into the window, the view keeps no drawable of its own.
  const bool intoWindow = drawsIntoWindow();
  if (intoWindow) drawable_.reset();
  const bool due = frameRequested_ || (drawableStale_ && (drawsOnRequest_ || !paused_));
  bool drawn = false;
  if (due) {
    frameRequested_ = false;
    if (beforeDraw) beforeDraw();
    BoardFrameOutcome outcome = drawBoardFrame();
    // The picture is unchanged, but not where it is painted: a new drawable, or a back buffer
    // that must show it.
    if (outcome == BoardFrameOutcome::unchanged && (drawableStale_ || !mayKeepShownPicture)) {
      outcome = redrawBoardFrame() ? BoardFrameOutcome::committed : BoardFrameOutcome::none;
    }
    if (outcome != BoardFrameOutcome::none) ++boardFrameCount_;
    if (outcome == BoardFrameOutcome::unchanged) return false;
    drawn = outcome == BoardFrameOutcome::committed;
    if (drawn) drawableStale_ = false;
  }
  if (!intoWindow) {
    present();
    return true;
  }
  // What was swapped out is gone: a repaint without a new frame draws the last one again.
  if (!drawn && !redrawBoardFrame()) clearWindow();
  return true;
}

void BoardWidget::clearWindow() {
  QOpenGLFunctions* gl = context_->functions();
  gl->glBindFramebuffer(GL_FRAMEBUFFER, context_->defaultFramebufferObject());
  gl->glClearColor(0, 0, 0, 0);
  gl->glClear(GL_COLOR_BUFFER_BIT);
}

QImage BoardWidget::grabFramebuffer() {
  if (!makeWindowCurrent()) return {};
  // What was swapped in cannot be read back: show the board once more, without swapping.
  paintPicture(false);
  const QSize size = framebufferSize();
  QImage image(size, QImage::Format_RGBA8888_Premultiplied);
  QOpenGLFunctions* gl = context_->functions();
  gl->glBindFramebuffer(GL_FRAMEBUFFER, context_->defaultFramebufferObject());
  gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
  gl->glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
  // GL's rows run bottom to top.
  image.mirror(false, true);
  image.setDevicePixelRatio(devicePixelRatio());
  return image;
}

QImage BoardWidget::readPresentedPixels(const QRect& rect) {
  if (!presenting_) return {};
  const QRect area = rect.intersected(QRect(QPoint(0, 0), size()));
  if (area.isEmpty()) return {};
  const double ratio = devicePixelRatio();
  const QSize framebuffer = framebufferSize();
  const QRect pixels =
      QRect(QPoint(int(std::floor(area.left() * ratio)), int(std::floor(area.top() * ratio))),
            QPoint(int(std::ceil((area.right() + 1) * ratio)) - 1, int(std::ceil((area.bottom() + 1) * ratio)) - 1))
          .intersected(QRect(QPoint(0, 0), framebuffer));
  if (pixels.isEmpty()) return {};
  QImage image(pixels.size(), QImage::Format_RGBA8888_Premultiplied);
  QOpenGLFunctions* gl = context_->functions();
  gl->glBindFramebuffer(GL_FRAMEBUFFER, context_->defaultFramebufferObject());
  gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // GL counts rows from the bottom.
  gl->glReadPixels(pixels.x(), framebuffer.height() - pixels.y() - pixels.height(), pixels.width(), pixels.height(),
                   GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
  image.mirror(false, true);
  image.setDevicePixelRatio(ratio);
  return image;
}

std::shared_ptr<gpu::RenderPipelineState> BoardWidget::presentPipeline() {
  if (presentPipeline_ || presentPipelineFailed_) return presentPipeline_;
  try {
    const auto library = gpu::ShaderLibrary::makeDefault();
    gpu::RenderPipelineDescriptor descriptor;
    descriptor.vertexFunction = library.makeFunction(QString::fromLatin1(kPresentVertexFunctionName));
    descriptor.fragmentFunction = library.makeFunction(QString::fromLatin1(kPresentFragmentFunctionName));
    descriptor.colorAttachment.pixelFormat = gpu::PixelFormat::bgra8Unorm;
    presentPipeline_ = device_->makeRenderPipelineState(descriptor);
    gpu::SamplerDescriptor sampler;
    sampler.minFilter = gpu::SamplerFilter::linear;
    sampler.magFilter = gpu::SamplerFilter::linear;
    presentSampler_ = device_->makeSamplerState(sampler);
  } catch (const gpu::GPUError& error) {
    qCWarning(lcBoardView) << "The board cannot be shown:" << error.what();
    presentPipeline_.reset();
  }
  presentPipelineFailed_ = !presentPipeline_ || !presentSampler_;
  return presentPipelineFailed_ ? nullptr : presentPipeline_;
}

std::shared_ptr<gpu::Texture> BoardWidget::windowTarget() {
  // The window's framebuffer: the view's size in device pixels, 8 bits per channel.
  const QSize size = framebufferSize();
  return device_->makeFramebufferTarget(gpu::GLFramebufferHandle(context_->defaultFramebufferObject()), size.width(),
                                        size.height(), gpu::PixelFormat::bgra8Unorm);
}

void BoardWidget::present() {
  auto target = windowTarget();
  auto commands = device_->makeCommandBuffer();
  if (!target || !commands) return;
  auto encoder = commands->makeRenderCommandEncoder(gpu::clearingRenderPass(std::move(target), {0, 0, 0, 0}));
  if (!encoder) return;
  const auto pipeline = drawable_ ? presentPipeline() : nullptr;
  if (pipeline) {
    encoder->setRenderPipelineState(pipeline);
    encoder->setFragmentTexture(drawable_, 0);
    encoder->setFragmentSamplerState(presentSampler_, 0);
    encoder->drawTriangles(0, 3);
  }
  encoder->endEncoding();
  // The view's own compositing, not board work: it needs no gate.
  commands->commit();
}

void BoardWidget::pollGPUWork() {
  if (!device_) return;
  makeCurrent();
  device_->pollCompletions();
  if (device_->hasWorkInFlight()) completionPoll_.start();
}

void BoardWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  container_->setGeometry(rect());
  synchroniseDrawableSize();
  // A new size needs a new picture, whether or not the window system reports an exposure.
  requestRender();
  reportLayout();
  updateVisibility();
}

void BoardWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  updateVisibility();
}

void BoardWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  observeClipView();
  synchroniseDrawableSize();
  lastLaidOutSize_ = QSizeF(0, 0);
  reportLayout();
  updateVisibility();
}

void BoardWidget::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  updateVisibility();
}

bool BoardWidget::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::ParentChange) {
    observeClipView();
    updateVisibility();
  }
  return handled;
}

bool BoardWidget::eventFilter(QObject* watched, QEvent* event) {
  const bool clipChanged = event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest;
  if (watched == observedClipObject_.data() && clipChanged) {
    updateVisibilityLater();
  }
  return QWidget::eventFilter(watched, event);
}

void BoardWidget::reportLayout() {
  if (!isInWindow()) return;
  const QSizeF bounds = boundsSize();
  if (!(bounds.width() > 1) || !(bounds.height() > 1)) return;
  if (std::abs(bounds.width() - lastLaidOutSize_.width()) <= kLayoutReportThresholdPoints &&
      std::abs(bounds.height() - lastLaidOutSize_.height()) <= kLayoutReportThresholdPoints) {
    return;
  }
  lastLaidOutSize_ = bounds;
  if (onLayout) onLayout();
}

void BoardWidget::observeClipView() {
  QAbstractScrollArea* area = nullptr;
  for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
    if (auto* candidate = qobject_cast<QAbstractScrollArea*>(ancestor);
        candidate && candidate->viewport()->isAncestorOf(this)) {
      area = candidate;
      break;
    }
  }
  QWidget* clip = area ? area->viewport() : nullptr;
  if (clip == observedClip_) return;

  if (QObject* previous = observedClipObject_.data()) previous->removeEventFilter(this);
  disconnect(horizontalScroll_);
  disconnect(verticalScroll_);
  observedClip_ = clip;
  observedClipObject_ = clip;
  if (area) {
    // Scrolling moves the content after the scroll bar reports; look once it has moved.
    horizontalScroll_ =
        connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, this, &BoardWidget::updateVisibilityLater);
    verticalScroll_ =
        connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &BoardWidget::updateVisibilityLater);
    clip->installEventFilter(this);
  }
  updateVisibility();
}

void BoardWidget::updateVisibilityLater() {
  QMetaObject::invokeMethod(this, &BoardWidget::updateVisibility, Qt::QueuedConnection);
}

void BoardWidget::updateVisibility() {
  if (!isInWindow() || width() <= 0 || height() <= 0) {
    if (suspendedForVisibility_) return;
    suspendedForVisibility_ = true;
    drawsOnRequest_ = false;
    setPaused(true);
    return;
  }
  bool hidden = false;
  if (observedClip_) {
    const QWidget* clip = observedClip_;
    hidden = !QRect(mapTo(clip, QPoint(0, 0)), size()).intersects(clip->rect());
  } else {
    hidden = visibleRegion().isEmpty();
  }
  if (hidden == suspendedForVisibility_) return;
  suspendedForVisibility_ = hidden;
  if (hidden) {
    drawsOnRequest_ = false;
    setPaused(true);
    return;
  }
  // Visible again: still paused; the owner applies its configuration, which decides whether
  // the view runs, and one frame shows the board as it is now.
  drawsOnRequest_ = true;
  updateTimer();
  if (onLayout) onLayout();
  requestFrame();
}

}  // namespace lumivane
