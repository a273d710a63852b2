// Applying a configuration: the per-cell layers, uploaded only when their values change.
#include "render/live/live_board.h"

#include "model/board/graphic_eq_frame.h"
#include "render/board/board_uniforms.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumivane {
namespace {

// The test is strict: a level of exactly 0.001 still counts as dark.
constexpr double kLitLevel = 0.001;
constexpr float kGraphicEQMode = kGraphicEQBoardFieldMode;

bool anyLevelLit(const std::vector<double>& levels) {
  return std::any_of(levels.begin(), levels.end(), [](double level) { return level > kLitLevel; });
}

// Per cell the larger of the level and the LED frame's occupancy; a missing value counts as 0.
std::vector<double> mergedWithOccupancy(const std::vector<double>& levels, const std::vector<double>& occupancy) {
  // Sized to the longer list so neither loses cells: levels {0.2, 0.9} with occupancy {0.5} give
  // {0.5, 0.9}.
  std::vector<double> merged(std::max(levels.size(), occupancy.size()), 0.0);
  for (std::size_t i = 0; i < merged.size(); ++i) {
    const double level = i < levels.size() ? levels[i] : 0.0;
    const double occupied = i < occupancy.size() ? occupancy[i] : 0.0;
    merged[i] = std::max(level, occupied);
  }
  return merged;
}

}  // namespace

// Asks the bakedShowLevels_ callback for the overlays of the active stage effect's recording at
// one show time. Without an effect, a recording or a callback there are none, and the uploads get
// no baked values.
std::optional<BakedOverlays> LiveBoard::bakedOverlays() const {
  if (!activeStageEffect_ || !activeStageEffect_->bakedShow() || !bakedShowLevels_) return std::nullopt;
  const std::optional<double> poster = activeStageEffect_->bakedShow()->posterTime;
  // A still frame shows the recording's poster, or the board's own levels when it has none.
  if (drawsStillFrames_ && !poster) return std::nullopt;
  double showTime = activeStageEffectTime_;
  // Reduced motion and still frames hold one picture: the poster time, or 0 when reduced motion
  // meets a recording without a poster. With a poster at 3.5, an effect at time 8 shows 8 live and
  // 3.5 with reduced motion.
  if (activeStageEffectReduceMotion_ || drawsStillFrames_) showTime = poster.value_or(0);
  return bakedShowLevels_(*activeStageEffect_, activeStageEffectDimFlashing_, renderer_->grid(), showTime);
}

// Resolves the primary levels through the cache, merges in the LED frame and uploads the result
// unless grid, levels and occupancy are all as last time. Returns whether it uploaded, so a
// changed grid counts here even with equal values.
bool LiveBoard::uploadPrimaryLevels(const BoardConfiguration& configuration, bool gridUnchanged,
                                    const std::optional<std::vector<double>>& bakedLevels) {
  const GridLayout& grid = renderer_->grid();
  const std::int64_t cellCount = grid.cellCount();
  std::vector<double> levels = primaryLevelCache_.levels(configuration.legacyLevels, configuration.directLevels,
                                                         configuration.directLayout, grid, bakedLevels);
  std::vector<double> occupancy;
  // A frame whose size does not match the grid is not used; zeros take its place.
  if (static_cast<std::int64_t>(configuration.ledFrameLevels.size()) == cellCount) {
    occupancy = configuration.ledFrameLevels;
  } else if (!configuration.ledFrameLevels.empty() || !lastOccupancy_.empty()) {
    // Zeros rather than nothing, so the cells of a frame that went are cleared.
    occupancy.assign(static_cast<std::size_t>(std::max<std::int64_t>(cellCount, 0)), 0.0);
  }
  // Compared before lastOccupancy_ is overwritten. When a frame goes, one pass uploads the zeros;
  // lastOccupancy_ then holds them, so the next pass finds no change.
  const bool occupancyUnchanged = occupancy == lastOccupancy_;
  lastOccupancy_ = occupancy;
  if (gridUnchanged && levels == lastDisplayLevels_ && occupancyUnchanged) return false;
  renderer_->advanceLevels(BoardRenderer::CellLayer::primaryLevels, mergedWithOccupancy(levels, occupancy));
  ++cellUploadCount_;
  // Judged on the levels without the occupancy, so cells that only the LED frame fills do not
  // count as lit.
  hasLitDisplayLevels_ = anyLevelLit(levels);
  lastDisplayLevels_ = std::move(levels);
  return true;
}

// Returns what the state's update reports, not whether it uploaded: a new grid forces an upload
// even when update finds nothing changed.
bool LiveBoard::uploadSecondaryLevels(const BoardConfiguration& configuration, bool gridUnchanged,
                                      const std::optional<std::vector<double>>& bakedLevels) {
  // The spectrum counts only in the graphic-equaliser mode.
  const std::optional<GraphicEQFrame> spectrum =
      configuration.boardFieldUniform[0] == kGraphicEQMode ? configuration.graphicEQFrame : std::nullopt;
  const bool changed = secondaryLevelState_.update(configuration.directSecondaryLevels, configuration.directLayout,
                                                   renderer_->grid(), spectrum, bakedLevels);
  if (!gridUnchanged || changed) {
    renderer_->advanceLevels(BoardRenderer::CellLayer::secondaryLevels, secondaryLevelState_.levels);
    ++cellUploadCount_;
  }
  return changed;
}

// Serves both tint layers; state and layer must belong together, since the state holds the tints
// uploaded to that layer.
bool LiveBoard::uploadTints(CellTintState& state, BoardRenderer::CellLayer layer,
                            const std::optional<std::vector<CellTint>>& givenTints,
                            const std::optional<GridLayout>& givenGrid, bool gridUnchanged,
                            const std::optional<std::vector<CellTint>>& bakedTints) {
  const bool changed = state.update(givenTints, givenGrid, renderer_->grid(), bakedTints);
  if (!gridUnchanged || changed) {
    renderer_->advanceTints(layer, state.tints);
    ++cellUploadCount_;
  }
  return changed;
}

void LiveBoard::uploadCellLayers(const BoardConfiguration& configuration, bool gridUnchanged, Changes& changes) {
  using Layer = BoardRenderer::CellLayer;
  // Fetched once, so all four layers take their baked values from the same show time.
  const std::optional<BakedOverlays> baked = bakedOverlays();
  changes.primaryLevels =
      uploadPrimaryLevels(configuration, gridUnchanged, baked ? baked->primaryLevels : std::nullopt);
  changes.secondaryLevels =
      uploadSecondaryLevels(configuration, gridUnchanged, baked ? baked->secondaryLevels : std::nullopt);
  changes.primaryTints =
      uploadTints(primaryTintState_, Layer::tints, configuration.directCellTints, configuration.directLayout,
                  gridUnchanged, baked ? baked->primaryTints : std::nullopt);
  changes.secondaryTints =
      uploadTints(secondaryTintState_, Layer::secondaryTints, configuration.directSecondaryCellTints,
                  configuration.directLayout, gridUnchanged, baked ? baked->secondaryTints : std::nullopt);
}

}  // namespace lumivane
