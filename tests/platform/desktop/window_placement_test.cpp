/*
 * Checks the arithmetic that places windows, first on plain rectangles and then on real widgets.
 * centredFrame() and frameKeptInside() take the available area as an argument, so their cases can
 * use made-up screens. placeNewWindow() finds the area itself, so its results are compared with
 * the primary screen's; the widgets are never shown.
 */
#include "platform/desktop/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// Halves follow QRect's integer arithmetic, which rounds toward zero: an area from x -1280 to -1
// has its centre at -640, so a frame 400 wide starts at -839 and not at -840.
TEST(WindowPlacementTest, CentredFramesFitTheAvailableArea) {
  // A screen less a panel along its top.
  const QRect available(0, 30, 1920, 1050);
  // In the first case x is (1920 - 800) / 2 = 560 and y is 30 + (1050 - 450) / 2 = 330, so the
  // area's own offset counts.
  const struct {
    const char* name;
    QSize size;
    QRect expected;
  } cases[] = {
      {"a small window sits in the middle", QSize(800, 450), QRect(560, 330, 800, 450)},
      {"a square taller than the screen is cut to its height", QSize(1280, 1280), QRect(320, 30, 1280, 1050)},
      {"a window larger both ways fills the area", QSize(4000, 3000), available},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(centredFrame(c.size, available), c.expected);
  }
  // On a second screen to the left of the primary one.
  EXPECT_EQ(centredFrame(QSize(400, 300), QRect(-1280, 0, 1280, 1024)), QRect(-839, 362, 400, 300));
  // No screen: nothing to fit in.
  EXPECT_EQ(centredFrame(QSize(400, 300), QRect()), QRect(0, 0, 400, 300));
}

TEST(WindowPlacementTest, FramesAreMovedTheLeastItTakesToLieInside) {
  const QRect available(0, 0, 1920, 1080);
  // Each axis is handled by itself: a frame at y 900 and 360 high would end at 1260, so it moves
  // up by 180 to 720 while x stays 200.
  const struct {
    const char* name;
    QRect frame;
    QRect expected;
  } cases[] = {
      {"inside stays", QRect(100, 100, 640, 360), QRect(100, 100, 640, 360)},
      {"past the bottom moves up", QRect(200, 900, 640, 360), QRect(200, 720, 640, 360)},
      {"past the top-left corner moves in", QRect(-50, -20, 640, 360), QRect(0, 0, 640, 360)},
      {"past the right edge moves left", QRect(1800, 10, 640, 360), QRect(1280, 10, 640, 360)},
      {"too tall is cut and moved up", QRect(300, 200, 1280, 1280), QRect(300, 0, 1280, 1080)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(frameKeptInside(c.frame, available), c.expected);
  }
  // With an empty area the frame stays where it is, even at negative coordinates.
  EXPECT_EQ(frameKeptInside(QRect(-50, -20, 640, 360), QRect()), QRect(-50, -20, 640, 360));
}

TEST(WindowPlacementTest, NewWindowsOpenCentredOnTheAnchorsScreenAndNeverLargerThanIt) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect available = screen->availableGeometry();

  QWidget anchor;
  anchor.setGeometry(QRect(available.topLeft() + QPoint(10, 10), QSize(100, 100)));
  QWidget small;
  small.resize(available.width() / 2, available.height() / 2);
  placeNewWindow(small, &anchor);
  EXPECT_EQ(small.geometry().center(), available.center());

  QWidget large;
  large.resize(available.width() + 500, available.height() + 500);
  // Without an anchor the primary screen's area is the one expected.
  placeNewWindow(large, nullptr);
  EXPECT_EQ(large.geometry(), available);

  // The minimum size holds; the window's top-left corner stays on the screen.
  QWidget stubborn;
  stubborn.setMinimumSize(available.width() + 100, 10);
  placeNewWindow(stubborn, &anchor);
  EXPECT_EQ(stubborn.width(), available.width() + 100);
  EXPECT_EQ(stubborn.x(), available.x());
}

}  // namespace
}  // namespace lumivane
