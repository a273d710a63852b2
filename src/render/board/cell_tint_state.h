#pragma once

#include "model/board/grid_layout.h"
#include "model/look/cell_tint.h"

#include <optional>
#include <vector>

namespace lumivane {

// One tint layer of the renderer (it keeps one for the primary and one for the secondary
// levels). Used on its renderer's thread.
struct CellTintState {
  std::vector<CellTint> tints;       // the current tints, one per cell
  bool hasRainbow = false;           // some word is the rainbow
  std::vector<CellTint> emptyTints;  // zeros, one per cell of the current grid

  // Recomputes the layer for `target` from the given tints (when their count fits) or zeros;
  // overlay tints of the same count fill the untinted cells only. True when the tints changed.
  [[nodiscard]] bool update(const std::optional<std::vector<CellTint>>& givenTints,
                            const std::optional<GridLayout>& givenGrid, const GridLayout& target,
                            const std::optional<std::vector<CellTint>>& overlayTints);
};

}  // namespace lumivane
