/*
 * Moves the balls across the board and draws them into per-cell light levels. A step first fills
 * up the missing balls, then moves them, turning them at lit text through hitsText and at the
 * edges of the field. Rasterize is static and works from a given list of balls, so drawing changes
 * no ball and needs no step before it. Positions, radii and the text's origin share the field's
 * point coordinates, and the cell pitch scales both size and speed.
 */
#include "render/ball_field.h"

#include "model/board/grid_layout.h"
#include "platform/defaults.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumivane {
namespace {

constexpr int kFreeSpotAttempts = 64;
constexpr double kMinSpeedFactor = 0.8, kMaxSpeedFactor = 1.2;
// Mask pixels whose alpha reaches this count as lit text.
constexpr int kLitAlpha = 97;

// Glow: radius 1.4 ball radii, an edge 0.75 cells wide; trails are smaller and fainter.
constexpr double kGlowRadiusFactor = 1.4;
constexpr double kFallOffCells = 0.75;
constexpr double kMinLevel = 0.01;
constexpr double kTrailRadiusStep = 0.25;
constexpr std::array<double, BallField::kTrailLength> kTrailBrightness = {0.45, 0.2};

bool isPositive(double value) { return std::isfinite(value) && value > 0; }

// The cells whose index lies between (lo ÷ cell) and (hi ÷ cell), truncated and clamped into
// 0..<count; empty when the span misses the grid. Clamped as floating point, so a ball far off
// the board converts no out-of-range number.
struct CellSpan {
  // The default is an empty span: with last below first, the loops over it do not run.
  std::int64_t first = 0, last = -1;
};
CellSpan cellSpan(double lo, double hi, double cell, std::int64_t count) {
  // With cells of 5 and a count of 10, a span from -3 to 12 gives cells 0 to 2. A span ending at
  // -6 gives a last of -1, and one starting at 60 gives a first of 12 against a last of 9, so both
  // come back empty.
  const double first = std::max(0.0, std::trunc(lo / cell));
  const double last = std::min(double(count - 1), std::trunc(hi / cell));
  if (!(first <= last)) return {};
  return {std::int64_t(first), std::int64_t(last)};
}

struct Grid {
  std::int64_t rows, columns;
  double cellWidth, cellHeight, margin;
};

// Lights a disc of radius `radius` around `centre`: level (radius − d) ÷ fall-off + 0.5 capped
// at 1, cut at kMinLevel, then scaled by `brightness`; a cell takes it only when it rises.
void drawDisc(const Grid& grid, QPointF centre, double radius, double fallOff, double brightness, CellTint tint,
              std::vector<double>& levels, std::vector<CellTint>& tints) {
  if (!std::isfinite(centre.x()) || !std::isfinite(centre.y())) return;
  // Light ends half a fall-off beyond the radius, which is 0.375 cell widths. A margin of one
  // larger cell side therefore takes in the lit cells.
  const double reach = grid.margin + radius;
  const CellSpan columns = cellSpan(centre.x() - reach, centre.x() + reach, grid.cellWidth, grid.columns);
  const CellSpan rows = cellSpan(centre.y() - reach, centre.y() + reach, grid.cellHeight, grid.rows);
  for (std::int64_t j = rows.first; j <= rows.last; ++j) {
    for (std::int64_t i = columns.first; i <= columns.last; ++i) {
      const double d =
          std::hypot((double(i) + 0.5) * grid.cellWidth - centre.x(), (double(j) + 0.5) * grid.cellHeight - centre.y());
      // For cells 10 points wide the ball's radius here is 15.4 and the fall-off 7.5: full light
      // up to 11.65 points from the centre, half at 15.4, none from 19.15.
      const double level = std::min(1.0, (radius - d) / fallOff + 0.5);
      if (level < 0 || level <= kMinLevel) continue;
      const double lit = level * brightness;
      const std::size_t index = std::size_t(j * grid.columns + i);
      // Overlapping discs do not add up. At equal levels the disc drawn earlier keeps its tint.
      if (lit > levels[index]) {
        levels[index] = lit;
        tints[index] = tint;
      }
    }
  }
}

}  // namespace

BallField::BallField(Defaults& defaults, std::unique_ptr<BallRandomSource> random, QObject* parent)
    : ObservableObject(parent),
      defaults_(defaults),
      random_(random ? std::move(random) : std::make_unique<SeededBallRandomSource>(std::random_device{}())),
      enabled_(defaults.boolean(QString::fromLatin1(kEnabledKey)).value_or(false)) {}

BallField::~BallField() = default;

void BallField::setEnabled(bool value) {
  emit willChange();
  enabled_ = value;
  defaults_.set(QString::fromLatin1(kEnabledKey), value);
  // The next step after switching on again finds an empty list and spawns new balls, with no old
  // positions or trails.
  if (!value) balls_.clear();
  emit didChange();
}

bool BallField::hitsText(const Board& board, QPointF point) {
  if (!board.mask) return false;
  const TextMask& mask = *board.mask;
  const std::int64_t width = mask.size.width(), height = mask.size.height();
  if (width <= 0 || height <= 0) return false;
  // Pixels take four bytes with alpha last. Rows may be longer than the width needs, so the offset
  // below steps by bytesPerRow.
  if (mask.bytesPerRow < 4 * width) return false;
  // For a mask 200 pixels wide at x = 50, the point 149.5 gives u = 0.4975 and column 99, while
  // 250 gives exactly 1 and lies outside.
  const double u = (point.x() - board.textOrigin.x()) / double(width);
  const double v = (point.y() - board.textOrigin.y()) / double(height);
  // Written as a negation so that a NaN coordinate also counts as outside, before it is converted
  // to an integer.
  if (!(u >= 0 && u < 1 && v >= 0 && v < 1)) return false;
  const std::int64_t column = std::clamp(std::int64_t(double(width) * u), std::int64_t{0}, width - 1);
  const std::int64_t row = std::clamp(std::int64_t(double(height) * v), std::int64_t{0}, height - 1);
  const std::int64_t offset = row * mask.bytesPerRow + column * 4 + 3;
  // A buffer shorter than its rows claim has no pixel there.
  if (offset >= mask.pixels.size()) return false;
  return static_cast<unsigned char>(mask.pixels.constData()[offset]) >= kLitAlpha;
}

std::optional<QPointF> BallField::freeSpot(const Board& board, double radius) {
  // In a field narrower than two radii the upper bound would fall below the lower one. With width
  // 4 and radius 3 it becomes 3, leaving a single position.
  const double maxX = std::max(radius, board.fieldSize.width() - radius);
  const double maxY = std::max(radius, board.fieldSize.height() - radius);
  for (int attempt = 0; attempt < kFreeSpotAttempts; ++attempt) {
    const double x = random_->closed(radius, maxX);
    const double y = random_->closed(radius, maxY);
    if (!hitsText(board, {x, y})) return QPointF(x, y);
  }
  return std::nullopt;
}

void BallField::spawn(const Board& board) {
  const double radius = kRadiusPitches * board.cellPitch;
  const double speed = kSpeedPitchesPerSecond * board.cellPitch;
  while (balls_.size() < kMaxBalls) {
    const std::optional<QPointF> spot = freeSpot(board, radius);
    // A board full of text simply keeps fewer balls for now; the next step tries again.
    if (!spot) return;
    const double angle = random_->halfOpen(0, 2 * std::numbers::pi);
    const double factor = random_->closed(kMinSpeedFactor, kMaxSpeedFactor);
    // The index is the count before the ball is added, so five balls take the five tints in turn.
    // At a pitch of 5 the speed lies between 36 and 54 points per second, and the ball keeps it if
    // the pitch changes later.
    balls_.push_back({*spot,
                      QPointF(std::cos(angle), std::sin(angle)) * (factor * speed),
                      palette[balls_.size() % palette.size()],
                      {}});
  }
}

void BallField::step(const Board& board, double dt) {
  const double width = board.fieldSize.width(), height = board.fieldSize.height();
  if (!enabled_ || !isPositive(dt) || !isPositive(width) || !isPositive(height) || !isPositive(board.cellPitch)) {
    return;
  }
  spawn(board);
  const double r = kRadiusPitches * board.cellPitch;
  for (Ball& ball : balls_) {
    const QPointF old = ball.position;
    double vx = ball.velocity.x(), vy = ball.velocity.y();
    const double nx = old.x() + dt * vx;
    const double ny = old.y() + dt * vy;
    double x = nx, y = ny;
    // A ball inside the text moves freely until it is out again.
    if (!hitsText(board, old)) {
      // Probes look one radius ahead in the direction of the velocity before this step's turns.
      if (hitsText(board, {vx > 0 ? nx + r : nx - r, old.y()})) {
        // The ball stays in its old column for this step, and the vertical probe below then tests
        // that column instead of the text it has just turned from.
        vx = -vx;
        x = old.x();
      }
      if (hitsText(board, {x, vy > 0 ? ny + r : ny - r})) {
        vy = -vy;
        y = old.y();
      }
    }
    // The direction is set rather than flipped, because a ball left outside by a shrinking field
    // may already be heading inward and a flip would send it out. This follows the text turns, so
    // the edges have the last word on position.
    if (x < r) {
      vx = std::abs(vx);
      x = r;
    } else if (x > width - r) {
      vx = -std::abs(vx);
      x = width - r;
    }
    if (y < r) {
      vy = std::abs(vy);
      y = r;
    } else if (y > height - r) {
      vy = -std::abs(vy);
      y = height - r;
    }
    // The position before the move goes in front, so index 0 is one step old and index 1 is two. A
    // third entry is dropped at once.
    ball.trail.insert(ball.trail.begin(), old);
    if (ball.trail.size() > kTrailLength) ball.trail.pop_back();
    ball.position = {x, y};
    ball.velocity = {vx, vy};
  }
}

void BallField::rasterize(const std::vector<Ball>& balls, std::int64_t rows, std::int64_t columns,
                          std::optional<std::vector<double>>& levels, std::optional<std::vector<CellTint>>& tints,
                          double width, double height) {
  if (columns < 1 || rows < 1 || !isPositive(width) || !isPositive(height)) return;
  // Dividing the limit avoids the overflow that multiplying rows by columns could cause before the
  // check.
  if (rows > GridLayout::kMaxCellCount / columns) return;  // no such board exists
  const std::size_t cellCount = std::size_t(rows * columns);
  if (!levels) {
    levels.emplace(cellCount, 0.0);
    tints.emplace(cellCount, kCellTintNone);
  }
  if (!tints) return;
  // Arrays made for another grid would be indexed past their end.
  if (levels->size() != cellCount || tints->size() != cellCount) return;

  const double cellWidth = width / double(columns), cellHeight = height / double(rows);
  const Grid grid{rows, columns, cellWidth, cellHeight, std::max(cellWidth, cellHeight)};
  // Derived from the width of a cell, as the step's pitch is, so the drawn glow stays in
  // proportion to the radius used for bouncing.
  const double glowRadius = kRadiusPitches * cellWidth * kGlowRadiusFactor;
  const double fallOff = kFallOffCells * cellWidth;
  for (const Ball& ball : balls) {
    const CellTint tint = packCellTint(ball.tint);
    drawDisc(grid, ball.position, glowRadius, fallOff, 1, tint, *levels, *tints);
    // The list comes from the caller and may hold longer trails than step makes; the bound keeps k
    // inside kTrailBrightness.
    for (std::size_t k = 0; k < std::min(ball.trail.size(), kTrailLength); ++k) {
      // The two trail discs get 0.75 and 0.5 of the glow radius, such as 11.55 and 7.7 for a glow
      // of 15.4.
      const double trailRadius = (1 - kTrailRadiusStep * double(k + 1)) * glowRadius;
      drawDisc(grid, ball.trail[k], trailRadius, fallOff, kTrailBrightness[k], tint, *levels, *tints);
    }
  }
}

}  // namespace lumivane
