/*
 * Draws a 32 × 16 board with the built-in fireworks through the still-frame path and judges the
 * pixels read back from it. A configuration built for a given time is loaded into a renderer, a
 * snapshot is taken, and bright cell centres are counted or whole pictures are compared byte for
 * byte. The reduce-motion test sends several times through one renderer, so each load has to
 * replace the state of the one before.
 */
#include "board_test_support.h"
#include "model/stage/fireworks_show.h"
#include "platform/fonts/pinned_fonts.h"
#include "render/board/board_renderer.h"
#include "render/still/still_frame.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

const bool kFontsPinned = testing::pinTestFonts().ok;

using Picture = BoardRenderer::SnapshotPixelBuffer;

// 320 × 160 points at an LED pitch of 10 give 32 × 16 cells. The four constants and the pitch in
// fireworksBoard must change together, or the cell centres are sampled in the wrong places.
constexpr int kWidth = 320;
constexpr int kHeight = 160;
constexpr std::int64_t kColumns = 32;
constexpr std::int64_t kRows = 16;

BoardConfiguration fireworksBoard(double time, bool reduceMotion) {
  BoardConfiguration view;
  view.materialStyle = MaterialStyle::denseSquare;
  view.playbackMode = PlaybackMode::still;
  view.ledPitch = 10;
  view.message = QStringLiteral("HAPPY");
  view.timestamp = time;
  view.isCameraSafe = true;
  view.boardTint = {1, 1, 1};
  view.stageEffect = StageEffect::nagaoka();
  view.stageEffectReduceMotion = reduceMotion;
  return view;
}

class StageEffectBoardTest : public testing::GLBoardTest {
 protected:
  std::optional<Picture> draw(BoardRenderer& renderer, const BoardConfiguration& view) {
    loadStillFrame(renderer, view, QSizeF(kWidth, kHeight));
    return renderer.renderSnapshotPixelBuffer(kWidth, kHeight);
  }
  // Lit cells in rows [firstRow, lastRow).
  static int litCells(const Picture& picture, std::int64_t firstRow, std::int64_t lastRow) {
    int lit = 0;
    for (std::int64_t row = firstRow; row < lastRow; ++row) {
      for (std::int64_t column = 0; column < kColumns; ++column) {
        lit += brightest(cellCentre(picture, kColumns, kRows, column, row)) > 100 ? 1 : 0;
      }
    }
    return lit;
  }
};

TEST_F(StageEffectBoardTest, TheBuiltInFireworksLightTheBoardAboveTheWaterline) {
  ASSERT_TRUE(kFontsPinned);
  BoardRenderer renderer(device_);
  const auto picture = draw(renderer, fireworksBoard(nagaokaFireworksShow().busiestMoment(), false));
  ASSERT_TRUE(picture);
  // 0.76 × 16 is 12.16, and the cast drops the fraction, so rows 0 to 11 are counted.
  const std::int64_t waterline = static_cast<std::int64_t>(0.76 * kRows);
  EXPECT_GT(litCells(*picture, 0, waterline), 10) << "the message and the bursts";
  ASSERT_TRUE(renderer.stageEffectLane());
  EXPECT_EQ(renderer.stageEffectLane()->kind(), StageEffectLane::Kind::fireworks);
  EXPECT_EQ(renderer.textSize(), QSizeF(1, 1)) << "the lane draws the message; nothing is rasterised for the pass";
}

TEST_F(StageEffectBoardTest, UnderReduceMotionEveryDrawGivesTheSamePicture) {
  ASSERT_TRUE(kFontsPinned);
  BoardRenderer renderer(device_);
  const auto early = draw(renderer, fireworksBoard(3, true));
  const auto late = draw(renderer, fireworksBoard(40, true));
  ASSERT_TRUE(early && late);
  EXPECT_EQ(early->bgraBytes, late->bgraBytes);
  // The control: with motion allowed, time 3 must give other bytes, so the equality above comes
  // from the flag.
  const auto moving = draw(renderer, fireworksBoard(3, false));
  ASSERT_TRUE(moving);
  EXPECT_NE(moving->bgraBytes, early->bgraBytes);
}

}  // namespace
}  // namespace lumivane
