/*
 * Turns the editor's caret, selection, composing text and sparks into LED levels and tints for the
 * cells of a grid. EditInk::rasterize draws every layer through InkCanvas, where the brighter
 * level wins, so the order of layers does not matter; it then tints the lit cells with an accent
 * derived from the text colour by way of HSB. A spark stores only its birth rectangle, birth time
 * and velocity, and its position and glow are worked out from its age at each rasterisation.
 * changedRanges separately finds which characters an edit replaced.
 */
#include "ui/editor/edit_ink.h"

#include "text/text_characters.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace lumivane {
namespace {

// dx and dy give direction only and need not have unit length: burst normalises them, so speed
// alone sets how fast a spark flies. Positive dy points down.
struct SparkDirection {
  double dx;
  double dy;
  double speed;  // points per second
};

// Spread unevenly so that a burst looks thrown rather than stamped.
constexpr std::array<SparkDirection, 14> kSparkDirections{{
    {1.0, -0.25, 62},
    {0.85, -0.55, 72},
    {0.7, -0.7, 80},
    {0.15, -1.0, 68},
    {-0.5, -0.85, 76},
    {-0.7, -0.7, 55},
    {-1.0, 0.1, 74},
    {-0.9, 0.45, 71},
    {-0.6, 0.85, 48},
    {0.1, 1.0, 58},
    {0.45, 0.9, 52},
    {0.8, 0.6, 66},
    {0.55, -0.85, 70},
    {-0.2, -1.0, 63},
}};

constexpr double kSparkSide = 5;
constexpr double kSparkClearance = 3.5;  // points between the glyph's edge and a spark's centre
// At the end of its 0.45 s lifetime a spark is down to exp(-3.75), about 0.02, so dropping it then
// causes no visible jump.
constexpr double kSparkFade = 0.12;      // seconds for the glow to fall to 1/e

constexpr double kSelectionLevel = 0.45;
constexpr double kMarkedLevel = 0.9;
constexpr double kCaretLevel = 0.85;
constexpr float kAccentFloor = 0.85f;

// QRectF's own == tolerates small differences; comparing the components makes even a tiny move
// count as a change.
bool sameRect(const QRectF& a, const QRectF& b) {
  return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

// Given both ends, std::equal also reports lists of different length as unequal.
bool sameRects(const std::vector<QRectF>& a, const std::vector<QRectF>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameRect);
}

// The cells whose centres lie inside a rectangle, as half-open index ranges.
struct CellSpan {
  std::int64_t firstColumn = 0;
  std::int64_t endColumn = 0;
  std::int64_t firstRow = 0;
  std::int64_t endRow = 0;

  bool isEmpty() const { return firstColumn >= endColumn || firstRow >= endRow; }
};

// The index of the first cell whose centre lies at or after `edge`, kept within 0...count so that
// a rectangle far off the grid converts safely.
std::int64_t firstCentreAtOrAfter(double edge, double cell, std::int64_t count) {
  // Cell i has its centre at (i + 0.5) * cell. With cells of 10, an edge at 14 or 15 gives 1
  // (centre 15), and an edge at 16 gives 2.
  const double index = std::ceil(edge / cell - 0.5);
  // Written as a negation so that NaN ends up at 0 along with the negative indices.
  if (!(index > 0)) return 0;
  return index < static_cast<double>(count) ? static_cast<std::int64_t>(index) : count;
}

CellSpan cellsCentredIn(const QRectF& rect, const GridLayout& grid) {
  const double cw = grid.cellSize.width();
  const double ch = grid.cellSize.height();
  // Both edges use the same rounding, so rectangles sharing an edge split the cells between them
  // without overlap. A rectangle that contains no centre lights nothing: with cells of 10, 12 to
  // 14 gives the empty range 1 to 1.
  return {firstCentreAtOrAfter(rect.left(), cw, grid.columns), firstCentreAtOrAfter(rect.right(), cw, grid.columns),
          firstCentreAtOrAfter(rect.top(), ch, grid.rows), firstCentreAtOrAfter(rect.bottom(), ch, grid.rows)};
}

// Levels are stored row by row. The grid is held by reference and must outlive the canvas.
class InkCanvas {
 public:
  explicit InkCanvas(const GridLayout& grid) : grid_(grid), levels_(static_cast<std::size_t>(grid.cellCount()), 0.0) {}

  void raise(const QRectF& rect, double level) {
    const CellSpan span = cellsCentredIn(rect, grid_);
    if (span.isEmpty()) return;
    drew_ = true;
    for (std::int64_t row = span.firstRow; row < span.endRow; ++row) {
      for (std::int64_t column = span.firstColumn; column < span.endColumn; ++column) {
        double& cell = levels_[static_cast<std::size_t>(row * grid_.columns + column)];
        cell = std::max(cell, level);
      }
    }
  }

  // Lights the cell that contains the point, wherever in the cell it lies; a small spark drawn
  // with raise could fall between centres and vanish. The range is tested on doubles, so NaN and
  // distant points are rejected before the casts.
  void raiseCell(QPointF point, double level) {
    const double column = std::floor(point.x() / grid_.cellSize.width());
    const double row = std::floor(point.y() / grid_.cellSize.height());
    if (!(column >= 0 && row >= 0 && column < static_cast<double>(grid_.columns) &&
          row < static_cast<double>(grid_.rows))) {
      return;
    }
    drew_ = true;
    double& cell = levels_[static_cast<std::size_t>(static_cast<std::int64_t>(row) * grid_.columns +
                                                    static_cast<std::int64_t>(column))];
    cell = std::max(cell, level);
  }

  bool drewAnything() const { return drew_; }
  // Moves the levels out, so nothing may be raised on the canvas afterwards.
  std::vector<double> takeLevels() { return std::move(levels_); }

 private:
  const GridLayout& grid_;
  std::vector<double> levels_;
  // Set once a cell inside the grid is reached; it lets rasterize return no ink instead of an
  // all-dark field.
  bool drew_ = false;
};

}  // namespace

int caretColumnOffset(CaretAnchor anchor) {
  switch (anchor) {
    case CaretAnchor::Precedes:
      return -1;
    case CaretAnchor::Follows:
      return 1;
    case CaretAnchor::Free:
      return 0;
  }
  return 0;
}

std::vector<EditSpark> EditSpark::burst(int seed, const QRectF& around, double birth) {
  std::vector<EditSpark> sparks;
  sparks.reserve(kBurstSize);
  const QPointF centre = around.center();
  for (int i = 0; i < kBurstSize; ++i) {
    // Seed 10 takes entries 10 to 13 and then 0 to 5. A burst is shorter than the table, so no
    // entry repeats within it.
    const SparkDirection& direction = kSparkDirections[static_cast<std::size_t>(seed + i) % kSparkDirections.size()];
    const double length = std::hypot(direction.dx, direction.dy);
    const QPointF unit(direction.dx / length, direction.dy / length);
    // Distance from the centre to the rectangle's border along the direction.
    double edge = std::numeric_limits<double>::infinity();
    // The ray leaves through whichever side it meets first, hence the minimum. For a 20 × 40
    // rectangle and direction (0.6, 0.8) that is min(10 / 0.6, 20 / 0.8), about 16.7. A zero
    // component never meets its pair of sides and would divide by zero.
    if (unit.x() != 0) edge = std::min(edge, around.width() / 2 / std::abs(unit.x()));
    if (unit.y() != 0) edge = std::min(edge, around.height() / 2 / std::abs(unit.y()));
    edge += kSparkClearance;
    // Subtracting half the side turns the spark's centre, which lies on the ray, into its top-left
    // corner.
    const QPointF origin = centre + edge * unit - QPointF(kSparkSide / 2, kSparkSide / 2);
    sparks.push_back({QRectF(origin, QSizeF(kSparkSide, kSparkSide)), birth, direction.speed * unit});
  }
  return sparks;
}

bool operator==(const EditSpark& a, const EditSpark& b) {
  return sameRect(a.rect, b.rect) && a.birth == b.birth && a.velocity.x() == b.velocity.x() &&
         a.velocity.y() == b.velocity.y();
}

EditInk::ChangedRanges EditInk::changedRanges(const QString& before, const QString& after) {
  const QList<qsizetype> old = characterBoundaries(before);
  const QList<qsizetype> now = characterBoundaries(after);
  // The boundaries are taken to include both ends of the text, so there is one more of them than
  // characters.
  const qsizetype oldCount = old.size() - 1;
  const qsizetype newCount = now.size() - 1;
  const auto oldCharacter = [&](qsizetype i) { return QStringView(before).sliced(old[i], old[i + 1] - old[i]); };
  const auto newCharacter = [&](qsizetype i) { return QStringView(after).sliced(now[i], now[i + 1] - now[i]); };

  qsizetype prefix = 0;
  while (prefix < oldCount && prefix < newCount && oldCharacter(prefix) == newCharacter(prefix)) ++prefix;
  qsizetype suffix = 0;
  // The suffix may use only what the prefix left, or repeated characters would count twice. From
  // "aa" to "aaa" the prefix is 2 and the suffix 0: nothing was removed, and the range at 2 with
  // length 1 was added.
  while (suffix < oldCount - prefix && suffix < newCount - prefix &&
         oldCharacter(oldCount - 1 - suffix) == newCharacter(newCount - 1 - suffix)) {
    ++suffix;
  }

  const auto span = [](const QList<qsizetype>& bounds, qsizetype first, qsizetype end) -> std::optional<TextRange> {
    if (first >= end) return std::nullopt;
    return TextRange{bounds[first], bounds[end] - bounds[first]};
  };
  return {span(old, prefix, oldCount - suffix), span(now, prefix, newCount - suffix)};
}

bool EditInk::hasLiveSparks(double nowSeconds) const {
  return std::any_of(sparks.begin(), sparks.end(),
                     [&](const EditSpark& spark) { return nowSeconds - spark.birth < EditSpark::kLifetime; });
}

std::optional<SignFieldEditInk> EditInk::rasterize(const GridLayout& grid, Float3 color, double nowSeconds) const {
  const double cw = grid.cellSize.width();
  const double ch = grid.cellSize.height();
  // Negated so that NaN sizes are refused too; the sizes are divisors below.
  if (!(cw > 0) || !(ch > 0)) return std::nullopt;

  InkCanvas canvas(grid);
  for (const QRectF& rect : selection) canvas.raise(rect, kSelectionLevel);
  // The marked band is one cell tall, directly under the composing text.
  for (const QRectF& rect : marked) canvas.raise(QRectF(rect.left(), rect.bottom(), rect.width(), ch), kMarkedLevel);
  if (caret && grid.columns > 0) {
    // With no columns this would be -1, an upper bound below the lower one, which std::clamp does
    // not allow. Clamping also keeps a caret before a glyph in column 0 visible, in column 0
    // instead of -1.
    const double lastColumn = static_cast<double>(grid.columns - 1);
    const double column =
        std::clamp(std::floor(caret->center().x() / cw) + caretColumnOffset(caretAnchor), 0.0, lastColumn);
    // std::clamp lets NaN through, so a caret without a usable position is dropped here.
    if (!std::isnan(column)) {
      // The middle half of the column holds that column's centre and no other: with cells of 10,
      // column 1 gives 12.5 to 17.5 around centre 15.
      canvas.raise(QRectF((column + 0.25) * cw, caret->top(), 0.5 * cw, caret->height()), kCaretLevel);
    }
  }
  for (const EditSpark& spark : sparks) {
    const double age = nowSeconds - spark.birth;
    if (age >= EditSpark::kLifetime) continue;
    // A spark born after nowSeconds waits at its birthplace at full level; the exponential would
    // exceed 1 for a negative age.
    if (age < 0) {
      canvas.raiseCell(spark.rect.center(), 1);
    } else {
      canvas.raiseCell(spark.rect.center() + spark.velocity * age, std::exp(-age / kSparkFade));
    }
  }
  if (!canvas.drewAnything()) return std::nullopt;

  SignFieldEditInk ink;
  ink.levels = canvas.takeLevels();
  const CellTint accent = editInkAccent(color);
  ink.tints.resize(ink.levels.size(), kCellTintNone);
  for (std::size_t i = 0; i < ink.levels.size(); ++i) {
    if (ink.levels[i] > 0) ink.tints[i] = accent;
  }
  return ink;
}

bool operator==(const EditInk& a, const EditInk& b) {
  if (a.caret.has_value() != b.caret.has_value()) return false;
  if (a.caret && !sameRect(*a.caret, *b.caret)) return false;
  return a.caretAnchor == b.caretAnchor && sameRects(a.selection, b.selection) && sameRects(a.marked, b.marked) &&
         a.sparks == b.sparks;
}

HSBColor rgbToHSB(Float3 rgb) {
  const auto [r, g, b] = rgb;
  const float high = std::max({r, g, b});
  const float low = std::min({r, g, b});
  const float delta = high - low;
  HSBColor hsb;
  // Near-greys have no meaningful hue, and dividing by their tiny delta would magnify noise, so
  // hue stays 0.
  if (delta > 0.0001f) {
    float hue = 0;
    // The largest channel picks the third of the colour circle, counted in sixths: pure blue gives
    // 0 + 4, and so 0.667 after the division.
    if (high == r) {
      hue = (g - b) / delta;
    } else if (high == g) {
      hue = (b - r) / delta + 2;
    } else {
      hue = (r - g) / delta + 4;
    }
    hue /= 6;
    // Reds with more blue than green come out negative: (1, 0, 0.5) gives -0.083, which wraps to
    // 0.917.
    if (hue < 0) hue += 1;
    hsb.hue = hue;
  }
  hsb.saturation = high > 0.0001f ? delta / high : 0;
  hsb.brightness = high;
  return hsb;
}

CellTint editInkAccent(Float3 color) {
  // Half a turn can carry the hue past 1 (blue's 0.667 becomes 1.167), so hsbToRGB must accept
  // that. White has hue and saturation 0, so the floor gives it a cyan accent.
  const HSBColor hsb = rgbToHSB(color);
  return packCellTint(
      hsbToRGB(hsb.hue + 0.5f, std::max(kAccentFloor, hsb.saturation), std::max(kAccentFloor, hsb.brightness)));
}

}  // namespace lumivane
