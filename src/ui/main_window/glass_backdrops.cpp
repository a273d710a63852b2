#include "ui/main_window/glass_backdrops.h"

#include "board_view/board_widget.h"
#include "ui/main_window/glass_panel.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace lumivane {
namespace {

qint64 monotonicMilliseconds() {
  static QElapsedTimer clock = [] {
    QElapsedTimer timer;
    timer.start();
    return timer;
  }();
  return clock.elapsed();
}

}  // namespace

GlassBackdrops::GlassBackdrops(BoardWidget& board, QWidget& host, QObject* parent)
    : QObject(parent), board_(&board), host_(host) {
  board.afterPresent = [this] { capture(); };
}

GlassBackdrops::~GlassBackdrops() {
  if (board_) board_->afterPresent = nullptr;
}

void GlassBackdrops::addPanel(GlassPanel& panel) {
  panels_.emplace_back(&panel);
  panel.installEventFilter(this);
  captureSoon();
}

bool GlassBackdrops::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
      captureSoon();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void GlassBackdrops::captureSoon() {
  forced_ = true;
  if (board_) board_->presentAgain();
}

void GlassBackdrops::capture() {
  const qint64 now = monotonicMilliseconds();
  if (!forced_ && now - lastCapture_ < kMinimumInterval) return;
  forced_ = false;
  lastCapture_ = now;
  for (const QPointer<GlassPanel>& panel : panels_) {
    if (!panel || panel->isHidden()) continue;
    const QRect rect = panel->geometry();
    // The panel's rectangle on the board, read where the two overlap.
    const QRect onBoard(board_->mapFrom(&host_, rect.topLeft()), rect.size());
    const QRect overlap = onBoard.intersected(board_->rect());
    const QImage pixels = board_->readPresentedPixels(overlap);
    if (pixels.isNull()) continue;
    const QImage sample =
        pixels.scaled(std::max(1, pixels.width() / kBlurFactor), std::max(1, pixels.height() / kBlurFactor),
                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Shown& shown = shown_[panel.data()];
    if (shown.rect == rect && shown.sample == sample) continue;
    shown.rect = rect;
    shown.sample = sample;
    QImage backdrop = sample.scaled(pixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    backdrop.setDevicePixelRatio(pixels.devicePixelRatio());
    panel->setBackdrop(backdrop, board_->mapTo(&host_, overlap.topLeft()));
  }
}

}  // namespace lumivane
