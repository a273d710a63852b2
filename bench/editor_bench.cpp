// Typing in the in-place editor: the main thread's time per keystroke (asking for the new
// text's mask) and the latency from a keystroke to its mask, with the real rasteriser fitting
// the text into a full-HD field in the system's heavy sans.
//
//   editor_bench [keystroke interval ms, default 80]
#include "ui/editor/editor_raster_queue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

using namespace lumivane;

namespace {

// Takes a copy because sorting reorders it. An even count gives the upper of the two middle
// values: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double maximum(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  // Text that isn't a number reads as 0 and is raised to 1 ms.
  const int interval = argc > 1 ? std::max(1, std::atoi(argv[1])) : 80;
  const QString message = QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789");

  QElapsedTimer clock;
  clock.start();
  std::map<std::int64_t, double> requestedAt;  // generation -> ms
  std::vector<double> latencies;
  std::vector<double> requestCosts;
  // Stays -1 until the whole message is typed, so that no earlier mask ends the run.
  std::int64_t lastGeneration = -1;
  bool lastArrived = false;

  // Declared after the containers its callback captures by reference, so it is destroyed before
  // them. A null mask adds no latency and doesn't count as the last arrival.
  EditorRasterQueue queue([&](const RasterRequest& request, std::shared_ptr<const TextMask> mask) {
    if (!mask) return;
    latencies.push_back(clock.nsecsElapsed() / 1e6 - requestedAt[request.generation]);
    if (request.generation == lastGeneration) lastArrived = true;
  });

  RasterParameters parameters;
  parameters.size = QSizeF(1920, 1080);
  parameters.scale = 1;
  parameters.font.fontId = QStringLiteral("system-heavy");

  int typed = 0;
  QTimer keystrokes;
  keystrokes.setInterval(interval);
  QObject::connect(&keystrokes, &QTimer::timeout, [&] {
    ++typed;
    const double before = clock.nsecsElapsed() / 1e6;
    queue.request(message.left(typed), parameters);
    const double after = clock.nsecsElapsed() / 1e6;
    requestCosts.push_back((after - before) * 1000);
    // The generation is read once the request has been made, but the time stored is from before
    // it, so the latency includes the request's own cost. The callback looks this entry up by
    // generation.
    requestedAt[queue.generation()] = before;
    if (typed == message.size()) {
      keystrokes.stop();
      lastGeneration = queue.generation();
    }
  });
  keystrokes.start();
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // The 60 seconds count from before the first keystroke. The 54 characters at 1200 ms apart
    // would need 64.8 s, so typing would be cut short and the exit status would be 1.
    if (lastArrived || clock.elapsed() > 60000) application.quit();
  });
  poll.start();
  QCoreApplication::exec();

  std::printf("%d keystrokes %d ms apart into a 1920 x 1080 field\n", typed, interval);
  std::printf("main thread per keystroke: median %.1f us, max %.1f us\n", median(requestCosts), maximum(requestCosts));
  std::printf("keystroke to mask: median %.1f ms, max %.1f ms (%zu of %d keystrokes got a mask of their own)\n",
              median(latencies), maximum(latencies), latencies.size(), typed);
  return lastArrived ? 0 : 1;
}
