#include "text/cell_fitted_text_mask.h"

#include "text_mask_test_support.h"

#include <QSizeF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumivane {
namespace {

using testing::PinnedFontsTest;

const QSizeF kField(800, 120);

std::optional<TextMask> onCells(const QString& message, double textScale, QSizeF cell,
                                double fittedBelow = TextCellGrid::kFittedBelowLineCells,
                                const FontSelection& selection = FontSelection::systemHeavy()) {
  return rasterizeFittedToCells(message, true, selection, false, {}, kField, textScale, 1,
                                TextCellGrid{cell, fittedBelow});
}

// The first point of the cell each point lies in: cell i covers the points from
// round(i × length) to round((i + 1) × length), as the board's coverage pass rounds a cell's edges.
std::vector<int> cellStarts(int points, double length) {
  std::vector<int> starts;
  for (int cell = 0; static_cast<int>(std::lround(cell * length)) < points; ++cell) {
    const int from = static_cast<int>(std::lround(cell * length));
    const int to = static_cast<int>(std::lround((cell + 1) * length));
    for (int point = from; point < to && point < points; ++point) starts.push_back(from);
  }
  return starts;
}

// Whether every pixel of a layer equals the first pixel of its cell.
bool comesInWholeCells(const QByteArray& bytes, QSize size, QSizeF cell) {
  const std::vector<int> columns = cellStarts(size.width(), cell.width());
  const std::vector<int> rows = cellStarts(size.height(), cell.height());
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      const auto* first =
          testing::pixelAt(bytes, size, columns[static_cast<std::size_t>(x)], rows[static_cast<std::size_t>(y)]);
      const auto* here = testing::pixelAt(bytes, size, x, y);
      if (!std::equal(first, first + 4, here)) return false;
    }
  }
  return true;
}

// Rows of the mask holding ink.
int inkedRows(const TextMask& mask) {
  int rows = 0;
  for (int y = 0; y < mask.size.height(); ++y) {
    for (int x = 0; x < mask.size.width(); ++x) {
      if (testing::alphaAt(mask.pixels, mask.size, x, y) > 8) {
        ++rows;
        break;
      }
    }
  }
  return rows;
}

TEST_F(PinnedFontsTest, SmallTextComesInWholeCellsOfItsBoard) {
  // Square cells and cells of a fractional size, as a board whose size is no multiple of its
  // pitch has, down to cells of little more than a point; the emoji layer comes in the same
  // cells, each the colour of the emoji over it. Each text's line is under 16 of its cells.
  struct Case {
    QSizeF cell;
    double textScale;
  };
  for (const Case& example : {Case{QSizeF(4, 4), 1.5}, Case{QSizeF(8, 8), 1.5}, Case{QSizeF(5.5, 5.25), 1.5},
                              Case{QSizeF(1.98, 2), 0.6}, Case{QSizeF(1.25, 1.5), 0.4}}) {
    const QSizeF cell = example.cell;
    SCOPED_TRACE(::testing::Message() << cell.width() << " × " << cell.height());
    const auto mask = onCells(QStringLiteral("Go 42 \U0001F600"), example.textScale, cell);
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->bytesPerRow, 4 * mask->size.width());
    EXPECT_EQ(mask->pixels.size(), mask->bytesPerRow * mask->size.height());
    EXPECT_EQ(mask->emojiPixels.size(), mask->pixels.size());
    EXPECT_TRUE(comesInWholeCells(mask->pixels, mask->size, cell));
    EXPECT_TRUE(comesInWholeCells(mask->emojiPixels, mask->size, cell));
    EXPECT_FALSE(testing::allZero(mask->emojiPixels));
    // Two cells of border around the ink, as the fine mask keeps two pixels.
    EXPECT_EQ(testing::alphaAt(mask->pixels, mask->size, 0, 0), 0);
  }
}

TEST_F(PinnedFontsTest, LinesOfTwentyFourCellsAndMoreKeepTheFineMask) {
  // At a text scale of 4 the 120-point field's line is 104 points: 26 cells of 4, 20.8 of 5,
  // 13 of 8; a line under 24 cells is fitted, one of 24 or more drawn as without a grid.
  const auto plain =
      TextMask::rasterizeFitted(QStringLiteral("Tall"), true, FontSelection::systemHeavy(), false, {}, kField, 4, 1);
  ASSERT_TRUE(plain);
  const auto fine = onCells(QStringLiteral("Tall"), 4, QSizeF(4, 4));
  ASSERT_TRUE(fine);
  EXPECT_EQ(*fine, *plain);
  for (const QSizeF cell : {QSizeF(5, 5), QSizeF(8, 8)}) {
    SCOPED_TRACE(::testing::Message() << "cells of " << cell.width());
    const auto fitted = onCells(QStringLiteral("Tall"), 4, cell);
    ASSERT_TRUE(fitted);
    EXPECT_NE(fitted->pixels, plain->pixels);
    EXPECT_TRUE(comesInWholeCells(fitted->pixels, fitted->size, cell));
  }
  // The threshold is the grid's to choose: none fits no text.
  const auto unfitted = onCells(QStringLiteral("Tall"), 4, QSizeF(8, 8), 0);
  ASSERT_TRUE(unfitted);
  EXPECT_EQ(*unfitted, *plain);
  // Cells under a point are finer than the mask's pixels: a short line keeps the fine mask.
  const auto shortLine =
      TextMask::rasterizeFitted(QStringLiteral("Tall"), true, FontSelection::systemHeavy(), false, {}, kField, 0.4, 1);
  ASSERT_TRUE(shortLine);
  const auto onTinyCells = onCells(QStringLiteral("Tall"), 0.4, QSizeF(0.9, 0.9));
  ASSERT_TRUE(onTinyCells);
  EXPECT_EQ(*onTinyCells, *shortLine);
}

TEST_F(PinnedFontsTest, TextBelowTheSmallestLegibleSizeIsDrawnAtItAndRunsPastTheField) {
  // At a text scale of 0.4 the line would be 10.4 points, under 3 cells of 4: too small to
  // draw a letter. It is drawn with capitals of at least 5 cells instead, however long the
  // message, and a message too long for the field at that size runs past it rather than
  // shrinking.
  const QSizeF cell(4, 4);
  const auto capital = onCells(QStringLiteral("H"), 0.4, cell);
  ASSERT_TRUE(capital);
  EXPECT_GE(inkedRows(*capital), 5 * 4);
  const auto longMessage = onCells(QStringLiteral("A message far too long for this small field"), 0.4, cell);
  ASSERT_TRUE(longMessage);
  EXPECT_GT(longMessage->size.width(), kField.width());
  // A fine mask would need no such floor: it shrinks the text into the field.
  const auto fine = TextMask::rasterizeFitted(QStringLiteral("A message far too long for this small field"), true,
                                              FontSelection::systemHeavy(), false, {}, kField, 0.4, 1);
  ASSERT_TRUE(fine);
  EXPECT_LE(fine->size.width(), kField.width());
}

TEST_F(PinnedFontsTest, GridFittedClockTextsKeepOneSize) {
  // Live digits keep their mask's size whichever digits they show, fitted to cells as well.
  const FontSelection clock = FontSelection::systemHeavy().withMonospacedDigits(true);
  const auto first = onCells(QStringLiteral("10:11"), 1.5, QSizeF(4, 4), TextCellGrid::kFittedBelowLineCells, clock);
  const auto second = onCells(QStringLiteral("10:58"), 1.5, QSizeF(4, 4), TextCellGrid::kFittedBelowLineCells, clock);
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  EXPECT_EQ(first->size, second->size);
  EXPECT_GT(testing::inkPixelCount(first->pixels), 0);
}

}  // namespace
}  // namespace lumivane
