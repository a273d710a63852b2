/*
 * Balls, a QR code, edit ink and the pointer plane are merged into at most two layers on one
 * common grid. The plane or the ink becomes the direct layer, and the balls and the code share the
 * secondary one. An active plane moves both layers from the board's grid to its own. The tests
 * give the inputs one source at a time or in competing pairs and look up single cells by row and
 * column to see which source won.
 */
#include "board_view/sign_field_layers.h"

#include "content/qr_board.h"
#include "model/board/pointer_plane.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// An 80 × 40 board of 10-point cells; a ball covers the cell under its centre.
const GridLayout kBoard{40, 80, QSizeF(10, 10)};
// 80 columns and 40 rows of 10 points, so the content exactly covers the board's grid.
const QSizeF kContent(800, 400);

// Cells are stored row by row: row 20, column 70 of the board is 20 × 80 + 70 = 1670.
std::size_t cellAt(const GridLayout& grid, std::int64_t row, std::int64_t column) {
  return static_cast<std::size_t>(row * grid.columns + column);
}

BallField::Ball ballAt(QPointF position) {
  BallField::Ball ball;
  ball.position = position;
  ball.tint = BallField::palette[1];
  return ball;
}

class SignFieldLayersTest : public ::testing::Test {
 protected:
  SignFieldLayerInputs inputs() const {
    SignFieldLayerInputs in;
    in.boardGrid = kBoard;
    in.contentSize = kContent;
    return in;
  }
  // Far right of the board: outside a corner QR code.
  std::vector<BallField::Ball> balls{ballAt({705, 205}), ballAt({105, 305})};
  // Dereferenced at once, so the text has to be one that makes a code.
  const QRMatrix matrix = *QRBoard::makeMatrix(QStringLiteral("https://example.com/menu"));
};

// With no source there is not even a grid, so a missing layout tells that there is nothing to
// draw.
TEST_F(SignFieldLayersTest, NothingAddedGivesNoLayersAndNoGrid) {
  const SignFieldLayers layers = signFieldLayers(inputs());
  EXPECT_FALSE(layers.directLayout);
  EXPECT_FALSE(layers.directLevels);
  EXPECT_FALSE(layers.directCellTints);
  EXPECT_FALSE(layers.secondaryLevels);
  EXPECT_FALSE(layers.secondaryTints);
}

TEST_F(SignFieldLayersTest, BallsAloneMakeTheSecondaryLayerOnTheBoardGrid) {
  SignFieldLayerInputs in = inputs();
  // The inputs hold a pointer to the list, so it has to outlive the call.
  in.balls = &balls;
  const SignFieldLayers layers = signFieldLayers(in);
  ASSERT_EQ(layers.directLayout, kBoard);
  EXPECT_FALSE(layers.directLevels);
  ASSERT_TRUE(layers.secondaryLevels && layers.secondaryTints);
  ASSERT_EQ(layers.secondaryLevels->size(), static_cast<std::size_t>(kBoard.cellCount()));
  // The ball at (705, 205) has its centre in column 70, row 20.
  EXPECT_GT((*layers.secondaryLevels)[cellAt(kBoard, 20, 70)], 0.5);
  EXPECT_NE((*layers.secondaryTints)[cellAt(kBoard, 20, 70)], kCellTintNone);
  // Row 5, column 40 is far from both balls and stays dark.
  EXPECT_EQ((*layers.secondaryLevels)[cellAt(kBoard, 5, 40)], 0);
}

TEST_F(SignFieldLayersTest, ACornerCodeReplacesTheBallsInsideItsSquareOnly) {
  SignFieldLayerInputs in = inputs();
  in.balls = &balls;
  in.qrMatrix = &matrix;
  in.qrPlacement = QRPlacement::corner;
  const SignFieldLayers layers = signFieldLayers(in);
  // The square and the code's levels are worked out here directly from the matrix, to compare the
  // merged layer with them.
  const auto square = QRMatrix::ledRect(matrix.size, kBoard, QRPlacement::corner);
  const auto code = matrix.ledLevels(kBoard, QRPlacement::corner);
  ASSERT_TRUE(square && code);
  ASSERT_TRUE(layers.secondaryLevels && layers.secondaryTints);
  // The ball at column 10, row 30 lies inside the square: only the code shows there.
  ASSERT_TRUE(square->x <= 10 && 10 < square->x + square->side && square->y <= 30 && 30 < square->y + square->side);
  // Each cell of the square is compared, dark ones included, since a ball shining through a dark
  // cell would spoil the code.
  for (std::int64_t row = square->y; row < square->y + square->side; ++row) {
    for (std::int64_t column = square->x; column < square->x + square->side; ++column) {
      const std::size_t cell = cellAt(kBoard, row, column);
      ASSERT_EQ((*layers.secondaryLevels)[cell], code->levels[cell]) << row << ", " << column;
      ASSERT_EQ((*layers.secondaryTints)[cell], code->tints[cell]) << row << ", " << column;
    }
  }
  EXPECT_GT((*layers.secondaryLevels)[cellAt(kBoard, 20, 70)], 0.5) << "the ball outside the code stays";
}

TEST_F(SignFieldLayersTest, ACodeFillingTheBoardIsTheWholeSecondaryLayer) {
  SignFieldLayerInputs in = inputs();
  in.balls = &balls;
  in.qrMatrix = &matrix;
  in.qrPlacement = QRPlacement::full;
  in.qrFillsBoard = true;
  const SignFieldLayers layers = signFieldLayers(in);
  const auto code = matrix.ledLevels(kBoard, QRPlacement::full);
  ASSERT_TRUE(code);
  // Comparing the whole layer shows that neither ball left a trace outside the code either.
  EXPECT_EQ(layers.secondaryLevels, code->levels);
  EXPECT_EQ(layers.secondaryTints, code->tints);

  // As an image it leaves nothing: the balls are hidden all the same.
  in.qrMatrix = nullptr;
  // The flag is still set and the balls are still given, but without a matrix no layer is made.
  EXPECT_FALSE(signFieldLayers(in).directLayout);
}

TEST_F(SignFieldLayersTest, WhileThePlaneIsActiveEveryLayerIsOnThePlaneGrid) {
  SignFieldLayerInputs in = inputs();
  std::vector<double> plane(PointerPlane::kCellCount, 0.0);
  plane[7] = 0.75;
  in.planeLevels = plane;
  // The ink is on the board's 80 × 40 cells and so does not fit the plane's 96 × 54. It is dropped
  // together with its tints, not rescaled.
  in.editInkLevels = std::vector<double>(static_cast<std::size_t>(kBoard.cellCount()), 1.0);
  in.editInkTints = std::vector<CellTint>(static_cast<std::size_t>(kBoard.cellCount()), 0x01FF0000);
  in.balls = &balls;
  const SignFieldLayers layers = signFieldLayers(in);
  const GridLayout planeGrid{54, 96, QSizeF(1, 1)};
  EXPECT_EQ(pointerPlaneGrid(), planeGrid);
  EXPECT_EQ(layers.directLayout, planeGrid);
  EXPECT_EQ(layers.directLevels, plane) << "the plane wins over the edit ink";
  EXPECT_FALSE(layers.directCellTints);
  ASSERT_TRUE(layers.secondaryLevels);
  ASSERT_EQ(layers.secondaryLevels->size(), static_cast<std::size_t>(PointerPlane::kCellCount));
  // The ball at (705, 205) of 800 × 400 points lands near column 84, row 27 of the plane.
  EXPECT_GT((*layers.secondaryLevels)[cellAt(planeGrid, 27, 84)], 0.5);
}

// Ink keeps the board's own grid and brings its tints along, unlike the plane, which has none.
// Without balls or a code there is no secondary layer.
TEST_F(SignFieldLayersTest, TheEditInkIsTheDirectLayerWithItsTintsWhenThePlaneIsIdle) {
  SignFieldLayerInputs in = inputs();
  std::vector<double> ink(static_cast<std::size_t>(kBoard.cellCount()), 0.0);
  ink[3] = 1;
  std::vector<CellTint> tints(ink.size(), kCellTintNone);
  tints[3] = 0x01FF0000;
  in.editInkLevels = ink;
  in.editInkTints = tints;
  const SignFieldLayers layers = signFieldLayers(in);
  EXPECT_EQ(layers.directLayout, kBoard);
  EXPECT_EQ(layers.directLevels, ink);
  EXPECT_EQ(layers.directCellTints, tints);
  EXPECT_FALSE(layers.secondaryLevels);
}

}  // namespace
}  // namespace lumivane
