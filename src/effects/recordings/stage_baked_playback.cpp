/*
 * Turns a baked show into board levels and tints for one moment. levels binds the show, folds the
 * time into its duration, seeks the playback to the matching frame, converts the plane on the
 * recording's own grid, and finally resamples the four lists to the board's grid. The binding and
 * its playback outlive the call, so successive frames of one show reuse them.
 */
#include "effects/recordings/stage_baked_playback.h"

#include <cmath>

namespace lumivane {
namespace {

// Rainbow wins over any colour, and black means no tint. Other colours are packed under the tag:
// 255, 128, 0 becomes 0xFF8000 plus the tag.
CellTint tintWord(bool rainbow, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  if (rainbow) return kCellTintRainbow;
  if (red == 0 && green == 0 && blue == 0) return kCellTintNone;
  return kCellTintColorTag | (CellTint{red} << 16) | (CellTint{green} << 8) | CellTint{blue};
}

}  // namespace

StageBakedPlayback::StageBakedPlayback(BakedShowResolution& resolution) : resolution_(resolution) {}

LmvnPlayback* StageBakedPlayback::bind(const BakedShow& show) {
  Binding binding{show.asset, show.duration};
  if (bound_ == binding) return playback_.get();
  // Stored before resolving, so a failed resolution is remembered too: the same show keeps
  // returning null until its asset or duration changes.
  bound_ = std::move(binding);
  std::shared_ptr<const LmvnRuntimeDecoder::Artifact> artifact = resolution_.resolve(show);
  playback_ = artifact ? std::make_unique<LmvnPlayback>(std::move(artifact)) : nullptr;
  return playback_.get();
}

std::optional<StageBakedPlayback::Levels> StageBakedPlayback::levels(const BakedShow& show, bool dimFlashing,
                                                                     const GridLayout& grid, double seconds) {
  LmvnPlayback* playback = bind(show);
  if (!playback) return std::nullopt;
  // Cleaned before the wrap because fmod of an infinity is NaN. At 12.5 s, a show of 5 s plays its
  // position 2.5 s.
  double t = std::isfinite(seconds) && seconds >= 0 ? seconds : 0;
  if (show.duration > 0) t = std::fmod(t, show.duration);
  playback->seek(playback->frameIndex(t));

  const LmvnRuntimeDecoder::Header& header = playback->artifact().header;
  const std::vector<LmvnBakedCell>& plane = playback->plane();
  // The resampling below reads the lists as rows × cols cells, so a plane of another size is
  // refused.
  if (static_cast<std::int64_t>(plane.size()) != header.cellCount()) return std::nullopt;

  const double dim = dimFlashing ? kDimmedLevel : 1.0;
  Levels recorded;
  recorded.primaryLevels.reserve(plane.size());
  recorded.secondaryLevels.reserve(plane.size());
  recorded.primaryTints.reserve(plane.size());
  recorded.secondaryTints.reserve(plane.size());
  for (const LmvnBakedCell& cell : plane) {
    // A full drive of 255 gives 1.0, or 0.55 when dimmed. Only levels are dimmed; tints keep their
    // colour.
    recorded.primaryLevels.push_back(cell.primaryDrive / 255.0 * dim);
    recorded.secondaryLevels.push_back(cell.secondaryDrive / 255.0 * dim);
    recorded.primaryTints.push_back(
        tintWord(cell.cellFlags & LmvnBakedCell::kPrimaryRainbowFlag, cell.tintR, cell.tintG, cell.tintB));
    recorded.secondaryTints.push_back(
        tintWord(cell.cellFlags & LmvnBakedCell::kSecondaryRainbowFlag, cell.secTintR, cell.secTintG, cell.secTintB));
  }

  const GridLayout recordingGrid{header.rows, header.cols, QSizeF(1, 1)};
  Levels onBoard;
  onBoard.primaryLevels = GridLayout::resampleLevels(recorded.primaryLevels, recordingGrid, grid);
  onBoard.secondaryLevels = GridLayout::resampleLevels(recorded.secondaryLevels, recordingGrid, grid);
  onBoard.primaryTints = GridLayout::resampleTints(recorded.primaryTints, recordingGrid, grid);
  onBoard.secondaryTints = GridLayout::resampleTints(recorded.secondaryTints, recordingGrid, grid);
  return onBoard;
}

}  // namespace lumivane
