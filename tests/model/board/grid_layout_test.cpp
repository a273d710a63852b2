#include "model/board/grid_layout.h"
#include "model/json/decoding_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumivane {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr CellTint kRed = 0x01FF0000;
constexpr CellTint kBlue = 0x010000FF;
constexpr CellTint kGreen = 0x0100FF00;

GridLayout grid(std::int64_t rows, std::int64_t columns, double cellWidth = 1, double cellHeight = 1) {
  return {rows, columns, QSizeF(cellWidth, cellHeight)};
}

TEST(LEDGridLayoutTest, FieldAndPitchGiveCountsAndCellsThatFillTheField) {
  struct Case {
    double width, height, pitch;
    std::int64_t rows, columns;
    double cellWidth, cellHeight;
  };
  const Case cases[] = {
      {300, 100, 10, 10, 30, 10, 10}, {304, 96, 10, 10, 30, 304.0 / 30, 9.6},  // cells need not be square
      {3, 3, 10, 1, 1, 3, 3},                                                  // never fewer than one cell
      {0, 0, 10, 1, 1, 0, 0},         {15, 14.9, 10, 1, 2, 7.5, 14.9},         // 1.5 rounds away from zero, 1.49 down
      {140, 56, 4, 14, 35, 4, 4},
  };
  for (const auto& c : cases) {
    const GridLayout g = GridLayout::forField(QSizeF(c.width, c.height), c.pitch);
    EXPECT_EQ(g.rows, c.rows) << c.width << "x" << c.height;
    EXPECT_EQ(g.columns, c.columns) << c.width << "x" << c.height;
    EXPECT_DOUBLE_EQ(g.cellSize.width(), c.cellWidth) << c.width << "x" << c.height;
    EXPECT_DOUBLE_EQ(g.cellSize.height(), c.cellHeight) << c.width << "x" << c.height;
  }
  EXPECT_NEAR(GridLayout::forField(QSizeF(304, 96), 10).cellSize.width(), 10.133, 1e-3);
}

TEST(LEDGridLayoutTest, RefusesPitchesAndFieldsItCannotLayOut) {
  struct Case {
    const char* what;
    double width, height, pitch;
  };
  const Case cases[] = {
      {"zero pitch", 300, 100, 0},           {"negative pitch", 300, 100, -10},
      {"NaN pitch", 300, 100, kNaN},         {"infinite pitch", 300, 100, kInf},
      {"subnormal pitch", 300, 100, 1e-320},  // the quotient overflows
      {"negative width", -1, 100, 10},       {"NaN height", 300, kNaN, 10},
      {"infinite width", kInf, 100, 10},     {"beyond the cell limit", 100000, 100000, 1},
  };
  for (const auto& c : cases) {
    const GridLayout g = GridLayout::forField(QSizeF(c.width, c.height), c.pitch);
    EXPECT_EQ(g, GridLayout{}) << c.what;
    EXPECT_EQ(g.cellCount(), 0) << c.what;
  }
  // The largest 4K board the sign allows is far inside the limit.
  EXPECT_EQ(GridLayout::forField(QSizeF(3840, 2160), 1).cellCount(), 3840 * 2160);
}

TEST(LEDGridLayoutTest, CellCountIsZeroForGridsWithoutCellsOrTooManyToHold) {
  EXPECT_EQ(grid(10, 30).cellCount(), 300);
  EXPECT_EQ(grid(0, 30).cellCount(), 0);
  EXPECT_EQ(grid(-2, -3).cellCount(), 0);  // two negatives must not make a positive count
  EXPECT_EQ(grid(std::int64_t{1} << 40, std::int64_t{1} << 40).cellCount(), 0);  // would overflow
}

TEST(LEDGridLayoutTest, ResamplesLevelsBilinearlyAtCellCentres) {
  const std::vector<double> source = {0, 1, 1, 0};
  const std::vector<double> result = GridLayout::resampleLevels(source, grid(2, 2), grid(4, 4));
  // Row by row: corners keep their values, the inside blends its neighbours.
  const std::vector<double> expected = {
      0,    0.25,  0.75,  1,     //
      0.25, 0.375, 0.625, 0.75,  //
      0.75, 0.625, 0.375, 0.25,  //
      1,    0.75,  0.25,  0,
  };
  ASSERT_EQ(result.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_DOUBLE_EQ(result[i], expected[i]) << "cell " << i;

  // Downsampling a 1 × 4 ramp to 1 × 2 samples between the middle pairs.
  const std::vector<double> halved = GridLayout::resampleLevels({0, 0.2, 0.6, 1}, grid(1, 4), grid(1, 2));
  ASSERT_EQ(halved.size(), 2u);
  EXPECT_DOUBLE_EQ(halved[0], 0.1);
  EXPECT_DOUBLE_EQ(halved[1], 0.8);
}

TEST(LEDGridLayoutTest, LevelResamplingShortcuts) {
  struct Case {
    const char* what;
    std::vector<double> source;
    GridLayout from, to;
    std::vector<double> expected;
  };
  const Case cases[] = {
      // Equal grids copy, without clamping, and ignore surplus values.
      {"equal grids", {1.5, -1, 0.5, 0.25, 9}, grid(2, 2), grid(2, 2), {1.5, -1, 0.5, 0.25}},
      // Same counts, other cell size: sampled (hence clamped), not copied.
      {"other cell size", {1.5, -1, 0.5, 0.25}, grid(2, 2), grid(2, 2, 3, 3), {1, 0, 0.5, 0.25}},
      {"short source", {1, 1, 1}, grid(2, 2), grid(1, 3), {0, 0, 0}},
      {"empty source grid", {1, 1}, grid(0, 2), grid(1, 2), {0, 0}},
      {"empty target grid", {1, 1, 1, 1}, grid(2, 2), grid(0, 5), {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GridLayout::resampleLevels(c.source, c.from, c.to), c.expected) << c.what;
  }
}

TEST(LEDGridLayoutTest, TintsTakeTheHeaviestLitNeighbour) {
  struct Case {
    const char* what;
    std::vector<CellTint> source;
    GridLayout from, to;
    std::vector<CellTint> expected;
  };
  const Case cases[] = {
      // Third cell: the blank sample weighs 0.75, red 0.25, and red is the first lit one.
      // Fourth cell: both samples are the blank cell.
      {"lit beats heavier blank", {kRed, 0}, grid(1, 2), grid(1, 4), {kRed, kRed, kRed, 0}},
      {"heavier lit sample wins", {kRed, kBlue}, grid(1, 2), grid(1, 4), {kRed, kRed, kBlue, kBlue}},
      // At the first cell the right sample has weight 0 and must not light it; at the second
      // it weighs only 0.25 but is the only lit one.
      {"weightless sample ignored", {0, kBlue}, grid(1, 2), grid(1, 4), {0, kBlue, kBlue, kBlue}},
      // Four equal weights: the first lit sample in row-major order.
      {"equal weights keep order", {0, kGreen, kBlue, kRed}, grid(2, 2), grid(1, 1), {kGreen}},
      {"equal grids copy", {kRed, kBlue, kRed}, grid(1, 2), grid(1, 2), {kRed, kBlue}},
      {"short source", {kRed}, grid(1, 2), grid(1, 3), {0, 0, 0}},
      {"empty source grid", {kRed}, grid(1, 0), grid(1, 2), {0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GridLayout::resampleTints(c.source, c.from, c.to), c.expected) << c.what;
  }
}

TEST(LEDGridLayoutTest, JsonRoundTripAndDamagedRecords) {
  const GridLayout g = grid(10, 30, 10.5, 9.6);
  const Json json = g.toJson();
  EXPECT_EQ(json.dump(), R"({"rows":10,"columns":30,"cellSize":[10.5,9.6]})");
  EXPECT_EQ(GridLayout::fromJson(json), g);

  const char* damaged[] = {
      R"({"columns":30,"cellSize":[1,1]})",
      R"({"rows":10,"columns":30})",
      R"({"rows":10.5,"columns":30,"cellSize":[1,1]})",
      R"({"rows":10,"columns":30,"cellSize":[1]})",
      R"({"rows":10,"columns":30,"cellSize":{"width":1,"height":1}})",
      R"({"rows":-1,"columns":30,"cellSize":[1,1]})",
      R"({"rows":1000000,"columns":1000000,"cellSize":[1,1]})",
  };
  for (const char* text : damaged) {
    EXPECT_THROW(GridLayout::fromJson(Json::parse(text)), DecodingError) << text;
  }
}

}  // namespace
}  // namespace lumivane
