/*
 * Checks the plain decisions behind the board's frame pacing: whether anything on it moves, which
 * whole frame rate an interval stands for, when a view is told to pause or run, and when an apply
 * or a draw can be left out. The table cases start from default inputs and change only the fields
 * they name, so a failing row points at one rule. The answer of boardNeedsClock is tested apart;
 * the pacing tests set needsClock by hand, so an error in one half does not hide in the other. No
 * view, device or clock takes part.
 */
#include "render/danmaku_frame_pacing.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumivane {
namespace {

// A still board with nothing on it: a plain colour, no message, no lit cells.
DanmakuClockNeeds emptyStillBoard() { return DanmakuClockNeeds{}; }

TEST(FramePacingTest, NeedsAClockExactlyWhenSomethingMoves) {
  struct Case {
    const char* what;
    // A lambda without captures turns into a plain function pointer, so a row can name its change
    // in place; a row that captured something would not compile.
    void (*change)(DanmakuClockNeeds&);
    bool needsClock;
  };
  const Case cases[] = {
      {"empty still board", [](DanmakuClockNeeds&) {}, false},
      {"a still message", [](DanmakuClockNeeds& n) { n.hasMessage = true; }, false},
      {"a still message in flickering nixie lamps",
       [](DanmakuClockNeeds& n) {
         n.hasMessage = true;
         n.materialStyle = LEDMaterialStyle::nixie;
       },
       true},
      {"a still message in nixie lamps on a camera-safe board",
       [](DanmakuClockNeeds& n) {
         n.hasMessage = true;
         n.materialStyle = LEDMaterialStyle::nixie;
         // Camera-safe takes the flicker out of the lamps, and a still message has nothing else
         // that moves.
         n.isCameraSafe = true;
       },
       false},
      {"a still message on a camera-safe board",
       [](DanmakuClockNeeds& n) {
         n.hasMessage = true;
         n.isCameraSafe = true;
       },
       false},
      {"a scrolling message on a camera-safe board",
       [](DanmakuClockNeeds& n) {
         n.hasMessage = true;
         n.isCameraSafe = true;
         // Camera-safe stops the flicker only; a message that really travels still needs the
         // clock.
         n.scrolls = true;
       },
       true},
      {"scrolling without a message", [](DanmakuClockNeeds& n) { n.scrolls = true; }, false},
      {"an animated text effect even without text", [](DanmakuClockNeeds& n) { n.textEffectNeedsClock = true; }, true},
      {"rainbow text", [](DanmakuClockNeeds& n) { n.isRainbow = true; }, true},
      {"rainbow nixie",
       [](DanmakuClockNeeds& n) {
         // In nixie lamps the rainbow is no reason for a clock, and with no message and no lit
         // cells there is no lamp to flicker either.
         n.isRainbow = true;
         n.materialStyle = LEDMaterialStyle::nixie;
       },
       false},
      {"rainbow nixie with an animated frame",
       [](DanmakuClockNeeds& n) {
         n.isRainbow = true;
         n.materialStyle = LEDMaterialStyle::nixie;
         // The animated frame asks for the clock on its own, so the nixie exception for the
         // rainbow does not cancel it.
         n.ledFrameNeedsClock = true;
       },
       true},
      {"a ripple still spreading", [](DanmakuClockNeeds& n) { n.spikeProgress = 0.5; }, true},
      {"a ripple that ended", [](DanmakuClockNeeds& n) { n.spikeProgress = 1; }, false},
      {"lit primary levels", [](DanmakuClockNeeds& n) { n.hasLitDisplayLevels = true; }, false},
      {"lit primary levels in nixie lamps",
       [](DanmakuClockNeeds& n) {
         // Lit cells flicker in nixie lamps just as a message does; the same cells in the default
         // style, one row above, stay still.
         n.hasLitDisplayLevels = true;
         n.materialStyle = LEDMaterialStyle::nixie;
       },
       true},
      {"lit secondary levels that are hidden", [](DanmakuClockNeeds& n) { n.secondaryHasLitCells = true; }, false},
      {"lit secondary levels that are shown",
       [](DanmakuClockNeeds& n) {
         n.secondaryHasLitCells = true;
         // Showing lit cells is not movement in itself: they become visible here and the board
         // still rests.
         n.secondaryTintW = 1;
       },
       false},
      {"rainbow cells that are lit",
       [](DanmakuClockNeeds& n) {
         // Both fields are needed. A rainbow tint moves only where a cell is lit, and the next row
         // gives the same tint on dark cells and expects no clock.
         n.hasLitDisplayLevels = true;
         n.primaryTintsHaveRainbow = true;
       },
       true},
      {"rainbow tints on dark cells", [](DanmakuClockNeeds& n) { n.primaryTintsHaveRainbow = true; }, false},
      {"rainbow banner tint without paint", [](DanmakuClockNeeds& n) { n.bannerTintW = 2; }, true},
      {"rainbow banner tint with paint",
       [](DanmakuClockNeeds& n) {
         // A value of 2 is the rainbow tint. It needs the clock on its own, but no longer counts
         // once a paint is present.
         n.bannerTintW = 2;
         n.bannerPaintPresent = true;
       },
       false},
      {"a running stage effect", [](DanmakuClockNeeds& n) { n.stageEffectAnimates = true; }, true},
      {"a scene with visible layers",
       [](DanmakuClockNeeds& n) {
         n.scenePresent = true;
         n.layersPending = true;
         n.anyLayerVisible = true;
       },
       true},
      {"a scene whose layers are hidden",
       [](DanmakuClockNeeds& n) {
         // The scene and its pending layers are not enough: without a visible layer there is
         // nothing to redraw.
         n.scenePresent = true;
         n.layersPending = true;
       },
       false},
      {"camera mosaic", [](DanmakuClockNeeds& n) { n.cameraMosaicEnabled = true; }, true},
      {"animated board field", [](DanmakuClockNeeds& n) { n.boardFieldNeedsClock = true; }, true},
  };
  for (const Case& c : cases) {
    // A new value for every row keeps the fields of one case out of the next.
    DanmakuClockNeeds needs = emptyStillBoard();
    c.change(needs);
    EXPECT_EQ(boardNeedsClock(needs), c.needsClock) << c.what;
  }
}

// The rate is one over the interval, rounded and then kept between 1 and kMaxFramesPerSecond. An
// interval of 10 s gives 0.1, which would round to 0 and is raised to 1; 1e-12 s is cut to the
// maximum. Zero, negative, infinite and NaN intervals give no rate at all, so a useless interval
// can be told from a very slow one.
TEST(FramePacingTest, FrameRateRoundsHalvesAwayFromZeroAndRejectsNonsense) {
  struct Case {
    double interval;
    std::optional<int> rate;
  };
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
  // Comparing optionals checks that a rate is there as well as its value, so an empty result
  // cannot pass for a number.
  for (const Case& c : cases) EXPECT_EQ(framesPerSecond(c.interval), c.rate) << c.interval;
}

TEST(FramePacingTest, ABoardWithoutASceneRunsOnlyOnItsLiveClockWhileSomethingMoves) {
  struct Case {
    const char* what;
    DanmakuPacingInputs inputs;
    // A pacing of {true, true} pauses the view, {false, false} lets it run, and an empty one gives
    // the view no order. The last value follows the live clock in this table: it stays true for a
    // still board whose view is paused.
    DanmakuPacingDecision expected;
  };
  // Sets just the three inputs that the rows vary; no row sets a scene.
  const auto inputs = [](bool liveClock, bool needsClock, std::optional<double> ambient) {
    DanmakuPacingInputs in;
    in.liveShaderClock = liveClock;
    in.needsClock = needsClock;
    in.ambientFrameIntervalSeconds = ambient;
    return in;
  };
  // The same inputs as the row for a moving board without a live clock, plus the captured flag,
  // which alone turns the first expected value from true to false.
  DanmakuPacingInputs captured = inputs(false, true, 1.0 / 60);
  captured.usesCapturedClock = true;
  // Without a live clock the view is told to pause only when there is something to stop: it was
  // running before, as here, or the last apply had layers, as below. Otherwise the pacing stays
  // empty.
  DanmakuPacingInputs wasRunning = inputs(false, true, 1.0 / 60);
  wasRunning.viewRunsContinuousClock = true;
  DanmakuPacingInputs hadLayers = inputs(false, false, std::nullopt);
  hadLayers.previousApplyHadLayers = true;

  const Case cases[] = {
      {"live clock, moving, 60 fps", inputs(true, true, 1.0 / 60), {true, 60, DanmakuViewPacing{false, false}, true}},
      {"live clock, moving, 15 fps", inputs(true, true, 1.0 / 15), {true, 15, DanmakuViewPacing{false, false}, true}},
      {"live clock, moving, no interval keeps the rate",
       inputs(true, true, std::nullopt),
       {true, std::nullopt, DanmakuViewPacing{false, false}, true}},
      {"live clock, still", inputs(true, false, 1.0 / 60), {false, 60, DanmakuViewPacing{true, true}, true}},
      {"no live clock, moving: drawn once per configuration",
       inputs(false, true, 1.0 / 60),
       {true, std::nullopt, std::nullopt, false}},
      {"no live clock after running pauses", wasRunning, {true, std::nullopt, DanmakuViewPacing{true, true}, false}},
      {"no live clock after layers pauses", hadLayers, {false, std::nullopt, DanmakuViewPacing{true, true}, false}},
      {"captured clock never runs", captured, {false, std::nullopt, std::nullopt, false}},
  };
  for (const Case& c : cases) {
    // The fields are compared one by one so that a failure names the field as well as the case.
    const DanmakuPacingDecision decision = decideFramePacing(c.inputs);
    EXPECT_EQ(decision.runs, c.expected.runs) << c.what;
    EXPECT_EQ(decision.preferredFramesPerSecond, c.expected.preferredFramesPerSecond) << c.what;
    EXPECT_EQ(decision.pacing, c.expected.pacing) << c.what;
    EXPECT_EQ(decision.viewRunsContinuousClock, c.expected.viewRunsContinuousClock) << c.what;
  }
}

TEST(FramePacingTest, ASceneTakesTheFirstFrameIntervalItFinds) {
  DanmakuPacingInputs in;
  in.recipeScenePresent = true;
  in.recipeSceneNeedsContinuousRedraw = true;
  // The inputs pile up in one object, so each stronger interval is added while the weaker ones are
  // still set: 1/30 from the object, then 1/15 from the ambient value, then 1/24 from the scene
  // itself. Precedence decides and not speed, since 15 replaces 30 and 24 then replaces 15.
  in.objectFrameIntervalSeconds = 1.0 / 30;
  EXPECT_EQ(decideFramePacing(in).preferredFramesPerSecond, 30);
  in.ambientFrameIntervalSeconds = 1.0 / 15;
  EXPECT_EQ(decideFramePacing(in).preferredFramesPerSecond, 15);
  in.recipeScenePreferredFrameIntervalSeconds = 1.0 / 24;
  EXPECT_EQ(decideFramePacing(in).preferredFramesPerSecond, 24);

  const DanmakuPacingDecision decision = decideFramePacing(in);
  EXPECT_TRUE(decision.runs);  // the scene asks to be redrawn, though nothing else moves
  EXPECT_EQ(decision.pacing, (DanmakuViewPacing{false, false}));
  EXPECT_TRUE(decision.viewRunsContinuousClock);

  // Only this flag changes, and the scene that was told to run is now told to pause. A captured
  // board without a scene got no pacing order at all.
  in.usesCapturedClock = true;
  EXPECT_EQ(decideFramePacing(in).pacing, (DanmakuViewPacing{true, true}));
}

TEST(FramePacingTest, StaticFramesAndDrawRequests) {
  // The first call passes and each of the next three flips one argument, so each argument is shown
  // to forbid the skip by itself.
  EXPECT_TRUE(canSkipUnchangedApply(false, false, true));
  EXPECT_FALSE(canSkipUnchangedApply(true, false, true));
  EXPECT_FALSE(canSkipUnchangedApply(false, true, true));
  EXPECT_FALSE(canSkipUnchangedApply(false, false, false));

  EXPECT_TRUE(presentsStaticFrame(false, true, {300, 200}));
  EXPECT_FALSE(presentsStaticFrame(true, true, {300, 200}));
  EXPECT_FALSE(presentsStaticFrame(false, false, {300, 200}));
  // A width of 1 is too small to present a frame, even with a height of 200.
  EXPECT_FALSE(presentsStaticFrame(false, true, {1, 200}));

  // With the first two arguments false a draw is requested whatever the third says. A true first
  // argument stops it, and with a true second one the third decides.
  EXPECT_TRUE(requestsDraw(false, false, true));
  EXPECT_TRUE(requestsDraw(false, false, false));
  EXPECT_FALSE(requestsDraw(true, false, true));
  EXPECT_FALSE(requestsDraw(false, true, false));  // the running scene draws on its own
  EXPECT_TRUE(requestsDraw(false, true, true));
}

}  // namespace
}  // namespace lumivane
