/*
 * Lays a grid of LED cells over a field, carries per-cell levels and tints from one grid to
 * another, and converts the grid to and from JSON. Both resamplers take the same path: shortcut
 * settles the cases that need no sampling, sampleAxis works out columns and rows separately, and a
 * double loop combines four source cells into each target cell. Levels are blended, while tints
 * are picked whole. cellCount is the common guard, giving 0 for a grid that is empty or over the
 * cap, and the result arrays are sized by it.
 */
#include "model/board/led_grid_layout.h"

#include "model/json/decoding_error.h"
#include "model/json/json_reading.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace lumivane {
namespace {

// Where the centres of the target cells along one axis fall on the source axis: the two
// neighbouring source indices and the weight of the second.
struct AxisSamples {
  std::vector<std::size_t> lower;
  std::vector<std::size_t> upper;
  std::vector<double> fraction;
};

AxisSamples sampleAxis(std::int64_t sourceCount, std::int64_t targetCount) {
  AxisSamples samples;
  const auto n = static_cast<std::size_t>(targetCount);
  samples.lower.resize(n);
  samples.upper.resize(n);
  samples.fraction.resize(n);
  const auto source = static_cast<double>(sourceCount);
  const auto target = static_cast<double>(targetCount);
  for (std::size_t j = 0; j < n; ++j) {
    // Source cell k has its centre at x = k here, hence the half-cell shifts. From 2 cells to 4,
    // the targets 0...3 fall at x = -0.25, 0.25, 0.75 and 1.25.
    const double x = (static_cast<double>(j) + 0.5) * source / target - 0.5;
    // The floor of x can be -1 at the near edge, so it is clamped to the first cell. The clamp
    // needs a sourceCount of at least 1, which the callers ensure by leaving early on an empty
    // source.
    const std::int64_t x0 = std::clamp(static_cast<std::int64_t>(std::floor(x)), std::int64_t{0}, sourceCount - 1);
    // At the far edge both indices name the last cell: with 2 source cells, x = 1.25 gives 1 and
    // 1, so the cell is mixed with itself.
    const std::int64_t x1 = std::min(x0 + 1, sourceCount - 1);
    samples.lower[j] = static_cast<std::size_t>(x0);
    samples.upper[j] = static_cast<std::size_t>(x1);
    // Before the first centre the difference is negative, as with -0.25, and becomes 0 so that the
    // first cell counts in full.
    samples.fraction[j] = std::clamp(x - static_cast<double>(x0), 0.0, 1.0);
  }
  return samples;
}

// What every resampling does before it samples: nothing to read, or nothing to change.
enum class Shortcut { none, zeros, copy };

template <class T>
Shortcut shortcut(const std::vector<T>& values, const LEDGridLayout& from, const LEDGridLayout& to) {
  const std::int64_t sourceCount = from.cellCount();
  // The length check keeps the later reads through raw pointers inside the array. Entries beyond
  // the grid's cell count are accepted and ignored.
  if (sourceCount == 0 || static_cast<std::int64_t>(values.size()) < sourceCount) return Shortcut::zeros;
  // Tested after the length check, so that a copy can take a full grid of entries without running
  // past the end.
  if (from == to) return Shortcut::copy;
  return Shortcut::none;
}

}  // namespace

LEDGridLayout LEDGridLayout::forField(QSizeF fieldSize, double pitchPoints) {
  if (!(std::isfinite(pitchPoints) && pitchPoints > 0)) return {};
  const double width = fieldSize.width();
  const double height = fieldSize.height();
  if (!(std::isfinite(width) && width >= 0 && std::isfinite(height) && height >= 0)) return {};
  // std::round rounds halves away from zero; a huge quotient becomes infinite and fails the cap.
  const double columns = std::max(1.0, std::round(width / pitchPoints));
  const double rows = std::max(1.0, std::round(height / pitchPoints));
  if (!(columns * rows <= static_cast<double>(kMaxCellCount))) return {};
  LEDGridLayout grid;
  // Both counts are at least 1 and their product is within the cap, so each of them fits the
  // integer type.
  grid.columns = static_cast<std::int64_t>(columns);
  grid.rows = static_cast<std::int64_t>(rows);
  // Dividing by the rounded counts, not reusing the pitch, makes the cells fill the field: a width
  // of 104 at pitch 10 gives 10 columns of 10.4 points.
  grid.cellSize = QSizeF(width / columns, height / rows);
  return grid;
}

std::int64_t LEDGridLayout::cellCount() const {
  // Dividing the cap avoids a product that could overflow, and testing columns first keeps the
  // divisor above 0.
  if (rows <= 0 || columns <= 0 || rows > kMaxCellCount / columns) return 0;
  return rows * columns;
}

std::vector<double> LEDGridLayout::resampleLevels(const std::vector<double>& levels, const LEDGridLayout& from,
                                                  const LEDGridLayout& to) {
  const auto targetCount = static_cast<std::size_t>(to.cellCount());
  switch (shortcut(levels, from, to)) {
    case Shortcut::zeros:
      return std::vector<double>(targetCount, 0.0);
    case Shortcut::copy:
      return {levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(targetCount)};
    case Shortcut::none:
      break;
  }
  std::vector<double> result(targetCount);
  // An empty target must leave here: sampleAxis would turn a negative count into a huge array
  // size.
  if (targetCount == 0) return result;
  const AxisSamples xs = sampleAxis(from.columns, to.columns);
  const AxisSamples ys = sampleAxis(from.rows, to.rows);
  const auto sourceColumns = static_cast<std::size_t>(from.columns);
  const auto targetColumns = static_cast<std::size_t>(to.columns);
  double* out = result.data();
  for (std::size_t i = 0; i < ys.lower.size(); ++i) {
    const double* row0 = levels.data() + ys.lower[i] * sourceColumns;
    const double* row1 = levels.data() + ys.upper[i] * sourceColumns;
    const double fy = ys.fraction[i];
    for (std::size_t j = 0; j < targetColumns; ++j) {
      const std::size_t x0 = xs.lower[j];
      const std::size_t x1 = xs.upper[j];
      const double fx = xs.fraction[j];
      // Blends across, then down. With fx = 0.25, levels 0.2 and 0.6 give a top of 0.3; with a
      // bottom of 0.7 and fy = 0.5 the cell gets 0.5.
      const double top = (1 - fx) * row0[x0] + fx * row0[x1];
      const double bottom = (1 - fx) * row1[x0] + fx * row1[x1];
      *out++ = std::clamp((1 - fy) * top + fy * bottom, 0.0, 1.0);
    }
  }
  return result;
}

std::vector<CellTint> LEDGridLayout::resampleTints(const std::vector<CellTint>& tints, const LEDGridLayout& from,
                                                   const LEDGridLayout& to) {
  const auto targetCount = static_cast<std::size_t>(to.cellCount());
  switch (shortcut(tints, from, to)) {
    case Shortcut::zeros:
      return std::vector<CellTint>(targetCount, kCellTintNone);
    case Shortcut::copy:
      return {tints.begin(), tints.begin() + static_cast<std::ptrdiff_t>(targetCount)};
    case Shortcut::none:
      break;
  }
  std::vector<CellTint> result(targetCount);
  if (targetCount == 0) return result;
  const AxisSamples xs = sampleAxis(from.columns, to.columns);
  const AxisSamples ys = sampleAxis(from.rows, to.rows);
  const auto sourceColumns = static_cast<std::size_t>(from.columns);
  const auto targetColumns = static_cast<std::size_t>(to.columns);
  CellTint* out = result.data();
  for (std::size_t i = 0; i < ys.lower.size(); ++i) {
    const CellTint* row0 = tints.data() + ys.lower[i] * sourceColumns;
    const CellTint* row1 = tints.data() + ys.upper[i] * sourceColumns;
    const double fy = ys.fraction[i];
    for (std::size_t j = 0; j < targetColumns; ++j) {
      const std::size_t x0 = xs.lower[j];
      const std::size_t x1 = xs.upper[j];
      const double fx = xs.fraction[j];
      // The order matches words below. With fx = 0.25 and fy = 0.5 the weights are 0.375, 0.125,
      // 0.375 and 0.125: the top left wins if lit, otherwise the bottom left if that is lit.
      const double weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
      const CellTint words[4] = {row0[x0], row0[x1], row1[x0], row1[x1]};
      // The heaviest lit sample wins; the strict comparison keeps the earlier of equal weights
      // and skips samples of weight 0, as a stable sort by weight would.
      CellTint chosen = kCellTintNone;
      double chosenWeight = 0;
      for (int k = 0; k < 4; ++k) {
        if (words[k] != kCellTintNone && weights[k] > chosenWeight) {
          chosen = words[k];
          chosenWeight = weights[k];
        }
      }
      *out++ = chosen;
    }
  }
  return result;
}

Json LEDGridLayout::toJson() const {
  Json json = Json::object();
  json["rows"] = rows;
  json["columns"] = columns;
  json["cellSize"] = Json::array({cellSize.width(), cellSize.height()});
  return json;
}

LEDGridLayout LEDGridLayout::fromJson(const Json& json) {
  using namespace json_reading;
  LEDGridLayout grid;
  grid.rows = requiredValue(optionalInteger(json, "rows"), "rows");
  grid.columns = requiredValue(optionalInteger(json, "columns"), "columns");
  const Json& size = required(json, "cellSize");
  if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number()) {
    throw DecodingError::typeMismatch("\"cellSize\" expects an array of two numbers");
  }
  grid.cellSize = QSizeF(size[0].get<double>(), size[1].get<double>());
  if (grid.rows < 0 || grid.columns < 0) throw DecodingError::dataCorrupted("Negative LED grid size");
  // cellCount gives 0 both for an empty grid and for one over the cap; with both counts positive
  // only the cap is left as the cause. A grid with a count of 0 is accepted as empty.
  if (grid.rows > 0 && grid.columns > 0 && grid.cellCount() == 0) {
    throw DecodingError::dataCorrupted("LED grid too large");
  }
  return grid;
}

}  // namespace lumivane
