// What a live board costs the process: CPU time per second of wall time for a 1920 × 1080
// board view that scrolls at 60 frames per second, and for boards that stand still. Needs an
// X display (run it under xvfb-run); on Xvfb the GL is Mesa's software renderer, so the
// scrolling figure includes rasterising every frame on the CPU. Board frames are the view's
// frames; pictures are those swapped into the window (plain scrolling text changes its picture
// only when it reaches another cell; rainbow text, every frame). Beside them, the same view
// machinery presenting one trivial full-screen pass (a textured quad) at 60 frames per second:
// what a frame costs without the board.
//
//   live_board_bench [--seconds N] [--save DIRECTORY]
//
// --save writes the last frame of each case as a PNG into DIRECTORY.

#include "board_view/board_view.h"
#include "platform/gpu/gl_device.h"
#include "platform/gpu/submission_gate.h"
#include "trivial_pass.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include <time.h>

namespace {

using lumivane::BoardConfiguration;
using lumivane::BoardView;
using lumivane::PlaybackMode;

constexpr QSize kBoardSize(1920, 1080);
constexpr int kWarmUpMilliseconds = 1000;

double processCPUSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

BoardConfiguration boardField(PlaybackMode mode) {
  BoardConfiguration configuration;
  configuration.message = QStringLiteral("Click Me! Lumivane live board");
  configuration.playbackMode = mode;
  configuration.liveShaderClock = true;
  configuration.ambientFrameInterval = 1.0 / 60;
  configuration.boardTint = {1, 0.85f, 0.6f};
  return configuration;
}

struct Case {
  const char* name;
  std::function<BoardConfiguration()> configuration;
};

// A view on the board's window machinery that draws, each frame, the trivial pass over the
// whole drawable instead of a board.
class TrivialPassView : public lumivane::BoardWidget {
 public:
  // The gate outlives every view: left tracked there, the last frame's GL objects would go at
  // exit, after the application and its contexts.
  ~TrivialPassView() override { forgetLastFrame(); }

 protected:
  void deviceDidChange(const std::shared_ptr<lumivane::gpu::GLDevice>& device) override {
    if (device_) forgetLastFrame();
    device_ = device;
    pass_ = {};
    if (!device_) return;
    setDrawsOnRequest(false);
    setPreferredFramesPerSecond(60);
    setPaused(false);
  }

  lumivane::BoardFrameOutcome drawBoardFrame() override {
    return commitPass() ? lumivane::BoardFrameOutcome::committed : lumivane::BoardFrameOutcome::none;
  }
  bool redrawBoardFrame() override { return commitPass(); }

 private:
  void forgetLastFrame() { lumivane::gpu::SubmissionGate::shared().forget(owner_); }

  bool commitPass() {
    const auto target = currentRenderPassDescriptor();
    if (!target || !device_ || !pass_.prepare(*device_, *target->colorAttachment.texture)) return false;
    auto commands = device_->makeCommandBuffer();
    pass_.encode(*commands->makeRenderCommandEncoder(*target));
    return lumivane::gpu::SubmissionGate::shared().commitIfActive(owner_, commands);
  }

  const QUuid owner_ = QUuid::createUuid();
  std::shared_ptr<lumivane::gpu::GLDevice> device_;
  lumivane::bench::TrivialPass pass_;
};

// Shows `view` at the board's size and measures it for `seconds` after a warm-up.
void measure(const char* name, lumivane::BoardWidget& view, int seconds, const QString& saveDirectory) {
  view.resize(kBoardSize);
  view.show();
  if (!QTest::qWaitForWindowExposed(&view)) {
    std::fprintf(stderr, "%s: the window was never shown\n", name);
    return;
  }
  QTest::qWait(kWarmUpMilliseconds);

  const std::int64_t framesBefore = view.boardFrameCount();
  const std::int64_t picturesBefore = view.presentedFrameCount();
  const double cpuBefore = processCPUSeconds();
  QElapsedTimer wall;
  wall.start();
  // A plain event loop: the application's own idle cost, without a polling wait.
  QEventLoop loop;
  QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
  loop.exec();
  const double wallSeconds = static_cast<double>(wall.nsecsElapsed()) * 1e-9;
  const double cpuSeconds = processCPUSeconds() - cpuBefore;
  const auto frames = static_cast<double>(view.boardFrameCount() - framesBefore);
  const auto pictures = static_cast<double>(view.presentedFrameCount() - picturesBefore);

  std::printf("%-34s %7.1f frames/s  %7.1f pictures/s  %7.1f ms CPU per second  %6.2f ms CPU per picture  paused %s\n",
              name, frames / wallSeconds, pictures / wallSeconds, cpuSeconds / wallSeconds * 1000,
              pictures > 0 ? cpuSeconds / pictures * 1000 : 0.0, view.isPaused() ? "yes" : "no");
  if (!saveDirectory.isEmpty()) {
    const QString path = QDir(saveDirectory).filePath(QString::fromLatin1(name).replace(' ', '_') + ".png");
    view.grabFramebuffer().save(path);
  }
}

void run(const Case& benchCase, int seconds, const QString& saveDirectory) {
  BoardView view;
  view.setConfiguration(benchCase.configuration());
  measure(benchCase.name, view, seconds, saveDirectory);
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = 5;
  QString saveDirectory;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--save") == 0) saveDirectory = QString::fromLocal8Bit(argv[i + 1]);
  }

  lumivane::BoardWidget::prepareApplication();
  QApplication app(argc, argv);
  lumivane::gpu::SubmissionGate::shared().markLaunched();

  const Case cases[] = {
      {"scrolling 1920x1080 at 60 fps", [] { return boardField(PlaybackMode::scrolling); }},
      // The hue moves with every frame: each frame is a new picture.
      {"scrolling rainbow 1920x1080",
       [] {
         BoardConfiguration configuration = boardField(PlaybackMode::scrolling);
         configuration.isRainbow = true;
         return configuration;
       }},
      // Nothing on it moves (a camera-safe still message): paused, no timer.
      {"still, camera-safe message",
       [] {
         BoardConfiguration configuration = boardField(PlaybackMode::still);
         configuration.isCameraSafe = true;
         return configuration;
       }},
      {"still, empty board",
       [] {
         BoardConfiguration configuration = boardField(PlaybackMode::still);
         configuration.message.clear();
         return configuration;
       }},
      // The main board field's still message keeps its clock (the lamps animate).
      {"still message, board field", [] { return boardField(PlaybackMode::still); }},
  };
  for (const Case& benchCase : cases) run(benchCase, seconds, saveDirectory);
  TrivialPassView trivial;
  measure("trivial pass 1920x1080 at 60 fps", trivial, seconds, saveDirectory);
  return 0;
}
