#pragma once

#include "model/board/graphic_eq_frame.h"
#include "model/board/grid_layout.h"

#include <optional>
#include <vector>

namespace lumivane {

// The renderer's secondary level layer. Used on its renderer's thread.
struct SecondaryLevelState {
  // Levels at or below this count as dark.
  static constexpr double kLitThreshold = 0.001;

  std::vector<double> levels;       // the current levels, one per cell
  bool hasLitCells = false;         // some level exceeds kLitThreshold
  std::vector<double> emptyLevels;  // zeros, one per cell of the current grid

  // Recomputes the layer for `target` from, in order of precedence, the spectrum frame, the given
  // levels (when their count fits) or zeros, raised by the overlay; true when the levels changed,
  // so that the renderer uploads only changed layers.
  [[nodiscard]] bool update(const std::optional<std::vector<double>>& givenLevels,
                            const std::optional<GridLayout>& givenGrid, const GridLayout& target,
                            const std::optional<GraphicEQFrame>& spectrum,
                            const std::optional<std::vector<double>>& overlayLevels);
};

}  // namespace lumivane
