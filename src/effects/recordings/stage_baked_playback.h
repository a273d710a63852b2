#pragma once

#include "effects/recordings/baked_show_resolution.h"
#include "effects/recordings/lmvn_playback.h"
#include "model/board/grid_layout.h"
#include "model/look/cell_tint.h"
#include "model/stage/baked_show.h"

#include <memory>
#include <optional>
#include <vector>

namespace lumivane {

// Plays a baked show into a board's cells: the recording of the show bound at the moment, its
// plane converted into the board's per-cell levels and tints for a time. A board owns one for
// its whole life. Main thread only.
class StageBakedPlayback {
 public:
  // What the recording lights on the board's grid, one entry per cell each.
  struct Levels {
    std::vector<double> primaryLevels;
    std::vector<double> secondaryLevels;
    std::vector<CellTint> primaryTints;
    std::vector<CellTint> secondaryTints;
  };

  // The dimmed level of a full drive under "Dim Flashing Lights".
  static constexpr double kDimmedLevel = 0.55;

  explicit StageBakedPlayback(BakedShowResolution& resolution = BakedShowResolution::shared());

  // The playback of the show's recording, resolved again only when the show names another
  // recording or another duration than the one bound; null when it does not resolve.
  LmvnPlayback* bind(const BakedShow& show);

  // The board's levels and tints at `seconds` (not finite or negative counts as 0, wrapped by
  // the show's duration when positive), resampled from the recording's grid to `grid`; nothing
  // when the recording does not resolve.
  std::optional<Levels> levels(const BakedShow& show, bool dimFlashing, const GridLayout& grid, double seconds);

 private:
  // What a binding was made for: another asset or duration binds again.
  struct Binding {
    BakedShow::Asset asset;
    double duration = 0;
    friend bool operator==(const Binding&, const Binding&) = default;
  };

  BakedShowResolution& resolution_;
  std::optional<Binding> bound_;
  std::unique_ptr<LmvnPlayback> playback_;
};

}  // namespace lumivane
