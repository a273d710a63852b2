#include "platform/desktop/window_system_effects.h"
#include "platform/gpu/submission_gate.h"
#include "surfaces/comment_overlay.h"
#include "surfaces/overlay_fixture.h"
#include "x11_desktop.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace lumivane {
namespace {

bool isWhite(QRgb pixel) { return qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245; }

// An ordinary window, managed and framed by the window manager, counting the presses it gets.
class PressCounter : public QWidget {
 public:
  int presses = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// The native windows of the overlay's surfaces: the top-level widgets that take no input.
std::vector<QWidget*> overlayWindows() {
  std::vector<QWidget*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->windowFlags().testFlag(Qt::WindowTransparentForInput)) windows.push_back(widget);
  }
  return windows;
}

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

// The overlay covers the whole screen above every window; a click anywhere must still reach the
// window beneath it, also when a window manager frames the windows it manages.
TEST_F(CommentOverlayCompositingTest, AClickOnTheOverlayReachesTheWindowBeneathIt) {
  testing::X11Desktop desktop;
  ASSERT_TRUE(desktop.connected());
  if (!desktop.waitForCompositingManager(true)) GTEST_SKIP() << "no compositing manager runs on this display";
  if (!desktop.waitForWindowManager()) GTEST_SKIP() << "no window manager runs on this display (openbox)";
  if (!testing::X11Desktop::canClick()) GTEST_SKIP() << "xdotool is missing to click with";
  gpu::SubmissionGate::shared().markLaunched();

  QScreen* screen = QGuiApplication::primaryScreen();
  PressCounter beneath;
  beneath.setGeometry(QRect(screen->geometry().center() - QPoint(200, 150), QSize(400, 300)));
  beneath.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&beneath));
  const QPoint target = beneath.mapToGlobal(beneath.rect().center());
  ASSERT_TRUE(testing::X11Desktop::click(target));
  ASSERT_TRUE(QTest::qWaitFor([&beneath] { return beneath.presses == 1; }, 5000)) << "clicks reach the window";

  CommentOverlay overlay(*defaults);
  overlay.setDependencies(dependencies());
  overlay.setEnabled(true);
  ASSERT_EQ(overlay.surfaces().size(), 1U);
  ASSERT_EQ(overlayWindows().size(), 1U);
  QWidget& shown = *overlayWindows().front();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
  const auto overlayWindow = static_cast<xcb_window_t>(shown.winId());
  const auto beneathWindow = static_cast<xcb_window_t>(beneath.winId());
  ASSERT_TRUE(QTest::qWaitFor([&] { return desktop.viewable(overlayWindow); }, 5000));
  ASSERT_TRUE(shown.geometry().contains(target));
  EXPECT_TRUE(desktop.stackedAbove(overlayWindow, beneathWindow)) << "the overlay lies over the window";

  ASSERT_TRUE(testing::X11Desktop::click(target));
  EXPECT_TRUE(QTest::qWaitFor([&beneath] { return beneath.presses == 2; }, 5000))
      << "the overlay or a frame around it took the click";

  // Still above after the window beneath was clicked, raised and activated.
  EXPECT_TRUE(desktop.stackedAbove(overlayWindow, beneathWindow));
  overlay.setEnabled(false);
}

// Without a compositing manager the overlay's transparent windows would turn the screen black:
// they go when it stops and come back when one starts again.
TEST_F(CommentOverlayCompositingTest, TheOverlayHidesWhileNoCompositingManagerRuns) {
  testing::X11Desktop desktop;
  ASSERT_TRUE(desktop.connected());
  if (!desktop.waitForCompositingManager(true)) GTEST_SKIP() << "no compositing manager runs on this display";
  if (QStandardPaths::findExecutable(QStringLiteral("xcompmgr")).isEmpty()) GTEST_SKIP() << "xcompmgr is missing";
  gpu::SubmissionGate::shared().markLaunched();

  CommentOverlay overlay(*defaults);
  overlay.setDependencies(dependencies());
  overlay.setEnabled(true);
  ASSERT_EQ(overlay.surfaces().size(), 1U);

  desktop.killCompositingManager();
  ASSERT_TRUE(desktop.waitForCompositingManager(false));
  EXPECT_TRUE(QTest::qWaitFor([&overlay] { return overlay.surfaces().empty(); }, 5000));
  EXPECT_TRUE(overlayWindows().empty());
  EXPECT_FALSE(overlay.unavailableReason().isEmpty());
  EXPECT_TRUE(overlay.enabled());

  QProcess compositor;
  compositor.start(QStringLiteral("xcompmgr"), {});
  ASSERT_TRUE(compositor.waitForStarted());
  EXPECT_TRUE(QTest::qWaitFor([&overlay] { return overlay.surfaces().size() == 1; }, 5000));
  EXPECT_TRUE(overlay.unavailableReason().isEmpty());
  EXPECT_EQ(overlayWindows().size(), 1U);

  overlay.setEnabled(false);
  compositor.kill();
  compositor.waitForFinished();
}

}  // namespace
}  // namespace lumivane
