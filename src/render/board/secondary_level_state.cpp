/*
 * Builds the layer's levels in a local vector and replaces the stored ones when the values differ.
 * The lit flag is derived from the stored levels, so it changes along with them.
 */
#include "render/board/secondary_level_state.h"

#include "render/board/cell_layer_sources.h"

#include <algorithm>

namespace lumivane {

bool SecondaryLevelState::update(const std::optional<std::vector<double>>& givenLevels,
                                 const std::optional<GridLayout>& givenGrid, const GridLayout& target,
                                 const std::optional<GraphicEQFrame>& spectrum,
                                 const std::optional<std::vector<double>>& overlayLevels) {
  const auto count = static_cast<std::size_t>(target.cellCount());
  if (emptyLevels.size() != count) emptyLevels.assign(count, 0.0);
  std::vector<double> result;
  if (spectrum) {
    result = spectrum->levelGrid(target.rows, target.columns);
  } else if (auto given = cell_layers::givenOnGrid(givenLevels, givenGrid, target, GridLayout::resampleLevels)) {
    result = std::move(*given);
  } else {
    result = emptyLevels;
  }
  cell_layers::raiseToOverlay(result, overlayLevels);
  // Values alone are compared: a new grid with equally many cells and equal levels returns false,
  // so callers have to check for a grid change themselves.
  if (result == levels) return false;
  levels = std::move(result);
  // The empty check comes first because an empty range has no maximum to dereference.
  hasLitCells = !levels.empty() && *std::max_element(levels.begin(), levels.end()) > kLitThreshold;
  return true;
}

}  // namespace lumivane
