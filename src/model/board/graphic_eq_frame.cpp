/*
 * Draws an equalizer frame as a row-major grid of brightness levels, row 0 at the top. Each column
 * picks its band, fills a bar upwards from the bottom row, then overlays that band's peak marker
 * if it has one.
 */
#include "model/board/graphic_eq_frame.h"

#include "model/board/grid_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace lumivane {
namespace {

constexpr float kBarBaseLevel = 0.42f;
constexpr float kBarLevelRange = 0.58f;
constexpr double kPeakLevel = 0.82;

}  // namespace

std::vector<double> GraphicEQFrame::levelGrid(std::int64_t rows, std::int64_t columns) const {
  const std::int64_t count = GridLayout{rows, columns, {}}.cellCount();
  std::vector<double> levels(static_cast<std::size_t>(count), 0.0);
  if (count == 0) return levels;
  const auto rowCount = static_cast<float>(rows);
  for (std::int64_t c = 0; c < columns; ++c) {
    // Bands spread evenly over the columns: with more columns than bands they repeat, with fewer
    // some are skipped.
    const auto band = static_cast<std::size_t>(
        std::clamp(static_cast<int>(std::floor(static_cast<double>(c) / static_cast<double>(columns) * kBandCount)), 0,
                   kBandCount - 1));
    float height = band < bands.size() ? bands[band] : 0.0f;
    height = height > 0.0f ? std::min(height, 1.0f) : 0.0f;  // NaN reads as silent
    // Rounding up lights at least one row for any sound. A height of 0.5 on 8 rows lights rows 4
    // to 7 at 0.58 × 0.5 + 0.42 = 0.71.
    const auto litRows = static_cast<std::int64_t>(std::ceil(height * rowCount));
    const auto level = static_cast<double>(height * kBarLevelRange + kBarBaseLevel);
    for (std::int64_t r = rows - litRows; r < rows; ++r) {
      levels[static_cast<std::size_t>(r * columns + c)] = level;
    }
    if (band < peakRows.size() && peakRows[band]) {
      const double scaled =
          std::floor(static_cast<double>(*peakRows[band]) / kPeakScaleRows * static_cast<double>(rows));
      const auto peakRow = static_cast<std::int64_t>(std::clamp(scaled, 0.0, static_cast<double>(rows - 1)));
      double& cell = levels[static_cast<std::size_t>(peakRow * columns + c)];
      // The marker never darkens a bar that is already brighter than it.
      cell = std::max(cell, kPeakLevel);
    }
  }
  return levels;
}

}  // namespace lumivane
