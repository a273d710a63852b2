/*
 * Checks the rules that decide when the board is redrawn and how fast. The first group describes a
 * board as a ClockNeeds and asks whether anything on it moves, and whether scrolling text is the
 * one thing that does. The second turns frame intervals into whole rates and feeds PacingInputs to
 * decideFramePacing, which also depends on how the view ran before. The last covers the small
 * yes-or-no rules for skipping an apply, presenting a static frame and requesting a draw. The
 * cases mostly differ by one flag, so a failure points at a single rule.
 */
#include "render/board/frame_pacing.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumivane {
namespace {

// A still board with nothing on it: a plain colour, no message, no lit cells.
ClockNeeds emptyStillBoard() { return ClockNeeds{}; }

TEST(FramePacingTest, NeedsAClockExactlyWhenSomethingMoves) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing. Each one changes a
    // fresh ClockNeeds, so no case can affect the next.
    void (*change)(ClockNeeds&);
    bool needsClock;
  };
  const Case cases[] = {
      {"empty still board", [](ClockNeeds&) {}, false},
      {"a still message", [](ClockNeeds& n) { n.hasMessage = true; }, false},
      {"a still message in flickering nixie lamps",
       [](ClockNeeds& n) {
         // The flicker needs something lit to show on: this style without a message or lit levels
         // asks for no clock, as the rainbow nixie case shows.
         n.hasMessage = true;
         n.materialStyle = MaterialStyle::nixie;
       },
       true},
      {"a still message in nixie lamps on a camera-safe board",
       [](ClockNeeds& n) {
         n.hasMessage = true;
         n.materialStyle = MaterialStyle::nixie;
         // Camera-safe cancels the flicker, which was the sole reason for a clock here.
         n.isCameraSafe = true;
       },
       false},
      {"a still message on a camera-safe board",
       [](ClockNeeds& n) {
         n.hasMessage = true;
         n.isCameraSafe = true;
       },
       false},
      {"a scrolling message on a camera-safe board",
       [](ClockNeeds& n) {
         n.hasMessage = true;
         n.isCameraSafe = true;
         // Camera-safe does not stop real movement, so scrolling still needs the clock. Scrolling
         // in turn counts just when there is a message to scroll.
         n.scrolls = true;
       },
       true},
      {"scrolling without a message", [](ClockNeeds& n) { n.scrolls = true; }, false},
      {"an animated text effect even without text", [](ClockNeeds& n) { n.textEffectNeedsClock = true; }, true},
      {"rainbow text", [](ClockNeeds& n) { n.isRainbow = true; }, true},
      {"rainbow nixie",
       [](ClockNeeds& n) {
         // The nixie style overrides the rainbow, and with no message there is no flicker either,
         // so nothing is left to animate.
         n.isRainbow = true;
         n.materialStyle = MaterialStyle::nixie;
       },
       false},
      {"rainbow nixie with an animated frame",
       [](ClockNeeds& n) {
         // The frame's need is separate from the lamps: the style that silences the rainbow must
         // not silence the frame.
         n.isRainbow = true;
         n.materialStyle = MaterialStyle::nixie;
         n.ledFrameNeedsClock = true;
       },
       true},
      {"a ripple still spreading", [](ClockNeeds& n) { n.spikeProgress = 0.5; }, true},
      {"a ripple that ended", [](ClockNeeds& n) { n.spikeProgress = 1; }, false},
      {"lit primary levels", [](ClockNeeds& n) { n.hasLitDisplayLevels = true; }, false},
      {"lit primary levels in nixie lamps",
       [](ClockNeeds& n) {
         // Lit levels count like a message for the flicker; in the default style they stand still.
         n.hasLitDisplayLevels = true;
         n.materialStyle = MaterialStyle::nixie;
       },
       true},
      {"lit secondary levels that are hidden", [](ClockNeeds& n) { n.secondaryHasLitCells = true; }, false},
      {"lit secondary levels that are shown",
       [](ClockNeeds& n) {
         // A tint weight of 1 shows the secondary cells, but being visible is not moving, so the
         // answer stays false.
         n.secondaryHasLitCells = true;
         n.secondaryTintW = 1;
       },
       false},
      {"rainbow cells that are lit",
       [](ClockNeeds& n) {
         // Both flags are needed: lit cells alone are still, and rainbow tints on dark cells
         // cannot be seen.
         n.hasLitDisplayLevels = true;
         n.primaryTintsHaveRainbow = true;
       },
       true},
      {"rainbow tints on dark cells", [](ClockNeeds& n) { n.primaryTintsHaveRainbow = true; }, false},
      {"rainbow banner tint without paint", [](ClockNeeds& n) { n.bannerTintW = 2; }, true},
      {"rainbow banner tint with paint",
       [](ClockNeeds& n) {
         // Paint takes precedence over the rainbow tint, so the value 2 that asks for a clock in
         // the case before has no effect here.
         n.bannerTintW = 2;
         n.bannerPaintPresent = true;
       },
       false},
      {"a running stage effect", [](ClockNeeds& n) { n.stageEffectAnimates = true; }, true},
      {"a scene with visible layers",
       [](ClockNeeds& n) {
         // A scene asks for the clock through its visible layers; the next case drops just
         // anyLayerVisible and the clock stops.
         n.scenePresent = true;
         n.layersPending = true;
         n.anyLayerVisible = true;
       },
       true},
      {"a scene whose layers are hidden",
       [](ClockNeeds& n) {
         n.scenePresent = true;
         n.layersPending = true;
       },
       false},
      {"camera mosaic", [](ClockNeeds& n) { n.cameraMosaicEnabled = true; }, true},
      {"animated board field", [](ClockNeeds& n) { n.boardFieldNeedsClock = true; }, true},
  };
  for (const Case& c : cases) {
    ClockNeeds needs = emptyStillBoard();
    c.change(needs);
    EXPECT_EQ(boardNeedsClock(needs), c.needsClock) << c.what;
  }
}

// A board on which only scrolling text moves may keep its picture until the text reaches
// another cell; anything else that moves changes the picture with every frame.
TEST(FramePacingTest, OnlyScrollingTextMovesWhenNothingElseOnTheBoardDoes) {
  struct Case {
    const char* what;
    void (*change)(ClockNeeds&);
    bool onlyScrollingText;
  };
  // Each change is made to a board that already scrolls a message. The nixie pair shows that the
  // flicker counts as a second movement unless the board is camera-safe.
  const Case cases[] = {
      {"a scrolling message", [](ClockNeeds&) {}, true},
      {"a scrolling message in nixie lamps on a camera-safe board",
       [](ClockNeeds& n) {
         n.materialStyle = MaterialStyle::nixie;
         n.isCameraSafe = true;
       },
       true},
      {"a still message", [](ClockNeeds& n) { n.scrolls = false; }, false},
      {"scrolling rainbow text", [](ClockNeeds& n) { n.isRainbow = true; }, false},
      {"a scrolling message in flickering nixie lamps", [](ClockNeeds& n) { n.materialStyle = MaterialStyle::nixie; },
       false},
      {"a scrolling message with an animated text effect", [](ClockNeeds& n) { n.textEffectNeedsClock = true; }, false},
      {"a scrolling message under a spreading ripple", [](ClockNeeds& n) { n.spikeProgress = 0.5; }, false},
      {"a scrolling message beside a running stage effect", [](ClockNeeds& n) { n.stageEffectAnimates = true; }, false},
      {"a scrolling message in an animated LED frame", [](ClockNeeds& n) { n.ledFrameNeedsClock = true; }, false},
      {"a scrolling message on an animated board field", [](ClockNeeds& n) { n.boardFieldNeedsClock = true; }, false},
  };
  for (const Case& c : cases) {
    ClockNeeds needs = emptyStillBoard();
    // The baseline is set before the change is applied, because one case has to switch scrolling
    // off again.
    needs.hasMessage = true;
    needs.scrolls = true;
    c.change(needs);
    EXPECT_EQ(onlyScrollingTextMoves(needs), c.onlyScrollingText) << c.what;
  }
}

TEST(FramePacingTest, FrameRateRoundsHalvesAwayFromZeroAndRejectsNonsense) {
  struct Case {
    double interval;
    std::optional<int> rate;
  };
  // The rate is the rounded reciprocal, held between 1 and kMaxFramesPerSecond. An interval of 0.4
  // gives 2.5 and so 3; 10 gives 0.1, which would round to 0 and is raised to 1; 1e-12 would give
  // a number too large for an int and is capped. An infinite interval is rejected rather than
  // treated as a very slow rate.
  const Case cases[] = {
      {1.0 / 60, 60},
      {1.0 / 15, 15},
      {1.0 / 30, 30},
      {0.4, 3},  // 2.5 rounds up
      {10, 1},   // never below one frame per second
      {1e-12, kMaxFramesPerSecond},
      {0, std::nullopt},
      {-1.0 / 60, std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(framesPerSecond(c.interval), c.rate) << c.interval;
}

TEST(FramePacingTest, ABoardWithoutASceneRunsOnlyOnItsLiveClockWhileSomethingMoves) {
  struct Case {
    const char* what;
    PacingInputs inputs;
    PacingDecision expected;
  };
  // Sets the three inputs that the cases vary most and leaves the others at their defaults, so no
  // scene is present.
  const auto inputs = [](bool liveClock, bool needsClock, std::optional<double> ambient) {
    PacingInputs in;
    in.liveShaderClock = liveClock;
    in.needsClock = needsClock;
    in.ambientFrameIntervalSeconds = ambient;
    return in;
  };
  // These three have no live clock, although two of them move and supply an interval. Each adds
  // one more fact: a captured clock, a view that was running, or layers in the previous apply.
  PacingInputs captured = inputs(false, true, 1.0 / 60);
  captured.usesCapturedClock = true;
  PacingInputs wasRunning = inputs(false, true, 1.0 / 60);
  wasRunning.viewRunsContinuousClock = true;
  PacingInputs hadLayers = inputs(false, false, std::nullopt);
  hadLayers.previousApplyHadLayers = true;

  // With a live clock, movement selects the pacing {false, false} and stillness the paused {true,
  // true}, while the rate follows the interval in both. Without a live clock the rate is empty
  // even though 1/60 is given, and so is the pacing, unless the view was running or had layers
  // before; then it must be paused explicitly.
  const Case cases[] = {
      {"live clock, moving, 60 fps", inputs(true, true, 1.0 / 60), {true, 60, ViewPacing{false, false}, true}},
      {"live clock, moving, 15 fps", inputs(true, true, 1.0 / 15), {true, 15, ViewPacing{false, false}, true}},
      {"live clock, moving, no interval keeps the rate",
       inputs(true, true, std::nullopt),
       {true, std::nullopt, ViewPacing{false, false}, true}},
      {"live clock, still", inputs(true, false, 1.0 / 60), {false, 60, ViewPacing{true, true}, true}},
      {"no live clock, moving: drawn once per configuration",
       inputs(false, true, 1.0 / 60),
       {true, std::nullopt, std::nullopt, false}},
      {"no live clock after running pauses", wasRunning, {true, std::nullopt, ViewPacing{true, true}, false}},
      {"no live clock after layers pauses", hadLayers, {false, std::nullopt, ViewPacing{true, true}, false}},
      {"captured clock never runs", captured, {false, std::nullopt, std::nullopt, false}},
  };
  for (const Case& c : cases) {
    const PacingDecision decision = decideFramePacing(c.inputs);
    // The fields are compared one by one so that a failure names the field as well as the case.
    EXPECT_EQ(decision.runs, c.expected.runs) << c.what;
    EXPECT_EQ(decision.preferredFramesPerSecond, c.expected.preferredFramesPerSecond) << c.what;
    EXPECT_EQ(decision.pacing, c.expected.pacing) << c.what;
    EXPECT_EQ(decision.viewRunsContinuousClock, c.expected.viewRunsContinuousClock) << c.what;
  }
}

TEST(FramePacingTest, ASceneTakesTheFirstFrameIntervalItFinds) {
  PacingInputs in;
  in.recipeScenePresent = true;
  in.recipeSceneNeedsContinuousRedraw = true;
  // The intervals are added from the lowest priority to the highest, and each new one must win
  // over those already set: the object's 30, then the ambient 15, then the scene's own 24. The
  // ambient rate wins although it is slower, so the choice goes by source and not by speed.
  in.objectFrameIntervalSeconds = 1.0 / 30;
  EXPECT_EQ(decideFramePacing(in).preferredFramesPerSecond, 30);
  in.ambientFrameIntervalSeconds = 1.0 / 15;
  EXPECT_EQ(decideFramePacing(in).preferredFramesPerSecond, 15);
  in.recipeScenePreferredFrameIntervalSeconds = 1.0 / 24;
  EXPECT_EQ(decideFramePacing(in).preferredFramesPerSecond, 24);

  const PacingDecision decision = decideFramePacing(in);
  EXPECT_TRUE(decision.runs);  // the scene asks to be redrawn, though nothing else moves
  EXPECT_EQ(decision.pacing, (ViewPacing{false, false}));
  EXPECT_TRUE(decision.viewRunsContinuousClock);

  // With a scene present, a captured clock gives an explicit pause; the board without a scene
  // leaves the pacing empty in that situation.
  in.usesCapturedClock = true;
  EXPECT_EQ(decideFramePacing(in).pacing, (ViewPacing{true, true}));
}

TEST(FramePacingTest, StaticFramesAndDrawRequests) {
  // Skipping needs the first two arguments false and the third true. Each line after this one
  // flips a single argument and must forbid the skip.
  EXPECT_TRUE(canSkipUnchangedApply(false, false, true));
  EXPECT_FALSE(canSkipUnchangedApply(true, false, true));
  EXPECT_FALSE(canSkipUnchangedApply(false, true, true));
  EXPECT_FALSE(canSkipUnchangedApply(false, false, false));

  EXPECT_TRUE(presentsStaticFrame(false, true, {300, 200}));
  EXPECT_FALSE(presentsStaticFrame(true, true, {300, 200}));
  EXPECT_FALSE(presentsStaticFrame(false, false, {300, 200}));
  // A width of 1 is too small to present, however large the height is.
  EXPECT_FALSE(presentsStaticFrame(false, true, {1, 200}));

  // While the second argument is false the third makes no difference; once it is true, the third
  // decides. A true first argument blocks the request.
  EXPECT_TRUE(requestsDraw(false, false, true));
  EXPECT_TRUE(requestsDraw(false, false, false));
  EXPECT_FALSE(requestsDraw(true, false, true));
  EXPECT_FALSE(requestsDraw(false, true, false));  // the running scene draws on its own
  EXPECT_TRUE(requestsDraw(false, true, true));
}

}  // namespace
}  // namespace lumivane
