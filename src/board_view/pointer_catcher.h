#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>

#include <functional>
#include <optional>

namespace lumivane {

class PointerPlane;

// Where a point of the board lands, for a board of `fieldSize` whose picture is mirrored or not.
// Points are in the board's own coordinates (origin at the top left, y down); a mirrored board
// shows its left edge on the right, so its points are mirrored back before use.
//
// The pointer plane's cell position of a point: x 0...96 across, y 0...54 down, as real numbers.
// None unless the field has a positive width and height.
std::optional<QPointF> pointerCatcherCell(QPointF point, QSizeF fieldSize, bool mirrored);
// The point an edit begins at: the same point with x mirrored back on a mirrored board, so a
// click lands on the character seen there.
QPointF pointerCatcherEditPoint(QPointF point, QSizeF fieldSize, bool mirrored);
// The plane's brush radius in cells for a pen pressure 0...1.
double pointerCatcherBrushRadius(double pressure);

// Strokes on the plane from points of a board. The stroke's state lives in the plane.
//
// Notifies the plane's observers and puts the pointer down; on a board with an area the stroke
// starts at the point's cell in the given mode with one stamp, otherwise it has no position.
void pointerCatcherBeginStroke(PointerPlane& plane, bool erasing, QPointF point, QSizeF fieldSize, bool mirrored);
// Stamps along the way to the point's cell at steps of at most 0.4 cells, then moves the stroke
// there. Nothing without a stroke position or on a board without an area.
void pointerCatcherContinueStroke(PointerPlane& plane, QPointF point, QSizeF fieldSize, bool mirrored);
// Notifies the plane's observers; the pointer is up and the stroke has no position.
void pointerCatcherEndStroke(PointerPlane& plane);

// Turns the pointer's presses, drags and pen pressure over a board into actions. It is an event
// filter on the board's view rather than a widget over it: nothing can be laid transparently
// over the board's native window. A left press begins an edit at the pressed point (when an
// edit click is set; otherwise it is left alone), a right press starts an erasing stroke on the
// pointer plane, a drag with either button held continues the stroke under way, and a release
// ends it. Pen events take the same way and, while the pen is down, set the brush radius from
// its pressure.
//
// It keeps no state of its own beyond what its host sets. Main thread only.
class PointerCatcher : public QObject {
  Q_OBJECT
 public:
  explicit PointerCatcher(PointerPlane& plane, QObject* parent = nullptr);

  // The board's picture is mirrored.
  bool mirrored() const { return mirrored_; }
  void setMirrored(bool mirrored) { mirrored_ = mirrored; }
  // The size of the board the events come from.
  QSizeF fieldSize() const { return fieldSize_; }
  void setFieldSize(QSizeF size) { fieldSize_ = size; }
  // Begins an edit at a point of the board (top-down, mirrored back); empty where the message
  // cannot be edited in place.
  const std::function<void(QPointF)>& onEditClick() const { return onEditClick_; }
  void setOnEditClick(std::function<void(QPointF)> onEditClick) { onEditClick_ = std::move(onEditClick); }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Each true when the event was acted on.
  bool press(Qt::MouseButton button, QPointF point);
  bool drag(Qt::MouseButtons buttons, QPointF point);
  bool release(Qt::MouseButton button);

  PointerPlane& plane_;
  bool mirrored_ = false;
  QSizeF fieldSize_;
  std::function<void(QPointF)> onEditClick_;
};

}  // namespace lumivane
