// The stage lanes' frame passes on a headless GL context, each beside the plain board frame of
// the same size and reported as a ratio: the fireworks lane with the built-in show at its
// busiest moment, and the cluster lane with a christmas surround round a hop relay, on a
// full-HD canvas at the sign's default pitch. The message is prepared once per message, so a
// frame costs the shell query (fireworks), one uniform block and the lane's compute pass. A
// lane draws at the scale the board composes it at (argument 1) or at every canvas pixel
// (argument 0).

#include "effects/lanes/stage_effect_frame.h"
#include "effects/lanes/stage_effect_source.h"
#include "effects/lanes/stage_fireworks_compositor.h"
#include "objects/object_board_compositor.h"
#include "platform/gpu/gl_context_egl.h"
#include "platform/gpu/gl_device.h"
#include "platform/gpu/shader_library.h"
#include "platform/gpu/submission_gate.h"
#include "render/board/board_renderer.h"
#include "render/still/still_frame.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

namespace lumivane {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kPitch = 10;
// The rasterised message's size at 100 points, roughly: where the kernel samples it.
constexpr QSizeF kMessagePixels{900, 140};

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct StageLaneBench {
  StageLaneBench()
      : context(gpu::HeadlessEGLContext::create()),
        device(gpu::GLDevice::create(context)),
        renderer(device),
        compositor(device, gpu::ShaderLibrary::makeDefault()),
        cluster(device, gpu::ShaderLibrary::makeDefault()) {
    gpu::SubmissionGate::shared().markLaunched();
    view.message = QStringLiteral("HELLO, LED WORLD");
    view.playbackMode = PlaybackMode::still;
    view.ledPitch = kPitch;
    loadStillFrame(renderer, view, QSizeF(kWidth, kHeight));
    target = device->makeTexture({kWidth, kHeight, gpu::PixelFormat::bgra8Unorm});
    pass = gpu::clearingRenderPass(target, {0, 0, 0, 1});
    message = device->makeTexture({static_cast<int>(kMessagePixels.width()), static_cast<int>(kMessagePixels.height()),
                                   gpu::PixelFormat::bgra8Unorm});
    owned = device->makeTexture({static_cast<int>(kMessagePixels.width()), static_cast<int>(kMessagePixels.height()),
                                 gpu::PixelFormat::rgba16Float});
    const FireworksShow& show = nagaokaFireworksShow();
    live = show.shells(show.busiestMoment());
  }

  bool drawFireworksFrame(double compositionScale) {
    auto commands = device->makeCommandBuffer();
    compositor.composite(message, message, owned, live, stageEffectMessageRect(kMessagePixels, QSizeF(kWidth, kHeight)),
                         {1, 0.98f, 0.95f}, static_cast<float>(kPitch), false, kWidth, kHeight, *commands,
                         compositionScale);
    commands->commit();
    commands->waitUntilCompleted();
    return commands->status() == gpu::CommandBufferStatus::completed;
  }

  bool drawClusterFrame(double seconds, double compositionScale) {
    StageEffect effect;
    effect.surround = StageEffect::Surround::christmas;
    effect.presentation = StageEffect::Presentation::hopRelay;
    auto commands = device->makeCommandBuffer();
    cluster.render(view.message, view.fontSelection, ColorMode::named(ColorMode::Kind::white), effect, false, seconds,
                   kWidth, kHeight, static_cast<float>(kPitch), false, *commands, compositionScale);
    commands->commit();
    commands->waitUntilCompleted();
    return commands->status() == gpu::CommandBufferStatus::completed;
  }

  bool drawBoardFrame() {
    auto commands = device->makeCommandBuffer();
    if (!renderer.encodeBoardPass(pass, *commands)) return false;
    if (!gpu::SubmissionGate::shared().commitIfActive(renderer.submissionOwnerID(), commands)) return false;
    commands->waitUntilCompleted();
    return commands->status() == gpu::CommandBufferStatus::completed;
  }

  std::shared_ptr<gpu::HeadlessEGLContext> context;
  std::shared_ptr<gpu::GLDevice> device;
  BoardRenderer renderer;
  BoardConfiguration view;
  StageFireworksCompositor compositor;
  StageEffectSource cluster;
  std::shared_ptr<gpu::Texture> target;
  std::shared_ptr<gpu::Texture> message;
  std::shared_ptr<gpu::Texture> owned;
  gpu::RenderPassDescriptor pass;
  FireworksShow::LiveShells live;
};

// Each round draws one lane pass and one board frame, so both see the same machine load.
template <class DrawLane>
void measureBesideTheBoard(benchmark::State& state, StageLaneBench& bench, const DrawLane& drawLane) {
  if (!drawLane() || !bench.drawBoardFrame()) {
    state.SkipWithError("the lane or the board could not be drawn");
    return;
  }
  double laneTotal = 0;
  double boardTotal = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    drawLane();
    const double seconds = secondsSince(start);
    laneTotal += seconds;
    state.SetIterationTime(seconds);
    state.PauseTiming();
    const auto boardStart = Clock::now();
    bench.drawBoardFrame();
    boardTotal += secondsSince(boardStart);
    state.ResumeTiming();
  }
  const auto rounds = static_cast<double>(state.iterations());
  state.counters["lane_ms"] = laneTotal / rounds * 1e3;
  state.counters["board_ms"] = boardTotal / rounds * 1e3;
  state.counters["lane_per_board"] = laneTotal / boardTotal;
}

double scaleOf(const benchmark::State& state) {
  return state.range(0) != 0 ? ObjectBoardCompositor::compositionScaleForCells(kPitch) : 1.0;
}

void BM_BusiestFireworksFrame(benchmark::State& state) {
  StageLaneBench bench;
  const double scale = scaleOf(state);
  measureBesideTheBoard(state, bench, [&] { return bench.drawFireworksFrame(scale); });
  state.counters["shells"] = static_cast<double>(bench.live.shells.size());
}
BENCHMARK(BM_BusiestFireworksFrame)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A moving frame each round: the relay hops on and the surround's chase runs.
void BM_ChristmasRelayFrame(benchmark::State& state) {
  StageLaneBench bench;
  const double scale = scaleOf(state);
  double seconds = 1;
  measureBesideTheBoard(state, bench, [&] { return bench.drawClusterFrame(seconds += 1.0 / 60, scale); });
}
BENCHMARK(BM_ChristmasRelayFrame)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace lumivane

BENCHMARK_MAIN();
