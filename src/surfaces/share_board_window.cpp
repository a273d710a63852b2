#include "surfaces/share_board_window.h"

#include "board_view/sign_field.h"
#include "platform/desktop/window_placement.h"
#include "surfaces/share_window_geometry.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace lumivane {

namespace {

Qt::CursorShape resizeCursor(Qt::Edges edges) {
  const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
  const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
  if (horizontal && vertical) {
    const bool fallingDiagonal = edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge);
    return fallingDiagonal ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
  }
  return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

}  // namespace

ShareBoardWindow::ShareBoardWindow(const SignFieldObjects& objects, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  // The window belongs with the main window: it must not keep the application running on its
  // own, having no controls that could bring the main window back.
  setAttribute(Qt::WA_QuitOnClose, false);
  setMinimumSize(kMinimumSize);
  resize(kInitialSize);

  // The field stays active while the window is merely covered: a call may be sharing it.
  field_ = new SignField(objects, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(field_);
}

void ShareBoardWindow::setFloating(bool floating) {
  if (floating == isFloating()) return;
  // Changing the flags of a shown window hides it.
  const bool shown = isVisible();
  const QRect frame = geometry();
  setWindowFlag(Qt::WindowStaysOnTopHint, floating);
  if (!shown) return;
  setGeometry(frame);
  show();
}

void ShareBoardWindow::setAspectRatio(std::optional<QSize> ratio) {
  aspectRatio_ = ratio;
  if (!aspectRatio_) return;
  const QRect available = availableAreaFor(this);
  resize(shareWindowSizeKeepingRatio(size(), QSize(), *aspectRatio_, minimumSize(), available.size()));
  // The new height may reach past the bottom of the screen.
  move(frameKeptInside(geometry(), available).topLeft());
}

bool ShareBoardWindow::eventFilter(QObject* watched, QEvent* event) {
  QWindow* window = windowHandle();
  if (watched != window) return QWidget::eventFilter(watched, event);
  const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  if (press || event->type() == QEvent::MouseMove) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const Qt::Edges edges = shareWindowResizeEdges(mouse->position(), size());
    if (press && mouse->button() == Qt::LeftButton) {
      // Where the window system cannot move windows itself the press goes on to the board.
      if (edges ? window->startSystemResize(edges) : window->startSystemMove()) return true;
    } else if (event->type() == QEvent::MouseMove && mouse->buttons() == Qt::NoButton) {
      if (edges) {
        setCursor(resizeCursor(edges));
      } else {
        unsetCursor();
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ShareBoardWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) emit closed();
}

void ShareBoardWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  emit frameChanged();
}

void ShareBoardWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  emit frameChanged();
  if (!aspectRatio_) return;
  // Resizes from the window manager come in any shape; the correction keeps the ratio, and a
  // corrected size needs no further correction, so this ends at the next resize.
  const QSize kept = shareWindowSizeKeepingRatio(event->size(), event->oldSize(), *aspectRatio_, minimumSize(),
                                                 availableAreaFor(this).size());
  if (kept != event->size()) resize(kept);
}

void ShareBoardWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The native window is made on the first show, and made again when the flags change.
  if (QWindow* window = windowHandle()) window->installEventFilter(this);
}

}  // namespace lumivane
