/*
 * Builds the layer's next tints in a local vector, given tints first and overlay tints in the
 * gaps, and swaps them in only when they differ from the stored ones. The caller can thus skip
 * work on false.
 */
#include "render/board/cell_tint_state.h"

#include "render/board/cell_layer_sources.h"

#include <algorithm>

namespace lumivane {

bool CellTintState::update(const std::optional<std::vector<CellTint>>& givenTints,
                           const std::optional<GridLayout>& givenGrid, const GridLayout& target,
                           const std::optional<std::vector<CellTint>>& overlayTints) {
  const auto count = static_cast<std::size_t>(target.cellCount());
  if (emptyTints.size() != count) emptyTints.assign(count, kCellTintNone);
  std::vector<CellTint> result =
      cell_layers::givenOnGrid(givenTints, givenGrid, target, GridLayout::resampleTints).value_or(emptyTints);
  if (overlayTints && overlayTints->size() == result.size()) {
    for (std::size_t i = 0; i < result.size(); ++i) {
      if (result[i] == kCellTintNone) result[i] = (*overlayTints)[i];
    }
  }
  // hasRainbow needs no refresh here, as it was derived from these same tints.
  if (result == tints) return false;
  tints = std::move(result);
  // Only the bits from 24 up are compared, so a rainbow word counts whatever its lower 24 bits
  // hold.
  hasRainbow =
      std::any_of(tints.begin(), tints.end(), [](CellTint t) { return (t >> 24) == (kCellTintRainbow >> 24); });
  return true;
}

}  // namespace lumivane
