// A scrolling message painted with a character rainbow at 1920 × 1080, pitch 10, against the
// same message unpainted: per frame, load the frame at the next scroll time (the banner is
// placed anew; its mask is rasterised once), compose the layers and draw the board, waiting
// for the GPU.

#include "platform/gpu/gl_context_egl.h"
#include "platform/gpu/gl_device.h"
#include "platform/gpu/submission_gate.h"
#include "render/board/board_renderer.h"
#include "render/still/still_frame.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace lumivane {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

void drawScrollingFrames(benchmark::State& state, std::optional<TextPaint> paint) {
  auto context = gpu::HeadlessEGLContext::create();
  auto device = gpu::GLDevice::create(context);
  gpu::SubmissionGate::shared().markLaunched();
  BoardRenderer renderer(device);
  BoardConfiguration view;
  view.message = QStringLiteral("HELLO, LED WORLD");
  view.materialStyle = MaterialStyle::classic;
  view.playbackMode = PlaybackMode::scrolling;
  view.textScale = 2;
  view.ledPitch = 10;
  view.boardTint = {1, 1, 1};
  view.bannerPaint = std::move(paint);
  const auto target = device->makeTexture({kWidth, kHeight, gpu::PixelFormat::bgra8Unorm});
  const gpu::RenderPassDescriptor pass = gpu::clearingRenderPass(target, {0, 0, 0, 1});

  double time = 0;
  for (auto _ : state) {
    time += 1.0 / 60;
    view.timestamp = time;
    view.scrollTimestamp = time;
    loadStillFrame(renderer, view, QSizeF(kWidth, kHeight));
    auto commands = device->makeCommandBuffer();
    if (!renderer.encodeBoardPass(pass, *commands)) {
      state.SkipWithError("the board could not be drawn");
      return;
    }
    gpu::SubmissionGate::shared().commitIfActive(renderer.submissionOwnerID(), commands);
    commands->waitUntilCompleted();
    device->pollCompletions();
  }
  state.counters["banner masks"] = static_cast<double>(renderer.bannerMasks().preparationCount());
}

void BM_ScrollingUnpainted(benchmark::State& state) { drawScrollingFrames(state, std::nullopt); }
void BM_ScrollingCharacterRainbow(benchmark::State& state) {
  drawScrollingFrames(state, TextPaint{TextPaint::CharacterRainbow{true}});
}

BENCHMARK(BM_ScrollingUnpainted)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScrollingCharacterRainbow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lumivane

BENCHMARK_MAIN();
