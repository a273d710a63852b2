/*
 * Prefers the given levels, fitted to the target grid; without them it resamples the base levels
 * from a kBaseSide square grid and keeps that result for later calls. Overlay levels are applied
 * last, whichever source was used.
 */
#include "render/danmaku_primary_level_cache.h"

#include "render/cell_layer_sources.h"

namespace lumivane {

std::vector<double> DanmakuPrimaryLevelCache::levels(const std::vector<double>& baseLevels,
                                                     const std::optional<std::vector<double>>& givenLevels,
                                                     const std::optional<LEDGridLayout>& givenGrid,
                                                     const LEDGridLayout& target,
                                                     const std::optional<std::vector<double>>& overlayLevels) {
  std::optional<std::vector<double>> result =
      cell_layers::givenOnGrid(givenLevels, givenGrid, target, LEDGridLayout::resampleLevels);
  if (!result) {
    // Both grid and base levels are compared, so a change in either resamples again.
    if (!legacyGrid || *legacyGrid != target || legacyLevels != baseLevels) {
      const LEDGridLayout baseGrid{kBaseSide, kBaseSide, QSizeF(1, 1)};
      legacyDisplayLevels = LEDGridLayout::resampleLevels(baseLevels, baseGrid, target);
      legacyLevels = baseLevels;
      legacyGrid = target;
    }
    // A copy, so the overlay raised below never gets into the kept levels.
    result = legacyDisplayLevels;
  }
  cell_layers::raiseToOverlay(*result, overlayLevels);
  return std::move(*result);
}

}  // namespace lumivane
