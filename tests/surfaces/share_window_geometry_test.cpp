/*
 * Checks the geometry behind the share window: correcting a requested size to an aspect ratio, and
 * telling which edges a press grabs. The size tests pass a corrected size back in and expect it
 * unchanged, because a resize that kept being corrected would not settle. Expected values stand in
 * tables, except for one sweep over heights.
 */
#include "surfaces/share_window_geometry.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// An invalid QSize() as previous means there is no earlier size, in which case the width leads.
struct RatioCase {
  const char* name;
  QSize size;
  QSize previous;
  QSize ratio;
  QSize expected;
};

TEST(ShareWindowSizeKeepingRatioTest, KeepsTheRatioFromTheEdgeThatMoved) {
  const QSize minimum(480, 270);
  // With a previous size of the same width, a changed height is a height drag: 900 × 16/9 = 1600.
  // Otherwise the width leads: 1000 × 9/16 = 562.5 rounds to 563. The minimum holds in both cases:
  // 480 × 100 dragged as a square would be 100 wide and becomes 480 × 480.
  const RatioCase cases[] = {
      {"height follows the width", QSize(1280, 720), QSize(), QSize(1, 1), QSize(1280, 1280)},
      {"standard from a wide window", QSize(1280, 720), QSize(), QSize(4, 3), QSize(1280, 960)},
      {"a size in ratio stays", QSize(1280, 720), QSize(1000, 400), QSize(16, 9), QSize(1280, 720)},
      {"a width drag rounds the height", QSize(1000, 720), QSize(1280, 720), QSize(16, 9), QSize(1000, 563)},
      {"a corner drag follows the width", QSize(900, 300), QSize(1280, 720), QSize(16, 9), QSize(900, 506)},
      {"a height drag moves the width", QSize(1280, 900), QSize(1280, 720), QSize(16, 9), QSize(1600, 900)},
      {"a height drag on a square", QSize(700, 500), QSize(700, 700), QSize(1, 1), QSize(500, 500)},
      {"never below the minimum width", QSize(300, 300), QSize(), QSize(16, 9), QSize(480, 270)},
      {"a height drag below the minimum", QSize(480, 100), QSize(480, 480), QSize(1, 1), QSize(480, 480)},
  };
  for (const RatioCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QSize kept = shareWindowSizeKeepingRatio(c.size, c.previous, c.ratio, minimum);
    EXPECT_EQ(kept, c.expected);
    // A corrected size needs no further correction, whichever edge the window manager reports.
    EXPECT_EQ(shareWindowSizeKeepingRatio(kept, c.size, c.ratio, minimum), kept);
    // A previous size of equal width makes a differing height look like a height drag, so that
    // path is checked too.
    EXPECT_EQ(shareWindowSizeKeepingRatio(kept, QSize(kept.width(), c.size.height()), c.ratio, minimum), kept);
  }
}

TEST(ShareWindowSizeKeepingRatioTest, StaysInsideTheAvailableAreaUnlessTheMinimumCannot) {
  const QSize minimum(480, 270);
  // A size in ratio is cut to the maximum: 1280 × 960 is too high for 728, and 728 × 4/3 = 970.67
  // becomes 970, whose height of 727.5 rounds back to 728. The minimum outranks the maximum, so
  // 400 × 200 still gives 480 × 270.
  const struct {
    const char* name;
    QSize size;
    QSize previous;
    QSize ratio;
    QSize maximum;
    QSize expected;
  } cases[] = {
      {"a square as wide as a wide window", QSize(1280, 720), QSize(), QSize(1, 1), QSize(1920, 1050),
       QSize(1050, 1050)},
      {"standard on a short screen", QSize(1280, 720), QSize(), QSize(4, 3), QSize(1366, 728), QSize(970, 728)},
      {"wide on a narrow screen", QSize(1280, 720), QSize(), QSize(16, 9), QSize(1024, 768), QSize(1024, 576)},
      {"a fitting size stays", QSize(1280, 720), QSize(), QSize(16, 9), QSize(1920, 1080), QSize(1280, 720)},
      {"a height drag past the bottom", QSize(1050, 1300), QSize(1050, 1050), QSize(1, 1), QSize(1920, 1050),
       QSize(1050, 1050)},
      {"the minimum wins on a tiny screen", QSize(1280, 720), QSize(), QSize(16, 9), QSize(400, 200), QSize(480, 270)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QSize kept = shareWindowSizeKeepingRatio(c.size, c.previous, c.ratio, minimum, c.maximum);
    EXPECT_EQ(kept, c.expected);
    EXPECT_EQ(shareWindowSizeKeepingRatio(kept, c.size, c.ratio, minimum, c.maximum), kept);
  }
}

// Rounding the width from the height and the height back from the width gives the same height
// for every ratio the window keeps, so a height drag never starts a back-and-forth.
TEST(ShareWindowSizeKeepingRatioTest, HeightDragsSettleAtOnceForEveryRatio) {
  for (const QSize ratio : {QSize(16, 9), QSize(4, 3), QSize(1, 1)}) {
    for (int height = 270; height <= 1500; ++height) {
      // The previous size has the sweep's width and the height that suits it, 1125 for 16:9, so
      // other heights count as height drags. For 271 the width is 481.8, rounded to 482, and 482 ×
      // 9/16 = 271.1 goes back to 271.
      const QSize previous(2000, 2000 * ratio.height() / ratio.width());
      const QSize kept = shareWindowSizeKeepingRatio(QSize(previous.width(), height), previous, ratio, QSize(0, 0));
      ASSERT_EQ(kept.height(), height) << ratio.width() << ":" << ratio.height();
      ASSERT_EQ(shareWindowSizeKeepingRatio(kept, QSize(previous.width(), height), ratio, QSize(0, 0)), kept);
    }
  }
}

TEST(ShareWindowResizeEdgesTest, PressesNearTheBorderGrabItsEdges) {
  const QSize size(1280, 720);
  // The border is 8 wide: x below 8 is the left edge and x from 1280 - 8 = 1272 the right, so 7.5
  // and 1272 grab while 8 and 1271.5 do not. The bottom edge starts at 712 in the same way, and a
  // corner gives two edges.
  const struct {
    QPointF point;
    Qt::Edges edges;
  } cases[] = {
      {QPointF(640, 360), {}},
      {QPointF(8, 8), {}},
      {QPointF(1271.5, 711.5), {}},
      {QPointF(0, 360), Qt::LeftEdge},
      {QPointF(7.5, 360), Qt::LeftEdge},
      {QPointF(1279, 360), Qt::RightEdge},
      {QPointF(1272, 360), Qt::RightEdge},
      {QPointF(640, 0), Qt::TopEdge},
      {QPointF(640, 719), Qt::BottomEdge},
      {QPointF(2, 3), Qt::LeftEdge | Qt::TopEdge},
      {QPointF(1276, 3), Qt::RightEdge | Qt::TopEdge},
      {QPointF(2, 716), Qt::LeftEdge | Qt::BottomEdge},
      {QPointF(1276, 716), Qt::RightEdge | Qt::BottomEdge},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shareWindowResizeEdges(c.point, size), c.edges) << c.point.x() << ", " << c.point.y();
  }
}

}  // namespace
}  // namespace lumivane
