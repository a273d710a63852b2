#include "platform/desktop/window_system_effects.h"
#include "platform/gpu/submission_gate.h"
#include "surfaces/comment_overlay.h"
#include "surfaces/overlay_fixture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace lumivane {
namespace {

bool isWhite(QRgb pixel) { return qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245; }

// The overlay on a real X server with a compositing manager: its window must show the comment's
// lamps over the window beneath it and leave the rest of that window visible.
class CommentOverlayCompositingTest : public testing::OverlayTest {};

TEST_F(CommentOverlayCompositingTest, ACommentsLampsShowOverAWhiteWindowThatStaysVisibleAroundThem) {
  WindowSystemEffects& effects = WindowSystemEffects::shared();
  for (int waited = 0; waited < 100 && !effects.hasCompositingManager(); ++waited) QTest::qWait(50);
  ASSERT_TRUE(effects.hasCompositingManager()) << "the test runs under a compositing manager";
  gpu::SubmissionGate::shared().markLaunched();

  QScreen* screen = QGuiApplication::primaryScreen();
  QWidget background;
  background.setAutoFillBackground(true);
  QPalette palette = background.palette();
  palette.setColor(QPalette::Window, Qt::white);
  background.setPalette(palette);
  background.setWindowFlag(Qt::FramelessWindowHint);
  background.setGeometry(screen->geometry());
  background.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&background));

  // One comment, moved a third of the way across a surface and held there: the feed's clock
  // stands still, so the overlay's ticks leave it in place.
  receiveAll({"hello"});
  const QUuid mover = QUuid::createUuid();
  for (int i = 0; i < 12; ++i) tickAfter(0.1, mover, screen->geometry().size());
  feed_->removeSurface(mover);
  ASSERT_EQ(feed_->active().size(), 1U);

  CommentOverlay overlay(*defaults);
  overlay.setDependencies(dependencies());
  overlay.setEnabled(true);
  ASSERT_EQ(overlay.surfaces().size(), 1U);
  ASSERT_TRUE(overlay.unavailableReason().isEmpty());

  // Frames are drawn and composited on the event loop; wait for the lamps to appear.
  QImage shot;
  int lit = 0;
  for (int attempt = 0; attempt < 50 && lit < 100; ++attempt) {
    QTest::qWait(100);
    shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    lit = 0;
    for (int y = 0; y < shot.height(); y += 2) {
      for (int x = 0; x < shot.width(); x += 2) {
        if (!isWhite(shot.pixel(x, y))) ++lit;
      }
    }
  }
  ASSERT_FALSE(shot.isNull());
  const int sampled = (shot.width() / 2) * (shot.height() / 2);
  EXPECT_GE(lit, 100) << "the comment's lamps show";
  EXPECT_LT(lit, sampled / 10) << "the white window shows everywhere else, not a black overlay";
  // The first comment takes the first colour of the palette; its lamps are clearly coloured.
  int coloured = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      const QRgb p = shot.pixel(x, y);
      if (!isWhite(p) && std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 60)
        ++coloured;
    }
  }
  EXPECT_GE(coloured, 100);

  overlay.setEnabled(false);
}

}  // namespace
}  // namespace lumivane
