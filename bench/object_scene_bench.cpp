// An object scene of 20 texts and 20 symbols whose poses change every frame on a 1920 × 1080
// board. The snapshot alone: after the first frame no raster is prepared again, so it measures
// pose interpolation, motion and the per-object bookkeeping. The whole frame: the live board
// applies the scene (building the snapshot), composes the layers and draws the board, waiting
// for the GPU. Each of its rounds also draws a plain scrolling message on a board of the same
// size, so both see the same machine load; "object_per_plain" is the ratio of their means, the
// figure that carries across machines.

#include "objects/object_live_scene.h"
#include "objects/object_source_cache.h"
#include "platform/fonts/pinned_fonts.h"
#include "platform/gpu/gl_context_egl.h"
#include "platform/gpu/gl_device.h"
#include "platform/gpu/submission_gate.h"
#include "render/live/live_board.h"
#include "render/recording_host_view.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lumivane {
namespace {

const bool kFontsPinned = testing::pinTestFonts().ok;
// The scene's timeline: its objects grow from half to one and a half times their size.
constexpr double kTimelineSeconds = 5;
constexpr int kTimelineFrames = 150;

SymbolDefinition heart() {
  SymbolDefinition definition;
  definition.id = "heart";
  definition.viewBox = {0, 0, 10, 10};
  definition.paths = {{"M5 9L1 5C-1 2 3 -1 5 2C7 -1 11 2 9 5Z", SymbolDefinitionPath::Rule::winding}};
  definition.supportedMotions = {SymbolMotion::bounce, SymbolMotion::pulse};
  definition.defaultMotion = SymbolMotion::pulse;
  return definition;
}

std::vector<TextObject> fortyObjects() {
  std::vector<TextObject> objects;
  for (int i = 0; i < 40; ++i) {
    TextObject object;
    object.id = QUuid::createUuid();
    if (i % 2 == 0) {
      object.content = QStringLiteral("Object %1").arg(i);
    } else {
      SymbolObjectRef ref;
      ref.symbolID = "heart";
      ref.motion = i % 4 == 1 ? SymbolMotion::bounce : SymbolMotion::pulse;
      ref.motionPhaseSeed = static_cast<std::uint32_t>(i * 7919);
      object.content = ref;
    }
    const double x = (i % 8 + 0.5) / 8;
    object.keyframes = {{.t = 0, .centerX = x, .centerY = 0.2, .scale = 0.5},
                        {.t = kTimelineSeconds, .centerX = 1 - x, .centerY = 0.8, .scale = 1.5, .rotation = 1}};
    object.visibleEnd = kTimelineSeconds;
    objects.push_back(std::move(object));
  }
  return objects;
}

void BM_SnapshotOfFortyMovingObjects(benchmark::State& state) {
  if (!kFontsPinned) {
    state.SkipWithError("the pinned font files are missing");
    return;
  }
  const auto objects = fortyObjects();
  const SymbolCatalog symbols{{heart()}};
  const auto font = FontSelection::systemHeavy();
  ObjectSourceCache cache;
  double time = 0;
  // The first frame prepares every raster; the frames measured only move them.
  cache.makeSnapshot(objects, {}, {}, font, {}, symbols, 0, 1920, 1080, 1, 10, {}, 0, SymbolMotionPolicy::full);
  for (auto _ : state) {
    time += 1.0 / 60;
    auto snapshot = cache.makeSnapshot(objects, {}, {}, font, {}, symbols, std::fmod(time, kTimelineSeconds), 1920,
                                       1080, 1, 10, {}, time, SymbolMotionPolicy::full);
    benchmark::DoNotOptimize(snapshot);
  }
  state.counters["preparations"] = static_cast<double>(cache.preparationCount());
}
BENCHMARK(BM_SnapshotOfFortyMovingObjects)->Unit(benchmark::kMicrosecond);

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

BoardConfiguration boardOfSize() {
  BoardConfiguration configuration;
  configuration.materialStyle = MaterialStyle::classic;
  configuration.ledPitch = 10;
  configuration.boardTint = {1, 1, 1};
  configuration.liveShaderClock = true;
  return configuration;
}

// A live 1920 × 1080 board drawn offscreen on `device`, one frame at a time at the time `now`.
struct OffscreenLiveBoard {
  OffscreenLiveBoard(const std::shared_ptr<gpu::GLDevice>& gpuDevice, const BoardConfiguration& configuration)
      : device(gpuDevice), board(gpuDevice), view(*gpuDevice) {
    board.setMediaClock([this] { return now; });
    view.bounds = QSizeF(1920, 1080);
    view.drawable = QSize(1920, 1080);
    board.setHostedConfiguration(configuration);
    target = device->makeTexture({1920, 1080, gpu::PixelFormat::bgra8Unorm});
    pass = gpu::clearingRenderPass(target, {0, 0, 0, 1});
  }

  bool draw() {
    board.apply(view, true);
    auto commands = device->makeCommandBuffer();
    if (!board.renderer().encodeBoardPass(pass, *commands)) return false;
    gpu::SubmissionGate::shared().commitIfActive(board.renderer().submissionOwnerID(), commands);
    commands->waitUntilCompleted();
    device->pollCompletions();
    return commands->status() == gpu::CommandBufferStatus::completed;
  }

  std::shared_ptr<gpu::GLDevice> device;
  double now = 0;
  LiveBoard board;
  RecordingHostView view;
  std::shared_ptr<gpu::Texture> target;
  gpu::RenderPassDescriptor pass;
};

void BM_ComposedFrameOfFortyMovingObjects(benchmark::State& state) {
  if (!kFontsPinned) {
    state.SkipWithError("the pinned font files are missing");
    return;
  }
  auto context = gpu::HeadlessEGLContext::create();
  auto device = gpu::GLDevice::create(context);
  gpu::SubmissionGate::shared().markLaunched();

  auto scene = std::make_shared<ObjectLiveScene>();
  scene->document.objects = fortyObjects();
  scene->symbols = SymbolCatalog{{heart()}};
  scene->clock = ObjectPlaybackClock{0, kTimelineSeconds, 0.0};
  BoardConfiguration objects = boardOfSize();
  objects.objectScene = scene;
  OffscreenLiveBoard objectBoard(device, objects);

  BoardConfiguration plain = boardOfSize();
  plain.message = QStringLiteral("HELLO, LED WORLD");
  plain.playbackMode = PlaybackMode::scrolling;
  OffscreenLiveBoard plainBoard(device, plain);

  if (!objectBoard.draw() || !plainBoard.draw()) {
    state.SkipWithError("the board could not be drawn");
    return;
  }
  double objectTotal = 0;
  double plainTotal = 0;
  for (auto _ : state) {
    objectBoard.now += kTimelineSeconds / kTimelineFrames;
    const auto start = Clock::now();
    const bool drawn = objectBoard.draw();
    const double seconds = secondsSince(start);
    objectTotal += seconds;
    state.SetIterationTime(seconds);
    state.PauseTiming();
    plainBoard.now += kTimelineSeconds / kTimelineFrames;
    const auto plainStart = Clock::now();
    const bool plainDrawn = plainBoard.draw();
    plainTotal += secondsSince(plainStart);
    state.ResumeTiming();
    if (!drawn || !plainDrawn) {
      state.SkipWithError("the board could not be drawn");
      return;
    }
  }
  const auto rounds = static_cast<double>(state.iterations());
  state.counters["preparations"] = static_cast<double>(objectBoard.board.renderer().objectSources().preparationCount());
  state.counters["object_ms"] = objectTotal / rounds * 1e3;
  state.counters["plain_ms"] = plainTotal / rounds * 1e3;
  state.counters["object_per_plain"] = objectTotal / plainTotal;
}
// A fixed count of frames stepping through the whole timeline, so every run draws the same poses.
BENCHMARK(BM_ComposedFrameOfFortyMovingObjects)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(kTimelineFrames);

}  // namespace
}  // namespace lumivane

BENCHMARK_MAIN();
