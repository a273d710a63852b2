/*
 * Checks that thumbnail requests are drawn on a worker, delivered through pictureReady and, where
 * the request asks for it, kept in the cache. Most tests hand the renderer a FakeDrawing that
 * counts its calls, so they can tell a fresh drawing from a cached answer; the last one uses the
 * real drawer and compares pixels. Worker results arrive through the event loop, so tests spin
 * processUntil before they look at them. The submission gate is shared by the whole process, so
 * the one test that needs it closed comes first and the fixture opens it for the rest.
 */
#include "ui/thumbnails/sign_thumbnail_renderer.h"

#include "platform/fonts/pinned_fonts.h"
#include "platform/gpu/submission_gate.h"
#include "render/still/offscreen_board_drawer.h"
#include "ui/thumbnails/thumbnail_picture_key.h"
#include "ui/thumbnails/thumbnail_test_support.h"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using testing::FakeDrawing;
using testing::processUntil;

// Set during static initialisation, so the fonts are pinned before a test draws; the pixel
// comparison stops at once if that failed.
const bool kFontsPinned = testing::pinTestFonts().ok;

BoardConfiguration board(const QString& message) {
  BoardConfiguration configuration;
  configuration.message = message;
  configuration.playbackMode = PlaybackMode::still;
  configuration.ledPitch = 4;
  configuration.timestamp = 0;
  return configuration;
}

// 280 × 112 pixels over 140 × 56 points is a scale of 2. The key is made before the configuration
// is moved into the result, since a moved-from board would give another key.
SignThumbnailRenderer::Request requestFor(const QString& message, bool keepsInCache = true) {
  const QSizeF points(140, 56);
  const QSize pixels(280, 112);
  BoardConfiguration configuration = board(message);
  QByteArray key = thumbnailPictureKey(configuration, points, pixels);
  return {std::move(key), std::move(configuration), points, pixels, keepsInCache};
}

// Linux lists one directory per thread under /proc/self/task, so the number of entries is the
// number of threads.
int threadsOfThisProcess() {
  return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Runs first in the suite: the gate opens once per process, so it may be open already.
// No thread is started for pictures that are not drawn yet: during the launch another thread
// loads the GL driver, and a thread start waits for that.
TEST(SignThumbnailRendererTest, RequestsBeforeTheLaunchAreDrawnOnceTheGateOpens) {
  if (gpu::SubmissionGate::shared().isApplicationActive()) GTEST_SKIP() << "the gate is open in this process";
  FakeDrawing drawing;
  const int threadsBefore = threadsOfThisProcess();
  SignThumbnailRenderer renderer(1 << 20, drawing.function());
  QSignalSpy ready(&renderer, &SignThumbnailRenderer::pictureReady);
  renderer.request(requestFor(QStringLiteral("A")));
  renderer.request(requestFor(QStringLiteral("B")));
  QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
  EXPECT_EQ(drawing.draws, 0);
  EXPECT_EQ(threadsOfThisProcess(), threadsBefore);

  gpu::SubmissionGate::shared().markLaunched();
  EXPECT_TRUE(processUntil([&] { return ready.count() == 2; }));
  EXPECT_EQ(drawing.draws, 2);
  // One thread more than before: both pictures came from the same worker, and it is still alive.
  EXPECT_EQ(threadsOfThisProcess(), threadsBefore + 1);
}

class SignThumbnailRendererLaunchedTest : public ::testing::Test {
 protected:
  void SetUp() override { gpu::SubmissionGate::shared().markLaunched(); }
};

TEST_F(SignThumbnailRendererLaunchedTest, OneRenderPerConfigurationAndSize) {
  FakeDrawing drawing;
  // No drawing can finish until the semaphore is released, so the repeated requests surely arrive
  // while the first is still open.
  drawing.held = true;
  SignThumbnailRenderer renderer(1 << 20, drawing.function());
  QSignalSpy ready(&renderer, &SignThumbnailRenderer::pictureReady);
  const auto request = requestFor(QStringLiteral("123"));
  renderer.request(request);
  renderer.request(request);
  renderer.request(request);
  EXPECT_TRUE(renderer.isDrawing(request.key));
  // Three permits for one expected draw: if each request were drawn, the extra draws would run and
  // be counted instead of blocking. A permit left over also lets the larger picture below through.
  drawing.released.release(3);
  ASSERT_TRUE(processUntil([&] { return ready.count() == 1; }));
  EXPECT_EQ(drawing.draws, 1);
  EXPECT_EQ(ready.at(0).at(0).toByteArray(), request.key);

  // Later requests are answered from the cache at once, without drawing.
  renderer.request(request);
  // No event loop runs between the request and this check, so the signal has to come from within
  // request().
  EXPECT_EQ(ready.count(), 2);
  EXPECT_EQ(drawing.draws, 1);
  EXPECT_FALSE(renderer.cachedPicture(request.key).isNull());
  EXPECT_EQ(renderer.cacheBytes(), renderer.cachedPicture(request.key).sizeInBytes());

  // The same configuration at another size is another picture.
  auto larger = request;
  larger.pixels = QSize(420, 168);
  // The size is part of the key, so the key is made again; the old one still names the 280 × 112
  // picture.
  larger.key = thumbnailPictureKey(larger.configuration, larger.points, larger.pixels);
  renderer.request(larger);
  ASSERT_TRUE(processUntil([&] { return ready.count() == 3; }));
  EXPECT_EQ(drawing.draws, 2);
}

TEST_F(SignThumbnailRendererLaunchedTest, FramesOfAnimatedPreviewsAreDeliveredButNotCached) {
  FakeDrawing drawing;
  SignThumbnailRenderer renderer(1 << 20, drawing.function());
  QSignalSpy ready(&renderer, &SignThumbnailRenderer::pictureReady);
  const auto frame = requestFor(QStringLiteral("frame"), false);
  renderer.request(frame);
  ASSERT_TRUE(processUntil([&] { return ready.count() == 1; }));
  EXPECT_EQ(renderer.cacheBytes(), 0);
  EXPECT_TRUE(renderer.cachedPicture(frame.key).isNull());
}

TEST_F(SignThumbnailRendererLaunchedTest, TheDrawingIsReleasedWhenIdleAndMadeAgainForTheNextPicture) {
  FakeDrawing drawing;
  SignThumbnailRenderer renderer(1 << 20, drawing.function(), drawing.releaseFunction(), std::chrono::milliseconds(20));
  QSignalSpy ready(&renderer, &SignThumbnailRenderer::pictureReady);

  renderer.request(requestFor(QStringLiteral("A")));
  // The release comes after 20 ms without work, so once it is counted the picture must already
  // have been delivered.
  ASSERT_TRUE(processUntil([&] { return drawing.releases == 1; }));
  EXPECT_EQ(ready.count(), 1);

  renderer.request(requestFor(QStringLiteral("B")));
  ASSERT_TRUE(processUntil([&] { return drawing.releases == 2; }));
  ASSERT_EQ(ready.count(), 2);
  // The signal carries the key first and the image second. The colour of "B" shows that drawing
  // works again after a release.
  EXPECT_EQ(ready.at(1).at(1).value<QImage>().pixel(0, 0), FakeDrawing::colourOf(QStringLiteral("B")));
}

TEST_F(SignThumbnailRendererLaunchedTest, TheWorkerDrawsTheSamePixelsAsTheMainThread) {
  ASSERT_TRUE(kFontsPinned);
  auto request = requestFor(QStringLiteral("Hi 42"));
  // The key still comes from the board before these changes, which is enough here because the
  // renderer below gets this one request only.
  request.configuration.materialStyle = MaterialStyle::classic;
  request.configuration.boardTint = {1.0f, 0.4f, 0.1f};
  request.configuration.textScale = 3;

  OffscreenBoardDrawer onMainThread;
  const std::optional<QImage> expected = onMainThread.draw(request.configuration, request.points, request.pixels);
  ASSERT_TRUE(expected);
  EXPECT_EQ(expected->size(), request.pixels);
  EXPECT_DOUBLE_EQ(expected->devicePixelRatio(), 2.0);
  // Released, the drawer makes its context and renderer again for the next picture.
  onMainThread.release();
  const std::optional<QImage> again = onMainThread.draw(request.configuration, request.points, request.pixels);
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, *expected);

  // Made without a draw function, so the renderer uses its own drawing rather than a fake.
  SignThumbnailRenderer renderer;
  QSignalSpy ready(&renderer, &SignThumbnailRenderer::pictureReady);
  renderer.request(request);
  ASSERT_TRUE(processUntil([&] { return ready.count() == 1; }));
  const QImage drawn = ready.at(0).at(1).value<QImage>();
  EXPECT_EQ(drawn, *expected);
  // Something is lit: the comparison is not one of two black pictures.
  int lit = 0;
  // The tint has full red, so lit dots show in the red channel; more than 100 of the 31360 pixels
  // must pass.
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) lit += qRed(drawn.pixel(x, y)) > 100 ? 1 : 0;
  }
  EXPECT_GT(lit, 100);
}

}  // namespace
}  // namespace lumivane
