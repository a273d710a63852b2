#pragma once

#include "platform/observable_object.h"

#include <QPointF>

#include <cstdint>
#include <optional>
#include <vector>

namespace lumivane {

// The plane the pointer acts on over a board: a fixed 96 × 54 grid of cell intensities 0...1,
// row-major (index = row × 96 + column, row 0 at the top), one for the process, shared by every
// board surface. Strokes on the board start with the secondary button and erase. While a stroke
// is held or a cell is lit, a board decays the plane on each tick and shows the composite as
// its direct level layer on the plane's own grid.
//
// Observers hear of changes only through explicit notifications (willChange, then didChange):
// at stroke start and end, at clear, and once after a decay has left the plane dark. Stamps and
// decays themselves notify nobody: they run while boards are being built.
//
// Main thread only.
class PointerPlane : public ObservableObject {
  Q_OBJECT
 public:
  static constexpr int kColumns = 96;
  static constexpr int kRows = 54;
  static constexpr int kCellCount = kColumns * kRows;

  static constexpr double kDefaultBrushRadius = 2.2;  // cells
  static constexpr double kMinBrushRadius = 0.5;
  // A drag is stamped at points at most this far apart (cells).
  static constexpr double kStrokeStepCells = 0.4;
  // Stamps along one drag, at most: a drag across the whole plane takes under 300, so only a
  // pointer position far outside any board (a nearly empty field) reaches it, and the steps
  // then simply lie further apart.
  static constexpr std::int64_t kMaxStrokeSteps = 1 << 16;

  explicit PointerPlane(QObject* parent = nullptr);

  const std::vector<double>& draw() const { return draw_; }
  // Copy of `draw` taken at each decay: the layer a board shows.
  const std::vector<double>& composite() const { return composite_; }
  // Cells of `draw` above 0.
  std::int64_t litCellCount() const { return litCellCount_; }
  // Set when a cell becomes lit, cleared (with a notification) once the plane is dark again.
  bool publishedLit() const { return publishedLit_; }
  // The pointer in cell units (x 0...96 across, y 0...54 down) while a stroke is in progress.
  const std::optional<QPointF>& pointerCell() const { return pointerCell_; }
  // Mode of the current stroke, handed to each of its stamps.
  bool erasing() const { return erasing_; }
  bool pointerIsDown() const { return pointerIsDown_; }
  // Brush radius in cells; the pointer catcher sets 3 × pressure + 2.2.
  double brushRadius() const { return brushRadius_; }
  void setBrushRadius(double cells) { brushRadius_ = cells; }

  // Replaces every intensity of `draw` (clamped to 0...1; NaN counts as 0) and counts the lit
  // cells again; a list of another length than kCellCount is ignored. No notification.
  void assignDraw(const std::vector<double>& cells);

  // Applies the brush at a cell-space point. The plane's one brush erases: each cell within
  // twice the radius r (at least kMinBrushRadius) loses 1.4 × exp(−d² ÷ (0.5 r²)), d being the
  // distance from its centre, and never goes below 0. A stamp that does not erase, or at a
  // point that is not finite, leaves the plane as it is.
  void stamp(bool erasing, double x, double y);

  // Fades `draw` by dt seconds (0.89 per 16 ms and 0.006 less per 16 ms, cells below 0.02
  // going dark), copies it into `composite` and returns that. A dt that is negative or not
  // finite counts as 0. When the plane has gone dark after being lit, observers are notified
  // in a later turn of the event loop.
  const std::vector<double>& decay(double dt);

  // Notifies, then darkens every cell of `draw` and `composite`. The stroke state stays.
  void clear();

  // --- Strokes (the pointer catcher, in cell units) ----------------------------------------
  // Notifies; the pointer is down. With a cell (the board has an area): the stroke starts there
  // in the given mode with one stamp; without one it has no position and drags do nothing.
  void beginStroke(bool erasing, const std::optional<QPointF>& cell);
  // Stamps from the stroke's position to `cell` at steps of at most kStrokeStepCells (at least
  // one step, the last at `cell`), then moves the stroke there. Does nothing without a stroke
  // position or for a point that is not finite. No notification.
  void continueStroke(QPointF cell);
  // Notifies; the pointer is up and the stroke has no position.
  void endStroke();

 private:
  void notifyChange();
  // Sets one cell of `draw`, keeping the lit count and the published flag.
  void setCell(std::size_t index, double value);

  std::vector<double> draw_;
  std::vector<double> composite_;
  std::int64_t litCellCount_ = 0;
  bool publishedLit_ = false;
  std::optional<QPointF> pointerCell_;
  bool erasing_ = false;
  bool pointerIsDown_ = false;
  double brushRadius_ = kDefaultBrushRadius;
};

}  // namespace lumivane
