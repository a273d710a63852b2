/*
 * Checks a grid of light levels that a pointer erases and time fades. A press stamps the brush at
 * its cell, a drag stamps along the path from the last cell, and each stamp lowers the levels
 * around it. A decay then fades the levels and copies them into the composite, which stamps leave
 * alone. The tests also follow the count of lit cells, the published lit flag and the change
 * signal, which a press, a release and a clear send at once but a fade to dark sends through the
 * event loop.
 */
#include "model/board/pointer_plane.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <limits>

namespace lumivane {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Cells are stored row by row, so (7, 3) is at 3 × kColumns + 7.
std::size_t cellIndex(int column, int row) { return std::size_t(row) * PointerPlane::kColumns + std::size_t(column); }

// The length has to be exactly kCellCount, because assignDraw ignores a vector of another size.
std::vector<double> uniformPlane(double value) { return std::vector<double>(PointerPlane::kCellCount, value); }

// A plane with every cell lit, so that each stamp leaves its own mark.
class LitPlaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plane_.assignDraw(uniformPlane(1));
    QObject::connect(&plane_, &PointerPlane::willChange, [this] { ++notifications_; });
  }

  PointerPlane plane_;
  int notifications_ = 0;
};

// The board never draws on the plane: every stroke it starts erases, and a stamp that does not
// erase has no brush, so a plane that starts dark stays dark whatever the pointer does.
TEST(PointerPlaneTest, StrokesOnTheBoardLeaveADarkPlaneDark) {
  PointerPlane plane;
  plane.beginStroke(true, QPointF(10, 10));
  EXPECT_TRUE(plane.erasing());
  plane.continueStroke(QPointF(40, 30));
  plane.stamp(false, 20, 20);
  plane.endStroke();
  EXPECT_EQ(plane.draw(), uniformPlane(0));
  EXPECT_EQ(plane.litCellCount(), 0);
  EXPECT_FALSE(plane.publishedLit());
  // Without a floor, a 0.1 s fade would take a level of 0 to −0.0375, so exact zeros here show
  // that levels stop at 0.
  EXPECT_EQ(plane.decay(0.1), uniformPlane(0));
}

TEST_F(LitPlaneTest, StampThatDoesNotEraseChangesNothing) {
  plane_.stamp(false, 10.5, 10.5);
  EXPECT_EQ(plane_.draw(), uniformPlane(1));
  EXPECT_EQ(plane_.litCellCount(), PointerPlane::kCellCount);
}

TEST_F(LitPlaneTest, ErasingStampTakesTheBrushWeightFromEachCellInReach) {
  // Brush radius 2.2: reach 4.4 cells, so columns and rows 6...15 around (10.5, 10.5).
  plane_.stamp(true, 10.5, 10.5);
  struct Case {
    int column, row;
    double value;
  };
  // A cell's centre lies at its index plus 0.5, so (11, 10) is 1 away from the stamp. The values
  // fit 1 − 1.4 · exp(−2d² / r²) with r = 2.2: d = 1 gives 1 − 0.926 = 0.074. The reach is a box
  // from floor(6.1) = 6 to ceil(14.9) = 15, not a circle, which is why column 15 changes and
  // column 5 does not, though both are 5 away.
  const Case cases[] = {
      {10, 10, 0},                    // centre: 1 − 1.4 clamps at 0
      {11, 10, 0.07387948209087558},  // d = 1
      {12, 10, 0.7319067269794717},   // d = 2
      {11, 11, 0.3873577045055251},   // d = √2
      {6, 10, 0.9981173934720007},    // d = 4, first column in reach
      {15, 10, 0.9999543317055146},   // d = 5, last column in reach
      {5, 10, 1},                     // outside the reach
      {16, 10, 1},
      {10, 5, 1},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(plane_.draw()[cellIndex(c.column, c.row)], c.value, 1e-12) << c.column << ", " << c.row;
  }
  // Only the centre reached 0. Its neighbours are dimmed to about 0.07 but still count as lit.
  EXPECT_EQ(plane_.litCellCount(), PointerPlane::kCellCount - 1);
  EXPECT_EQ(plane_.composite(), uniformPlane(0)) << "only a decay copies the plane into the composite";
}

TEST_F(LitPlaneTest, BrushRadiusBelowTheMinimumUsesTheMinimum) {
  PointerPlane reference;
  reference.assignDraw(uniformPlane(1));
  reference.setBrushRadius(0.5);
  reference.stamp(true, 30.2, 20.7);
  // NaN is listed because it fails every comparison, so a plain "smaller than the minimum" test
  // would let it through to the brush weights.
  for (double radius : {0.1, -3.0, kNaN}) {
    plane_.assignDraw(uniformPlane(1));
    plane_.setBrushRadius(radius);
    plane_.stamp(true, 30.2, 20.7);
    EXPECT_EQ(plane_.draw(), reference.draw()) << radius;
  }
}

TEST_F(LitPlaneTest, StampsNearOrOutsideTheEdgesStayInsideThePlane) {
  // Reach 4.4 from (−1, −1): columns and rows 0...4 (ceil 3.4), and nothing beyond.
  plane_.stamp(true, -1, -1);
  EXPECT_NEAR(plane_.draw()[cellIndex(0, 0)], 0.7819502204303035, 1e-12);  // d = 1.5 √2
  EXPECT_LT(plane_.draw()[cellIndex(4, 4)], 1);
  EXPECT_EQ(plane_.draw()[cellIndex(5, 0)], 1);
  EXPECT_EQ(plane_.draw()[cellIndex(0, 5)], 1);

  plane_.assignDraw(uniformPlane(1));
  plane_.stamp(true, 96.5, 54.5);  // past the bottom-right corner: its cell is √2 away
  EXPECT_NEAR(plane_.draw()[cellIndex(95, 53)], 0.3873577045055251, 1e-12);

  // Wholly outside by more than the reach, or at no point at all: nothing changes.
  for (const auto& [x, y] : {std::pair{-5.5, 10.0}, {10.0, 60.0}, {kNaN, 10.0}, {10.0, -kNaN}}) {
    // The reach from −5.5 ends at −1.1, left of column 0, and the reach from 60 starts at 55.6,
    // below the last row, 53.
    plane_.assignDraw(uniformPlane(1));
    plane_.stamp(true, x, y);
    EXPECT_EQ(plane_.draw(), uniformPlane(1)) << x << ", " << y;
  }
}

TEST(PointerPlaneTest, DecayFadesByFramesOf16Milliseconds) {
  struct Case {
    const char* what;
    double start, dt, value;
  };
  // With n = dt / 0.016 frames, a level v becomes v · 0.89ⁿ − 0.006 · n, and a result below 0.02
  // becomes 0. For 0.1 s, n = 6.25, so 1 gives 0.4827 − 0.0375 = 0.4452. One call of 0.032 gives
  // 0.7921 − 0.012 = 0.7801, whereas two calls of 0.016 would give 0.78076, so splitting a tick
  // changes the result slightly.
  const Case cases[] = {
      {"one frame", 1, 0.016, 0.884},  // 0.89 − 0.006
      {"two frames", 1, 0.032, 0.7801},
      {"longest tick", 1, 0.1, 0.4452113844766591},
      {"half lit, one frame", 0.5, 0.016, 0.439},
      {"falls below 0.02", 0.025, 0.016, 0},
      {"dt 0 keeps the value", 0.5, 0, 0.5},
      {"dt 0 still darkens below 0.02", 0.019, 0, 0},
      {"negative dt counts as 0", 0.5, -1, 0.5},
      {"NaN dt counts as 0", 0.5, kNaN, 0.5},
      {"infinite dt counts as 0", 0.5, std::numeric_limits<double>::infinity(), 0.5},
  };
  for (const auto& c : cases) {
    PointerPlane plane;
    std::vector<double> cells = uniformPlane(0);
    cells[cellIndex(7, 3)] = c.start;
    plane.assignDraw(cells);
    const std::vector<double> composite = plane.decay(c.dt);
    EXPECT_NEAR(plane.draw()[cellIndex(7, 3)], c.value, 1e-12) << c.what;
    EXPECT_EQ(composite, plane.draw()) << c.what;
    EXPECT_EQ(plane.composite(), plane.draw()) << c.what;
    EXPECT_EQ(plane.litCellCount(), c.value > 0 ? 1 : 0) << c.what;
  }
}

TEST(PointerPlaneTest, GoingDarkIsAnnouncedOnceAfterTheDecay) {
  PointerPlane plane;
  int notifications = 0;
  // Connected before the cells are assigned, so the single notification expected below also shows
  // that assignDraw sends none of its own.
  QObject::connect(&plane, &PointerPlane::willChange, [&] { ++notifications; });
  std::vector<double> cells = uniformPlane(0);
  cells[cellIndex(0, 0)] = 0.025;
  cells[cellIndex(95, 53)] = 0.5;
  plane.assignDraw(cells);
  EXPECT_EQ(plane.litCellCount(), 2);
  EXPECT_TRUE(plane.publishedLit());

  plane.decay(0.016);  // the first cell goes dark, the second stays lit
  EXPECT_EQ(plane.litCellCount(), 1);
  EXPECT_TRUE(plane.publishedLit());

  plane.decay(0.1);
  plane.decay(0.1);
  plane.decay(0.1);  // 0.439, then 0.174, 0.047 and below 0.02
  EXPECT_EQ(plane.litCellCount(), 0);
  EXPECT_FALSE(plane.publishedLit());
  EXPECT_EQ(notifications, 0) << "not while the board is being built";
  QCoreApplication::processEvents();
  EXPECT_EQ(notifications, 1);

  plane.decay(0.1);
  QCoreApplication::processEvents();
  EXPECT_EQ(notifications, 1) << "a dark plane is announced once";
}

TEST_F(LitPlaneTest, ClearDarkensEverythingButKeepsTheStroke) {
  plane_.beginStroke(true, QPointF(20, 20));
  // The decay fills the composite with lit cells. Without it the composite would still be dark and
  // the check after clear() would prove nothing about it.
  plane_.decay(0.016);
  notifications_ = 0;
  plane_.clear();
  EXPECT_EQ(notifications_, 1);
  EXPECT_EQ(plane_.draw(), uniformPlane(0));
  EXPECT_EQ(plane_.composite(), uniformPlane(0));
  EXPECT_EQ(plane_.litCellCount(), 0);
  EXPECT_FALSE(plane_.publishedLit());
  EXPECT_EQ(plane_.pointerCell(), QPointF(20, 20));
  EXPECT_TRUE(plane_.pointerIsDown());
}

TEST_F(LitPlaneTest, DragsStampAtStepsOfAtMostFourTenthsOfACell) {
  struct Case {
    const char* what;
    QPointF from, to;
    std::vector<QPointF> stamps;  // after the stroke's first stamp at `from`
  };
  // The number of stamps fits distance / 0.4 rounded down, but at least one: 1 / 0.4 = 2.5 gives
  // two stamps, and 1.5 / 0.4 = 3.75 gives three. They are evenly spaced and the last falls on the
  // new point, so the next drag can go on from there.
  const Case cases[] = {
      {"0.3 cells: one step, at the new point", {20.5, 10.5}, {20.8, 10.5}, {{20.8, 10.5}}},
      {"1 cell: half way, then the new point", {20.5, 10.5}, {21.5, 10.5}, {{21, 10.5}, {21.5, 10.5}}},
      {"no movement: one step", {20.5, 10.5}, {20.5, 10.5}, {{20.5, 10.5}}},
      {"1.5 cells diagonally: three steps", {20, 10}, {20.9, 11.2}, {{20.3, 10.4}, {20.6, 10.8}, {20.9, 11.2}}},
  };
  for (const auto& c : cases) {
    PointerPlane reference;
    reference.assignDraw(uniformPlane(1));
    // A narrow brush makes a misplaced or missing stamp visible, where wide ones would overlap and
    // hide it.
    reference.setBrushRadius(0.5);
    reference.stamp(true, c.from.x(), c.from.y());
    for (const QPointF& p : c.stamps) reference.stamp(true, p.x(), p.y());

    plane_.assignDraw(uniformPlane(1));
    plane_.setBrushRadius(0.5);
    plane_.beginStroke(true, c.from);
    notifications_ = 0;
    plane_.continueStroke(c.to);
    EXPECT_EQ(notifications_, 0) << c.what;
    EXPECT_EQ(plane_.pointerCell(), c.to) << c.what;
    for (std::size_t i = 0; i < reference.draw().size(); ++i) {
      // A tolerance is needed because points computed along the path can differ in their last bits
      // from the literals. ASSERT stops at the first bad cell instead of reporting thousands.
      ASSERT_NEAR(plane_.draw()[i], reference.draw()[i], 1e-12) << c.what << ", cell " << i;
    }
    plane_.endStroke();
  }
}

TEST_F(LitPlaneTest, StrokeWithoutACellTakesNoDrags) {
  // A press on a board with no area: the pointer is down, but the stroke has no position.
  plane_.beginStroke(true, std::nullopt);
  EXPECT_EQ(notifications_, 1);
  EXPECT_TRUE(plane_.pointerIsDown());
  EXPECT_FALSE(plane_.pointerCell());
  // The drag must not supply the missing position either: pointerCell() stays empty until a new
  // press.
  plane_.continueStroke(QPointF(10, 10));
  EXPECT_EQ(plane_.draw(), uniformPlane(1));
  EXPECT_FALSE(plane_.pointerCell());

  plane_.endStroke();
  EXPECT_EQ(notifications_, 2);
  EXPECT_FALSE(plane_.pointerIsDown());
}

TEST_F(LitPlaneTest, DragToAPointThatIsNotFiniteIsIgnored) {
  plane_.beginStroke(true, QPointF(10, 10));
  const std::vector<double> afterPress = plane_.draw();
  // If a NaN were stored as the pointer's cell, the distance of each later drag in the stroke
  // would be NaN too.
  plane_.continueStroke(QPointF(kNaN, 3));
  plane_.continueStroke(QPointF(std::numeric_limits<double>::infinity(), 3));
  EXPECT_EQ(plane_.draw(), afterPress);
  EXPECT_EQ(plane_.pointerCell(), QPointF(10, 10));
}

TEST(PointerPlaneTest, AssignedCellsAreClampedAndCounted) {
  PointerPlane plane;
  std::vector<double> cells = uniformPlane(0);
  cells[0] = 2;
  cells[1] = -1;
  cells[2] = kNaN;
  cells[3] = 0.5;
  plane.assignDraw(cells);
  EXPECT_EQ(plane.draw()[0], 1);
  EXPECT_EQ(plane.draw()[1], 0);
  EXPECT_EQ(plane.draw()[2], 0);
  // The lit cells are index 0, clamped from 2 to 1, and index 3 at 0.5; the negative and NaN cells
  // became 0.
  EXPECT_EQ(plane.litCellCount(), 2);
  EXPECT_TRUE(plane.publishedLit());

  plane.assignDraw(std::vector<double>(10, 1));  // another size: ignored
  EXPECT_EQ(plane.litCellCount(), 2);
}

}  // namespace
}  // namespace lumivane
