#include "model/look/text_effect_parameters.h"
#include "platform/fonts/pinned_fonts.h"
#include "render/board/board_renderer.h"
#include "render/board_test_support.h"
#include "render/cell_levels.h"
#include "render/still/still_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace lumivane {
namespace {

using testing::CellLevels;
using testing::connectedParts;

const bool kFontsPinned = testing::pinTestFonts().ok;

class BoardCellLightTest : public testing::GLBoardTest {
 protected:
  // Draws a still board of `viewSize` points and reads back its cell levels.
  std::optional<CellLevels> cellLevels(const BoardConfiguration& view, QSizeF viewSize) {
    return testing::drawnCellLevels(device_, view, viewSize);
  }

  static BoardConfiguration stillBoard(double pitch) {
    BoardConfiguration view;
    view.materialStyle = MaterialStyle::classic;
    view.playbackMode = PlaybackMode::still;
    view.ledPitch = pitch;
    view.isCameraSafe = true;
    return view;
  }
};

// A 12 × 6 board of 10-point cells and a mask of the board's size, one pixel per point, with
// ink in `strokes` (each from row 1 to row 4 of cells).
std::shared_ptr<const TextMask> strokesMask(const std::vector<std::pair<int, int>>& strokes) {
  auto mask = std::make_shared<TextMask>(testing::blockTextMask(QSize(120, 60), QRect()));
  for (const auto& [x, width] : strokes) {
    const TextMask stroke = testing::blockTextMask(QSize(120, 60), QRect(x, 10, width, 40));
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
      BoardConfiguration view = stillBoard(10);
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
    BoardConfiguration view = stillBoard(10);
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

TEST_F(BoardCellLightTest, ALetterStaysWholeWithItsCounterOpenAtEveryPitch) {
  ASSERT_TRUE(kFontsPinned);
  for (const double textScale : {2.0, 4.0}) {
    for (const double pitch : {4.0, 6.0, 10.0, 16.0}) {
      SCOPED_TRACE(::testing::Message() << "pitch " << pitch << ", text scale " << textScale);
      BoardConfiguration view = stillBoard(pitch);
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
  BoardConfiguration view = stillBoard(6);
  view.message = QStringLiteral("Wave");
  view.textScale = 4;
  const auto still = cellLevels(view, QSizeF(480, 120));
  ASSERT_TRUE(still);
  view.isCameraSafe = false;  // a calm board runs no effect
  int movedColumns = 0;
  for (const double time : {0.3, 1.1, 2.0}) {
    SCOPED_TRACE(time);
    view.timestamp = time;
    view.textEffectUniform = textEffectShaderParameters(false, TextEffect::wave, time, {1, 1, 1});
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

// Ink under an emoji lights in the emoji's colour, other ink in the board's; a message without
// emoji has no emoji sums and its coverage pass reads none.
TEST_F(BoardCellLightTest, EmojiInkLightsInItsOwnColourAndOtherInkInTheBoards) {
  // Two strokes, over columns 3-4 and 7-8 of the 12 × 6 board.
  const auto plain = strokesMask({{30, 20}, {70, 20}});
  auto withEmoji = std::make_shared<TextMask>(*plain);
  for (int y = 10; y < 50; ++y) {
    for (int x = 30; x < 50; ++x) {
      char* pixel = withEmoji->emojiPixels.data() + y * withEmoji->bytesPerRow + 4 * x;
      pixel[2] = pixel[3] = static_cast<char>(0xFF);  // opaque red, blue-green-red-alpha
    }
  }
  // The colour of every cell, blue, green, red (0 ... 255).
  const auto cellColours = [&](std::shared_ptr<const TextMask> mask) {
    BoardConfiguration view = stillBoard(10);
    view.message = QStringLiteral("(mask)");
    view.textMaskOverride = std::move(mask);
    BoardRenderer renderer(device_);
    loadStillFrame(renderer, view, QSizeF(120, 60));
    EXPECT_TRUE(renderer.renderSnapshotPixelBuffer(120, 60));
    EXPECT_NE(renderer.cellLightTexture(), nullptr);
    return renderer.cellLightTexture() ? renderer.cellLightTexture()->readBGRA8Pixels() : std::vector<std::uint8_t>{};
  };
  const std::vector<std::uint8_t> plainColours = cellColours(plain);
  const std::vector<std::uint8_t> emojiColours = cellColours(withEmoji);
  const auto colourAt = [](const std::vector<std::uint8_t>& colours, int column, int row) {
    const auto at = static_cast<std::size_t>((row * 12 + column) * 4);
    return std::array<int, 3>{colours.at(at), colours.at(at + 1), colours.at(at + 2)};
  };
  for (int row = 1; row <= 4; ++row) {
    SCOPED_TRACE(row);
    const std::array<int, 3> board = colourAt(plainColours, 8, row);
    EXPECT_EQ(colourAt(plainColours, 3, row), board);
    EXPECT_EQ(colourAt(emojiColours, 8, row), board);
    const std::array<int, 3> emoji = colourAt(emojiColours, 3, row);
    EXPECT_GE(emoji[2], 250);
    EXPECT_LE(std::max(emoji[0], emoji[1]), 5);
    EXPECT_NE(board, emoji);
  }
}

}  // namespace
}  // namespace lumivane
