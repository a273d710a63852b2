/*
 * Renders whole board pictures from a request and judges them by their pixels. Most tests reduce a
 * picture to one brightness per cell, row by row, and compare those lists between times, effects
 * or playback modes. The request carries its own time, so scrolling, blinking and chasing can be
 * tested at chosen moments without waiting.
 */
#include "render/board/board_snapshot_request.h"
#include "platform/fonts/pinned_fonts.h"
#include "render/board_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumivane {
namespace {

// Runs during static initialization, before the first test starts. Tests that draw text assert it
// first, since their pictures depend on the font; the LED frame test clears its message and does
// not.
const bool kFontsPinned = testing::pinTestFonts().ok;

// A 40 × 16 board of 10-point cells.
constexpr int kColumns = 40;
constexpr int kRows = 16;

// The common starting point, which each test copies and alters. The picture is 400 × 160 pixels,
// so with a pitch of 10 one cell covers 10 × 10 pixels.
BoardSnapshotRequest scrollingRequest() {
  BoardSnapshotRequest request;
  request.pixelSize = QSize(kColumns * 10, kRows * 10);
  request.message = QStringLiteral("HI HI");
  request.materialStyle = MaterialStyle::denseSquare;
  request.ledPitch = 10;
  request.playbackMode = PlaybackMode::scrolling;
  request.timeSeconds = 3;
  return request;
}

class BoardSnapshotRequestTest : public testing::GLBoardTest {
 protected:
  // Brightest channel of every cell's centre, row by row.
  std::vector<int> cellLevels(const BoardSnapshotRequest& request) {
    const auto picture = renderBoardSnapshot(device_, request);
    // A fatal assertion cannot be used in a function that returns a value, so a failed render is
    // recorded here and yields an empty list.
    EXPECT_TRUE(picture);
    std::vector<int> levels;
    if (!picture) return levels;
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        // Appending in this order puts a cell at row × 40 + column, which the tests rely on when
        // they index the list.
        levels.push_back(brightest(cellCentre(*picture, kColumns, kRows, column, row)));
      }
    }
    return levels;
  }
};

TEST_F(BoardSnapshotRequestTest, TheSameTimeGivesTheSamePictureAndAnotherTimeAnother) {
  ASSERT_TRUE(kFontsPinned);
  struct Case {
    const char* what;
    ColorMode color;
    TextEffect effect;
  };
  const ColorMode rainbow = ColorMode::named(ColorMode::Kind::rainbow);
  for (const Case& c : {Case{"rainbow", rainbow, TextEffect::none}, Case{"rainbow flame", rainbow, TextEffect::flame},
                        Case{"red sparks", ColorMode::named(ColorMode::Kind::red), TextEffect::spark}}) {
    SCOPED_TRACE(c.what);
    BoardSnapshotRequest request = scrollingRequest();
    request.color = c.color;
    request.textEffect = c.effect;
    request.timeSeconds = 2.5;
    const auto first = renderBoardSnapshot(device_, request);
    const auto second = renderBoardSnapshot(device_, request);
    ASSERT_TRUE(first && second);
    // Compared byte for byte, so neither the wall clock nor fresh random numbers may influence a
    // picture.
    EXPECT_EQ(first->bgraBytes, second->bgraBytes);
    // The picture is not simply black or still: the time reaches it.
    request.timeSeconds = 2.7;
    // In 0.2 s the text moves 0.2 × 96 = 19.2 points, nearly two cells.
    const auto later = renderBoardSnapshot(device_, request);
    ASSERT_TRUE(later);
    EXPECT_NE(first->bgraBytes, later->bgraBytes);
  }
}

TEST_F(BoardSnapshotRequestTest, ScrollingTextStandsWhereTheTimeHasCarriedIt) {
  ASSERT_TRUE(kFontsPinned);
  BoardSnapshotRequest request = scrollingRequest();
  const std::vector<int> before = cellLevels(request);
  // 96 points a second: five cells (50 points) further left.
  request.timeSeconds += 50.0 / 96;
  const std::vector<int> after = cellLevels(request);
  ASSERT_EQ(before.size(), after.size());
  int litCells = 0;
  for (int row = 0; row < kRows; ++row) {
    // Stops five columns early, because the last five now show text that was still off the board
    // in the first picture.
    for (int column = 0; column + 5 < kColumns; ++column) {
      // What stands in column 0 now stood in column 5 before.
      const int was = before[static_cast<std::size_t>(row * kColumns + column + 5)];
      const int is = after[static_cast<std::size_t>(row * kColumns + column)];
      EXPECT_NEAR(is, was, 40) << "cell " << column << ", " << row;
      if (is >= 150) ++litCells;
    }
  }
  // Two black boards would pass every comparison above, so a minimum of lit cells proves that text
  // was there to move.
  EXPECT_GE(litCells, 20);
}

TEST_F(BoardSnapshotRequestTest, TheTextEffectFollowsTheTime) {
  ASSERT_TRUE(kFontsPinned);
  BoardSnapshotRequest request = scrollingRequest();
  // A scrolling sign would ignore the blink and stay lit at both times.
  request.playbackMode = PlaybackMode::still;
  request.textEffect = TextEffect::blink;
  struct Case {
    double time;
    bool lit;
  };
  // The blink is lit in the first half of each second and dark in the second: 4.2 is 0.2 into its
  // second, 4.7 is 0.7.
  for (const Case& c : {Case{4.2, true}, Case{4.7, false}}) {
    SCOPED_TRACE(c.time);
    request.timeSeconds = c.time;
    const std::vector<int> levels = cellLevels(request);
    ASSERT_FALSE(levels.empty());
    // The maximum over the whole board, so the dark case requires every cell to be dark.
    const int brightestCell = *std::max_element(levels.begin(), levels.end());
    if (c.lit) {
      EXPECT_GE(brightestCell, 200);
    } else {
      EXPECT_LE(brightestCell, 30);
    }
  }
}

// The tool draws a text effect where a board would: on a still sign, not on a scrolling one,
// and not under reduce motion. At 4.7 s the blink is off, so the effect shows as a dark board.
TEST_F(BoardSnapshotRequestTest, TheTextEffectShowsOnlyWhereABoardShowsIt) {
  ASSERT_TRUE(kFontsPinned);
  struct Case {
    const char* what;
    PlaybackMode playback;
    bool reduceMotion;
    bool effectShows;
  };
  for (const Case& c :
       {Case{"still", PlaybackMode::still, false, true}, Case{"scrolling", PlaybackMode::scrolling, false, false},
        Case{"still under reduce motion", PlaybackMode::still, true, false}}) {
    SCOPED_TRACE(c.what);
    BoardSnapshotRequest request = scrollingRequest();
    request.playbackMode = c.playback;
    request.reduceMotion = c.reduceMotion;
    request.timeSeconds = 4.7;
    // Taken at the same time and before the effect is set, so the effect is the only difference
    // between the two pictures.
    const std::vector<int> plain = cellLevels(request);
    request.textEffect = TextEffect::blink;
    const std::vector<int> blinking = cellLevels(request);
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(plain != blinking, c.effectShows);
  }
}

// A board lights its LED frame in the picture: an outline every border cell, a chase some of
// them, and neither any cell inside the border.
TEST_F(BoardSnapshotRequestTest, TheLEDFrameLightsTheBorderCells) {
  struct Case {
    const char* what;
    const char* mode;
    bool everyBorderCell;
  };
  for (const Case& c : {Case{"outline", "borderStatic", true}, Case{"chase", "borderChase", false}}) {
    SCOPED_TRACE(c.what);
    BoardSnapshotRequest request = scrollingRequest();
    // Without text the frame is the only source of light, so every inner cell has to be dark.
    request.message.clear();
    request.timeSeconds = 1.3;
    request.ledFrame.mode = QString::fromLatin1(c.mode);
    const std::vector<int> levels = cellLevels(request);
    ASSERT_EQ(levels.size(), std::size_t{kColumns * kRows});
    int borderCells = 0, litBorderCells = 0;
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const int level = levels[static_cast<std::size_t>(row * kColumns + column)];
        // On 40 × 16 cells this selects 2 × 40 + 2 × 16 − 4 = 108 cells, each corner counted once.
        const bool border = row == 0 || column == 0 || row == kRows - 1 || column == kColumns - 1;
        if (!border) {
          EXPECT_LE(level, 30) << "inner cell " << column << ", " << row;
          continue;
        }
        ++borderCells;
        // Levels under 100 count as unlit here, so the outline must light all its cells clearly.
        litBorderCells += level >= 100 ? 1 : 0;
      }
    }
    if (c.everyBorderCell) {
      EXPECT_EQ(litBorderCells, borderCells);
    } else {
      // At one frozen moment a chase has both lit and unlit cells; all or none would mean it was
      // drawn as an outline or not at all.
      EXPECT_GT(litBorderCells, 0);
      EXPECT_LT(litBorderCells, borderCells);
    }
  }
}

}  // namespace
}  // namespace lumivane
