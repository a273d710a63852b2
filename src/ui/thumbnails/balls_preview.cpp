/*
 * Draws a still preview of coloured balls with short trails by computing one level and one tint
 * per grid cell. ballsPreview() takes the common option preview, lays a grid over a fixed field
 * and stamps three discs per sample ball onto a DiscCanvas. The canvas keeps the brightest disc at
 * each cell, and its two arrays are then moved into the configuration as the secondary levels and
 * cell tints.
 */
#include "model/board/grid_layout.h"
#include "model/look/cell_tint.h"
#include "render/ball_field.h"
#include "ui/thumbnails/preview_common.h"
#include "ui/thumbnails/sign_previews.h"

#include <QPointF>
#include <QSizeF>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace lumivane {
namespace {

// The balls' field in points, and the pitch of its grid.
constexpr double kFieldWidth = 140;
constexpr double kFieldHeight = 56;
constexpr double kFieldPitch = 4;
// Trail points lie this share of the field's width behind the ball, per step.
constexpr double kTrailStep = 0.035;

// Positions scale with the field; directions matter only by their angle, as ballsPreview()
// normalises them.
struct SampleBall {
  QPointF position;   // fraction of the field
  QPointF direction;  // unnormalised, points
};

// The index of a ball here also picks its colour from BallField::palette.
constexpr std::array<SampleBall, BallField::kMaxBalls> kSampleBalls = {{
    {{0.12, 0.30}, {1.0, 0.6}},
    {{0.33, 0.72}, {-0.8, -0.9}},
    {{0.52, 0.22}, {0.7, 1.0}},
    {{0.72, 0.68}, {-1.0, 0.5}},
    {{0.90, 0.30}, {-0.6, -1.0}},
}};

// Per-cell levels and tints of the grid, raised by stamped discs.
class DiscCanvas {
 public:
  // Divides by the grid's columns and rows, so the grid must not be empty; ballsPreview() returns
  // before this for one that is.
  explicit DiscCanvas(const GridLayout& grid)
      : grid_(grid),
        w_(kFieldWidth / static_cast<double>(grid.columns)),
        h_(kFieldHeight / static_cast<double>(grid.rows)),
        levels_(static_cast<std::size_t>(grid.cellCount()), 0.0),
        tints_(static_cast<std::size_t>(grid.cellCount()), kCellTintNone) {}

  double cellWidth() const { return w_; }

  // A soft disc at `centre` of `radius` and `brightness`, its edge `softness` wide: a cell takes
  // the disc's level and tint where that level is higher than its own.
  void stamp(QPointF centre, double radius, double brightness, double softness, CellTint tint) {
    // The soft edge reaches about half of `softness` past the radius. With the softness of 0.75
    // cell widths used below, one cell of margin covers it.
    const double margin = std::max(w_, h_) + radius;
    const auto first = [](double at, double size) {
      return std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(at / size)));
    };
    // floor() matters left of or above the field: -0.5 becomes -1 and the range is empty, where a
    // plain cast would give 0 and include the first cell.
    const auto last = [](double at, double size, std::int64_t count) {
      return std::min<std::int64_t>(count - 1, static_cast<std::int64_t>(std::floor(at / size)));
    };
    const std::int64_t firstColumn = first(centre.x() - margin, w_);
    const std::int64_t lastColumn = last(centre.x() + margin, w_, grid_.columns);
    const std::int64_t firstRow = first(centre.y() - margin, h_);
    const std::int64_t lastRow = last(centre.y() + margin, h_, grid_.rows);
    for (std::int64_t row = firstRow; row <= lastRow; ++row) {
      for (std::int64_t column = firstColumn; column <= lastColumn; ++column) {
        const QPointF cellCentre((static_cast<double>(column) + 0.5) * w_, (static_cast<double>(row) + 0.5) * h_);
        const double distance = std::hypot(cellCentre.x() - centre.x(), cellCentre.y() - centre.y());
        // Half level at exactly `radius`, with a linear ramp around it: for radius 6.16 and
        // softness 3, the level is 1 up to a distance of 4.66 and 0 from 7.66.
        const double v = std::min(1.0, (radius - distance) / softness + 0.5);
        if (!(v > 0.01)) continue;
        const auto index = static_cast<std::size_t>(row * grid_.columns + column);
        // Overlapping discs do not add up. The brighter one wins the cell with its tint, and on a
        // tie the earlier stamp stays.
        if (v * brightness > levels_[index]) {
          levels_[index] = v * brightness;
          tints_[index] = tint;
        }
      }
    }
  }

  // Moves the array out, so the canvas must not be stamped after this.
  std::vector<double> takeLevels() { return std::move(levels_); }
  std::vector<CellTint> takeTints() { return std::move(tints_); }

 private:
  GridLayout grid_;
  double w_;
  double h_;
  std::vector<double> levels_;
  std::vector<CellTint> tints_;
};

}  // namespace

BoardConfiguration ballsPreview(const SignModel& model, const SignLook& look, bool dimFlashingLights) {
  BoardConfiguration configuration = commonOptionPreview(model, look, dimFlashingLights, 0);
  const GridLayout grid = GridLayout::forField(QSizeF(kFieldWidth, kFieldHeight), kFieldPitch);
  configuration.directLayout = grid;
  configuration.secondaryTint = {1, 1, 1, 1};
  // Both arrays are still set, only empty, and the canvas's division by zero is avoided.
  if (grid.isEmpty()) {
    configuration.directSecondaryLevels = std::vector<double>();
    configuration.directSecondaryCellTints = std::vector<CellTint>();
    return configuration;
  }

  DiscCanvas canvas(grid);
  const double w = canvas.cellWidth();
  // With cells 4 points wide this is 6.16 points, and the softness is 3.
  const double radius = 1.1 * w * 1.4;
  const double softness = 0.75 * w;
  for (std::size_t i = 0; i < kSampleBalls.size(); ++i) {
    const SampleBall& ball = kSampleBalls[i];
    const QPointF centre(ball.position.x() * kFieldWidth, ball.position.y() * kFieldHeight);
    // The lower bound avoids dividing by zero for a ball without direction.
    const double length = std::max(0.001, std::hypot(ball.direction.x(), ball.direction.y()));
    const QPointF unit = ball.direction / length;
    const CellTint tint = packCellTint(BallField::palette[i]);
    // Each step is 4.9 points long. The first ball, at (16.8, 16.8) heading (1.0, 0.6), steps
    // about (4.2, 2.5), so its trail discs lie near (12.6, 14.3) and (8.4, 11.8).
    const QPointF step = unit * (kTrailStep * kFieldWidth);
    canvas.stamp(centre, radius, 1, softness, tint);
    canvas.stamp(centre - step, 0.75 * radius, 0.45, softness, tint);
    canvas.stamp(centre - 2 * step, 0.5 * radius, 0.2, softness, tint);
  }
  configuration.directSecondaryLevels = canvas.takeLevels();
  configuration.directSecondaryCellTints = canvas.takeTints();
  return configuration;
}

}  // namespace lumivane
