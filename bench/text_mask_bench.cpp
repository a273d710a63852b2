// Rasterising messages into text masks on one thread, in the pinned test fonts: a comment of
// the audience feed, a long still message fitted to a full-HD field, and the same message set
// vertically. "Warm" runs repeat one request, as a board re-rasterising the same text does
// (the thread's layouts and glyphs are remembered); "cold" runs change the field a little every
// time, so each request sets its text at a new size and draws every glyph afresh.
//
// A full-HD mask is three fresh buffers of about 3 MiB (text, emoji, identifiers). The bench
// tunes the allocator as the application does (keepFreedMemoryForReuse), so freed buffers are
// reused rather than faulted in again page by page.

#include "platform/allocator_tuning.h"
#include "platform/fonts/pinned_fonts.h"
#include "text/cell_fitted_text_mask.h"
#include "text/font_selection.h"
#include "text/text_mask.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace lumivane {
namespace {

const bool kFontsPinned = testing::pinTestFonts().ok;

// 20 characters, as a typical comment.
const QString kComment = QStringLiteral("Great stream! 🎉 GG!");

// 6 lines, 320 characters.
QString longMessage() {
  const QString lines[] = {
      QStringLiteral("Welcome to the Friday night livestream, everyone!"),
      QStringLiteral("Tonight we are building an LED sign from scratch."),
      QStringLiteral("Questions go in the chat, and we read every one."),
      QStringLiteral("Next up: wiring, power budgets and colour modes."),
      QStringLiteral("Remember to stretch, drink water and be kind 😀"),
      QStringLiteral("Stay for the raffle at the end of the show, 9 PM!!"),
  };
  QString message;
  for (const QString& line : lines) {
    if (!message.isEmpty()) message += u'\n';
    message += line;
  }
  while (message.size() < 320) message += u'!';
  return message.left(320);
}

void requirePinnedFonts(benchmark::State& state) {
  if (!kFontsPinned) state.SkipWithError("the pinned font files are missing");
}

void reportMaskSize(benchmark::State& state, const std::optional<TextMask>& mask) {
  if (!mask) {
    state.SkipWithError("no mask");
    return;
  }
  state.counters["width"] = mask->size.width();
  state.counters["height"] = mask->size.height();
}

void BM_CommentFitted4096x96(benchmark::State& state) {
  requirePinnedFonts(state);
  const bool cold = state.range(0) != 0;
  const FontSelection& font = FontSelection::systemHeavy();
  std::optional<TextMask> mask;
  double nudge = 0;
  for (auto _ : state) {
    if (cold) nudge += 0.001;
    mask = TextMask::rasterizeFitted(kComment, false, font, true, {}, QSizeF(4096, 96 + nudge), 3.6, 1);
    benchmark::DoNotOptimize(mask);
  }
  reportMaskSize(state, mask);
}
BENCHMARK(BM_CommentFitted4096x96)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LongMessageFitted1920x1080(benchmark::State& state) {
  requirePinnedFonts(state);
  const bool cold = state.range(0) != 0;
  const bool identifiers = state.range(1) != 0;
  const QString message = longMessage();
  const FontSelection& font = FontSelection::systemHeavy();
  std::optional<TextMask> mask;
  double nudge = 0;
  for (auto _ : state) {
    if (cold) nudge += 0.01;
    mask = TextMask::rasterizeFitted(message, true, font, identifiers, {}, QSizeF(1920 + nudge, 1080), 1, 1);
    benchmark::DoNotOptimize(mask);
  }
  reportMaskSize(state, mask);
}
BENCHMARK(BM_LongMessageFitted1920x1080)
    ->ArgNames({"cold", "identifiers"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

void BM_LongMessageVertical1920x1080(benchmark::State& state) {
  requirePinnedFonts(state);
  const bool cold = state.range(0) != 0;
  const QString message = longMessage();
  const FontSelection& font = FontSelection::systemHeavy();
  std::optional<TextMask> mask;
  double nudge = 0;
  for (auto _ : state) {
    if (cold) nudge += 0.01;
    mask = TextMask::rasterizeVertical(message, true, font, std::nullopt, QSizeF(1920, 1080 + nudge), 1, 1,
                                       std::nullopt, false, false, {});
    benchmark::DoNotOptimize(mask);
  }
  reportMaskSize(state, mask);
}
BENCHMARK(BM_LongMessageVertical1920x1080)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A short still message on a board of 4-point cells whose nominal line is `lineCells` cells tall
// (the counters give the mask drawn, borders included), drawn
// fitted to the cells (hinted at one pixel per cell, then enlarged) or as a fine mask at one
// pixel per point: the two paths on either side of TextCellGrid::kFittedBelowLineCells. Cold
// runs nudge the field, so every request sets and draws its glyphs afresh.
void BM_ShortMessageOnCells(benchmark::State& state) {
  requirePinnedFonts(state);
  const double lineCells = static_cast<double>(state.range(0));
  const bool fitted = state.range(1) != 0;
  const bool cold = state.range(2) != 0;
  constexpr double kCell = 4;
  // A 120-point field's line is 26 points per unit of text scale.
  const QSizeF field(1200, 120);
  const double textScale = lineCells * kCell / 26.0;
  const TextCellGrid grid{QSizeF(kCell, kCell), fitted ? TextCellGrid::kFittedBelowLineCells + 100 : 0};
  std::optional<TextMask> mask;
  double nudge = 0;
  for (auto _ : state) {
    if (cold) nudge += 0.001;
    mask = rasterizeFittedToCells(QStringLiteral("Open 24/7"), true, FontSelection::systemHeavy(), false, {},
                                  QSizeF(field.width(), field.height() + nudge), textScale, 1, grid);
    benchmark::DoNotOptimize(mask);
  }
  reportMaskSize(state, mask);
}
BENCHMARK(BM_ShortMessageOnCells)
    ->ArgNames({"lineCells", "fitted", "cold"})
    ->ArgsProduct({{8, 12, 14, 16, 18, 20, 24}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumivane

// The allocator is tuned as the application tunes it, so the figures are the ones it sees.
int main(int argc, char** argv) {
  lumivane::keepFreedMemoryForReuse();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
