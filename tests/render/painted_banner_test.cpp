/*
 * Checks the colours that a painted banner message gives to the cells of an LED board, and how
 * they change with time and scrolling. Each picture follows one path: paintedBoard builds a
 * configuration, loadStillFrame hands it to a renderer, a snapshot is rendered, and the centre
 * pixel of each cell is sampled. The helpers then reduce the lit cells to a red and blue balance
 * or a set of hues, so the tests compare tendencies instead of exact shades. Tests that count
 * preparations or error reports keep one renderer throughout, because those results build up in
 * it.
 */
#include "board_test_support.h"
#include "platform/fonts/pinned_fonts.h"
#include "render/board/board_renderer.h"
#include "render/still/still_frame.h"

#include <QColor>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace lumivane {
namespace {

const bool kFontsPinned = testing::pinTestFonts().ok;

using Picture = BoardRenderer::SnapshotPixelBuffer;
using Pixel = std::array<std::uint8_t, 4>;  // blue, green, red, alpha

// A 32 × 16 board of 10-point cells, one picture pixel per point.
constexpr int kWidth = 320;
constexpr int kHeight = 160;
constexpr std::int64_t kColumns = 32;
constexpr std::int64_t kRows = 16;
constexpr double kPhaseZeroTime = 1e9;  // 0.12 × t is whole: the rainbow's phase is 0

// The axis is fixed to horizontal, which is why the tests look for colour changes from column to
// column.
TextPaint gradient(GlyphColor start, GlyphColor end, TextPaint::Scope scope) {
  return {TextPaint::Gradient{start, end, TextPaint::Axis::horizontal, scope}};
}

// Without a paint the text falls back to the white board tint, which serves as the plain case.
// Playback is still by default; the scrolling test overrides it.
BoardConfiguration paintedBoard(const QString& message, std::optional<TextPaint> paint) {
  BoardConfiguration view;
  view.materialStyle = MaterialStyle::denseSquare;
  view.playbackMode = PlaybackMode::still;
  view.ledPitch = 10;
  view.textScale = 3;
  view.message = message;
  view.timestamp = kPhaseZeroTime;
  view.isCameraSafe = true;
  view.boardTint = {1, 1, 1};
  view.bannerPaint = std::move(paint);
  return view;
}

// The lit cells of a picture, column by column: the colour of each lit cell's centre.
struct LitCell {
  std::int64_t column, row;
  Pixel pixel;
};

class PaintedBannerTest : public testing::GLBoardTest {
 protected:
  // Cells are gathered row after row, so the first entry need not be the leftmost; callers that
  // want an edge search by column. A failed render fails the test and gives an empty list.
  std::vector<LitCell> litCells(BoardRenderer& renderer, const BoardConfiguration& view) {
    loadStillFrame(renderer, view, QSizeF(kWidth, kHeight));
    const auto picture = renderer.renderSnapshotPixelBuffer(kWidth, kHeight);
    EXPECT_TRUE(picture);
    std::vector<LitCell> lit;
    if (!picture) return lit;
    for (std::int64_t row = 0; row < kRows; ++row) {
      for (std::int64_t column = 0; column < kColumns; ++column) {
        const Pixel pixel = cellCentre(*picture, kColumns, kRows, column, row);
        // The brightest channel decides, so pure red or pure blue counts as lit just as white
        // does. A value of exactly 120 is still dark.
        if (brightest(pixel) > 120) lit.push_back({column, row, pixel});
      }
    }
    return lit;
  }
  std::vector<LitCell> litCells(const BoardConfiguration& view) {
    // A fresh renderer for each picture, so nothing prepared for an earlier one can affect it.
    BoardRenderer renderer(device_);
    return litCells(renderer, view);
  }
  // Red minus blue of the lit cells of the leftmost or rightmost lit columns.
  static int redOverBlue(const std::vector<LitCell>& cells, bool left) {
    // The list must not be empty, since both iterators are dereferenced below; callers check the
    // size first.
    const auto [low, high] = std::minmax_element(cells.begin(), cells.end(),
                                                 [](const auto& a, const auto& b) { return a.column < b.column; });
    const std::int64_t edge = left ? low->column : high->column;
    int sum = 0;
    for (const LitCell& cell : cells) {
      // Takes the edge column and its neighbour. Pixels are stored blue first, so a cell with red
      // 200 and blue 30 adds 170, and a bluish one subtracts.
      if (std::abs(cell.column - edge) <= 1) sum += int{cell.pixel[2]} - int{cell.pixel[0]};
    }
    return sum;
  }
  // The hues (in sixths of the wheel) the lit cells show.
  static std::set<int> hues(const std::vector<LitCell>& cells) {
    std::set<int> found;
    for (const LitCell& cell : cells) {
      const QColor colour(cell.pixel[2], cell.pixel[1], cell.pixel[0]);
      // Weakly coloured cells are skipped because their hue says little: for a pure grey Qt
      // reports -1, which integer division would turn into sixth 0, the reds. A hue of 130 falls
      // in sixth 2.
      if (colour.hsvSaturation() > 100) found.insert(colour.hsvHue() / 60);
    }
    return found;
  }
};

TEST_F(PaintedBannerTest, LitCellsFollowThePaint) {
  ASSERT_TRUE(kFontsPinned);
  const GlyphColor red{255, 0, 0};
  const GlyphColor blue{0, 0, 255};

  const auto plain = litCells(paintedBoard(QStringLiteral("HIHI"), std::nullopt));
  // Checked before the loop, which would pass without testing anything if no cell were lit.
  ASSERT_GE(plain.size(), 20u);
  for (const LitCell& cell : plain) {
    EXPECT_NEAR(cell.pixel[0], cell.pixel[2], 40) << "plain text lights in the board's white";
  }

  const auto solid = litCells(
      paintedBoard(QStringLiteral("HIHI"), TextPaint{TextPaint::Solid{ColorMode::named(ColorMode::Kind::green)}}));
  ASSERT_GE(solid.size(), 20u);
  for (const LitCell& cell : solid) EXPECT_GT(int{cell.pixel[1]}, int{cell.pixel[2]} + 60) << "green";

  const auto acrossText = litCells(paintedBoard(QStringLiteral("HIHI"), gradient(red, blue, TextPaint::Scope::text)));
  ASSERT_GE(acrossText.size(), 20u);
  EXPECT_GT(redOverBlue(acrossText, true), 0) << "red at the left";
  EXPECT_LT(redOverBlue(acrossText, false), 0) << "blue at the right";

  const auto perCharacter =
      litCells(paintedBoard(QStringLiteral("HIHI"), gradient(red, blue, TextPaint::Scope::character)));
  ASSERT_GE(perCharacter.size(), 20u);
  // Each letter runs red to blue: within the first letter, both ends show.
  const std::int64_t first = std::min_element(perCharacter.begin(), perCharacter.end(), [](auto& a, auto& b) {
                               return a.column < b.column;
                             })->column;
  bool reddest = false;
  bool bluest = false;
  for (const LitCell& cell : perCharacter) {
    // Keeps the seven columns from first to first + 6, so the colours of later letters cannot
    // satisfy the check.
    if (cell.column > first + 6) continue;
    // One cell is enough for each end; the margin of 60 keeps the purple middle of the gradient
    // from counting as either.
    reddest |= cell.pixel[2] > cell.pixel[0] + 60;
    bluest |= cell.pixel[0] > cell.pixel[2] + 60;
  }
  EXPECT_TRUE(reddest && bluest) << "the first letter holds the whole gradient";

  const auto rainbow = litCells(paintedBoard(QStringLiteral("HIHI"), TextPaint{TextPaint::CharacterRainbow{false}}));
  EXPECT_GE(hues(rainbow).size(), 3u) << "each letter in its own hue";
}

TEST_F(PaintedBannerTest, OnlyAnAnimatedRainbowChangesWithTime) {
  ASSERT_TRUE(kFontsPinned);
  for (bool animated : {false, true}) {
    BoardConfiguration view = paintedBoard(QStringLiteral("HIHI"), TextPaint{TextPaint::CharacterRainbow{animated}});
    const auto before = litCells(view);
    view.timestamp += 2.5;  // 0.3 of the hue wheel
    const auto after = litCells(view);
    // The loop below pairs cells by index, which needs lists of equal length.
    ASSERT_EQ(before.size(), after.size());
    bool changed = false;
    for (std::size_t i = 0; i < before.size(); ++i) changed |= before[i].pixel != after[i].pixel;
    EXPECT_EQ(changed, animated) << (animated ? "animated" : "still");
  }
}

TEST_F(PaintedBannerTest, AScrollingPaintedMessageMovesWithoutRasterisingAgain) {
  ASSERT_TRUE(kFontsPinned);
  // Both pictures must come from this renderer, or the preparation count at the end would say
  // nothing about reuse.
  BoardRenderer renderer(device_);
  BoardConfiguration view =
      paintedBoard(QStringLiteral("HI"), gradient({255, 0, 0}, {0, 0, 255}, TextPaint::Scope::text));
  view.playbackMode = PlaybackMode::scrolling;
  view.scrollTimestamp = 2;
  const auto early = litCells(renderer, view);
  view.scrollTimestamp = 3;  // 96 points, about ten cells, further left
  const auto later = litCells(renderer, view);
  ASSERT_FALSE(early.empty());
  ASSERT_FALSE(later.empty());
  const auto leftmost = [](const std::vector<LitCell>& cells) {
    return std::min_element(cells.begin(), cells.end(), [](auto& a, auto& b) { return a.column < b.column; })->column;
  };
  // 96 points over 10-point cells is 9.6 cells, so whole columns differ by 9 or 10; the tolerance
  // accepts 9 to 11.
  EXPECT_NEAR(leftmost(early) - leftmost(later), 10, 1);
  EXPECT_EQ(renderer.bannerMasks().preparationCount(), 1);
}

TEST_F(PaintedBannerTest, AFailedCompositionIsReportedOnceAndDrawsNothing) {
  BoardRenderer renderer(device_);
  BoardConfiguration view = paintedBoard(QStringLiteral("HI"), std::nullopt);
  int reports = 0;
  QString text;
  // The error arrives as an exception pointer and has to be rethrown to be read. Another exception
  // type would not be caught here.
  view.onObjectRenderError = [&](std::exception_ptr error) {
    ++reports;
    try {
      std::rethrow_exception(error);
    } catch (const ObjectRenderError& e) {
      text = e.description();
    }
  };
  loadStillFrame(renderer, view, QSizeF(kWidth, kHeight));
  // A canvas one point wide cannot be composed.
  renderer.setPendingObjectSnapshot(ObjectRenderSnapshot{QSizeF(1, 100), {}});
  EXPECT_FALSE(renderer.renderSnapshotPixelBuffer(kWidth, kHeight));
  // The second attempt fails in the same way but must not raise the report count.
  EXPECT_FALSE(renderer.renderSnapshotPixelBuffer(kWidth, kHeight));
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(text, ObjectRenderError::invalidCanvas().description());
}

}  // namespace
}  // namespace lumivane
