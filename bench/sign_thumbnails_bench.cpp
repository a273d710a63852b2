// The library's saved-sign previews: a window with a scroll area of 100 board previews (94 points
// high, a library row wide), each a different saved sign. Prints the time to the first picture
// and to all 100, the cache's peak bytes and the process's peak memory, then the process's CPU
// share over 5 s while ten previews animate. Needs a display (xvfb-run -a, or
// tests/support/run_on_display.sh).
//
//   sign_thumbnails_bench [seconds of animation, 5 by default]
#include "content/saved_sign.h"
#include "platform/gpu/submission_gate.h"
#include "text/installed_fonts.h"
#include "ui/thumbnails/board_preview.h"
#include "ui/thumbnails/sign_previews.h"
#include "ui/thumbnails/sign_thumbnail_renderer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

using namespace lumivane;

namespace {

// This count also ends the first wait, and kAnimated must not exceed it because the animated
// previews are taken from the front of the same list.
constexpr int kPreviews = 100;
constexpr int kAnimated = 10;
constexpr int kRowWidth = 236;

// Peak resident memory in KiB (VmHWM), or -1.
// A memory figure of /proc/self/status in KiB, or -1.
long statusKiB(const QByteArray& field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  // Files in /proc report a size of zero, so the text is read to its end instead of by length.
  for (const QByteArray& line : status.readAll().split('\n')) {
    // The field must include its colon. From "VmHWM:   20480 kB" the cut and trim leave "20480
    // kB", and the first word gives 20480.
    if (line.startsWith(field)) return line.mid(field.size()).trimmed().split(' ').first().toLong();
  }
  return -1;
}

// This is a high-water mark, so the figure printed after the animation also covers the first
// drawing of all the previews.
long peakResidentKiB() { return statusKiB("VmHWM:"); }
long residentKiB() { return statusKiB("VmRSS:"); }

// User and system time are summed over all threads of the process, so the rate against wall time
// can exceed one second per second.
double processCPUSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The signs depend only on their index, so every run draws the same list. The properties step at
// different rates, which mixes their combinations.
std::vector<SavedSign> variedSigns() {
  const std::array messages = {QStringLiteral("OPEN"),
                               QStringLiteral("Back in 5"),
                               QStringLiteral("ON AIR"),
                               QStringLiteral("Welcome!"),
                               QStringLiteral("Do not disturb"),
                               QStringLiteral("42"),
                               QStringLiteral("Happy Birthday 🎉"),
                               QStringLiteral("CLOSED"),
                               QString()};
  const auto materials = allCases<MaterialStyle>();
  const auto colours = ColorMode::namedCases();
  const auto effects = allCases<TextEffect>();
  const std::array fonts = {QStringLiteral("system-heavy"), QStringLiteral("device:DejaVuSans-Bold"),
                            QStringLiteral("device:DejaVuSerif"), QStringLiteral("no-such-font")};
  std::vector<SavedSign> signs;
  for (int i = 0; i < kPreviews; ++i) {
    SavedSign sign;
    sign.message = messages[static_cast<std::size_t>(i) % messages.size()];
    // The first nine signs keep their text and later ones get their index, so no message repeats:
    // sign 9 reads "OPEN9", and sign 17, whose base text is empty, reads "17".
    if (i >= static_cast<int>(messages.size())) sign.message += QString::number(i);
    sign.materialStyle = materials[static_cast<std::size_t>(i) % materials.size()];
    sign.colorMode = colours[static_cast<std::size_t>(i / 3) % colours.size()];
    sign.playbackMode = i % 2 == 0 ? PlaybackMode::still : PlaybackMode::scrolling;
    // Signs 3, 10, 17 and so on are vertical. Sign 10 is even and therefore still, so the vertical
    // axis is set on still signs too.
    sign.scrollAxis = i % 7 == 3 ? ScrollAxis::vertical : ScrollAxis::horizontal;
    sign.textEffect = effects[static_cast<std::size_t>(i / 2) % effects.size()];
    sign.textScale = 0.8 + 0.4 * (i % 6);
    sign.scrollSpeedMultiplier = 1 + (i % 3);
    // Each font holds for five signs and the four repeat after 20: signs 0 to 4 take the first, 15
    // to 19 the last.
    sign.fontId = fonts[static_cast<std::size_t>(i / 5) % fonts.size()];
    signs.push_back(sign);
  }
  return signs;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  gpu::SubmissionGate::shared().markLaunched();
  // Declared before the font store, so the directory is deleted only after the store is destroyed.
  QTemporaryDir fontRoot;
  InstalledFonts::Options options;
  options.rootDirectory = fontRoot.path();
  InstalledFonts fonts(options);

  // Declared before the scroll area, so the previews, which are built with this renderer, are
  // destroyed first.
  SignThumbnailRenderer renderer;
  qint64 peakCacheBytes = 0;
  int pictures = 0;
  QElapsedTimer clock;
  // Both times stay at -1 if their picture never arrives.
  double firstPictureMs = -1;
  double allPicturesMs = -1;

  QScrollArea scrollArea;
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  std::vector<BoardPreview*> previews;
  std::vector<BoardConfiguration> configurations;
  for (const SavedSign& sign : variedSigns()) {
    // Configurations are built before the clock starts, so this conversion is not in the times.
    // They share their index with the previews.
    configurations.push_back(savedSignPreview(sign, fonts, overlaySampleText(sign.overlayKind), false, false, 0));
    auto* preview = new BoardPreview(renderer, 94, 6);
    preview->setFixedWidth(kRowWidth);
    column->addWidget(preview);
    previews.push_back(preview);
  }
  // The scroll area takes ownership of the content. The layout is filled first because the content
  // takes its size from it here.
  scrollArea.setWidget(content);
  scrollArea.resize(kRowWidth + 40, 600);
  scrollArea.show();

  // Connected before any configuration is set, so no picture goes uncounted. The cache is sampled
  // only when a picture is ready.
  QObject::connect(&renderer, &SignThumbnailRenderer::pictureReady, [&] {
    peakCacheBytes = std::max(peakCacheBytes, renderer.cacheBytes());
    ++pictures;
    if (pictures == 1) firstPictureMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (pictures == kPreviews) allPicturesMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  });
  clock.start();
  for (int i = 0; i < kPreviews; ++i)
    previews[static_cast<std::size_t>(i)]->setConfiguration(configurations[static_cast<std::size_t>(i)]);
  {
    QEventLoop loop;
    // Slots run in the order they were connected, so the count already includes the current
    // picture.
    QObject::connect(&renderer, &SignThumbnailRenderer::pictureReady, &loop, [&] {
      if (pictures >= kPreviews) loop.quit();
    });
    // If some pictures never come, the wait ends after two minutes and the counts so far are
    // printed.
    QTimer::singleShot(120'000, &loop, &QEventLoop::quit);
    loop.exec();
  }
  std::printf("previews: %d, pictures drawn: %d\n", kPreviews, pictures);
  std::printf("first picture: %.1f ms\n", firstPictureMs);
  std::printf("all %d pictures: %.1f ms\n", kPreviews, allPicturesMs);
  std::printf("peak cache: %.2f MiB (limit %.0f MiB)\n", static_cast<double>(peakCacheBytes) / (1 << 20),
              static_cast<double>(renderer.cacheByteLimit()) / (1 << 20));
  std::printf("peak process memory (VmHWM): %.1f MiB\n", static_cast<double>(peakResidentKiB()) / 1024);

  // Ten previews at the top of the scroll area animate.
  for (int i = 0; i < kAnimated; ++i) {
    // A copy with only the clock flag changed; the other 90 previews keep their first
    // configuration.
    BoardConfiguration animated = configurations[static_cast<std::size_t>(i)];
    animated.liveShaderClock = true;
    previews[static_cast<std::size_t>(i)]->setConfiguration(animated);
  }
  // Counts pictures from this phase only, over all previews together: 300 a second would mean 30
  // for each of the ten.
  int frames = 0;
  QObject::connect(&renderer, &SignThumbnailRenderer::pictureReady, [&] { ++frames; });
  const double cpuStart = processCPUSeconds();
  QElapsedTimer wall;
  wall.start();
  // Text that is not a number reads as 0 and is raised to 1, so "abc" runs for 1000 ms and "20"
  // for 20000 ms.
  const qint64 animationMs = argc > 1 ? std::max(1, std::atoi(argv[1])) * 1000LL : 5000;
  // The event loop sleeps between events, as the application's does, so the CPU share is the
  // previews' own.
  QEventLoop loop;
  QTimer report;
  QObject::connect(&report, &QTimer::timeout, [&] {
    std::printf("  after %lld s: resident %.1f MiB\n", wall.elapsed() / 1000,
                static_cast<double>(residentKiB()) / 1024);
  });
  report.start(5000);
  QTimer::singleShot(animationMs, &loop, &QEventLoop::quit);
  loop.exec();
  const double cpu = processCPUSeconds() - cpuStart;
  // The measured time is the divisor, as the loop may end later than asked. 2.5 CPU seconds over 5
  // s print as 50 %, where 100 % is one core kept busy.
  const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
  std::printf("%d animated previews: %.1f frames/s in all, process CPU %.1f %% over %.1f s\n", kAnimated,
              frames / seconds, 100 * cpu / seconds, seconds);
  std::printf("peak process memory (VmHWM): %.1f MiB\n", static_cast<double>(peakResidentKiB()) / 1024);
  return 0;
}
