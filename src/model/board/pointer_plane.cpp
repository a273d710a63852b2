/*
 * Keeps a grid of intensities that strokes wipe out and time fades. The stroke methods turn a drag
 * into a series of stamps. Stamps, decays and whole-plane assignments write through setCell, which
 * keeps the lit count in step, so decay knows that the plane is dark without another scan.
 */
#include "model/board/pointer_plane.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>

namespace lumivane {
namespace {

constexpr double kEraseStrength = 1.4;
// Decay is stated per frame of 16 ms.
constexpr double kDecayFrameSeconds = 0.016;
constexpr double kDecayFactorPerFrame = 0.89;
constexpr double kDecaySubtractPerFrame = 0.006;
constexpr double kDarkBelow = 0.02;

}  // namespace

PointerPlane::PointerPlane(QObject* parent)
    : ObservableObject(parent), draw_(kCellCount, 0.0), composite_(kCellCount, 0.0) {}

void PointerPlane::notifyChange() {
  emit willChange();
  emit didChange();
}

void PointerPlane::setCell(std::size_t index, double value) {
  // Expects a value that is neither negative nor NaN. Only a step between 0 and above moves the
  // count: 0.3 to 0.1 leaves it alone.
  const double old = draw_[index];
  draw_[index] = value;
  if (old == 0 && value > 0) {
    ++litCellCount_;
    publishedLit_ = true;
  } else if (old > 0 && value == 0) {
    // The published flag stays set even when the count reaches 0, so that the next decay notices
    // the change and notifies.
    --litCellCount_;
  }
}

void PointerPlane::assignDraw(const std::vector<double>& cells) {
  if (cells.size() != draw_.size()) return;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    setCell(i, std::isnan(cells[i]) ? 0.0 : std::clamp(cells[i], 0.0, 1.0));
  }
}

void PointerPlane::stamp(bool erasing, double x, double y) {
  if (!erasing || !std::isfinite(x) || !std::isfinite(y)) return;
  // NaN counts as the smallest brush, like any radius below it.
  const double r = brushRadius_ >= kMinBrushRadius ? brushRadius_ : kMinBrushRadius;
  // At a distance of 2r the weight is exp(-8), about 0.0003, so cells further out would lose next
  // to nothing.
  const double reach = 2 * r;
  // Bounds stay floating point until clamped into the plane, so no point converts out of range.
  const double firstColumn = std::max(0.0, std::floor(x - reach));
  const double lastColumn = std::min(double(kColumns - 1), std::ceil(x + reach));
  const double firstRow = std::max(0.0, std::floor(y - reach));
  const double lastRow = std::min(double(kRows - 1), std::ceil(y + reach));
  if (firstColumn > lastColumn || firstRow > lastRow) return;
  for (int j = int(firstRow); j <= int(lastRow); ++j) {
    for (int i = int(firstColumn); i <= int(lastColumn); ++i) {
      const double d = std::hypot(i + 0.5 - x, j + 0.5 - y);
      // At the centre the loss of 1.4 exceeds full intensity, so one stamp darkens the cell; at
      // distance r the weight is about 0.135 and the loss about 0.19.
      const double weight = std::exp(-d * d / (0.5 * r * r));
      const std::size_t index = std::size_t(j) * kColumns + std::size_t(i);
      setCell(index, std::max(0.0, draw_[index] - kEraseStrength * weight));
    }
  }
}

const std::vector<double>& PointerPlane::decay(double dt) {
  // A step back in time would brighten the plane, and a NaN would stay in it for good.
  const double frames = std::isfinite(dt) && dt > 0 ? dt / kDecayFrameSeconds : 0.0;
  // The power handles fractions of a frame too. For 32 ms, frames is 2, factor 0.7921 and subtract
  // 0.012, so a cell at 0.5 fades to about 0.384.
  const double factor = std::pow(kDecayFactorPerFrame, frames);
  const double subtract = kDecaySubtractPerFrame * frames;
  for (std::size_t i = 0; i < draw_.size(); ++i) {
    const double faded = factor * draw_[i] - subtract;
    // The cut-off also catches negative results and brings cells to exactly 0, which the lit count
    // relies on.
    setCell(i, faded < kDarkBelow ? 0.0 : faded);
  }
  composite_ = draw_;
  if (litCellCount_ == 0 && publishedLit_) {
    publishedLit_ = false;
    // Boards decay while they build their configuration: observers hear of it afterwards.
    QMetaObject::invokeMethod(this, &PointerPlane::notifyChange, Qt::QueuedConnection);
  }
  return composite_;
}

void PointerPlane::clear() {
  notifyChange();
  // The fills below bypass setCell, so the count and the flag are reset by hand; with the flag
  // down, the next decay sends no further notification.
  litCellCount_ = 0;
  publishedLit_ = false;
  std::fill(draw_.begin(), draw_.end(), 0.0);
  std::fill(composite_.begin(), composite_.end(), 0.0);
}

void PointerPlane::beginStroke(bool erasing, const std::optional<QPointF>& cell) {
  notifyChange();
  pointerIsDown_ = true;
  pointerCell_ = cell;
  erasing_ = erasing;
  if (cell) stamp(erasing, cell->x(), cell->y());
}

void PointerPlane::continueStroke(QPointF cell) {
  if (!pointerCell_ || !std::isfinite(cell.x()) || !std::isfinite(cell.y())) return;
  const QPointF from = *pointerCell_;
  const QPointF delta = cell - from;
  const double distance = std::hypot(delta.x(), delta.y());
  const double wholeSteps = std::floor(distance / kStrokeStepCells);
  const std::int64_t steps = std::clamp(wholeSteps, 1.0, double(kMaxStrokeSteps));
  // Starts at 1 because the point the stroke leaves was already handed to stamp by the previous
  // call.
  for (std::int64_t i = 1; i <= steps; ++i) {
    const QPointF at = from + delta * (double(i) / double(steps));
    stamp(erasing_, at.x(), at.y());
  }
  pointerCell_ = cell;
}

void PointerPlane::endStroke() {
  notifyChange();
  pointerIsDown_ = false;
  pointerCell_.reset();
}

}  // namespace lumivane
