// Baked recordings: resolving a 192 × 108 recording of 900 frames at 30 fps with a key frame
// each second (read from the data directory, digest, inflate, check every record), and the
// board levels of a 4K board (3840 × 2160 points at LED pitch 6, a 640 × 360 grid) per frame,
// playing forward and after a backward seek.

#include "effects/recordings/baked_show_resolution.h"
#include "effects/recordings/stage_baked_playback.h"
#include "platform/sha256.h"
#include "support/lmrt_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace lumivane {
namespace {

constexpr int kColumns = 192;
constexpr int kRows = 108;
constexpr int kFPS = 30;
constexpr int kFrames = 900;

// A bright band sweeping across the grid: each frame relights the columns the band enters and
// leaves (about a tenth of the cells), in a colour that cycles; every 30th frame is a key frame.
QByteArray sweepingBand() {
  using namespace testing;
  const auto cellAt = [](int column, int frame) {
    LmrtCell cell;
    const int distance = std::abs(column - (frame * 3) % kColumns);
    cell.drive = static_cast<std::uint8_t>(distance < 12 ? 255 - distance * 20 : 0);
    if (cell.drive > 0) cell.tint = {static_cast<std::uint8_t>(frame), 128, static_cast<std::uint8_t>(255 - frame)};
    cell.flags = distance == 0 ? 1 : 0;
    return cell;
  };
  std::vector<LmrtRecord> records;
  for (int frame = 0; frame < kFrames; ++frame) {
    if (frame % kFPS == 0) {
      std::vector<LmrtCell> cells;
      for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) cells.push_back(cellAt(column, frame));
      }
      records.push_back(lmrtKeyFrame(0, cells, static_cast<std::uint16_t>(frame * 70)));
      continue;
    }
    std::vector<std::pair<std::uint16_t, LmrtCell>> changed;
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const LmrtCell now = cellAt(column, frame);
        const LmrtCell before = cellAt(column, frame - 1);
        if (now.drive != before.drive || now.tint != before.tint || now.flags != before.flags) {
          changed.emplace_back(static_cast<std::uint16_t>(row * kColumns + column), now);
        }
      }
    }
    records.push_back(lmrtDeltaFrame(lmrt::kDrive | lmrt::kTint | lmrt::kFlags | lmrt::kPhase, changed,
                                     static_cast<std::uint16_t>(frame * 70)));
  }
  return lmrtRecording(kColumns, kRows, kFPS, 0, records).bytes();
}

// The recording installed in a data directory of its own for the life of the process.
struct InstalledRecording {
  QTemporaryDir directory;
  BakedShow show;

  InstalledRecording() {
    const QByteArray bytes = sweepingBand();
    qputenv("XDG_DATA_HOME", QFile::encodeName(directory.path()));
    QDir().mkpath(directory.filePath(QStringLiteral("lumivane/RuntimeAssets")));
    QFile file(directory.filePath(QStringLiteral("lumivane/RuntimeAssets/sweep.lmvn")));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    show.asset = {"sweep", sha256HexDigest(bytes).toStdString(), bytes.size()};
    show.duration = static_cast<double>(kFrames) / kFPS;
  }

  static InstalledRecording& shared() {
    static InstalledRecording recording;
    return recording;
  }
};

LmvnBakedAssetResolver runtimeAssets() {
  return LmvnBakedAssetResolver({&LmvnBakedAssetResolver::runtimeAssetsProvider});
}

void BM_Resolve192x108Recording900Frames(benchmark::State& state) {
  const BakedShow& show = InstalledRecording::shared().show;
  state.counters["fileKiB"] = static_cast<double>(show.asset.bytes) / 1024;
  for (auto _ : state) {
    BakedShowResolution resolution(runtimeAssets());  // nothing remembered
    const auto artifact = resolution.resolve(show);
    if (!artifact) state.SkipWithError("the recording does not resolve");
    benchmark::DoNotOptimize(artifact.get());
  }
}
BENCHMARK(BM_Resolve192x108Recording900Frames)->Unit(benchmark::kMillisecond);

GridLayout board4K() { return GridLayout::forField(QSizeF(3840, 2160), 6); }

// Frames of the 4K board; `step` frames apart (1 plays forward, -1 steps back, each step a seek
// from the key frame before it: on average half a second of records).
void levelsPerFrame(benchmark::State& state, int step) {
  const BakedShow& show = InstalledRecording::shared().show;
  BakedShowResolution resolution(runtimeAssets());
  StageBakedPlayback playback(resolution);
  const GridLayout grid = board4K();
  int frame = 0;
  for (auto _ : state) {
    const auto levels = playback.levels(show, false, grid, (frame + 0.5) / kFPS);
    if (!levels) state.SkipWithError("the recording does not play");
    benchmark::DoNotOptimize(levels->primaryLevels.data());
    frame = (frame + step + kFrames) % kFrames;
  }
  state.SetItemsProcessed(state.iterations() * grid.cellCount());
}

void BM_LevelsPerFrameForward4KBoard(benchmark::State& state) { levelsPerFrame(state, 1); }
BENCHMARK(BM_LevelsPerFrameForward4KBoard)->Unit(benchmark::kMillisecond);

void BM_LevelsPerFrameBackward4KBoard(benchmark::State& state) { levelsPerFrame(state, -1); }
BENCHMARK(BM_LevelsPerFrameBackward4KBoard)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumivane

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
