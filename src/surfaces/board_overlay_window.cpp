/*
 * Puts a board view with a transparent background, edge to edge, in a top-level widget laid over
 * one display's geometry. Callers hold it through OverlaySurfaceWindow: configurations and draw
 * calls pass down to the view, while the view's draw and layout callbacks pass up through the
 * interface's hooks. The constructor sets up the view and the window, and orderFront shows them.
 */
#include "board_view/board_view.h"
#include "platform/desktop/window_system_effects.h"
#include "render/live/live_board.h"
#include "surfaces/overlay_surface_window.h"

#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace lumivane {
namespace {

class BoardOverlayWindow final : public OverlaySurfaceWindow {
 public:
  BoardOverlayWindow(const ConnectedDisplay& display, WindowSystemEffects& effects)
      : window_(std::make_unique<QWidget>()), view_(new BoardView(window_.get())) {
    view_->setTransparentBackground(true);
    view_->setRenderingScale(kRenderingScale);
    // The hook is looked up at each call, so it may be set or replaced after construction; an
    // empty one is skipped.
    view_->beforeDraw = [this] {
      if (beforeDraw) beforeDraw();
    };
    view_->onLayout = [this] {
      if (onLayout) onLayout();
    };
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    effects.makeOverlayWindow(*window_);
    if (display.screen != nullptr) window_->setScreen(display.screen);
    window_->setGeometry(display.geometry);
  }

  ~BoardOverlayWindow() override { window_->close(); }

  QSizeF boardSize() const override { return view_->boundsSize(); }

  std::optional<double> screenFramesPerSecond() const override {
    // A widget has no window handle until its native window exists, so the rate can be none before
    // the first show.
    const QWindow* handle = window_->windowHandle();
    const QScreen* screen = handle != nullptr ? handle->screen() : nullptr;
    if (screen == nullptr) return std::nullopt;
    return screen->refreshRate();
  }

  void setConfiguration(BoardConfiguration configuration, bool forDraw) override {
    view_->setConfiguration(std::move(configuration), forDraw);
  }

  void runContinuously() override { LiveBoard::setViewPacing(*view_, false, false); }

  void draw() override { view_->draw(); }

  void orderFront() override {
    window_->show();
    window_->raise();
  }

 private:
  static constexpr double kRenderingScale = 0.5;

  std::unique_ptr<QWidget> window_;
  BoardView* view_;  // owned by the window
};

}  // namespace

std::unique_ptr<OverlaySurfaceWindow> makeBoardOverlayWindow(const ConnectedDisplay& display,
                                                             WindowSystemEffects& effects) {
  // Callers must expect null: no window is built where the board widget is not supported.
  if (!BoardWidget::isSupported()) return nullptr;
  return std::make_unique<BoardOverlayWindow>(display, effects);
}

}  // namespace lumivane
