#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace lumivane {

// One spectrum frame of the graphic-equaliser board background.
struct GraphicEQFrame {
  static constexpr int kBandCount = 16;
  // Peak marks are given on a scale of this many rows, whatever the board's height.
  static constexpr int kPeakScaleRows = 18;

  std::vector<float> bands;                  // band heights, 0...1
  std::vector<std::optional<int>> peakRows;  // peak mark per band, or none

  // rows × columns levels: each column shows its band as a bar from the bottom, lit at
  // 0.42...1 by height, with the peak cell at least 0.82. Out-of-range heights and peaks are
  // clamped into the grid and a band the frame lacks reads as silent, so a short or damaged
  // frame cannot write outside the grid. Empty when the grid has no cells.
  std::vector<double> levelGrid(std::int64_t rows, std::int64_t columns) const;

  friend bool operator==(const GraphicEQFrame&, const GraphicEQFrame&) = default;
};

}  // namespace lumivane
