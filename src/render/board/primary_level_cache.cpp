/*
 * Chooses between the given levels and the base pattern, then raises the choice to the overlay.
 * The last resampled base pattern is kept with the pattern and grid it came from, and all three
 * are replaced together. Given levels leave that cache untouched.
 */
#include "render/board/primary_level_cache.h"

#include "render/board/cell_layer_sources.h"

namespace lumivane {

std::vector<double> PrimaryLevelCache::levels(const std::vector<double>& baseLevels,
                                              const std::optional<std::vector<double>>& givenLevels,
                                              const std::optional<GridLayout>& givenGrid, const GridLayout& target,
                                              const std::optional<std::vector<double>>& overlayLevels) {
  std::optional<std::vector<double>> result =
      cell_layers::givenOnGrid(givenLevels, givenGrid, target, GridLayout::resampleLevels);
  if (!result) {
    if (!legacyGrid || *legacyGrid != target || legacyLevels != baseLevels) {
      const GridLayout baseGrid{kBaseSide, kBaseSide, QSizeF(1, 1)};
      legacyDisplayLevels = GridLayout::resampleLevels(baseLevels, baseGrid, target);
      legacyLevels = baseLevels;
      legacyGrid = target;
    }
    // A copy, so that raising it to the overlay below does not alter the cached levels.
    result = legacyDisplayLevels;
  }
  cell_layers::raiseToOverlay(*result, overlayLevels);
  // Returning the dereferenced optional without the move would copy the vector.
  return std::move(*result);
}

}  // namespace lumivane
