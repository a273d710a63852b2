#include "board_test_support.h"
#include "model/look/danmaku_text_effect_parameters.h"
#include "platform/fonts/pinned_fonts.h"
#include "render/danmaku_board_renderer.h"
#include "render/danmaku_still_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <queue>
#include <vector>

namespace lumivane {
namespace {

const bool kFontsPinned = testing::pinTestFonts().ok;

// The level of every cell, row by row, as the cell passes decided it (0 ... 255).
struct CellLevels {
  int columns = 0;
  int rows = 0;
  std::vector<int> levels;

  int at(int column, int row) const { return levels[static_cast<std::size_t>(row * columns + column)]; }
  bool lit(int column, int row) const { return at(column, row) >= 253; }
  bool dark(int column, int row) const { return at(column, row) <= 2; }
  // The lit columns of a row.
  std::vector<int> litColumns(int row) const {
    std::vector<int> columnsLit;
    for (int column = 0; column < columns; ++column) {
      if (lit(column, row)) columnsLit.push_back(column);
    }
    return columnsLit;
  }
  // Cells neither fully lit nor dark.
  int halfLit() const {
    return static_cast<int>(std::count_if(levels.begin(), levels.end(), [](int v) { return v > 2 && v < 253; }));
  }
};

class BoardCellLightTest : public testing::GLBoardTest {
 protected:
  // Draws a still board of `viewSize` points at `pitch` and reads back its cell levels.
  std::optional<CellLevels> cellLevels(const DanmakuBoardConfiguration& view, QSizeF viewSize) {
    DanmakuBoardRenderer renderer(device_);
    loadStillFrame(renderer, view, viewSize);
    if (!renderer.renderSnapshotPixelBuffer(static_cast<int>(viewSize.width()), static_cast<int>(viewSize.height())))
      return std::nullopt;
    const auto& texture = renderer.cellLightTexture();
    if (!texture) return std::nullopt;
    const std::vector<std::uint8_t> bgra = texture->readBGRA8Pixels();
    CellLevels cells{texture->width(), texture->height(), {}};
    for (std::size_t at = 3; at < bgra.size(); at += 4) cells.levels.push_back(bgra[at]);
    return cells;
  }

  static DanmakuBoardConfiguration stillBoard(double pitch) {
    DanmakuBoardConfiguration view;
    view.materialStyle = LEDMaterialStyle::classic;
    view.playbackMode = DanmakuPlaybackMode::still;
    view.ledPitch = pitch;
    view.isCameraSafe = true;
    return view;
  }
};

// A 12 × 6 board of 10-point cells and a mask of the board's size, one pixel per point, with
// ink in `strokes` (each from row 1 to row 4 of cells).
std::shared_ptr<const DanmakuTextMask> strokesMask(const std::vector<std::pair<int, int>>& strokes) {
  auto mask = std::make_shared<DanmakuTextMask>(testing::blockTextMask(QSize(120, 60), QRect()));
  for (const auto& [x, width] : strokes) {
    const DanmakuTextMask stroke = testing::blockTextMask(QSize(120, 60), QRect(x, 10, width, 40));
    for (qsizetype i = 0; i < mask->pixels.size(); ++i) mask->pixels[i] = char(mask->pixels[i] | stroke.pixels[i]);
  }
  return mask;
}

TEST_F(BoardCellLightTest, AStrokeThinnerThanACellLightsOneFullColumnWhereverItFalls) {
  // Odd widths: a stroke split exactly in half lights its left cell, and at the stroke's end
  // also the right one, which is a ridge down its column there.
  for (const int width : {1, 3}) {
    for (int offset = 0; offset < 10; ++offset) {
      SCOPED_TRACE(::testing::Message() << "stroke " << width << " points wide at " << offset);
      DanmakuBoardConfiguration view = stillBoard(10);
      view.message = QStringLiteral("(mask)");
      const int left = 50 + offset;
      view.textMaskOverride = strokesMask({{left, width}});
      const auto cells = cellLevels(view, QSizeF(120, 60));
      ASSERT_TRUE(cells);
      // The column holding most of the stroke.
      const int inFirst = std::min(left + width, 60) - left;
      const int expected = inFirst * 2 > width ? 5 : 6;
      for (int row = 0; row < 6; ++row) {
        const std::vector<int> lit = cells->litColumns(row);
        if (row >= 1 && row <= 4) {
          EXPECT_EQ(lit, std::vector<int>{expected}) << "row " << row;
        } else {
          EXPECT_TRUE(lit.empty()) << "row " << row;
        }
      }
      EXPECT_EQ(cells->halfLit(), 0);
    }
  }
}

TEST_F(BoardCellLightTest, AGapTwoCellsWideStaysOpenBetweenThickStrokes) {
  for (int offset = 0; offset < 10; ++offset) {
    SCOPED_TRACE(::testing::Message() << "strokes at " << offset);
    DanmakuBoardConfiguration view = stillBoard(10);
    view.message = QStringLiteral("(mask)");
    // Strokes three cells wide, 20 points (two cells) apart.
    view.textMaskOverride = strokesMask({{offset, 30}, {offset + 50, 30}});
    const auto cells = cellLevels(view, QSizeF(120, 60));
    ASSERT_TRUE(cells);
    for (int row = 1; row <= 4; ++row) {
      const std::vector<int> lit = cells->litColumns(row);
      ASSERT_FALSE(lit.empty());
      // Two runs of lit columns, each at least three cells, with dark cells between.
      std::vector<int> runs{1};
      for (std::size_t i = 1; i < lit.size(); ++i) {
        if (lit[i] == lit[i - 1] + 1) {
          ++runs.back();
        } else {
          runs.push_back(1);
        }
      }
      ASSERT_EQ(runs.size(), 2u) << "row " << row;
      EXPECT_GE(runs[0], 3);
      EXPECT_GE(runs[1], 3);
    }
    EXPECT_EQ(cells->halfLit(), 0);
  }
}

// Cells of `cells` matching `wanted`, grouped into connected parts (8 or 4 neighbours); whether
// each part touches the board's edge.
std::vector<bool> connectedParts(const CellLevels& cells, bool wantLit, bool eightNeighbours) {
  std::vector<int> part(cells.levels.size(), -1);
  std::vector<bool> touchesEdge;
  for (int row = 0; row < cells.rows; ++row) {
    for (int column = 0; column < cells.columns; ++column) {
      const auto index = static_cast<std::size_t>(row * cells.columns + column);
      if (part[index] >= 0 || cells.lit(column, row) != wantLit) continue;
      const int id = static_cast<int>(touchesEdge.size());
      touchesEdge.push_back(false);
      std::queue<std::pair<int, int>> open;
      open.push({column, row});
      part[index] = id;
      while (!open.empty()) {
        const auto [c, r] = open.front();
        open.pop();
        if (c == 0 || r == 0 || c == cells.columns - 1 || r == cells.rows - 1) touchesEdge[id] = true;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            if ((dx == 0 && dy == 0) || (!eightNeighbours && dx != 0 && dy != 0)) continue;
            const int nc = c + dx;
            const int nr = r + dy;
            if (nc < 0 || nr < 0 || nc >= cells.columns || nr >= cells.rows) continue;
            const auto next = static_cast<std::size_t>(nr * cells.columns + nc);
            if (part[next] >= 0 || cells.lit(nc, nr) != wantLit) continue;
            part[next] = id;
            open.push({nc, nr});
          }
        }
      }
    }
  }
  return touchesEdge;
}

TEST_F(BoardCellLightTest, ALetterStaysWholeWithItsCounterOpenAtEveryPitch) {
  ASSERT_TRUE(kFontsPinned);
  for (const double textScale : {2.0, 4.0}) {
    for (const double pitch : {4.0, 6.0, 10.0, 16.0}) {
      SCOPED_TRACE(::testing::Message() << "pitch " << pitch << ", text scale " << textScale);
      DanmakuBoardConfiguration view = stillBoard(pitch);
      view.message = QStringLiteral("O");
      view.textScale = textScale;
      const auto cells = cellLevels(view, QSizeF(960, 240));
      ASSERT_TRUE(cells);
      EXPECT_EQ(cells->halfLit(), 0);
      // The ring is one piece, and its counter is dark cells the board's edge cannot reach.
      EXPECT_EQ(connectedParts(*cells, true, true).size(), 1u);
      const std::vector<bool> darkParts = connectedParts(*cells, false, false);
      EXPECT_EQ(std::count(darkParts.begin(), darkParts.end(), false), 1);
    }
  }
}

TEST_F(BoardCellLightTest, TheWaveMovesWholeColumnsOfFinishedLetters) {
  ASSERT_TRUE(kFontsPinned);
  DanmakuBoardConfiguration view = stillBoard(6);
  view.message = QStringLiteral("Wave");
  view.textScale = 4;
  const auto still = cellLevels(view, QSizeF(480, 120));
  ASSERT_TRUE(still);
  view.isCameraSafe = false;  // a calm board runs no effect
  int movedColumns = 0;
  for (const double time : {0.3, 1.1, 2.0}) {
    SCOPED_TRACE(time);
    view.timestamp = time;
    view.textEffectUniform = textEffectShaderParameters(false, DanmakuTextEffect::wave, time, {1, 1, 1});
    const auto waved = cellLevels(view, QSizeF(480, 120));
    ASSERT_TRUE(waved);
    EXPECT_EQ(waved->halfLit(), 0);
    for (int column = 0; column < still->columns; ++column) {
      // Each column is the still column moved up or down by a whole number of cells.
      bool matched = false;
      for (int shift = -2; shift <= 2 && !matched; ++shift) {
        bool same = true;
        for (int row = 0; row < still->rows && same; ++row) {
          const int source = row - shift;
          const bool stillLit = source >= 0 && source < still->rows && still->lit(column, source);
          same = waved->lit(column, row) == stillLit;
        }
        if (same) {
          matched = true;
          bool hasInk = false;
          for (int row = 0; row < still->rows; ++row) hasInk = hasInk || still->lit(column, row);
          if (shift != 0 && hasInk) ++movedColumns;
        }
      }
      EXPECT_TRUE(matched) << "column " << column;
    }
  }
  EXPECT_GT(movedColumns, 0);
}

}  // namespace
}  // namespace lumivane
