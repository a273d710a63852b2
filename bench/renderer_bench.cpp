// The LED board renderer on a headless GL context: one board frame (encode, commit through the
// gate, wait for the GPU) beside one trivial full-screen pass (a single textured quad) into the
// same target, reported as a ratio; and the CPU cost of a new message (rasterise, upload the
// text textures, rewrite the uniform block).

#include "platform/allocator_tuning.h"
#include "platform/gpu/gl_context_egl.h"
#include "platform/gpu/gl_device.h"
#include "platform/gpu/shader_library.h"
#include "platform/gpu/submission_gate.h"
#include "render/board/board_renderer.h"
#include "render/still/still_frame.h"
#include "trivial_pass.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>

namespace lumivane {
namespace {

using Clock = std::chrono::steady_clock;

struct BoardSize {
  int width;
  int height;
  double pitch;
};
// A full-HD display at the sign's default pitch and at a fine one, a 4K display at its smallest
// pitch, and an 8K display at that pitch.
constexpr std::array kBoards = {BoardSize{1920, 1080, 10}, BoardSize{1920, 1080, 4}, BoardSize{3840, 2160, 6},
                                BoardSize{7680, 4320, 6}};

// A headless device drawing one board into an offscreen target of the board's size.
struct BoardBench {
  explicit BoardBench(const BoardSize& size, MaterialStyle material = MaterialStyle::classic)
      : context(gpu::HeadlessEGLContext::create()), device(gpu::GLDevice::create(context)), renderer(device) {
    gpu::SubmissionGate::shared().markLaunched();
    view.message = QStringLiteral("HELLO, LED WORLD");
    view.materialStyle = material;
    view.playbackMode = PlaybackMode::still;
    view.textScale = 2;
    view.ledPitch = size.pitch;
    viewSize = QSizeF(size.width, size.height);
    loadStillFrame(renderer, view, viewSize);
    target = device->makeTexture({size.width, size.height, gpu::PixelFormat::bgra8Unorm});
    // Cleared to transparent black, as a view clears its drawable before the board.
    pass = gpu::clearingRenderPass(target, {0, 0, 0, 0});
    trivialPassReady = target && trivialPass.prepare(*device, *target);
  }

  bool drawBoardFrame() {
    auto commands = device->makeCommandBuffer();
    if (!renderer.encodeBoardPass(pass, *commands)) return false;
    if (!gpu::SubmissionGate::shared().commitIfActive(renderer.submissionOwnerID(), commands)) return false;
    commands->waitUntilCompleted();
    return commands->status() == gpu::CommandBufferStatus::completed;
  }

  bool drawTrivialFrame() {
    if (!trivialPassReady) return false;
    auto commands = device->makeCommandBuffer();
    trivialPass.encode(*commands->makeRenderCommandEncoder(pass));
    commands->commit();
    commands->waitUntilCompleted();
    return commands->status() == gpu::CommandBufferStatus::completed;
  }

  std::shared_ptr<gpu::HeadlessEGLContext> context;
  std::shared_ptr<gpu::GLDevice> device;
  BoardRenderer renderer;
  BoardConfiguration view;
  QSizeF viewSize;
  std::shared_ptr<gpu::Texture> target;
  lumivane::bench::TrivialPass trivialPass;
  bool trivialPassReady = false;
  gpu::RenderPassDescriptor pass;
};

std::string boardLabel(const BoardSize& size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height) + " pitch " +
         std::to_string(static_cast<int>(size.pitch));
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Each round draws one board frame and one trivial frame into the same target, so both see the
// same machine load; the ratio of their means is the figure that carries across machines.
void BM_BoardFrame(benchmark::State& state) {
  const BoardSize& size = kBoards[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(boardLabel(size));
  BoardBench bench(size);
  if (!bench.drawBoardFrame() || !bench.drawTrivialFrame()) {
    state.SkipWithError("the board could not be drawn");
    return;
  }
  double boardTotal = 0;
  double trivialTotal = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    bench.drawBoardFrame();
    const double seconds = secondsSince(start);
    boardTotal += seconds;
    state.SetIterationTime(seconds);
    state.PauseTiming();
    const auto trivialStart = Clock::now();
    bench.drawTrivialFrame();
    trivialTotal += secondsSince(trivialStart);
    state.ResumeTiming();
  }
  const auto rounds = static_cast<double>(state.iterations());
  state.counters["cells"] = static_cast<double>(bench.renderer.grid().cellCount());
  state.counters["board_ms"] = boardTotal / rounds * 1e3;
  state.counters["trivial_ms"] = trivialTotal / rounds * 1e3;
  state.counters["board_per_trivial"] = boardTotal / trivialTotal;
}
BENCHMARK(BM_BoardFrame)
    ->DenseRange(0, static_cast<int>(kBoards.size()) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

void BM_MessageChange(benchmark::State& state) {
  const BoardSize& size = kBoards[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(boardLabel(size));
  BoardBench bench(size);
  const BoardConfiguration& view = bench.view;
  const std::array messages = {QStringLiteral("HELLO, LED WORLD"), QStringLiteral("GOODBYE, LED WORLD")};
  std::size_t turn = 0;
  BoardRenderer::Uniforms uniforms = *bench.renderer.lastUniforms();
  for (auto _ : state) {
    bench.renderer.rebuildTextTextures(messages[turn++ % messages.size()], view.playbackMode, view.scrollAxis,
                                       view.allowsPortraitTate, view.fontSelection, bench.viewSize.width(),
                                       bench.viewSize.height(), view.textScale);
    uniforms.textRect[2] = static_cast<float>(bench.renderer.textSize().width());
    bench.renderer.writeUniforms(uniforms);
  }
  state.counters["text_px"] = bench.renderer.textSize().width() * bench.renderer.textSize().height();
}
BENCHMARK(BM_MessageChange)->DenseRange(0, static_cast<int>(kBoards.size()) - 1)->Unit(benchmark::kMillisecond);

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
