/*
 * Turns mouse and pen events on the board into edit clicks and erasing strokes. The event filter
 * sorts them into press, drag and release, which send their points through the mirroring and, for
 * strokes, the cell conversion on their way to the plane. An event is swallowed only when its
 * handler reports that it acted; the rest go on to the board.
 */
#include "board_view/pointer_catcher.h"

#include "model/board/pointer_plane.h"

#include <QMouseEvent>
#include <QTabletEvent>

namespace lumivane {

namespace {

bool hasArea(QSizeF size) { return size.width() > 0 && size.height() > 0; }

// Buttons that press, drag and release on the board; others are left to the widgets.
constexpr Qt::MouseButtons kCaughtButtons = Qt::LeftButton | Qt::RightButton;

}  // namespace

std::optional<QPointF> pointerCatcherCell(QPointF point, QSizeF fieldSize, bool mirrored) {
  if (!hasArea(fieldSize)) return std::nullopt;
  // On a mirrored field of 960 by 540, the point (240, 270) is seen at x = 720 and gives the cell
  // (72, 27). Points outside the field are not clamped, so a drag past the edge gives cells beyond
  // the grid.
  const QPointF seen = pointerCatcherEditPoint(point, fieldSize, mirrored);
  return QPointF(seen.x() / fieldSize.width() * PointerPlane::kColumns,
                 seen.y() / fieldSize.height() * PointerPlane::kRows);
}

QPointF pointerCatcherEditPoint(QPointF point, QSizeF fieldSize, bool mirrored) {
  return QPointF(mirrored ? fieldSize.width() - point.x() : point.x(), point.y());
}

// No pressure gives the default radius; full pressure adds 3 cells to it.
double pointerCatcherBrushRadius(double pressure) { return 3 * pressure + PointerPlane::kDefaultBrushRadius; }

void pointerCatcherBeginStroke(PointerPlane& plane, bool erasing, QPointF point, QSizeF fieldSize, bool mirrored) {
  plane.beginStroke(erasing, pointerCatcherCell(point, fieldSize, mirrored));
}

void pointerCatcherContinueStroke(PointerPlane& plane, QPointF point, QSizeF fieldSize, bool mirrored) {
  if (!plane.pointerCell()) return;
  const std::optional<QPointF> cell = pointerCatcherCell(point, fieldSize, mirrored);
  if (cell) plane.continueStroke(*cell);
}

void pointerCatcherEndStroke(PointerPlane& plane) { plane.endStroke(); }

PointerCatcher::PointerCatcher(PointerPlane& plane, QObject* parent) : QObject(parent), plane_(plane) {}

bool PointerCatcher::press(Qt::MouseButton button, QPointF point) {
  if (button == Qt::LeftButton) {
    if (!onEditClick_) return false;
    onEditClick_(pointerCatcherEditPoint(point, fieldSize_, mirrored_));
    return true;
  }
  if (button == Qt::RightButton) {
    // Every stroke the board starts erases.
    pointerCatcherBeginStroke(plane_, true, point, fieldSize_, mirrored_);
    return true;
  }
  return false;
}

bool PointerCatcher::drag(Qt::MouseButtons buttons, QPointF point) {
  if (!(buttons & kCaughtButtons)) return false;
  // A left drag continues a stroke only while one is under way: the left button never draws.
  pointerCatcherContinueStroke(plane_, point, fieldSize_, mirrored_);
  return true;
}

bool PointerCatcher::release(Qt::MouseButton button) {
  // With both buttons down, letting go of either ends the stroke; drags with the other still held
  // are then acted on but stamp nothing.
  if (!(button & kCaughtButtons)) return false;
  pointerCatcherEndStroke(plane_);
  return true;
}

bool PointerCatcher::eventFilter(QObject* watched, QEvent* event) {
  bool handled = false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so without this case every second
    // quick press would be lost.
    case QEvent::MouseButtonDblClick: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      handled = press(mouse->button(), mouse->position());
      break;
    }
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      handled = drag(mouse->buttons(), mouse->position());
      break;
    }
    case QEvent::MouseButtonRelease:
      handled = release(static_cast<QMouseEvent*>(event)->button());
      break;
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease: {
      const auto* tablet = static_cast<QTabletEvent*>(event);
      // The radius is set before the press or drag below, so the stamps they make already use it.
      // A hovering pen has no button down and leaves the radius alone.
      if (event->type() != QEvent::TabletRelease && (tablet->buttons() & kCaughtButtons)) {
        plane_.setBrushRadius(pointerCatcherBrushRadius(tablet->pressure()));
      }
      if (event->type() == QEvent::TabletPress) handled = press(tablet->button(), tablet->position());
      if (event->type() == QEvent::TabletMove) handled = drag(tablet->buttons(), tablet->position());
      if (event->type() == QEvent::TabletRelease) handled = release(tablet->button());
      break;
    }
    default:
      break;
  }
  if (!handled) return QObject::eventFilter(watched, event);
  // Qt makes mouse events out of tablet events that nobody accepts; accepting keeps one pen
  // movement from arriving twice.
  event->accept();
  return true;
}

}  // namespace lumivane
