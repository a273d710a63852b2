// Building an object scene's snapshot every frame: 20 texts and 20 symbols whose poses change
// each frame on a 1920 × 1080 canvas. After the first frame no raster is prepared again, so a
// run measures pose interpolation, motion and the per-object bookkeeping. Composition on the
// GPU is measured with the renderer.

#include "objects/led_object_source_cache.h"
#include "platform/fonts/pinned_fonts.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lumivane {
namespace {

const bool kFontsPinned = testing::pinTestFonts().ok;

LEDSymbolDefinition heart() {
  LEDSymbolDefinition definition;
  definition.id = "heart";
  definition.viewBox = {0, 0, 10, 10};
  definition.paths = {{"M5 9L1 5C-1 2 3 -1 5 2C7 -1 11 2 9 5Z", LEDSymbolDefinitionPath::Rule::winding}};
  definition.supportedMotions = {LEDSymbolMotion::bounce, LEDSymbolMotion::pulse};
  definition.defaultMotion = LEDSymbolMotion::pulse;
  return definition;
}

std::vector<LEDTextObject> fortyObjects() {
  std::vector<LEDTextObject> objects;
  for (int i = 0; i < 40; ++i) {
    LEDTextObject object;
    object.id = QUuid::createUuid();
    if (i % 2 == 0) {
      object.content = QStringLiteral("Object %1").arg(i);
    } else {
      LEDSymbolObjectRef ref;
      ref.symbolID = "heart";
      ref.motion = i % 4 == 1 ? LEDSymbolMotion::bounce : LEDSymbolMotion::pulse;
      ref.motionPhaseSeed = static_cast<std::uint32_t>(i * 7919);
      object.content = ref;
    }
    const double x = (i % 8 + 0.5) / 8;
    object.keyframes = {{.t = 0, .centerX = x, .centerY = 0.2, .scale = 0.5},
                        {.t = 5, .centerX = 1 - x, .centerY = 0.8, .scale = 1.5, .rotation = 1}};
    object.visibleEnd = 5;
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
  const LEDSymbolCatalog symbols{{heart()}};
  const auto font = DanmakuFontSelection::systemHeavy();
  LEDObjectSourceCache cache;
  double time = 0;
  // The first frame prepares every raster; the frames measured only move them.
  cache.makeSnapshot(objects, {}, {}, font, {}, symbols, 0, 1920, 1080, 1, 10, {}, 0, LEDSymbolMotionPolicy::full);
  for (auto _ : state) {
    time += 1.0 / 60;
    auto snapshot = cache.makeSnapshot(objects, {}, {}, font, {}, symbols, std::fmod(time, 5), 1920, 1080, 1, 10, {},
                                       time, LEDSymbolMotionPolicy::full);
    benchmark::DoNotOptimize(snapshot);
  }
  state.counters["preparations"] = static_cast<double>(cache.preparationCount());
}
BENCHMARK(BM_SnapshotOfFortyMovingObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumivane

BENCHMARK_MAIN();
