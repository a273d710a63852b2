#include "surfaces/share_board_window.h"

#include "board_view/sign_field.h"
#include "platform/desktop/window_placement.h"
#include "surfaces/share_window_geometry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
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

bool ShareBoardWindow::ownsWindow(const QObject* watched) const {
  if (!watched->isWindowType()) return false;
  const QWindow* top = windowHandle();
  for (auto* window = static_cast<const QWindow*>(watched); window != nullptr; window = window->parent()) {
    if (window == top) return true;
  }
  return false;
}

bool ShareBoardWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  if (!press && event->type() != QEvent::MouseMove) return QWidget::eventFilter(watched, event);
  if (!ownsWindow(watched)) return QWidget::eventFilter(watched, event);
  QWindow* window = windowHandle();
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const Qt::Edges edges = shareWindowResizeEdges(mapFromGlobal(mouse->globalPosition()), size());
  if (press && mouse->button() == Qt::LeftButton) {
    // Where the window system cannot move windows itself the press goes on to the board.
    if (window != nullptr && startMoveOrResize &&
        startMoveOrResize(*window, mouse->globalPosition().toPoint(), edges)) {
      return true;
    }
  } else if (event->type() == QEvent::MouseMove && mouse->buttons() == Qt::NoButton) {
    if (edges) {
      setCursor(resizeCursor(edges));
    } else {
      unsetCursor();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ShareBoardWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) emit closed();
}

void ShareBoardWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!aspectRatio_) return;
  // Resizes from the window manager come in any shape; the correction keeps the ratio, and a
  // corrected size needs no further correction, so this ends at the next resize.
  const QSize kept = shareWindowSizeKeepingRatio(event->size(), event->oldSize(), *aspectRatio_, minimumSize(),
                                                 availableAreaFor(this).size());
  if (kept != event->size()) resize(kept);
}

void ShareBoardWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The presses come to whichever native window lies under the pointer: the window's own, or
  // one of those in it (the board's window container, an overlay over the board), made and
  // made again as the window and its flags change. So the application's events are watched
  // while the window shows, and those of its windows taken.
  qApp->installEventFilter(this);
}

void ShareBoardWindow::hideEvent(QHideEvent* event) {
  qApp->removeEventFilter(this);
  QWidget::hideEvent(event);
}

}  // namespace lumivane
