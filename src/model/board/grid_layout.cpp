#include "model/board/grid_layout.h"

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
    const double x = (static_cast<double>(j) + 0.5) * source / target - 0.5;
    const std::int64_t x0 = std::clamp(static_cast<std::int64_t>(std::floor(x)), std::int64_t{0}, sourceCount - 1);
    const std::int64_t x1 = std::min(x0 + 1, sourceCount - 1);
    samples.lower[j] = static_cast<std::size_t>(x0);
    samples.upper[j] = static_cast<std::size_t>(x1);
    samples.fraction[j] = std::clamp(x - static_cast<double>(x0), 0.0, 1.0);
  }
  return samples;
}

// The four source cells around a target cell's centre and where the centre falls between
// them: `fx` of the way from the left pair to the right, `fy` from the top pair to the bottom.
template <class T>
struct BilinearNeighbours {
  T topLeft;
  T topRight;
  T bottomLeft;
  T bottomRight;
  double fx = 0;
  double fy = 0;
};

// `values` of the grid `from` on the grid `to`: each target cell is `combine` of its bilinear
// neighbours. A copy when the grids are equal; `empty` everywhere when the source is shorter
// than its grid or that grid has no cells.
template <class T, class Combine>
std::vector<T> resampleGrid(const std::vector<T>& values, const GridLayout& from, const GridLayout& to, T empty,
                            Combine combine) {
  const auto targetCount = static_cast<std::size_t>(to.cellCount());
  const std::int64_t sourceCount = from.cellCount();
  if (sourceCount == 0 || static_cast<std::int64_t>(values.size()) < sourceCount) {
    return std::vector<T>(targetCount, empty);
  }
  if (from == to) return {values.begin(), values.begin() + static_cast<std::ptrdiff_t>(targetCount)};
  std::vector<T> result(targetCount);
  if (targetCount == 0) return result;
  const AxisSamples xs = sampleAxis(from.columns, to.columns);
  const AxisSamples ys = sampleAxis(from.rows, to.rows);
  const auto sourceColumns = static_cast<std::size_t>(from.columns);
  const auto targetColumns = static_cast<std::size_t>(to.columns);
  T* out = result.data();
  for (std::size_t i = 0; i < ys.lower.size(); ++i) {
    const T* row0 = values.data() + ys.lower[i] * sourceColumns;
    const T* row1 = values.data() + ys.upper[i] * sourceColumns;
    for (std::size_t j = 0; j < targetColumns; ++j) {
      const std::size_t x0 = xs.lower[j];
      const std::size_t x1 = xs.upper[j];
      *out++ = combine(BilinearNeighbours<T>{row0[x0], row0[x1], row1[x0], row1[x1], xs.fraction[j], ys.fraction[i]});
    }
  }
  return result;
}

// The combine rules are lambdas rather than functions, so that each resampling inlines its own.

// Levels blend: the weighted mean of the four, clamped to 0...1.
constexpr auto blendedLevel = [](const BilinearNeighbours<double>& n) {
  const double top = (1 - n.fx) * n.topLeft + n.fx * n.topRight;
  const double bottom = (1 - n.fx) * n.bottomLeft + n.fx * n.bottomRight;
  return std::clamp((1 - n.fy) * top + n.fy * bottom, 0.0, 1.0);
};

// Tints cannot blend: the heaviest lit sample wins. The strict comparison keeps the earlier of
// equal weights and skips samples of weight 0, as a stable sort by weight would.
constexpr auto heaviestLitTint = [](const BilinearNeighbours<CellTint>& n) {
  const double weights[4] = {(1 - n.fx) * (1 - n.fy), n.fx * (1 - n.fy), (1 - n.fx) * n.fy, n.fx * n.fy};
  const CellTint words[4] = {n.topLeft, n.topRight, n.bottomLeft, n.bottomRight};
  CellTint chosen = kCellTintNone;
  double chosenWeight = 0;
  for (int k = 0; k < 4; ++k) {
    if (words[k] != kCellTintNone && weights[k] > chosenWeight) {
      chosen = words[k];
      chosenWeight = weights[k];
    }
  }
  return chosen;
};

}  // namespace

GridLayout GridLayout::forField(QSizeF fieldSize, double pitchPoints) {
  if (!(std::isfinite(pitchPoints) && pitchPoints > 0)) return {};
  const double width = fieldSize.width();
  const double height = fieldSize.height();
  if (!(std::isfinite(width) && width >= 0 && std::isfinite(height) && height >= 0)) return {};
  // std::round rounds halves away from zero; a huge quotient becomes infinite and fails the cap.
  const double columns = std::max(1.0, std::round(width / pitchPoints));
  const double rows = std::max(1.0, std::round(height / pitchPoints));
  if (!(columns * rows <= static_cast<double>(kMaxCellCount))) return {};
  GridLayout grid;
  grid.columns = static_cast<std::int64_t>(columns);
  grid.rows = static_cast<std::int64_t>(rows);
  grid.cellSize = QSizeF(width / columns, height / rows);
  return grid;
}

std::int64_t GridLayout::cellCount() const {
  if (rows <= 0 || columns <= 0 || rows > kMaxCellCount / columns) return 0;
  return rows * columns;
}

std::vector<double> GridLayout::resampleLevels(const std::vector<double>& levels, const GridLayout& from,
                                               const GridLayout& to) {
  return resampleGrid(levels, from, to, 0.0, blendedLevel);
}

std::vector<CellTint> GridLayout::resampleTints(const std::vector<CellTint>& tints, const GridLayout& from,
                                                const GridLayout& to) {
  return resampleGrid(tints, from, to, kCellTintNone, heaviestLitTint);
}

Json GridLayout::toJson() const {
  Json json = Json::object();
  json["rows"] = rows;
  json["columns"] = columns;
  json["cellSize"] = Json::array({cellSize.width(), cellSize.height()});
  return json;
}

GridLayout GridLayout::fromJson(const Json& json) {
  using namespace json_reading;
  GridLayout grid;
  grid.rows = requiredValue(optionalInteger(json, "rows"), "rows");
  grid.columns = requiredValue(optionalInteger(json, "columns"), "columns");
  const Json& size = required(json, "cellSize");
  if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number()) {
    throw DecodingError::typeMismatch("\"cellSize\" expects an array of two numbers");
  }
  grid.cellSize = QSizeF(size[0].get<double>(), size[1].get<double>());
  if (grid.rows < 0 || grid.columns < 0) throw DecodingError::dataCorrupted("Negative LED grid size");
  if (grid.rows > 0 && grid.columns > 0 && grid.cellCount() == 0) {
    throw DecodingError::dataCorrupted("LED grid too large");
  }
  return grid;
}

}  // namespace lumivane
