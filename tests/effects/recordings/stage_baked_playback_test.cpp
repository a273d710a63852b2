/*
 * Turns shows into levels and tints for a board grid, with recordings served from memory in place
 * of real storage. A show passes through the resolver to a decoded recording, then to a bound
 * playback that is sought to the wrapped time and resampled. The fixture shares one playback
 * within a test, so repeated calls also show what is kept between them, and the request counts
 * reveal whether a recording was fetched again.
 */
#include "effects/recordings/stage_baked_playback.h"

#include "platform/sha256.h"
#include "support/lmrt_writer.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace lumivane {
namespace {

using namespace testing;

// Recordings held in memory, each asked-for id counted.
struct MemoryRecordings {
  std::map<std::string, QByteArray> files;
  std::map<std::string, int> requests;

  // The resolver's function keeps a pointer to this object, so the object must outlive it and stay
  // in place.
  LmvnBakedAssetResolver resolver() {
    return LmvnBakedAssetResolver({[this](const std::string& id, std::int64_t maxBytes) -> std::optional<QByteArray> {
      // Counted before the lookup, so that requests for unknown ids show up too.
      ++requests[id];
      const auto found = files.find(id);
      if (found == files.end()) return std::nullopt;
      return found->second.left(static_cast<qsizetype>(maxBytes));
    }});
  }

  BakedShow add(const std::string& id, const LmrtFile& file, double duration) {
    files[id] = file.bytes();
    BakedShow show;
    show.asset.id = id;
    show.asset.bytes = files[id].size();
    // Size and digest are taken from the stored bytes, so the show describes exactly what the
    // resolver will deliver. Adding an id again replaces its file.
    show.asset.sha256 = sha256HexDigest(files[id]).toStdString();
    show.duration = duration;
    return show;
  }
};

class StageBakedPlaybackTest : public ::testing::Test {
 protected:
  // Members are built in this order and each one takes the one above, so they must not be
  // rearranged.
  MemoryRecordings recordings_;
  BakedShowResolution resolution_{recordings_.resolver()};
  StageBakedPlayback playback_{resolution_};
};

LmrtCell lit(std::uint8_t drive, std::array<std::uint8_t, 3> tint, std::uint8_t flags = 0) {
  LmrtCell cell;
  cell.drive = drive;
  cell.drive2 = drive;
  cell.tint = tint;
  cell.tint2 = tint;
  cell.flags = flags;
  return cell;
}

// One frame of one row: each cell drives its own level.
LmrtFile oneRow(const std::vector<LmrtCell>& cells) {
  return lmrtRecording(static_cast<std::int64_t>(cells.size()), 1, 10, lmrt::kDualPlane,
                       {lmrtKeyFrame(lmrt::kDualPlane, cells)});
}

TEST_F(StageBakedPlaybackTest, CellsBecomeLevelsAndTintWords) {
  // Rainbow flags win over colours; a black tint is no tint; the secondary plane reads flag 2.
  const BakedShow show = recordings_.add(
      "words", oneRow({lit(255, {10, 20, 30}, 1), lit(255, {10, 20, 30}, 0), lit(51, {0, 0, 0}), lit(0, {1, 0, 0}, 2)}),
      0.1);
  // One row of four, the same as the recording, so resampling leaves the values alone.
  const GridLayout grid{1, 4, QSizeF(8, 8)};
  const auto levels = playback_.levels(show, false, grid, 0);
  ASSERT_TRUE(levels);
  // A level is the drive ÷ 255, so 51 gives 0.2.
  EXPECT_EQ(levels->primaryLevels, (std::vector<double>{1.0, 1.0, 0.2, 0.0}));
  EXPECT_EQ(levels->secondaryLevels, levels->primaryLevels);
  // The word holds 1 in its top byte and then red, green and blue: {10, 20, 30} becomes
  // 0x010A141E. The last cell keeps its tint although its level is 0.
  EXPECT_EQ(levels->primaryTints, (std::vector<CellTint>{kCellTintRainbow, 0x010A141E, kCellTintNone, 0x01010000}));
  EXPECT_EQ(levels->secondaryTints, (std::vector<CellTint>{0x010A141E, 0x010A141E, kCellTintNone, kCellTintRainbow}));

  const auto dimmed = playback_.levels(show, true, grid, 0);
  ASSERT_TRUE(dimmed);
  // The second argument scales both planes by 0.55 and leaves the tints as they are.
  EXPECT_DOUBLE_EQ(dimmed->primaryLevels[0], 0.55);
  EXPECT_DOUBLE_EQ(dimmed->secondaryLevels[2], 0.2 * 0.55);
  EXPECT_EQ(dimmed->primaryTints, levels->primaryTints);
}

TEST_F(StageBakedPlaybackTest, AllFourArraysAreResampledToTheBoardGrid) {
  // Two cells, lit and dark, spread over four: levels blend, tints take the nearest lit cell.
  const BakedShow show = recordings_.add("spread", oneRow({lit(255, {0, 0, 255}, 3), lit(0, {0, 0, 0})}), 0.1);
  const auto levels = playback_.levels(show, false, GridLayout{2, 4, QSizeF(3, 5)}, 0);
  ASSERT_TRUE(levels);
  // The centres of the four columns fall at -0.25, 0.25, 0.75 and 1.25 on the recording's two
  // cells. Outside positions are held at the edge, which gives 1, 0.75, 0.25 and 0.
  const std::vector<double> row = {1.0, 0.75, 0.25, 0.0};
  std::vector<double> board = row;
  board.insert(board.end(), row.begin(), row.end());
  EXPECT_EQ(levels->primaryLevels, board);
  EXPECT_EQ(levels->secondaryLevels, board);
  // The third column lies nearer the dark cell but still has the level 0.25, so it takes the tint
  // of the lit one; the fourth has no light and no tint.
  std::vector<CellTint> expectedTints = {kCellTintRainbow, kCellTintRainbow, kCellTintRainbow, kCellTintNone,
                                         kCellTintRainbow, kCellTintRainbow, kCellTintRainbow, kCellTintNone};
  EXPECT_EQ(levels->primaryTints, expectedTints);
  EXPECT_EQ(levels->secondaryTints, expectedTints);
}

// 90 frames at 30 fps whose frame f drives its one cell to f.
LmrtFile ninetyFrames(bool loop) {
  std::vector<LmrtRecord> records;
  for (int f = 0; f < 90; ++f) {
    const LmrtCell cell = lit(static_cast<std::uint8_t>(f), {});
    // Key frames fall at 0, 30 and 60. The frame numbers stay below 256, so each has its own
    // drive.
    records.push_back(f % 30 == 0 ? lmrtKeyFrame(0, {cell}) : lmrtDeltaFrame(lmrt::kDrive, {{0, cell}}));
  }
  return lmrtRecording(1, 1, 30, 0, records, loop);
}

TEST_F(StageBakedPlaybackTest, TimesWrapByTheShowsDuration) {
  const BakedShow looping = recordings_.add("loop", ninetyFrames(true), 3.0);
  const GridLayout grid{1, 1, QSizeF(1, 1)};
  const auto frameAt = [&](const BakedShow& show, double seconds) {
    const auto levels = playback_.levels(show, false, grid, seconds);
    // Undoes the division by 255; rounding absorbs what the division lost. -1 stands for a show
    // without levels.
    return levels ? static_cast<int>(std::lround(levels->primaryLevels[0] * 255)) : -1;
  };
  struct Case {
    double seconds;
    int frame;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  // Negative and non-finite times read as the start instead of wrapping. 62.95 is 20 rounds of 3 s
  // plus 2.95, and 2.95 × 30 is 88.5, so frame 88.
  for (const Case& c : std::vector<Case>{{3.2, 6}, {1.0, 30}, {-1.0, 0}, {nan, 0}, {infinity, 0}, {62.95, 88}}) {
    EXPECT_EQ(frameAt(looping, c.seconds), c.frame) << c.seconds;
  }
  // A show a little longer than its recording (within the tolerance) reaches past the last
  // frame: a looping recording wraps there, another holds its last frame.
  BakedShow longer = looping;
  longer.duration = 3.0009;
  // 3.0005 is within the show's 3.0009, so the show does not wrap it. At 30 fps it is frame 90,
  // one past the end, and the recording's own loop decides.
  EXPECT_EQ(frameAt(longer, 3.0005), 0);
  const BakedShow held = recordings_.add("held", ninetyFrames(false), 3.0009);
  EXPECT_EQ(frameAt(held, 3.0005), 89);
  // Past the show's duration the time wraps to 0.0001, so even a holding recording starts again.
  EXPECT_EQ(frameAt(held, 3.0010), 0);
}

TEST_F(StageBakedPlaybackTest, BindsAgainOnlyForAnotherRecordingOrDuration) {
  const BakedShow first = recordings_.add("first", ninetyFrames(true), 3.0);
  BakedShow missing = first;
  missing.asset.id = "missing";
  const GridLayout grid{1, 1, QSizeF(1, 1)};

  LmvnPlayback* bound = playback_.bind(first);
  ASSERT_NE(bound, nullptr);
  bound->seek(40);
  EXPECT_EQ(playback_.bind(first), bound);
  EXPECT_EQ(bound->resolvedFrame(), 40);  // the same playback, where it was

  EXPECT_FALSE(playback_.levels(missing, false, grid, 0));
  EXPECT_FALSE(playback_.levels(missing, false, grid, 1));
  // Two calls but one request: the failure is remembered.
  EXPECT_EQ(recordings_.requests["missing"], 1);

  // Binds the first recording again after the missing one, so the next bind differs from it in
  // duration alone.
  ASSERT_TRUE(playback_.levels(first, false, grid, 0));
  BakedShow otherDuration = first;
  otherDuration.duration = 3.0005;  // still within the recording's tolerance
  LmvnPlayback* rebound = playback_.bind(otherDuration);
  ASSERT_NE(rebound, nullptr);
  EXPECT_EQ(rebound->resolvedFrame(), -1);      // a fresh playback
  EXPECT_EQ(recordings_.requests["first"], 1);  // of the recording decoded once
}

}  // namespace
}  // namespace lumivane
