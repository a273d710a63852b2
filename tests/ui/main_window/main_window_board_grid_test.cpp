/*
 * Checks which of two grids the main window's board uses: the pointer plane's fixed one or the one
 * fitted to the field at the model's pitch. The test moves a plane through its states, idle, in a
 * stroke, lit and dark again, and asks for the grid after each step.
 */
#include "ui/main_window/main_window_board_grid.h"

#include "model/board/pointer_plane.h"
#include "model/sign/sign_model.h"
#include "platform/defaults.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

class MainWindowBoardGridTest : public testing::TempDirTest {
 protected:
  // The model is built on these defaults, so they have to be declared before it.
  Defaults defaults{path(QStringLiteral("defaults.json"))};
  SignModel model{defaults};
  PointerPlane plane;
};

TEST_F(MainWindowBoardGridTest, ThePlaneTakesOverTheGridWhileAStrokeRunsOrACellIsLit) {
  const GridLayout planeGrid{PointerPlane::kRows, PointerPlane::kColumns, QSizeF(1, 1)};
  const QSizeF size(640, 360);
  const GridLayout boardGrid = mainWindowBoardGrid(model, plane, size);
  // Without a frame the board's grid covers the whole field at the model's pitch.
  ASSERT_EQ(model.frameId(), QStringLiteral("none")) << "the check below assumes a board without a frame";
  ASSERT_EQ(model.ledFrameId(), QStringLiteral("none"));
  EXPECT_EQ(boardGrid, GridLayout::forField(size, model.ledPitch()));
  EXPECT_NE(boardGrid, planeGrid);

  plane.beginStroke(false, QPointF(10, 10));
  EXPECT_EQ(mainWindowBoardGrid(model, plane, size), planeGrid) << "during a stroke";
  plane.endStroke();
  EXPECT_EQ(mainWindowBoardGrid(model, plane, size), boardGrid) << "after a stroke that lit nothing";

  // One cell of the plane at half brightness, with no stroke running, is enough to switch the
  // grid.
  std::vector<double> cells(PointerPlane::kCellCount, 0.0);
  cells[100] = 0.5;
  plane.assignDraw(cells);
  EXPECT_EQ(mainWindowBoardGrid(model, plane, size), planeGrid) << "while a cell is lit";
  plane.decay(10);
  ASSERT_EQ(plane.litCellCount(), 0);
  EXPECT_EQ(mainWindowBoardGrid(model, plane, size), boardGrid) << "once the plane is dark";
}

TEST_F(MainWindowBoardGridTest, AFieldNotLaidOutYetHasOneCell) {
  // An empty field still gets one row and one column, so the grid never has a zero count here.
  const GridLayout grid = mainWindowBoardGrid(model, plane, QSizeF(0, 0));
  EXPECT_EQ(grid.rows, 1);
  EXPECT_EQ(grid.columns, 1);
}

}  // namespace
}  // namespace lumivane
