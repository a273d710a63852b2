// The fireworks lane's frame pass on a headless GL context: the built-in show at its busiest
// moment on a full-HD canvas at the sign's default pitch, beside the plain board frame of the
// same size, reported as a ratio. The message is prepared once per message, so a frame costs
// the shell query, one uniform block and this one compute pass. The lane draws at the scale the
// board composes it at (argument 1) or at every canvas pixel (argument 0).

#include "effects/lanes/stage_effect_frame.h"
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

struct FireworksBench {
  FireworksBench()
      : context(gpu::HeadlessEGLContext::create()),
        device(gpu::GLDevice::create(context)),
        renderer(device),
        compositor(device, gpu::ShaderLibrary::makeDefault()) {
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

  bool drawBoardFrame() {
    auto commands = device->makeCommandBuffer();
    if (!renderer.encodeBoardPass(pass, *commands)) return false;
    gpu::SubmissionGate& gate = gpu::SubmissionGate::shared();
    {
      const auto held = gate.lock();
      if (!gate.commitIfActive(held, renderer.submissionOwnerID(), commands)) return false;
    }
    commands->waitUntilCompleted();
    return commands->status() == gpu::CommandBufferStatus::completed;
  }

  std::shared_ptr<gpu::HeadlessEGLContext> context;
  std::shared_ptr<gpu::GLDevice> device;
  BoardRenderer renderer;
  BoardConfiguration view;
  StageFireworksCompositor compositor;
  std::shared_ptr<gpu::Texture> target;
  std::shared_ptr<gpu::Texture> message;
  std::shared_ptr<gpu::Texture> owned;
  gpu::RenderPassDescriptor pass;
  FireworksShow::LiveShells live;
};

// Each round draws one fireworks pass and one board frame, so both see the same machine load.
void BM_BusiestFireworksFrame(benchmark::State& state) {
  FireworksBench bench;
  const double scale = state.range(0) != 0 ? ObjectBoardCompositor::compositionScaleForCells(kPitch) : 1.0;
  if (!bench.drawFireworksFrame(scale) || !bench.drawBoardFrame()) {
    state.SkipWithError("the fireworks or the board could not be drawn");
    return;
  }
  double fireworksTotal = 0;
  double boardTotal = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    bench.drawFireworksFrame(scale);
    const double seconds = secondsSince(start);
    fireworksTotal += seconds;
    state.SetIterationTime(seconds);
    state.PauseTiming();
    const auto boardStart = Clock::now();
    bench.drawBoardFrame();
    boardTotal += secondsSince(boardStart);
    state.ResumeTiming();
  }
  const auto rounds = static_cast<double>(state.iterations());
  state.counters["shells"] = static_cast<double>(bench.live.shells.size());
  state.counters["fireworks_ms"] = fireworksTotal / rounds * 1e3;
  state.counters["board_ms"] = boardTotal / rounds * 1e3;
  state.counters["fireworks_per_board"] = fireworksTotal / boardTotal;
}
BENCHMARK(BM_BusiestFireworksFrame)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace lumivane

BENCHMARK_MAIN();
