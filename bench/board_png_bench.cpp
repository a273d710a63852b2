// The LAN remote's picture of the board: one 960 × 540 render and PNG encoding, as the remote
// page asks for once a second, of a still message and of a scrolling one (whose text moves on
// between pictures, so its text placement changes every time), from the request on the main
// thread to the picture delivered back to it. Headless GL; llvmpipe where there is no GPU.

#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "platform/defaults.h"
#include "platform/gpu/submission_gate.h"
#include "remote/frames/board_png.h"
#include "text/installed_fonts.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace lumivane {
namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;

std::optional<QByteArray> renderAndWait(BoardPNG& png, const SignModel& model, const SignLook& look,
                                        InstalledFonts& fonts, Date now) {
  std::optional<std::optional<QByteArray>> delivered;
  png.render(model, look, fonts, kWidth, kHeight, now,
             [&delivered](std::optional<QByteArray> picture) { delivered = std::move(picture); });
  while (!delivered) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return *delivered;
}

void BM_BoardPNG(benchmark::State& state) {
  const bool scrolling = state.range(0) == 1;
  QTemporaryDir directory;
  Defaults defaults(directory.filePath(QStringLiteral("defaults.json")));
  SignModel model(defaults);
  SignLook look(defaults);
  InstalledFonts::Options options;
  options.rootDirectory = directory.filePath(QStringLiteral("fonts"));
  InstalledFonts fonts(options);
  gpu::SubmissionGate::shared().markLaunched();
  model.submit(QStringLiteral("HELLO, LED WORLD"));
  model.setPlaybackMode(scrolling ? PlaybackMode::scrolling : PlaybackMode::still);

  BoardPNG png;
  Date now = Date::fromUnixSeconds(1.7e9);
  // The first picture makes the GL context and the renderer.
  if (!renderAndWait(png, model, look, fonts, now)) {
    state.SkipWithError("no picture");
    return;
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    now = now.addingSeconds(1);
    const auto picture = renderAndWait(png, model, look, fonts, now);
    if (!picture) {
      state.SkipWithError("no picture");
      return;
    }
    bytes = static_cast<std::size_t>(picture->size());
  }
  state.counters["png_bytes"] = static_cast<double>(bytes);
  state.SetLabel(scrolling ? "scrolling" : "still");
}
BENCHMARK(BM_BoardPNG)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumivane

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
