/*
 * Runs an OpenGL widget that draws its board into an offscreen texture and then presents that
 * texture in the widget's framebuffer. Requests and timer ticks only mark a frame as due and
 * schedule a repaint; paintGL draws the due frame and presents, so other repaints can show the
 * last picture again. The device lives from initializeGL to releaseGL, and subclasses follow it
 * through deviceDidChange. Layout, scrolling and show or hide events feed updateVisibility, which
 * suspends the frame timer while the board is out of sight.
 */
#include "ui/window/danmaku_board_widget.h"

#include "platform/gpu/gpu_error.h"
#include "platform/gpu/shader_library.h"
#include "ui/window/qt_widget_gl_context.h"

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

}  // namespace

void DanmakuBoardWidget::prepareApplication() {
  // Context sharing takes effect only when it is set before the application object is created, so
  // this function has to run first.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(kGLMajorVersion, kGLMinorVersion);
  format.setProfile(QSurfaceFormat::CoreProfile);
  QSurfaceFormat::setDefaultFormat(format);
}

bool DanmakuBoardWidget::isSupported() {
  // The answer is worked out once and kept for the process. The first call needs an existing
  // application object, as both the platform name and the trial context depend on it.
  static const bool supported = [] {
    // Window systems that draw widgets in software only, without compositing OpenGL ones.
    static const QStringList kSoftwareOnly = {QStringLiteral("offscreen"), QStringLiteral("minimal"),
                                              QStringLiteral("linuxfb"), QStringLiteral("vnc")};
    if (kSoftwareOnly.contains(QGuiApplication::platformName())) return false;
    QOpenGLContext probe;
    return probe.create();
  }();
  return supported;
}

std::optional<QSize> DanmakuBoardWidget::drawableSizeFor(QSizeF boundsPoints, double devicePixelRatio,
                                                         double renderingScale) {
  const double w = boundsPoints.width();
  const double h = boundsPoints.height();
  // Written as negated comparisons so that NaN is refused along with zero and negative values.
  if (!(w > 0) || !(h > 0) || !(devicePixelRatio > 0) || !(renderingScale > 0)) return std::nullopt;
  // For example, 296 × 100 points at a device pixel ratio of 1.5 and a rendering scale of 0.5 give
  // 222 × 75 pixels.
  const double pixelsWide = std::round(w * devicePixelRatio * renderingScale);
  const double pixelsHigh = std::round(h * devicePixelRatio * renderingScale);
  constexpr double kMaxSide = 1 << 24;  // far beyond any texture; keeps the conversion defined
  if (!std::isfinite(pixelsWide) || !std::isfinite(pixelsHigh) || pixelsWide > kMaxSide || pixelsHigh > kMaxSide) {
    return std::nullopt;
  }
  // A tiny view can round to 0 pixels, for instance 0.3; it still gets a texture side of 1.
  return QSize(std::max(1, static_cast<int>(pixelsWide)), std::max(1, static_cast<int>(pixelsHigh)));
}

DanmakuBoardWidget::DanmakuBoardWidget(QWidget* parent) : QOpenGLWidget(parent) {
  connect(&frameTimer_, &DanmakuFrameTimer::tick, this, &DanmakuBoardWidget::requestFrame);
  // Each timeout checks once, and pollGPUWork starts the timer again only while work remains, so
  // an idle view has no timer running.
  completionPoll_.setSingleShot(true);
  completionPoll_.setInterval(kCompletionPollIntervalMilliseconds);
  connect(&completionPoll_, &QTimer::timeout, this, &DanmakuBoardWidget::pollGPUWork);
}

DanmakuBoardWidget::~DanmakuBoardWidget() {
  // The widget's context goes after this object has become a plain QOpenGLWidget again: let go
  // of the GL objects now and stop listening for its end.
  if (QOpenGLContext* glContext = context()) disconnect(glContext, nullptr, this, nullptr);
  // The subclass part is already gone, so this reaches only the empty deviceDidChange here. A
  // subclass has to free its own GL objects in its own destructor.
  releaseGL();
}

void DanmakuBoardWidget::deviceDidChange(const std::shared_ptr<gpu::GLDevice>&) {}

bool DanmakuBoardWidget::drawBoardFrame() { return false; }

void DanmakuBoardWidget::drawableSizeChanged(QSize) {}

QSizeF DanmakuBoardWidget::boundsSize() const { return QSizeF(width(), height()); }

bool DanmakuBoardWidget::isInWindow() const { return isVisible(); }

double DanmakuBoardWidget::devicePixelRatio() const { return devicePixelRatioF(); }

void DanmakuBoardWidget::setPaused(bool paused) {
  paused_ = paused;
  updateTimer();
}

void DanmakuBoardWidget::setPreferredFramesPerSecond(int framesPerSecond) {
  frameTimer_.setFramesPerSecond(framesPerSecond);
}

void DanmakuBoardWidget::updateTimer() {
  // Visibility is checked apart from paused_, so an owner that unpauses a hidden board does not
  // start the timer.
  frameTimer_.setRunning(!paused_ && !suspendedForVisibility_ && device_ != nullptr);
}

void DanmakuBoardWidget::draw() { requestFrame(); }

void DanmakuBoardWidget::requestFrame() {
  // The flag stays set until a paint takes it up. Several requests before that paint result in one
  // frame.
  frameRequested_ = true;
  update();
}

void DanmakuBoardWidget::setRenderingScale(double scale) {
  if (scale == renderingScale_) return;
  renderingScale_ = scale;
  synchroniseDrawableSize();
}

void DanmakuBoardWidget::synchroniseDrawableSize() {
  const auto size = drawableSizeFor(boundsSize(), devicePixelRatio(), renderingScale_);
  // A size that cannot be used leaves the present texture and size alone.
  if (!size || *size == drawableSize_) return;
  drawableSize_ = *size;
  // Only the old texture is dropped here; the new one is made when a render pass is next asked
  // for. The hook comes last, so that it sees the new size already in place.
  drawable_.reset();
  drawableStale_ = true;
  drawableSizeChanged(drawableSize_);
}

std::optional<gpu::RenderPassDescriptor> DanmakuBoardWidget::currentRenderPassDescriptor() {
  // Returns none without a device, before a usable size is known, or when the texture cannot be
  // made; in the last case the next call tries again. Each descriptor clears the texture to
  // transparent.
  if (!device_ || drawableSize_.isEmpty()) return std::nullopt;
  if (!drawable_) {
    drawable_ = device_->makeTexture({drawableSize_.width(), drawableSize_.height(), gpu::PixelFormat::rgba16Float});
    if (!drawable_) return std::nullopt;
  }
  return gpu::clearingRenderPass(drawable_, {0, 0, 0, 0});
}

// Qt calls this again if the widget gets a new context, so everything tied to the earlier device
// is reset here.
void DanmakuBoardWidget::initializeGL() {
  // A window system without OpenGL widgets (Qt's offscreen one) gives no context: the board
  // then stays dark.
  if (!context()) return;
  // The connection must be direct: the GL objects have to be freed during the signal, while the
  // context still exists.
  connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &DanmakuBoardWidget::releaseGL, Qt::DirectConnection);
  try {
    device_ = gpu::GLDevice::create(std::make_shared<QtWidgetGLContext>(*this));
  } catch (const gpu::GPUError& error) {
    qCWarning(lcBoardView) << "The board cannot draw:" << error.what();
    device_.reset();
  }
  drawable_.reset();
  drawableStale_ = true;
  // A present pipeline that failed on an earlier device gets a fresh try on this one.
  presentPipelineFailed_ = false;
  // After a failed creation this passes null, so subclasses hold no board and the timer stays off.
  deviceDidChange(device_);
  updateTimer();
}

void DanmakuBoardWidget::releaseGL() {
  // Makes a second call harmless, as both the ending context and the destructor can lead here.
  if (!device_) return;
  makeCurrent();
  // The subclass lets go first, then this class's own objects, and the device last, all while the
  // context is current.
  deviceDidChange(nullptr);
  drawable_.reset();
  presentPipeline_.reset();
  presentSampler_.reset();
  device_.reset();
  doneCurrent();
  completionPoll_.stop();
  // With device_ now null this stops the frame timer.
  updateTimer();
}

void DanmakuBoardWidget::resizeGL(int, int) {
  // Also where a new device pixel ratio arrives (the window moved to another screen).
  synchroniseDrawableSize();
}

void DanmakuBoardWidget::paintGL() {
  // Without a device the widget is only cleared to transparent.
  if (!device_) {
    if (QOpenGLContext* glContext = context()) {
      QOpenGLFunctions* gl = glContext->functions();
      gl->glClearColor(0, 0, 0, 0);
      gl->glClear(GL_COLOR_BUFFER_BIT);
    }
    return;
  }
  device_->pollCompletions();
  synchroniseDrawableSize();
  // A stale texture alone is not enough for a paused view: it also needs drawsOnRequest_, which is
  // set when the board comes back into sight. An explicit request always counts.
  const bool due = frameRequested_ || (drawableStale_ && (drawsOnRequest_ || !paused_));
  if (due) {
    // Cleared before drawing, so that a request made by beforeDraw or by the frame itself survives
    // for the next paint.
    frameRequested_ = false;
    if (beforeDraw) beforeDraw();
    // A frame that could not be drawn is not counted and leaves the stale flag as it was.
    if (drawBoardFrame()) {
      drawableStale_ = false;
      ++boardFrameCount_;
    }
  }
  present();
  // Starting an active timer would restart its interval, and steady repaints could then put the
  // check off again and again.
  if (device_->hasWorkInFlight() && !completionPoll_.isActive()) completionPoll_.start();
}

std::shared_ptr<gpu::RenderPipelineState> DanmakuBoardWidget::presentPipeline() {
  // The pipeline is built at the first present. A failed build is remembered, so that later
  // repaints do not repeat it and its warning.
  if (presentPipeline_ || presentPipelineFailed_) return presentPipeline_;
  try {
    const auto library = gpu::ShaderLibrary::makeDefault();
    gpu::RenderPipelineDescriptor descriptor;
    descriptor.vertexFunction = library.makeFunction(QString::fromLatin1(kPresentVertexFunctionName));
    descriptor.fragmentFunction = library.makeFunction(QString::fromLatin1(kPresentFragmentFunctionName));
    // Has to match the format of the framebuffer target that present() draws into.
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

void DanmakuBoardWidget::present() {
  // The widget's framebuffer: its size in device pixels, 8 bits per channel.
  const double ratio = devicePixelRatio();
  // The rendering scale plays no part here: the target always has the widget's full device size,
  // and the linear sampler stretches or shrinks the board texture to it. A width of 333 points at
  // a ratio of 1.5 is 499.5, rounded to 500.
  const int targetWidth = std::max(1, static_cast<int>(std::lround(width() * ratio)));
  const int targetHeight = std::max(1, static_cast<int>(std::lround(height() * ratio)));
  // The framebuffer is looked up at each present, because Qt makes a new one when the widget is
  // resized.
  auto target = device_->makeFramebufferTarget(gpu::GLFramebufferHandle(defaultFramebufferObject()), targetWidth,
                                               targetHeight, gpu::PixelFormat::bgra8Unorm);
  auto commands = device_->makeCommandBuffer();
  if (!target || !commands) return;
  auto encoder = commands->makeRenderCommandEncoder(gpu::clearingRenderPass(std::move(target), {0, 0, 0, 0}));
  if (!encoder) return;
  // With no texture or no pipeline the pass still runs, and its clear leaves the widget
  // transparent.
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

// A paused view does not repaint, so finished GPU work would go unnoticed without this. It runs
// from a timer outside paintGL, where the context is not current by itself.
void DanmakuBoardWidget::pollGPUWork() {
  if (!device_) return;
  makeCurrent();
  device_->pollCompletions();
  if (device_->hasWorkInFlight()) completionPoll_.start();
}

void DanmakuBoardWidget::resizeEvent(QResizeEvent* event) {
  QOpenGLWidget::resizeEvent(event);
  // The drawable size is settled before the layout report, so that onLayout works with the new
  // size.
  synchroniseDrawableSize();
  reportLayout();
  updateVisibility();
}

void DanmakuBoardWidget::moveEvent(QMoveEvent* event) {
  QOpenGLWidget::moveEvent(event);
  updateVisibility();
}

void DanmakuBoardWidget::showEvent(QShowEvent* event) {
  QOpenGLWidget::showEvent(event);
  observeClipView();
  synchroniseDrawableSize();
  // Forgets the last reported size, so that an unchanged size does not hold back the report at
  // this showing.
  lastLaidOutSize_ = QSizeF(0, 0);
  reportLayout();
  updateVisibility();
}

void DanmakuBoardWidget::hideEvent(QHideEvent* event) {
  QOpenGLWidget::hideEvent(event);
  updateVisibility();
}

bool DanmakuBoardWidget::event(QEvent* event) {
  const bool handled = QOpenGLWidget::event(event);
  if (event->type() == QEvent::ParentChange) {
    observeClipView();
    updateVisibility();
  }
  return handled;
}

bool DanmakuBoardWidget::eventFilter(QObject* watched, QEvent* event) {
  const bool clipChanged = event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest;
  // The event is only watched and still goes on to the viewport.
  if (watched == observedClipObject_.data() && clipChanged) {
    updateVisibilityLater();
  }
  return QOpenGLWidget::eventFilter(watched, event);
}

void DanmakuBoardWidget::reportLayout() {
  if (!isInWindow()) return;
  const QSizeF bounds = boundsSize();
  if (!(bounds.width() > 1) || !(bounds.height() > 1)) return;
  // The comparison is with the last reported size, not the last seen one, so many small steps add
  // up and are reported in the end.
  if (std::abs(bounds.width() - lastLaidOutSize_.width()) <= kLayoutReportThresholdPoints &&
      std::abs(bounds.height() - lastLaidOutSize_.height()) <= kLayoutReportThresholdPoints) {
    return;
  }
  lastLaidOutSize_ = bounds;
  if (onLayout) onLayout();
}

// Finds the nearest scroll area whose viewport contains this widget and follows its scrolling and
// size. It can be called at any time: an unchanged viewport returns early, and a changed one first
// drops the old filter and connections.
void DanmakuBoardWidget::observeClipView() {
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
    horizontalScroll_ = connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                                &DanmakuBoardWidget::updateVisibilityLater);
    verticalScroll_ =
        connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &DanmakuBoardWidget::updateVisibilityLater);
    clip->installEventFilter(this);
  }
  updateVisibility();
}

void DanmakuBoardWidget::updateVisibilityLater() {
  // Queued, so the check runs from the event loop, after the current scroll or layout step has
  // finished.
  QMetaObject::invokeMethod(this, &DanmakuBoardWidget::updateVisibility, Qt::QueuedConnection);
}

// Acts only when the state changes, which also ends the nesting when onLayout or setPaused leads
// back here. Going out of sight pauses the view; coming back does not unpause it.
void DanmakuBoardWidget::updateVisibility() {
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
    // In a 300 × 200 viewport, a 296 × 100 board at (0, 150) still overlaps and counts as visible;
    // at (0, 250) it counts as hidden.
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
  // The owner's configuration is applied before the frame is requested, so that the frame shows
  // current content.
  if (onLayout) onLayout();
  requestFrame();
}

}  // namespace lumivane
