#pragma once

#include "model/board/grid_layout.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

// Shared steps of the renderer's per-cell layer caches: which given array a layer shows on the
// board's grid, and how an overlay raises it.

namespace lumivane::cell_layers {

// The given values as they appear on `target`, or nothing when their count does not fit: without
// a grid of their own they must already be one per target cell; with one they must fill that
// grid, and are resampled when its rows or columns differ from the target's (a different cell
// size alone is no reason to resample).
template <class T, class Resample>
std::optional<std::vector<T>> givenOnGrid(const std::optional<std::vector<T>>& given,
                                          const std::optional<GridLayout>& givenGrid, const GridLayout& target,
                                          Resample resample) {
  if (!given) return std::nullopt;
  if (!givenGrid) {
    if (given->size() != static_cast<std::size_t>(target.cellCount())) return std::nullopt;
    return *given;
  }
  if (givenGrid->cellCount() == 0 || given->size() != static_cast<std::size_t>(givenGrid->cellCount())) {
    return std::nullopt;
  }
  if (givenGrid->rows != target.rows || givenGrid->columns != target.columns) {
    return resample(*given, *givenGrid, target);
  }
  return *given;
}

// Each cell takes the larger of its level and the overlay's; an overlay of another length is ignored.
inline void raiseToOverlay(std::vector<double>& levels, const std::optional<std::vector<double>>& overlay) {
  if (!overlay || overlay->size() != levels.size()) return;
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = std::max(levels[i], (*overlay)[i]);
}

}  // namespace lumivane::cell_layers
