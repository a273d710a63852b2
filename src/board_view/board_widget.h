#pragma once

#include "board_view/frame_timer.h"
#include "platform/gpu/gl_device.h"
#include "render/board/board_host_view.h"

#include <QImage>
#include <QLoggingCategory>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcBoardView)

namespace lumivane {

class BoardViewWindow;
class QtWindowGLContext;

// The GPU view every LED board is drawn in, on a native window of the view's own embedded in it:
// a repaint reaches the screen with one buffer swap, with no further copy through the
// composition of the widgets around it. The window lets input through to the widget.
//
// The board's drawable is the view's size times the device pixel ratio times a rendering scale.
// At the window's own size (a scale of 1) the board is drawn straight into the window, and a
// repaint without a new board frame draws the last one again; at another scale it is drawn into
// a texture of its own, which each repaint shows scaled to fit.
//
// A paused view draws a board frame only when asked (draw(), or a repaint while
// set-needs-display is on); a running one draws at its preferred rate from a timer. It pauses
// by itself, and ignores requests to run, while it cannot be seen: outside a window, empty, or
// scrolled out of the scroll area around it, so boards in long lists cost nothing unseen.
//
// Its GPU device lives as long as the view's GL context: a new context (the old one was lost)
// makes a new device, and everything made from the old one is let go first. The context is
// made when the window is first shown and stays with the view when it moves to another window.
//
// Main thread only.
class BoardWidget : public QWidget, public BoardHostView {
  Q_OBJECT
 public:
  // A size change of this much or less is not reported: layouts jitter by fractions of a point.
  static constexpr double kLayoutReportThresholdPoints = 0.5;
  // Shader functions of the step that shows the drawable.
  static constexpr const char* kPresentVertexFunctionName = "boardPresentVertex";
  static constexpr const char* kPresentFragmentFunctionName = "boardPresentFragment";

  // Call before the QApplication is made: views get OpenGL 4.3 core contexts, each its own.
  static void prepareApplication();
  // Whether the window system gives OpenGL contexts to views. Qt's offscreen platform does
  // not, and a window holding an OpenGL view there crashes when it is shown: surfaces check
  // first. Asked once per process; needs the application object. Takes a running
  // SupportProbe's answer, waiting for it.
  static bool isSupported();
  // Window systems that draw widgets in software only, without compositing OpenGL ones: there
  // isSupported() is false without asking the driver.
  static bool isSoftwareOnlyWindowSystem();

  // Asks isSupported()'s question on a thread of its own, from construction until it is
  // answered or this object goes. The first context loads the GL driver, which on a software
  // driver is the longest single step of start-up, and the main thread has the application's
  // objects and windows to build meanwhile. Make it after the application object and let it go
  // first; main thread only. Qt's X11 integration sets up its OpenGL side on first use, without
  // a lock: until isSupported() has answered, the main thread makes no OpenGL context and shows
  // no board (building widgets is fine; their native windows come when shown).
  class SupportProbe {
   public:
    SupportProbe();
    ~SupportProbe();
    SupportProbe(const SupportProbe&) = delete;
    SupportProbe& operator=(const SupportProbe&) = delete;

   private:
    friend class BoardWidget;
    // From std::async: going, it waits for the probe's thread.
    std::future<bool> answer_;
  };

  // The drawable for bounds of (w, h) points, a device pixel ratio b and a rendering scale s: each
  // side × b × s rounded half away from zero, at least 1. No value unless all four are positive
  // and the product is finite.
  static std::optional<QSize> drawableSizeFor(QSizeF boundsPoints, double devicePixelRatio, double renderingScale);

  explicit BoardWidget(QWidget* parent = nullptr);
  ~BoardWidget() override;

  // Called when the laid-out size really changed or the view became visible again.
  std::function<void()> onLayout;
  // Called at the start of every board frame.
  std::function<void()> beforeDraw;

  double renderingScale() const { return renderingScale_; }
  void setRenderingScale(double scale);

  // Before the view is first shown: the window it draws in gets an alpha channel, so that the
  // transparent parts of its picture let what lies beneath show through. The top-level window
  // must be translucent too, and only a compositing window manager blends the result.
  void setTransparentBackground(bool transparent);
  bool hasTransparentBackground() const { return transparentBackground_; }

  // The device of the view's GL context; null before the widget is first shown or when the
  // context offers no OpenGL 4.3.
  const std::shared_ptr<gpu::GLDevice>& device() const { return device_; }
  int preferredFramesPerSecond() const { return frameTimer_.framesPerSecond(); }
  bool drawsOnRequest() const { return drawsOnRequest_; }
  // Board frames so far: drawn anew, or found unchanged and left on screen as they were.
  std::int64_t boardFrameCount() const { return boardFrameCount_; }
  // Pictures handed to the window so far (buffer swaps).
  std::int64_t presentedFrameCount() const { return presentedFrameCount_; }

  // Makes the view's GL context current (on its window, or on an offscreen surface while the
  // window has none), to make or let go of GL objects outside a frame. Nothing without one.
  void makeCurrent();
  void doneCurrent();
  // What the view shows, drawn once more and read back (top row first), at its size in device
  // pixels; a null image before the view has been shown.
  QImage grabFramebuffer();

  // Called after each repaint has been drawn into the window, before its buffers swap, with the
  // view's context current: the moment to read back what the window shows.
  std::function<void()> afterPresent;
  // Called after each repaint's buffers have been swapped into the window.
  std::function<void()> afterSwap;
  // The window's pixels under `rect` (the view's coordinates, clipped to the view), top row
  // first, at device pixels; only inside afterPresent, a null image elsewhere.
  QImage readPresentedPixels(const QRect& rect);
  // Shows the board again in the next turn of the event loop, without a new board frame.
  void presentAgain() { requestRender(); }

  // BoardHostView.
  QSizeF boundsSize() const override;
  bool isInWindow() const override;
  QSize drawableSize() const override { return drawableSize_; }
  bool isPaused() const override { return paused_; }
  void setPaused(bool paused) override;
  void setDrawsOnRequest(bool enabled) override { drawsOnRequest_ = enabled; }
  void setPreferredFramesPerSecond(int framesPerSecond) override;
  bool isSuspendedForVisibility() const override { return suspendedForVisibility_; }
  void draw() override;
  std::optional<gpu::RenderPassDescriptor> currentRenderPassDescriptor() override;

 protected:
  // For the view's owner, which draws the board. A new device, or null when the context goes:
  // whatever was made from the old device must be let go here (its context is current).
  virtual void deviceDidChange(const std::shared_ptr<gpu::GLDevice>& device);
  // Draws one board frame into currentRenderPassDescriptor(), or finds that the last one still
  // shows it.
  virtual BoardFrameOutcome drawBoardFrame();
  // Draws the last board frame once more, unchanged, into currentRenderPassDescriptor(); true
  // when it committed one.
  virtual bool redrawBoardFrame();
  virtual void drawableSizeChanged(QSize drawablePixels);

  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool makeWindowCurrent();
  void createContext();
  void releaseGL();
  void releaseContext();
  void releaseWindowSurface();
  void requestRender();
  void render();
  // Paints the view's picture into the window's back buffer. False when the window still shows
  // this frame's picture, so that nothing was painted (only when `mayKeepShownPicture`).
  bool paintPicture(bool mayKeepShownPicture);
  void clearWindow();
  QSize framebufferSize() const;
  // The board is drawn straight into the window: its drawable is the window's framebuffer.
  bool drawsIntoWindow() const { return drawableSize_ == framebufferSize(); }
  std::shared_ptr<gpu::Texture> windowTarget();
  void synchroniseDrawableSize();
  void reportLayout();
  void observeClipView();
  void updateVisibility();
  void updateVisibilityLater();
  void updateTimer();
  void requestFrame();
  void present();
  void pollGPUWork();
  double devicePixelRatio() const;
  std::shared_ptr<gpu::RenderPipelineState> presentPipeline();

  double renderingScale_ = 1.0;
  bool transparentBackground_ = false;
  QSizeF lastLaidOutSize_{0, 0};
  bool suspendedForVisibility_ = false;
  // The viewport of the enclosing scroll area. Compared as a plain object in the event filter:
  // it may be mid-destruction there, when it is no longer a widget.
  QPointer<QWidget> observedClip_;
  QPointer<QObject> observedClipObject_;
  QMetaObject::Connection horizontalScroll_;
  QMetaObject::Connection verticalScroll_;

  bool paused_ = true;  // draws only when asked until the board's pacing says otherwise
  bool drawsOnRequest_ = true;
  bool frameRequested_ = false;  // a board frame is due at the next paint
  bool renderQueued_ = false;    // a paint is queued for the next turn of the event loop
  bool presenting_ = false;      // inside afterPresent: the window's framebuffer may be read
  bool drawableStale_ = true;    // no board frame drawn at the drawable's current size yet
  bool windowDamaged_ = true;    // exposed since the last swap, or never painted: it must be painted
  FrameTimer frameTimer_;
  QTimer completionPoll_;

  // Owned by the container widget that embeds it.
  BoardViewWindow* window_ = nullptr;
  QWidget* container_ = nullptr;
  std::unique_ptr<QOpenGLContext> context_;
  bool contextFailed_ = false;  // a context could not be made: not tried again
  QOffscreenSurface offscreen_;
  std::shared_ptr<QtWindowGLContext> glContext_;

  QSize drawableSize_;
  std::shared_ptr<gpu::GLDevice> device_;
  std::shared_ptr<gpu::Texture> drawable_;  // drawn into, then shown, unless drawing into the window
  std::shared_ptr<gpu::RenderPipelineState> presentPipeline_;
  std::shared_ptr<gpu::SamplerState> presentSampler_;
  bool presentPipelineFailed_ = false;
  std::int64_t boardFrameCount_ = 0;
  std::int64_t presentedFrameCount_ = 0;
};

}  // namespace lumivane
