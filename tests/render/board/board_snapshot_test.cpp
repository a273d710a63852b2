/*
 * Draws small boards offscreen and judges the finished pictures by their pixels, for the most part
 * by sampling cell centres. A test starts from a plain still view and adds a text mask, direct
 * cell levels or an effect. It then loads that view into a renderer and reads back a picture or an
 * empty optional. Loading has to come before rendering, and again after a change to the view,
 * because the renderer draws what was last loaded. Masks made of whole cells let the tests know in
 * advance which cells must light, without depending on fonts. Brightness and colour are checked
 * against thresholds, so a material may shade its lamps differently and still pass.
 */
#include "model/board/banner_scroll.h"
#include "model/look/text_effect_parameters.h"
#include "platform/fonts/pinned_fonts.h"
#include "render/board/board_renderer.h"
#include "render/board_test_support.h"
#include "render/still/still_frame.h"
#include "text/cell_fitted_text_mask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace lumivane {
namespace {

// Evaluated during static initialisation, before a test body runs. Only the test that rasterises
// real letters asserts it; the others supply block masks or direct levels.
const bool kFontsPinned = testing::pinTestFonts().ok;

using Picture = BoardRenderer::SnapshotPixelBuffer;

// A 16 × 8 board of 20-point cells, one picture pixel per point.
constexpr int kWidth = 320;
constexpr int kHeight = 160;
constexpr double kPitch = 20;
// Must stay equal to kWidth / kPitch, and kRows to kHeight / kPitch (320 / 20 = 16, 160 / 20 = 8),
// since cell centres are located from these counts.
constexpr std::int64_t kColumns = 16;
constexpr std::int64_t kRows = 8;
// A timestamp whose rainbow phase is 0 (0.12 × t is whole).
constexpr double kPhaseZeroTime = 1e9;

// Text covering exactly the cells of columns 4...9 and rows 2...4.
const QRect kTextCells(4, 2, 6, 3);

// The common starting point. Mirroring is not set here, because snapshot() overwrites it from its
// own argument.
BoardConfiguration boardView(MaterialStyle material) {
  BoardConfiguration view;
  view.materialStyle = material;
  view.playbackMode = PlaybackMode::still;
  view.ledPitch = kPitch;
  view.timestamp = kPhaseZeroTime;
  view.isCameraSafe = true;  // no twinkle or flicker: the pictures are exact
  return view;
}

// The mask is as large as the board at one pixel per point, so a block given in cells lands on
// those same cells. For kTextCells, (4, 2, 6, 3) becomes the pixels from x = 80 to 199 and y = 40
// to 99.
std::shared_ptr<const TextMask> cellBlockMask(const QRect& cells) {
  const int cell = static_cast<int>(kPitch);
  return std::make_shared<TextMask>(testing::blockTextMask(
      QSize(kWidth, kHeight), QRect(cells.x() * cell, cells.y() * cell, cells.width() * cell, cells.height() * cell)));
}

// A mask that is all ink, 120 × 80 points: centred on the board it is the text rectangle and
// covers exactly the cells of columns 5...10 and rows 2...5, as a rasterised still text's mask,
// trimmed to its ink, would.
const QRect kInkCells(5, 2, 6, 4);
// Centring leaves (320 - 120) / 2 = 100 points on the left and (160 - 80) / 2 = 40 above, which
// are columns 5 and row 2 exactly. A size leaving an odd number of spare cells would centre on
// half a cell, and kInkCells would no longer name the lit cells.
std::shared_ptr<const TextMask> inkOnlyMask() {
  const QSize size(kInkCells.width() * static_cast<int>(kPitch), kInkCells.height() * static_cast<int>(kPitch));
  return std::make_shared<TextMask>(testing::blockTextMask(size, QRect(QPoint(0, 0), size)));
}

class BoardSnapshotTest : public testing::GLBoardTest {
 protected:
  // Builds a new renderer for each call, so two pictures compared by a test share no renderer
  // state. The view is taken by value: callers can go on changing theirs between calls, and a
  // value they put in isMirrored is replaced by the argument.
  std::optional<Picture> snapshot(BoardConfiguration view, bool mirrored = false) {
    BoardRenderer renderer(device_);
    view.isMirrored = mirrored;
    loadStillFrame(renderer, view, QSizeF(kWidth, kHeight));
    return renderer.renderSnapshotPixelBuffer(kWidth, kHeight);
  }
  // Fits only pictures of the 16 × 8 grid. A test with another pitch has to call cellCentre with
  // its own counts.
  Pixel centre(const Picture& picture, std::int64_t column, std::int64_t row) {
    return cellCentre(picture, kColumns, kRows, column, row);
  }
};

TEST_F(BoardSnapshotTest, FinishedSnapshotsLeaveNothingInTheDevicesQueue) {
  // Offscreen devices are polled by nothing else: work left queued would keep every snapshot's
  // buffers and textures alive for the device's life.
  BoardRenderer renderer(device_);
  // One renderer serves all three passes, unlike in snapshot(), and the queue is checked after
  // each pass, so work left by one snapshot is noticed before the next one starts.
  BoardConfiguration view = boardView(MaterialStyle::classic);
  view.textMaskOverride = cellBlockMask(kTextCells);
  for (int i = 0; i < 3; ++i) {
    view.timestamp = kPhaseZeroTime + i;
    loadStillFrame(renderer, view, QSizeF(kWidth, kHeight));
    ASSERT_TRUE(renderer.renderSnapshotPixelBuffer(kWidth, kHeight));
    EXPECT_FALSE(device_->hasWorkInFlight()) << "after snapshot " << i;
  }
}

TEST_F(BoardSnapshotTest, EveryMaterialLightsTheTextCellsAndNoOthers) {
  // Walks the whole enumeration, so a material added to it is held to the same contrast without a
  // change here.
  for (MaterialStyle material : allCases<MaterialStyle>()) {
    SCOPED_TRACE(std::string(rawValue(material)));
    BoardConfiguration view = boardView(material);
    view.message = QStringLiteral("(mask)");
    view.textMaskOverride = cellBlockMask(kTextCells);
    const auto picture = snapshot(view);
    ASSERT_TRUE(picture);
    // Four bytes per pixel and no padding between rows: 320 × 160 × 4 = 204800.
    ASSERT_EQ(picture->bgraBytes.size(), std::size_t{kWidth} * kHeight * 4);
    // The dimmest text cell is compared with the brightest other cell, so a single wrong cell
    // fails the material. The starting values are the extremes that the first sample replaces.
    int litMin = 255;
    int darkMax = 0;
    for (std::int64_t row = 0; row < kRows; ++row) {
      for (std::int64_t column = 0; column < kColumns; ++column) {
        const int value = brightest(centre(*picture, column, row));
        if (kTextCells.contains(static_cast<int>(column), static_cast<int>(row))) {
          litMin = std::min(litMin, value);
        } else {
          darkMax = std::max(darkMax, value);
        }
      }
    }
    // The floor is needed beside the ratio below, which an all-black picture would meet with 0 * 2
    // <= 0. At the floor of 100, a dark cell may reach 50.
    EXPECT_GE(litMin, 100);
    EXPECT_LE(darkMax * 2, litMin) << "lit " << litMin << ", dark " << darkMax;
    // Off lamps stay faintly visible, but nothing is drawn where there is no lamp: the
    // snapshot's opaque black shows through.
    EXPECT_EQ(pixelAt(*picture, 0, 0)[3], 255);
  }
}

TEST_F(BoardSnapshotTest, RasterisedTextLightsTheCellsItCovers) {
  ASSERT_TRUE(kFontsPinned);
  BoardConfiguration view = boardView(MaterialStyle::denseSquare);
  view.message = QStringLiteral("HI");
  view.textScale = 4;  // letters many cells tall
  // Half the usual pitch gives 32 × 16 cells, hence the literal counts in the loops below. The
  // mask rebuilt for comparison must use the same text, scale and cell size, or the coverage would
  // describe other letters.
  view.ledPitch = 10;
  const auto picture = snapshot(view);
  ASSERT_TRUE(picture);

  // The mask the board draws: small text is fitted to its 10-point cells.
  const auto mask = rasterizeFittedToCells(view.message, true, view.fontSelection, false, {}, QSizeF(kWidth, kHeight),
                                           view.textScale, 1, TextCellGrid{QSizeF(10, 10)});
  ASSERT_TRUE(mask);
  // Still text stands on whole cells.
  const QPointF origin = placedOnWholeCells(
      bannerScrollOrigin(true, false, QSizeF(kWidth, kHeight), QSizeF(mask->size), 0), QSizeF(10, 10));
  // The share of a cell's pixels that the mask's ink covers.
  const auto coverage = [&](int column, int row) {
    // Counts inked pixels over the cell's 10 × 10 block, so dividing by 100.0 gives a share from 0
    // to 1. Picture coordinates become mask coordinates by subtracting the origin, and pixels
    // beyond the mask count as bare.
    int inked = 0;
    for (int y = row * 10; y < row * 10 + 10; ++y) {
      for (int x = column * 10; x < column * 10 + 10; ++x) {
        const int mx = x - static_cast<int>(std::lround(origin.x()));
        const int my = y - static_cast<int>(std::lround(origin.y()));
        if (mx < 0 || my < 0 || mx >= mask->size.width() || my >= mask->size.height()) continue;
        // The fourth byte of a pixel is its alpha. The cast below matters because plain char may
        // be signed: an alpha of 200 would then read as -56 and never pass 127.
        const auto at = static_cast<qsizetype>(my * mask->bytesPerRow + mx * 4 + 3);
        inked += static_cast<unsigned char>(mask->pixels[at]) > 127 ? 1 : 0;
      }
    }
    return inked / 100.0;
  };
  int litCells = 0;
  for (int row = 0; row < 16; ++row) {
    for (int column = 0; column < 32; ++column) {
      const double covered = coverage(column, row);
      const int value = brightest(cellCentre(*picture, 32, 16, column, row));
      // Cells covered by more than nothing but less than nine tenths are left unjudged, since
      // either result is acceptable at a letter's edge.
      if (covered >= 0.9) {
        ++litCells;
        EXPECT_GE(value, 150) << "cell " << column << ", " << row;
      } else if (covered == 0) {
        EXPECT_LE(value, 40) << "cell " << column << ", " << row;
      }
    }
  }
  // Without this, a mask that covered no cell well enough would pass the loop without testing a
  // lit cell.
  EXPECT_GE(litCells, 20);
}

TEST_F(BoardSnapshotTest, TintsAndTheRainbowReachTheirCells) {
  BoardConfiguration view = boardView(MaterialStyle::circle);
  view.boardTint = {0, 0, 1};
  // The direct vectors below hold kColumns * kRows = 128 entries, so the layout must have exactly
  // these counts before they are handed over.
  const GridLayout grid = GridLayout::forField(QSizeF(kWidth, kHeight), kPitch);
  ASSERT_EQ(grid.columns, kColumns);
  ASSERT_EQ(grid.rows, kRows);
  std::vector<double> levels(kColumns * kRows, 0);
  std::vector<CellTint> tints(kColumns * kRows, kCellTintNone);
  std::vector<double> secondary(kColumns * kRows, 0);
  // Cells are stored row by row: column 5 of row 3 is entry 3 * 16 + 5 = 53, and column 15 of row
  // 7 is the last, 127.
  const auto at = [](std::int64_t column, std::int64_t row) {
    return static_cast<std::size_t>(row * kColumns + column);
  };
  levels[at(0, 0)] = 1;
  // The low three bytes are red, green and blue in that order, the reverse of the picture's blue,
  // green, red.
  tints[at(0, 0)] = 0x01FF0000;
  levels[at(5, 3)] = 1;
  tints[at(5, 3)] = 0x0100FF00;
  levels[at(1, 6)] = 1;
  tints[at(1, 6)] = kCellTintRainbow;
  levels[at(14, 6)] = 1;
  tints[at(14, 6)] = kCellTintRainbow;
  levels[at(15, 7)] = 1;  // untinted: the board's blue
  // The main level of this cell stays 0, so its yellow can come only from the secondary layer.
  secondary[at(8, 1)] = 1;
  view.directLayout = grid;
  view.directLevels = levels;
  view.directCellTints = tints;
  view.directSecondaryLevels = secondary;
  view.secondaryTint = {1, 1, 0, 1};
  const auto picture = snapshot(view);
  ASSERT_TRUE(picture);

  struct Case {
    const char* what;
    std::int64_t column;
    std::int64_t row;
    Pixel expected;  // blue, green, red, alpha
  };
  const Case cases[] = {
      {"red tint", 0, 0, {0, 0, 255, 255}},    {"green tint", 5, 3, {0, 255, 0, 255}},
      {"board tint", 15, 7, {255, 0, 0, 255}}, {"secondary layer tint", 8, 1, {0, 255, 255, 255}},
      {"dark cell", 9, 5, {0, 0, 0, 255}},
  };
  // Alpha is left out of the comparison. The tolerance of 40 leaves room for the material's
  // shading, while a swapped or missing channel would be off by far more.
  for (const Case& c : cases) {
    const Pixel actual = centre(*picture, c.column, c.row);
    for (std::size_t channel = 0; channel < 3; ++channel) {
      EXPECT_NEAR(actual[channel], c.expected[channel], 40) << c.what << ", channel " << channel;
    }
  }
  // Rainbow cells take the hue of their place on the board: far apart, they differ.
  const Pixel left = centre(*picture, 1, 6);
  const Pixel right = centre(*picture, 14, 6);
  // Both cells must be bright first; otherwise one lit and one dark cell could supply the colour
  // difference required below.
  EXPECT_GE(brightest(left), 200);
  EXPECT_GE(brightest(right), 200);
  int difference = 0;
  for (std::size_t channel = 0; channel < 3; ++channel)
    difference += std::abs(int{left[channel]} - int{right[channel]});
  EXPECT_GE(difference, 200);
}

TEST_F(BoardSnapshotTest, ARainbowBoardColoursItsTextAcrossTheBoard) {
  BoardConfiguration view = boardView(MaterialStyle::denseSquare);
  view.isRainbow = true;
  view.boardTint = {-1, -1, -1};
  view.message = QStringLiteral("(mask)");
  // Spans the full width, so there is a lit cell to sample in whichever column a check reads.
  view.textMaskOverride = cellBlockMask(QRect(0, 3, kColumns, 2));
  const auto picture = snapshot(view);
  ASSERT_TRUE(picture);
  // With the hue phase at 0 the first column is red and the hue turns along the board.
  const Pixel first = centre(*picture, 0, 3);
  EXPECT_GE(first[2], 200);
  EXPECT_LE(first[0], 60);
  // Halfway along the board the hue has left red. The brightness check that follows tells a change
  // of hue from a cell that is merely dark.
  const Pixel middle = centre(*picture, kColumns / 2, 3);
  EXPECT_LE(middle[2], 100);
  EXPECT_GE(brightest(middle), 200);
}

TEST_F(BoardSnapshotTest, TintScaleDimsTheRainbowAsItDimsAPlainColour) {
  struct Case {
    const char* what;
    bool rainbow;
    Float3 tint;
  };
  for (const Case& c : {Case{"rainbow", true, {-1, -1, -1}}, Case{"red", false, {1, 0, 0}}}) {
    SCOPED_TRACE(c.what);
    BoardConfiguration view = boardView(MaterialStyle::denseSquare);
    view.isRainbow = c.rainbow;
    view.boardTint = c.tint;
    view.message = QStringLiteral("(mask)");
    view.textMaskOverride = cellBlockMask(QRect(0, 3, kColumns, 2));
    // Taken before tintScale is touched, so the view's default serves as full strength for the two
    // pictures that follow.
    const auto full = snapshot(view);
    view.tintScale = 0.5;
    const auto half = snapshot(view);
    view.tintScale = 0;
    const auto none = snapshot(view);
    ASSERT_TRUE(full && half && none);
    // Each column is measured against its own full-strength value, because brightness may vary
    // with the hue. A column at 240 must fall to between 106 and 134 at half scale.
    for (std::int64_t column = 0; column < kColumns; ++column) {
      const int lit = brightest(centre(*full, column, 3));
      ASSERT_GE(lit, 200) << "column " << column;
      EXPECT_NEAR(brightest(centre(*half, column, 3)), lit / 2, 14) << "column " << column;
      EXPECT_LE(brightest(centre(*none, column, 3)), 20) << "column " << column;
    }
  }
}

TEST_F(BoardSnapshotTest, FlameBurnsRedAtTheFootOfTheTextAndYellowAtItsTop) {
  // Green over red of the text's cells in a row, averaged: 0 pure red, about 0.9 yellow.
  const auto yellowness = [&](const Picture& picture, int row) {
    double sum = 0;
    // QRect's right() and bottom() are the last cells inside, here column 10 and row 5, so these
    // loops run up to and including them.
    for (int column = kInkCells.left(); column <= kInkCells.right(); ++column) {
      const Pixel pixel = centre(picture, column, row);
      EXPECT_GE(pixel[2], 80) << "unlit cell " << column << ", " << row;
      EXPECT_LE(pixel[0], pixel[2] / 3) << "a flame is not white, cell " << column << ", " << row;
      sum += static_cast<double>(pixel[1]) / std::max(1.0, static_cast<double>(pixel[2]));
    }
    return sum / kInkCells.width();
  };
  BoardConfiguration view = boardView(MaterialStyle::denseSquare);
  view.isCameraSafe = false;  // a calm board runs no effect
  view.message = QStringLiteral("(mask)");
  view.textMaskOverride = inkOnlyMask();
  // The same time goes into the view's timestamp and into the effect parameters, which have to be
  // computed anew for each time.
  for (const double time : {0.0, 0.35, 7.25, 119.95, kPhaseZeroTime}) {
    SCOPED_TRACE(time);
    view.timestamp = time;
    view.textEffectUniform = textEffectShaderParameters(false, TextEffect::flame, time, {0, 0, 0});
    const auto picture = snapshot(view);
    ASSERT_TRUE(picture);
    const double foot = yellowness(*picture, kInkCells.bottom());
    const double top = yellowness(*picture, kInkCells.top());
    EXPECT_LE(foot, 0.35);
    EXPECT_GE(top, 0.5);
    // Compares neighbouring rows going down, so the colour must redden at each of the three steps
    // and not just differ between top and foot.
    for (int row = kInkCells.top() + 1; row <= kInkCells.bottom(); ++row) {
      EXPECT_LT(yellowness(*picture, row), yellowness(*picture, row - 1)) << "row " << row;
    }
    // Nothing outside the text burns.
    EXPECT_LE(brightest(centre(*picture, 2, 6)), 30);
  }
}

TEST_F(BoardSnapshotTest, FlameFlickersWithTheShaderClockAndRepeatsAtTheSameTime) {
  BoardConfiguration view = boardView(MaterialStyle::denseSquare);
  view.isCameraSafe = false;
  view.message = QStringLiteral("(mask)");
  view.textMaskOverride = inkOnlyMask();
  // Changes the captured view, setting the board's time and the effect's time together so that
  // they cannot drift apart.
  const auto at = [&](double time) {
    view.timestamp = time;
    view.textEffectUniform = textEffectShaderParameters(false, TextEffect::flame, time, {0, 0, 0});
    return snapshot(view);
  };
  const auto first = at(3.0);
  const auto again = at(3.0);
  const auto later = at(3.2);
  ASSERT_TRUE(first && again && later);
  // Byte equality is fair here because the view is identical and each call has its own renderer: a
  // difference would mean that something besides the view affects the picture.
  EXPECT_EQ(first->bgraBytes, again->bgraBytes);
  int changedCells = 0;
  for (int row = kInkCells.top(); row <= kInkCells.bottom(); ++row) {
    for (int column = kInkCells.left(); column <= kInkCells.right(); ++column) {
      const Pixel a = centre(*first, column, row);
      const Pixel b = centre(*later, column, row);
      int difference = 0;
      for (std::size_t channel = 0; channel < 3; ++channel) difference += std::abs(int{a[channel]} - int{b[channel]});
      // The change is summed over three channels, so a small shift in each can add up to a
      // flicker. At least 6 * 4 / 3 = 8 of the 24 text cells must reach it.
      if (difference >= 20) ++changedCells;
    }
  }
  EXPECT_GE(changedCells, kInkCells.width() * kInkCells.height() / 3);
}

TEST_F(BoardSnapshotTest, MirroringFlipsThePictureLeftToRight) {
  for (MaterialStyle material : {MaterialStyle::classic, MaterialStyle::ws2812b, MaterialStyle::heart}) {
    SCOPED_TRACE(std::string(rawValue(material)));
    BoardConfiguration view = boardView(material);
    view.message = QStringLiteral("(mask)");
    // Deliberately off centre: columns 1 to 4 mirror to columns 11 to 14, so a picture left
    // unflipped cannot match its own reflection.
    view.textMaskOverride = cellBlockMask(QRect(1, 1, 4, 2));
    const auto plain = snapshot(view, false);
    const auto mirrored = snapshot(view, true);
    ASSERT_TRUE(plain && mirrored);
    // Mismatches are counted and reported once, since a wrong flip could otherwise print a failure
    // for each of up to 204800 channel values.
    int mismatches = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const Pixel a = pixelAt(*plain, x, y);
        const Pixel b = pixelAt(*mirrored, kWidth - 1 - x, y);
        for (std::size_t channel = 0; channel < 4; ++channel) {
          if (std::abs(int{a[channel]} - int{b[channel]}) > 8) ++mismatches;
        }
      }
    }
    EXPECT_EQ(mismatches, 0);
    // And it did move: the text now lights the other end.
    const int movedHere = brightest(centre(*mirrored, kColumns - 2, 1));
    EXPECT_GE(movedHere, 100);
    EXPECT_LE(2 * brightest(centre(*mirrored, 1, 1)), movedHere);
  }
}

TEST_F(BoardSnapshotTest, NothingToDrawGivesNoPictureAndNoFailure) {
  struct Case {
    const char* what;
    double pitch;
  };
  // A pitch that lays out no grid: the renderer has no cells and no rings.
  for (const Case& c : {Case{"no pitch", 0}, Case{"an unknown pitch", std::nan("")}}) {
    SCOPED_TRACE(c.what);
    BoardConfiguration view = boardView(MaterialStyle::classic);
    view.ledPitch = c.pitch;
    view.message = QStringLiteral("(mask)");
    view.textMaskOverride = cellBlockMask(kTextCells);
    EXPECT_FALSE(snapshot(view).has_value());
  }
  // The same renderer draws again once it has a grid.
  BoardRenderer renderer(device_);
  // Uses the renderer directly, since snapshot() would make a new one and could not show recovery.
  // The empty result must come first, and the corrected view must be loaded again before the
  // second render.
  BoardConfiguration view = boardView(MaterialStyle::classic);
  view.ledPitch = 0;
  loadStillFrame(renderer, view, QSizeF(kWidth, kHeight));
  EXPECT_FALSE(renderer.renderSnapshotPixelBuffer(kWidth, kHeight).has_value());
  view.ledPitch = kPitch;
  loadStillFrame(renderer, view, QSizeF(kWidth, kHeight));
  EXPECT_TRUE(renderer.renderSnapshotPixelBuffer(kWidth, kHeight).has_value());
}

}  // namespace
}  // namespace lumivane
