#pragma once

#include "model/board/grid_layout.h"

#include <optional>
#include <vector>

namespace lumivane {

// The renderer's primary level layer. The 12 × 12 base pattern is resampled to the board's
// grid only when the pattern or the grid changes. Used on its renderer's thread.
struct PrimaryLevelCache {
  // The base pattern's own grid.
  static constexpr std::int64_t kBaseSide = 12;

  std::vector<double> legacyLevels;         // the base pattern last resampled
  std::optional<GridLayout> legacyGrid;     // the grid it was resampled to; none before the first
  std::vector<double> legacyDisplayLevels;  // the resampled result

  // The primary levels of `target`: the given levels when their count fits (resampled from their
  // own grid when needed), otherwise the base pattern; raised by `overlayLevels` when that has
  // one value per cell.
  std::vector<double> levels(const std::vector<double>& baseLevels,
                             const std::optional<std::vector<double>>& givenLevels,
                             const std::optional<GridLayout>& givenGrid, const GridLayout& target,
                             const std::optional<std::vector<double>>& overlayLevels);
};

}  // namespace lumivane
