/*
 * Plays small generated recordings and checks which frame a time maps to, how many records a seek
 * applies and which bytes of the plane a record changes. Recordings are written to bytes and
 * decoded first, so the playback works on a real artifact. The plane carries state from one seek
 * to the next, which makes the order of the seeks in a test part of its expectations.
 */
#include "effects/recordings/lmvn_playback.h"

#include "support/lmrt_writer.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace lumivane {
namespace {

using namespace testing;
using Decoder = LmvnRuntimeDecoder;

std::shared_ptr<const Decoder::Artifact> decoded(const LmrtFile& file) {
  auto result = Decoder::decode(file.bytes());
  // A recording that does not decode is a mistake in the test itself, so it throws here instead of
  // leaving a null artifact to the playback.
  if (!std::holds_alternative<Decoder::Artifact>(result)) throw std::runtime_error("fixture does not decode");
  return std::make_shared<const Decoder::Artifact>(std::get<Decoder::Artifact>(std::move(result)));
}

LmrtCell driven(std::uint8_t drive) {
  LmrtCell cell;
  cell.drive = drive;
  return cell;
}

// `frames` frames of `cells` cells, key frames at `keys`: frame f drives cell f mod cells to
// f + 1 (a key frame drives every other cell to its own index too), so the plane tells which
// records reached it.
LmrtFile countingRecording(int cells, int frames, std::vector<int> keys, bool loop, int fps = 30) {
  std::vector<LmrtRecord> records;
  for (int f = 0; f < frames; ++f) {
    // With 4 cells, key frame 30 marks cell 2 and writes the drives 0, 1, 31, 3. The phase of each
    // record is its frame number. Drives are single bytes, so f + 1 stays distinct up to 255
    // frames.
    const auto marked = static_cast<std::uint16_t>(f % cells);
    if (std::find(keys.begin(), keys.end(), f) != keys.end()) {
      std::vector<LmrtCell> all;
      for (int c = 0; c < cells; ++c) all.push_back(driven(static_cast<std::uint8_t>(c == marked ? f + 1 : c)));
      records.push_back(lmrtKeyFrame(0, all, static_cast<std::uint16_t>(f)));
    } else {
      records.push_back(lmrtDeltaFrame(lmrt::kDrive | lmrt::kPhase,
                                       {{marked, driven(static_cast<std::uint8_t>(f + 1))}},
                                       static_cast<std::uint16_t>(f)));
    }
  }
  return lmrtRecording(cells, 1, fps, 0, records, loop);
}

TEST(LmvnPlaybackTest, FrameIndices) {
  const LmvnPlayback looping(decoded(countingRecording(3, 90, {0}, true)));
  const LmvnPlayback holding(decoded(countingRecording(3, 90, {0}, false)));
  constexpr double kHuge = 1e300;
  // 1e300 seconds at 30 fps lies far outside 64 bits. The expected frames are those of the largest
  // and smallest 64-bit integers wrapped by 90, which are 7 and 82.
  const std::int64_t wrappedMax = std::numeric_limits<std::int64_t>::max() % 90;
  // The remainder of a negative number is negative in C++, here -8, so 90 is added to bring it
  // into 0 to 89.
  const std::int64_t wrappedMin = (std::numeric_limits<std::int64_t>::min() % 90 + 90) % 90;
  struct Case {
    double seconds;
    std::int64_t looping;
    std::int64_t holding;
  };
  // Times round down, not towards zero: -0.01 s is frame -0.3, hence -1, which wraps to 89 when
  // looping and clamps to 0 when holding.
  const std::vector<Case> cases = {
      {0, 0, 0},
      {0.2, 6, 6},
      {2.999, 89, 89},
      {3.0, 0, 89},
      {3.2, 6, 89},
      {-0.01, 89, 0},
      {-3.0, 0, 0},
      {-3.01, 89, 0},
      {kHuge, wrappedMax, 89},
      {-kHuge, wrappedMin, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(looping.frameIndex(c.seconds), c.looping) << c.seconds;
    EXPECT_EQ(holding.frameIndex(c.seconds), c.holding) << c.seconds;
  }
}

TEST(LmvnPlaybackTest, StepsForwardOneRecordAndSeeksBackFromTheKeyFrameBefore) {
  const auto artifact = decoded(countingRecording(4, 45, {0, 30}, true));
  LmvnPlayback playback(artifact);
  EXPECT_EQ(playback.resolvedFrame(), -1);

  playback.seek(40);  // the first seek starts at the key frame 30
  // Records 30 to 40 are 11; the count keeps growing over later seeks and is not reset by going
  // back.
  EXPECT_EQ(playback.appliedRecordCount(), 11);
  playback.seek(41);
  EXPECT_EQ(playback.appliedRecordCount(), 12);
  playback.seek(41);
  EXPECT_EQ(playback.appliedRecordCount(), 12);
  playback.seek(10);  // back: the plane starts again from frame 0
  // Records 0 to 10 add 11 to the 12 applied before.
  EXPECT_EQ(playback.appliedRecordCount(), 23);
  EXPECT_EQ(playback.resolvedFrame(), 10);

  // Frame 10 as a fresh playback shows it; frames 7 to 10 marked the four cells last.
  LmvnPlayback fresh(artifact);
  fresh.seek(10);
  EXPECT_EQ(playback.plane(), fresh.plane());
  EXPECT_EQ(playback.rainbowPhase(), 10);
  std::vector<std::uint8_t> drives;
  for (const LmvnBakedCell& cell : playback.plane()) drives.push_back(cell.primaryDrive);
  // Frame 8 drove cell 0 to 9, frame 9 cell 1 to 10, frame 10 cell 2 to 11 and frame 7 cell 3 to
  // 8.
  EXPECT_EQ(drives, (std::vector<std::uint8_t>{9, 10, 11, 8}));

  playback.seek(1000);  // clamped to the last frame
  EXPECT_EQ(playback.resolvedFrame(), 44);
  playback.seek(-5);
  EXPECT_EQ(playback.resolvedFrame(), 0);
}

TEST(LmvnPlaybackTest, ARecordWritesOnlyItsChannelsOfItsCells) {
  std::vector<LmrtCell> cells(8);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i].drive = static_cast<std::uint8_t>(i);
    cells[i].tint = {1, 1, 1};
    cells[i].flags = 1;
  }
  LmrtCell changed;
  changed.drive = 200;
  changed.tint = {10, 20, 30};
  changed.flags = 0;  // not carried by the record below
  const LmrtFile file = lmrtRecording(
      8, 1, 30, 0,
      {lmrtKeyFrame(0, cells, 77), lmrtDeltaFrame(lmrt::kDrive | lmrt::kTint, {{3, changed}, {7, changed}})});
  LmvnPlayback playback(decoded(file));
  playback.seek(0);
  // A copy, since the next seek changes the plane and the expectation is built from its earlier
  // state.
  const std::vector<LmvnBakedCell> before = playback.plane();
  playback.seek(1);

  std::vector<LmvnBakedCell> expected = before;
  for (const std::size_t i : {3u, 7u}) {
    expected[i].primaryDrive = 200;
    expected[i].tintR = 10;
    expected[i].tintG = 20;
    expected[i].tintB = 30;
  }
  EXPECT_EQ(playback.plane(), expected);
  EXPECT_EQ(playback.rainbowPhase(), 77);  // kept: the delta carries no phase
  EXPECT_EQ(playback.plane()[3].cellFlags, 1);
}

}  // namespace
}  // namespace lumivane
