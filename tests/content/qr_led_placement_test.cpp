/*
 * Checks how a QR code is laid on a grid of LEDs: the square that ledRect picks and the levels and
 * tints that ledLevels puts into the cells. The square always includes four light modules on every
 * side. Full placement takes the largest whole scale that fits and centres it, while corner
 * placement stays at scale 1 against the first column and the last row. The layer tests find the
 * code through ledRect, so the two functions have to agree, and the tables of fixed numbers hold
 * ledRect in place on its own.
 */
#include "content/qr_board.h"
#include "qr_test_support.h"

namespace lumivane {
namespace {

using testing::darkModuleCount;
using testing::grid;

// The tint expected on every lit cell, quiet zone included. Dark modules and cells outside the
// square carry kCellTintNone instead.
constexpr CellTint kWhite = 0x01FFFFFF;

TEST(QRLEDPlacementTest, RectangleOfCornerAndFullPlacements) {
  struct Case {
    std::int64_t size, rows, columns;
    QRPlacement placement;
    std::optional<QRLEDRect> rect;
  };
  using enum QRPlacement;
  // For 21 modules on 60 rows and 100 columns the side at scale 1 is 29. The shorter dimension
  // allows 60 / 29 = 2, so full gives side 58 at x = (100 - 58) / 2 = 21 and y = (60 - 58) / 2 =
  // 1. Corner gives side 29 at x = 0 and y = 60 - 29 = 31. Halves round down, so an odd cell is
  // left over on the right or below.
  const Case cases[] = {
      // Version 1 (21 modules, 29 cells with the quiet zone).
      {21, 29, 29, full, QRLEDRect{0, 0, 29}},
      {21, 29, 29, corner, QRLEDRect{0, 0, 29}},
      {21, 40, 40, corner, QRLEDRect{0, 11, 29}},
      {21, 40, 40, full, QRLEDRect{5, 5, 29}},
      {21, 30, 40, full, QRLEDRect{5, 0, 29}},    // odd remainder 11: 5 left, 6 right
      {21, 60, 100, full, QRLEDRect{21, 1, 58}},  // scale 2
      {21, 60, 100, corner, QRLEDRect{0, 31, 29}},
      {21, 57, 58, full, QRLEDRect{14, 14, 29}},  // one row short of scale 2
      {21, 58, 58, full, QRLEDRect{0, 0, 58}},
      {21, 87, 88, full, QRLEDRect{0, 0, 87}},  // scale 3, the odd column goes right
      {21, 100, 31, full, QRLEDRect{1, 35, 29}},
      {21, 100, 31, corner, QRLEDRect{0, 71, 29}},
      // Version 2 (25 modules, 33 cells).
      {25, 33, 33, full, QRLEDRect{0, 0, 33}},
      {25, 70, 67, full, QRLEDRect{0, 2, 66}},
      {25, 70, 67, corner, QRLEDRect{0, 37, 33}},
      // Version 40 (177 modules, 185 cells).
      {177, 185, 185, corner, QRLEDRect{0, 0, 185}},
      {177, 400, 1000, full, QRLEDRect{315, 15, 370}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.size << " modules on " << c.rows << " × " << c.columns << " "
                                      << rawValue(c.placement));
    EXPECT_EQ(QRMatrix::ledRect(c.size, grid(c.rows, c.columns), c.placement), c.rect);
  }
}

TEST(QRLEDPlacementTest, NoRectangleWhenTheCodeAndItsQuietZoneDoNotFit) {
  struct Case {
    std::int64_t size, rows, columns;
  };
  // The code needs modules + 8 cells in both directions, so one short dimension is enough to
  // refuse it: 28 is below 29, 32 below 33 and 184 below 185. The last four rows have plenty of
  // room and are refused for their module count alone.
  const Case cases[] = {
      {21, 28, 200},
      {21, 200, 28},
      {21, 28, 28},
      {21, 0, 0},
      {21, -29, 29},
      {25, 32, 100},
      {25, 100, 32},
      {177, 184, 1000},
      // Sizes that are no QR version: 20 and 22 are not, -8 would make the side 0.
      {20, 100, 100},
      {22, 100, 100},
      {-8, 100, 100},
      {0, 100, 100},
  };
  for (const auto& c : cases) {
    // What does not fit at scale 1 has no rectangle in either placement, so every case is tried
    // with both.
    for (const auto placement : allCases<QRPlacement>()) {
      EXPECT_FALSE(QRMatrix::ledRect(c.size, grid(c.rows, c.columns), placement))
          << c.size << " modules on " << c.rows << " × " << c.columns << " " << rawValue(placement);
    }
  }
}

TEST(QRLEDPlacementTest, SmallestFullCodeLightsTheQuietZoneAndLeavesTheFinderDark) {
  const auto matrix = QRBoard::makeMatrix(QStringLiteral("A"));
  ASSERT_TRUE(matrix);
  const auto layers = matrix->ledLevels(grid(29, 29), QRPlacement::full);
  ASSERT_TRUE(layers);
  // One level per cell, row after row, so a cell's index is row * 29 + column.
  ASSERT_EQ(layers->levels.size(), 29u * 29u);
  // Covers the first four rows and, with the indices swapped, the first four columns. The quiet
  // zone on the far sides is checked by the test that reads every cell.
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 29; ++column) {
      EXPECT_EQ(layers->levels[row * 29 + column], 1.0) << row << ", " << column;
      EXPECT_EQ(layers->levels[column * 29 + row], 1.0) << column << ", " << row;
    }
  }
  EXPECT_EQ(layers->levels[4 * 29 + 4], 0.0);  // the finder's dark corner
  EXPECT_EQ(layers->tints[4 * 29 + 4], kCellTintNone);
  // The code starts behind four quiet cells, so cell (5, 5) is module (1, 1).
  EXPECT_EQ(layers->levels[5 * 29 + 5], 1.0);  // its light ring
}

// Reads the code back from the layers, module by module, and checks every cell: inside the
// rectangle each module is a uniform scale × scale block, dark (off, no tint) exactly where the
// matrix is dark; the quiet zone is lit; everything outside is untouched.
TEST(QRLEDPlacementTest, LayersHoldTheCodeAtItsScaleAndNothingElse) {
  struct Case {
    QString text;
    std::int64_t rows, columns;
    QRPlacement placement;
    // The whole scale expected: 90 rows hold a side of 29 three times, while corner placement
    // stays at 1 even where 2 would fit.
    std::int64_t scale;
  };
  const Case cases[] = {
      {QStringLiteral("A"), 29, 29, QRPlacement::full, 1},
      {QStringLiteral("A"), 60, 100, QRPlacement::full, 2},
      {QStringLiteral("A"), 60, 100, QRPlacement::corner, 1},
      {QStringLiteral("A"), 40, 40, QRPlacement::corner, 1},
      {QStringLiteral("https://example.com/"), 101, 70, QRPlacement::full, 2},
      {QStringLiteral("A"), 90, 91, QRPlacement::full, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.text.toStdString() << " on " << c.rows << " × " << c.columns << " "
                                      << rawValue(c.placement));
    const auto matrix = QRBoard::makeMatrix(c.text);
    ASSERT_TRUE(matrix);
    const GridLayout layout = grid(c.rows, c.columns);
    const auto rect = QRMatrix::ledRect(matrix->size, layout, c.placement);
    const auto layers = matrix->ledLevels(layout, c.placement);
    ASSERT_TRUE(rect && layers);
    ASSERT_EQ(rect->side, (matrix->size + 8) * c.scale);
    ASSERT_EQ(layers->levels.size(), static_cast<std::size_t>(c.rows * c.columns));
    ASSERT_EQ(layers->tints.size(), layers->levels.size());

    int unlitInside = 0;
    for (std::int64_t y = 0; y < c.rows; ++y) {
      for (std::int64_t x = 0; x < c.columns; ++x) {
        const auto i = static_cast<std::size_t>(y * c.columns + x);
        const bool inside = x >= rect->x && x < rect->x + rect->side && y >= rect->y && y < rect->y + rect->side;
        if (!inside) {
          // Assertions are used for the cells so that a shifted code stops at its first wrong cell
          // and does not report thousands.
          ASSERT_EQ(layers->levels[i], 0.0) << y << ", " << x;
          ASSERT_EQ(layers->tints[i], kCellTintNone) << y << ", " << x;
          continue;
        }
        // Undoes the scale and then the quiet zone. With x = 21 and scale 2, columns 21 to 28 give
        // -4 to -1, which is quiet zone, and column 29 gives module 0. Only cells inside the
        // square get here, so the dividend is never negative and the division rounds down.
        const std::int64_t moduleRow = (y - rect->y) / c.scale - 4, moduleColumn = (x - rect->x) / c.scale - 4;
        const bool inCode =
            moduleRow >= 0 && moduleRow < matrix->size && moduleColumn >= 0 && moduleColumn < matrix->size;
        // The range check has to come first, because quiet-zone cells have no module to ask isDark
        // about.
        const bool dark = inCode && matrix->isDark(static_cast<int>(moduleRow), static_cast<int>(moduleColumn));
        ASSERT_EQ(layers->levels[i], dark ? 0.0 : 1.0) << y << ", " << x;
        ASSERT_EQ(layers->tints[i], dark ? kCellTintNone : kWhite) << y << ", " << x;
        unlitInside += dark ? 1 : 0;
      }
    }
    // Each dark module must cover scale × scale cells, four at scale 2, so a module cut off or
    // drawn twice would change the total.
    EXPECT_EQ(unlitInside, darkModuleCount(*matrix) * c.scale * c.scale);
  }
}

TEST(QRLEDPlacementTest, NoLayersForAMatrixOrGridThatCannotHoldTheCode) {
  const auto code = QRBoard::makeMatrix(QStringLiteral("A"));
  ASSERT_TRUE(code);
  QRMatrix shortCells = *code;
  // 21 × 21 modules need 441 cells, and only 100 are left.
  shortCells.cells.resize(100);
  QRMatrix oddSize = *code;
  // Only the size is changed. The cells are still the 441 of the valid code.
  oddSize.size = 22;

  struct Case {
    const char* name;
    QRMatrix matrix;
    GridLayout grid;
  };
  // A 60 × 60 grid has room for the code, so the first three rows are refused because of the
  // matrix. The last row has ample room too, but 5000 × 5000 would mean 25 million cells.
  const Case cases[] = {
      {"fewer cells than modules", shortCells, grid(60, 60)},
      {"no QR version's size", oddSize, grid(60, 60)},
      {"empty matrix", QRMatrix{}, grid(60, 60)},
      {"28 rows", *code, grid(28, 200)},
      {"empty grid", *code, grid(0, 0)},
      {"grid too large to lay out", *code, grid(5000, 5000)},
  };
  for (const auto& c : cases) {
    for (const auto placement : allCases<QRPlacement>()) {
      EXPECT_FALSE(c.matrix.ledLevels(c.grid, placement)) << c.name << " " << rawValue(placement);
    }
  }
}

}  // namespace
}  // namespace lumivane
