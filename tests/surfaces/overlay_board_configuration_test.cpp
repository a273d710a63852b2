/*
 * Checks how an overlay's inputs become a board configuration: some values are copied from the
 * sign, the ink fills the secondary layer, and the rest is constant. Both tests start from one
 * filled set of inputs; the second removes the ink and stops the animation to show which outputs
 * depend on them.
 */
#include "surfaces/overlay_board_configuration.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

OverlayBoardInputs inputsWithInk() {
  OverlayBoardInputs inputs;
  inputs.scrollAxis = ScrollAxis::vertical;
  inputs.ledPitch = 6;
  inputs.fontSelection = FontSelection::systemHeavy();
  inputs.fontSelection.fontId = QStringLiteral("sign-font");
  inputs.isAnimating = true;
  inputs.timestamp = 1'800'000'000;
  inputs.grid = GridLayout{2, 3, QSizeF(6, 6)};
  // Levels and tints run in parallel, six entries for the 2 by 3 grid. Only indexes 1 and 4 are
  // lit, at 1 and 0.5, and the same two carry tints.
  inputs.ink = AudienceCommentInk{{0, 1, 0, 0, 0.5, 0}, {0, 0x01FF0000, 0, 0, 0x0100FF00, 0}};
  return inputs;
}

TEST(OverlayBoardConfigurationTest, DrawsOnlyTheCommentInkInDenseSquareLampsAtHalfResolution) {
  const BoardConfiguration c = overlayBoardConfiguration(inputsWithInk());
  // Taken from the sign.
  EXPECT_EQ(c.scrollAxis, ScrollAxis::vertical);
  EXPECT_EQ(c.ledPitch, 6);
  EXPECT_EQ(c.fontSelection.fontId, QStringLiteral("sign-font"));
  EXPECT_EQ(c.timestamp, 1'800'000'000);
  EXPECT_TRUE(c.liveShaderClock);
  // The ink is the secondary layer, shown untinted over the grid it was stamped in.
  ASSERT_TRUE(c.directLayout);
  // The assertion above stops the test before an empty layout could be dereferenced here.
  EXPECT_EQ(c.directLayout->columns, 3);
  EXPECT_EQ(c.directSecondaryLevels, (std::vector<double>{0, 1, 0, 0, 0.5, 0}));
  EXPECT_EQ(c.directSecondaryCellTints, (std::vector<CellTint>{0, 0x01FF0000, 0, 0, 0x0100FF00, 0}));
  EXPECT_EQ(c.secondaryTint, (Float4{1, 1, 1, 1}));
  // The primary layer stays unset, so the ink is the only directly supplied content.
  EXPECT_FALSE(c.directLevels);
  EXPECT_FALSE(c.directCellTints);
  // Fixed for every overlay.
  EXPECT_EQ(c.materialStyle, MaterialStyle::denseSquare);
  EXPECT_EQ(c.renderingScale, 0.5);
  EXPECT_TRUE(c.message.isEmpty());
  EXPECT_EQ(c.boardTint, (Float3{0, 0, 0}));
  EXPECT_FALSE(c.isRainbow);
  EXPECT_EQ(c.playbackMode, PlaybackMode::still);
  EXPECT_EQ(c.ambientFrameInterval, 1.0 / 60);
  EXPECT_EQ(c.objectFrameInterval, 1.0 / 30);
  EXPECT_EQ(c.textEffectUniform, (Float4{0, 0, 0, 1}));
  EXPECT_EQ(c.boardFieldUniform, (Float4{0, 0, 0, 1}));
  EXPECT_EQ(c.bannerTint, (Float4{0, 0, 0, 0}));
  EXPECT_TRUE(c.isDisplayActive);
  EXPECT_FALSE(c.isCameraSafe);
  EXPECT_FALSE(c.usesCapturedClock);
  EXPECT_FALSE(c.stageEffect);
  EXPECT_FALSE(c.scrollTimestamp);
}

TEST(OverlayBoardConfigurationTest, WithoutInkItCarriesNoGridAndLightsNothing) {
  OverlayBoardInputs inputs = inputsWithInk();
  // The grid stays in the inputs, so the missing layout below shows that it is carried only along
  // with ink.
  inputs.ink.reset();
  inputs.isAnimating = false;
  const BoardConfiguration c = overlayBoardConfiguration(inputs);
  EXPECT_FALSE(c.directLayout);
  EXPECT_FALSE(c.directSecondaryLevels);
  EXPECT_FALSE(c.directSecondaryCellTints);
  // With the ink gone the tint drops from all ones to all zeros, so the secondary layer
  // contributes no light.
  EXPECT_EQ(c.secondaryTint, (Float4{0, 0, 0, 0}));
  // Follows the animation flag cleared above; the first test has it set and expects a live clock.
  EXPECT_FALSE(c.liveShaderClock);
}

}  // namespace
}  // namespace lumivane
