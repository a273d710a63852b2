/*
 * Synthetic mouse and pen events go straight into the catcher's event filter, and the tests read
 * the result from the plane it draws on. A board point is scaled to a plane of 96 × 54 cells,
 * mirrored if asked, and a right press, drag and release then erase along the path between such
 * cells. The fixture lights the whole plane first, so an erased cell shows as a drop in the lit
 * count. The field size has to be set before the events, since without an area a point has no
 * cell.
 */
#include "board_view/pointer_catcher.h"

#include "model/board/pointer_plane.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTabletEvent>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace lumivane {
namespace {

// One mapping of a board point. An empty cell means that a field of this size has no mapping at
// all, which is different from a point outside the board.
struct CellCase {
  const char* name;
  QPointF point;
  QSizeF fieldSize;
  bool mirrored;
  std::optional<QPointF> cell;
};

// A coordinate is divided by the field's size and multiplied by 96 or 54: (50, 25) on 200 × 100
// gives 0.25 × 96 = 24 and 0.25 × 54 = 13.5, and mirrored 96 − 24 = 72. Nothing is clamped, so x =
// −100 on a width of 960 gives −10.
TEST(PointerCatcherCellTest, MapsBoardPointsToPlaneCells) {
  const std::vector<CellCase> cases = {
      {"top left", {0, 0}, {960, 540}, false, QPointF(0, 0)},
      {"bottom right", {960, 540}, {960, 540}, false, QPointF(96, 54)},
      {"y grows downward", {240, 135}, {960, 540}, false, QPointF(24, 13.5)},
      {"mirrored x", {240, 135}, {960, 540}, true, QPointF(72, 13.5)},
      {"mirrored left edge", {0, 540}, {960, 540}, true, QPointF(96, 54)},
      {"cells need not be square", {50, 25}, {200, 100}, false, QPointF(24, 13.5)},
      {"mirrored, another size", {50, 25}, {200, 100}, true, QPointF(72, 13.5)},
      {"outside the board", {-100, 600}, {960, 540}, false, QPointF(-10, 60)},
      {"no width", {10, 10}, {0, 540}, false, std::nullopt},
      {"no height", {10, 10}, {960, 0}, true, std::nullopt},
      {"negative size", {10, 10}, {-960, -540}, false, std::nullopt},
  };
  for (const CellCase& c : cases) {
    const std::optional<QPointF> cell = pointerCatcherCell(c.point, c.fieldSize, c.mirrored);
    ASSERT_EQ(cell.has_value(), c.cell.has_value()) << c.name;
    // Both are empty here, as the assertion above has compared them, so there is nothing to
    // dereference.
    if (!cell) continue;
    EXPECT_DOUBLE_EQ(cell->x(), c.cell->x()) << c.name;
    EXPECT_DOUBLE_EQ(cell->y(), c.cell->y()) << c.name;
  }
}

// Edit points stay in board points and are not turned into cells. Mirroring takes x from the
// width, 200 − 30 = 170, and leaves y alone.
TEST(PointerCatcherCellTest, EditPointsAreMirroredBackButStayTopDown) {
  EXPECT_EQ(pointerCatcherEditPoint({30, 20}, {200, 100}, false), QPointF(30, 20));
  EXPECT_EQ(pointerCatcherEditPoint({30, 20}, {200, 100}, true), QPointF(170, 20));
}

// A catcher on a plain object, fed mouse and pen events as a board view would get them, over a
// plane lit everywhere, so every stamp leaves its mark.
class PointerCatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plane.assignDraw(std::vector<double>(PointerPlane::kCellCount, 1.0));
    target.installEventFilter(&catcher);
    catcher.setFieldSize(kFieldSize);
  }

  // True when the catcher kept the event from the board.
  bool mouse(QEvent::Type type, QPointF point, Qt::MouseButton button, Qt::MouseButtons buttons) {
    // The same point serves as local and global position. button is the one that caused the event
    // and buttons are those held after it, so a release names its button but no longer holds it.
    QMouseEvent event(type, point, point, button, buttons, Qt::NoModifier);
    return catcher.eventFilter(&target, &event);
  }
  // Calls the filter as mouse() does. Apart from the pressure, the pen's axes such as tilt and
  // rotation are all zero.
  bool tablet(QEvent::Type type, QPointF point, double pressure, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QTabletEvent event(type, QPointingDevice::primaryPointingDevice(), point, point, pressure, 0, 0, 0, 0, 0,
                       Qt::NoModifier, button, buttons);
    return catcher.eventFilter(&target, &event);
  }
  // The move names no changed button and only holds the right one, as Qt reports a drag.
  void rightDrag(QPointF from, QPointF to) {
    mouse(QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
  }

  static constexpr QSizeF kFieldSize{960, 540};  // 10 points a cell
  PointerPlane plane;
  QObject target;
  // Declared after the plane it is given, so the plane is constructed first and destroyed last.
  PointerCatcher catcher{plane};
};

// Counts the differing cells and reports once, so a wrong stroke gives one failure with a number
// instead of one for each cell.
void expectSameCells(const PointerPlane& plane, const PointerPlane& expected, const char* name) {
  int differing = 0;
  for (int i = 0; i < PointerPlane::kCellCount; ++i) {
    if (std::abs(plane.draw()[i] - expected.draw()[i]) > 1e-9) ++differing;
  }
  EXPECT_EQ(differing, 0) << name;
}

struct StrokeCase {
  const char* name;
  bool mirrored;
  QPointF from, to;                    // points of the board
  std::vector<QPointF> expectedCells;  // every stamp, the first at the press
};

// A right drag erases from the pressed cell along the path: one stamp at the press, then steps of
// the drag's length ÷ 0.4 cells rounded down (at least one), the last at the new point.
TEST_F(PointerCatcherTest, ARightDragErasesAlongThePathInSteps) {
  // With 10 points a cell, 400 to 425 is 2.5 cells, and 2.5 ÷ 0.4 = 6.25 gives six steps. One cell
  // gives 2.5, so two, and 0.3 cells gives 0.75, which is raised to one. In the mirrored case 560
  // becomes 960 − 560 = 400 points, cell 40, and 550 becomes cell 41.
  const std::vector<StrokeCase> cases = {
      {"0.3 cells: one step", false, {400, 200}, {403, 200}, {{40, 20}, {40.3, 20}}},
      {"one cell: two steps", false, {400, 200}, {400, 210}, {{40, 20}, {40, 20.5}, {40, 21}}},
      {"2.5 cells: six steps",
       false,
       {400, 200},
       {425, 200},
       {{40, 20},
        {40 + 2.5 / 6, 20},
        {40 + 5.0 / 6, 20},
        {41.25, 20},
        {40 + 10.0 / 6, 20},
        {40 + 12.5 / 6, 20},
        {42.5, 20}}},
      {"mirrored: leftward on the board is rightward on the plane",
       true,
       {560, 200},
       {550, 200},
       {{40, 20}, {40.5, 20}, {41, 20}}},
  };
  for (const StrokeCase& c : cases) {
    // The cases share one plane, so what the last stroke erased has to be lit again.
    plane.assignDraw(std::vector<double>(PointerPlane::kCellCount, 1.0));
    catcher.setMirrored(c.mirrored);
    rightDrag(c.from, c.to);

    PointerPlane expected;
    expected.assignDraw(std::vector<double>(PointerPlane::kCellCount, 1.0));
    // The expected plane is stamped directly, without the catcher. The true makes each stamp
    // erase.
    for (const QPointF& cell : c.expectedCells) expected.stamp(true, cell.x(), cell.y());
    expectSameCells(plane, expected, c.name);
    // Two untouched planes would compare equal too, so this makes sure that the stroke erased
    // something.
    EXPECT_LT(plane.litCellCount(), PointerPlane::kCellCount) << c.name;
    EXPECT_FALSE(plane.pointerIsDown()) << c.name;
    EXPECT_FALSE(plane.pointerCell()) << c.name;
  }
}

// Press and release each notify once, while the moves between them change the pointer's cell
// silently. Code that needs the cell during a drag has to read it from the plane.
TEST_F(PointerCatcherTest, APressHoldsThePointerDownAtItsCellUntilTheRelease) {
  int notifications = 0;
  QObject::connect(&plane, &ObservableObject::didChange, [&] { ++notifications; });
  catcher.setMirrored(true);

  EXPECT_TRUE(mouse(QEvent::MouseButtonPress, {240, 135}, Qt::RightButton, Qt::RightButton));
  EXPECT_TRUE(plane.pointerIsDown());
  EXPECT_TRUE(plane.erasing());
  ASSERT_TRUE(plane.pointerCell());
  // Mirrored: 240 points are 24 cells, and 96 − 24 = 72.
  EXPECT_EQ(*plane.pointerCell(), QPointF(72, 13.5));
  EXPECT_EQ(notifications, 1);

  EXPECT_TRUE(mouse(QEvent::MouseMove, {480, 270}, Qt::NoButton, Qt::RightButton));
  EXPECT_EQ(*plane.pointerCell(), QPointF(48, 27));
  EXPECT_EQ(notifications, 1) << "drags notify nobody";

  EXPECT_TRUE(mouse(QEvent::MouseButtonRelease, {480, 270}, Qt::RightButton, Qt::NoButton));
  EXPECT_FALSE(plane.pointerIsDown());
  EXPECT_FALSE(plane.pointerCell());
  EXPECT_EQ(notifications, 2);
}

// The press is still recorded, but without a cell there is nowhere to stamp, so neither it nor the
// drag erases.
TEST_F(PointerCatcherTest, OnABoardWithoutAreaThePointerGoesDownWithoutACell) {
  catcher.setFieldSize({0, 0});
  mouse(QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
  EXPECT_TRUE(plane.pointerIsDown());
  EXPECT_FALSE(plane.pointerCell());

  mouse(QEvent::MouseMove, {50, 50}, Qt::NoButton, Qt::RightButton);
  EXPECT_FALSE(plane.pointerCell());
  EXPECT_EQ(plane.litCellCount(), PointerPlane::kCellCount) << "a drag erased";
}

// The left button never draws: without an edit click its press is left to the board, and a left
// drag continues only a stroke already under way.
TEST_F(PointerCatcherTest, TheLeftButtonOnlyContinuesAStrokeUnderWay) {
  // False leaves the event to the board, since no edit click handler is set yet.
  EXPECT_FALSE(mouse(QEvent::MouseButtonPress, {400, 200}, Qt::LeftButton, Qt::LeftButton));
  mouse(QEvent::MouseMove, {450, 250}, Qt::NoButton, Qt::LeftButton);
  EXPECT_FALSE(plane.pointerIsDown());
  EXPECT_EQ(plane.litCellCount(), PointerPlane::kCellCount);
  mouse(QEvent::MouseButtonRelease, {450, 250}, Qt::LeftButton, Qt::NoButton);

  mouse(QEvent::MouseButtonPress, {400, 200}, Qt::RightButton, Qt::RightButton);
  // A left button added to a right drag does not interrupt it: 450 points are cell 45.
  mouse(QEvent::MouseMove, {450, 200}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(*plane.pointerCell(), QPointF(45, 20));
  // Nothing but the two buttons moves the stroke on.
  EXPECT_FALSE(mouse(QEvent::MouseMove, {500, 200}, Qt::NoButton, Qt::MiddleButton));
  EXPECT_EQ(*plane.pointerCell(), QPointF(45, 20));
}

TEST_F(PointerCatcherTest, ALeftPressBeginsAnEditAtTheSeenPointWithoutDrawing) {
  std::vector<QPointF> clicks;
  // With a handler set, the left press is kept from the board and reported here, in contrast to
  // the test above.
  catcher.setOnEditClick([&](QPointF point) { clicks.push_back(point); });
  catcher.setMirrored(true);
  EXPECT_TRUE(mouse(QEvent::MouseButtonPress, {300, 100}, Qt::LeftButton, Qt::LeftButton));
  // The click is mirrored back to 960 − 300 = 660.
  EXPECT_EQ(clicks, std::vector<QPointF>{QPointF(660, 100)});
  EXPECT_FALSE(plane.pointerIsDown());
  EXPECT_EQ(plane.litCellCount(), PointerPlane::kCellCount);
}

// The radius runs from 2.2 cells without pressure to 5.2 at full pressure. Both press and move
// events set it, so it can change within a stroke.
TEST_F(PointerCatcherTest, PenPressureSetsTheBrushRadius) {
  EXPECT_DOUBLE_EQ(pointerCatcherBrushRadius(0), 2.2);
  EXPECT_DOUBLE_EQ(pointerCatcherBrushRadius(1), 5.2);

  EXPECT_TRUE(tablet(QEvent::TabletPress, {400, 200}, 1, Qt::RightButton, Qt::RightButton));
  EXPECT_DOUBLE_EQ(plane.brushRadius(), 5.2);
  EXPECT_TRUE(plane.pointerIsDown()) << "a pen press starts a stroke as the mouse does";
  EXPECT_EQ(*plane.pointerCell(), QPointF(40, 20));

  // A pressure of 0 with the button held thins the brush but does not end the stroke; the release
  // does that.
  EXPECT_TRUE(tablet(QEvent::TabletMove, {410, 200}, 0, Qt::NoButton, Qt::RightButton));
  EXPECT_DOUBLE_EQ(plane.brushRadius(), 2.2);
  EXPECT_EQ(*plane.pointerCell(), QPointF(41, 20));

  EXPECT_TRUE(tablet(QEvent::TabletRelease, {410, 200}, 0, Qt::RightButton, Qt::NoButton));
  EXPECT_FALSE(plane.pointerIsDown());

  // A pen merely hovering leaves the brush alone.
  tablet(QEvent::TabletMove, {420, 200}, 0.5, Qt::NoButton, Qt::NoButton);
  EXPECT_DOUBLE_EQ(plane.brushRadius(), 2.2);
}

}  // namespace
}  // namespace lumivane
