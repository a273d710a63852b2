// Board maths that runs each time a board configuration is applied: resampling per-cell layers
// between grids and filling the tint words of a large board.

#include "model/board/grid_layout.h"
#include "render/board/cell_frame_cells.h"
#include "render/board/cell_tint_state.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace lumivane {
namespace {

std::vector<double> rampLevels(const GridLayout& grid) {
  std::vector<double> levels(static_cast<std::size_t>(grid.cellCount()));
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = static_cast<double>(i % 97) / 96.0;
  return levels;
}

// Sparse colours over blank cells, as a recording's tint layer looks.
std::vector<CellTint> patchyTints(const GridLayout& grid, CellTint colour) {
  std::vector<CellTint> tints(static_cast<std::size_t>(grid.cellCount()), kCellTintNone);
  for (std::size_t i = 0; i < tints.size(); i += 3) tints[i] = i % 7 == 0 ? kCellTintRainbow : colour;
  return tints;
}

// A 4K display (3840 × 2160 points) at the smallest pitch the sign allows.
GridLayout board4K() { return GridLayout::forField(QSizeF(3840, 2160), 6); }

void BM_ResampleLevels192x108To384x216(benchmark::State& state) {
  const GridLayout from{108, 192, QSizeF(1, 1)};
  const GridLayout to{216, 384, QSizeF(5, 5)};
  const std::vector<double> levels = rampLevels(from);
  for (auto _ : state) {
    std::vector<double> result = GridLayout::resampleLevels(levels, from, to);
    benchmark::DoNotOptimize(result.data());
  }
  state.SetItemsProcessed(state.iterations() * to.cellCount());
}
BENCHMARK(BM_ResampleLevels192x108To384x216);

void BM_ResampleTintsTo4KBoard(benchmark::State& state) {
  const GridLayout from{108, 192, QSizeF(1, 1)};
  const GridLayout to = board4K();
  const std::vector<CellTint> tints = patchyTints(from, 0x01FF8000);
  for (auto _ : state) {
    std::vector<CellTint> result = GridLayout::resampleTints(tints, from, to);
    benchmark::DoNotOptimize(result.data());
  }
  state.SetItemsProcessed(state.iterations() * to.cellCount());
}
BENCHMARK(BM_ResampleTintsTo4KBoard);

// The whole tint step of an apply on a 4K board: resample the given layer, fill its blank cells
// from an overlay, compare with the previous tints and look for the rainbow. The source
// alternates so that every update changes the layer.
void BM_FillTintWords4KBoard(benchmark::State& state) {
  const GridLayout from{108, 192, QSizeF(1, 1)};
  const GridLayout to = board4K();
  const std::optional<std::vector<CellTint>> sources[2] = {patchyTints(from, 0x01FF8000),
                                                           patchyTints(from, 0x010080FF)};
  const std::optional<std::vector<CellTint>> overlay = patchyTints(to, 0x0100FF00);
  CellTintState tintState;
  std::size_t turn = 0;
  for (auto _ : state) {
    const bool changed = tintState.update(sources[turn++ % 2], from, to, overlay);
    benchmark::DoNotOptimize(changed);
  }
  state.SetItemsProcessed(state.iterations() * to.cellCount());
}
BENCHMARK(BM_FillTintWords4KBoard);

void BM_ChaseFrameLevels4KBoard(benchmark::State& state) {
  const GridLayout grid = board4K();
  CellFrame frame;
  frame.mode = CellFrame::kModeBorderChase;
  double time = 0;
  for (auto _ : state) {
    std::vector<double> levels = ledFrameCellLevels(frame, grid.rows, grid.columns, std::nullopt, time);
    benchmark::DoNotOptimize(levels.data());
    time += 1.0 / 60;
  }
  state.SetItemsProcessed(state.iterations() * grid.cellCount());
}
BENCHMARK(BM_ChaseFrameLevels4KBoard);

}  // namespace
}  // namespace lumivane

BENCHMARK_MAIN();
