/*
 * Checks how a sign's model and a surface's inputs combine into one board configuration. Each case
 * edits a fresh model, maps it together with its surface at a fixed time, and compares the result
 * with a set of expected fields that starts from the initial values and takes only the case's own
 * changes. A field that a case doesn't mention is therefore still checked, against its initial
 * value.
 */
#include "ui/window/danmaku_board_configuration_from_model.h"
#include "model/sign/danmaku_model.h"
#include "platform/defaults.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

namespace lumivane {
namespace {

// Half a second into a second: a blinking text is dark then, so the effect lane shows that
// it was evaluated at the surface's time.
constexpr double kTimestamp = 1000.75;

// Needs nothing beyond the temporary directory, where each case puts its defaults file.
class BoardConfigurationFromModelTest : public testing::TempDirTest {};

// The fields the mapping fills, as a playing sign with the model's initial values shows them
// on a surface with the default inputs.
struct ExpectedFields {
  QString message;
  bool isDisplayActive = true;
  bool isRainbow = false;
  Float3 boardTint = DanmakuColorMode::named(DanmakuColorMode::Kind::white).rgb();
  DanmakuPlaybackMode playbackMode = DanmakuPlaybackMode::scrolling;
  DanmakuScrollAxis scrollAxis = DanmakuScrollAxis::horizontal;
  // This and the other numbers here repeat the model's initial values, so they must change
  // together with the model.
  double scrollSpeedMultiplier = 3;
  double textScale = 2;
  double ledPitch = 10;
  LEDMaterialStyle materialStyle = LEDMaterialStyle::classic;
  DanmakuTextEffect liveTextEffect = DanmakuTextEffect::none;
  // The value without an effect: the first lane is 1, where the dark half of a blink has 0, and
  // the effect number in the second lane is 0.
  Float4 textEffectUniform{1, 0, 0, 0};
};

TEST_F(BoardConfigurationFromModelTest, TheSignAndTheSurfaceFillTheirFields) {
  const Float3 red = DanmakuColorMode::named(DanmakuColorMode::Kind::red).rgb();
  // These values differ from the sign's initial ones (pitch 4 against 10, text size 4 against 2,
  // heart against classic), so the result shows which side won. A surface left at {} lets the
  // sign's own pitch and text size through, as the 14 and 1.5 of the second case show.
  DanmakuBoardSurfaceInputs preview;
  preview.materialStyle = LEDMaterialStyle::heart;
  preview.ledPitch = 4;
  preview.textScale = 4;
  // Differs from the look fields in that the sign has no say in it; it is compared directly with
  // the surface's value at the end.
  preview.ambientFrameInterval = 1.0 / 15;

  struct Case {
    const char* what;
    std::function<void(DanmakuModel&)> edit;
    DanmakuBoardSurfaceInputs surface;
    std::function<void(ExpectedFields&)> expect;  // changes from the initial fields
  };
  const Case cases[] = {
      {"a fresh sign is dark until it plays",
       [](DanmakuModel&) {},
       {},
       [](ExpectedFields& e) { e.isDisplayActive = false; }},
      {"a playing red message, scrolling up slowly on a coarse grid",
       [](DanmakuModel& model) {
         // Submitting is what makes the sign play, so each case that expects an active display
         // does it first.
         model.submit(QStringLiteral("HELLO"));
         model.setColorMode(DanmakuColorMode::named(DanmakuColorMode::Kind::red));
         model.setScrollAxis(DanmakuScrollAxis::vertical);
         model.setScrollSpeedMultiplier(0.5);
         model.setTextScale(1.5);
         model.assignLEDPitch(14);
       },
       {},
       [&red](ExpectedFields& e) {
         e.message = QStringLiteral("HELLO");
         e.boardTint = red;
         e.scrollAxis = DanmakuScrollAxis::vertical;
         e.scrollSpeedMultiplier = 0.5;
         e.textScale = 1.5;
         e.ledPitch = 14;
       }},
      {"the surface's look, pitch and text size win over the sign's",
       [](DanmakuModel& model) { model.submit(QStringLiteral("HI")); }, preview,
       [](ExpectedFields& e) {
         e.message = QStringLiteral("HI");
         e.materialStyle = LEDMaterialStyle::heart;
         e.ledPitch = 4;
         e.textScale = 4;
       }},
      {"rainbow text asks the shaders for the per-cell rainbow",
       [](DanmakuModel& model) {
         model.submit(QStringLiteral("RAINBOW"));
         model.setColorMode(DanmakuColorMode::named(DanmakuColorMode::Kind::rainbow));
       },
       {},
       [](ExpectedFields& e) {
         e.message = QStringLiteral("RAINBOW");
         e.isRainbow = true;
         // The colour's tint vector: for a rainbow its lanes, scaled by the tint scale, are
         // what dims the rainbow in the shaders.
         e.boardTint = {-1, -1, -1};
       }},
      {"a still blinking message takes its effect lane at the surface's time",
       [](DanmakuModel& model) {
         model.submit(QStringLiteral("BLINK"));
         model.setColorMode(DanmakuColorMode::named(DanmakuColorMode::Kind::red));
         // Playback mode and text effect are set separately, and both must arrive: the mode as its
         // own field, the effect as a kind and as a uniform.
         model.setPlaybackMode(DanmakuPlaybackMode::still);
         model.setTextEffect(DanmakuTextEffect::blink);
       },
       {},
       [&red](ExpectedFields& e) {
         e.message = QStringLiteral("BLINK");
         e.boardTint = red;
         e.playbackMode = DanmakuPlaybackMode::still;
         e.liveTextEffect = DanmakuTextEffect::blink;
         // Dark half of the blink, effect 1, the full weight of an effect computed for a zero colour
         // (whatever the text's own colour).
         e.textEffectUniform = {0, 1, 1, 0};
       }},
  };
  int defaultsFile = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case gets its own file, defaults-1.json to defaults-5.json, so settings kept by one
    // model can't become the starting values of the next.
    Defaults defaults(path(QStringLiteral("defaults-%1.json").arg(++defaultsFile)));
    DanmakuModel model(defaults);
    c.edit(model);
    ExpectedFields e;
    c.expect(e);
    // The time is passed in rather than read from a clock, so the blink's phase is the same on
    // every run.
    const DanmakuBoardConfiguration configuration = danmakuBoardConfigurationFromModel(model, c.surface, kTimestamp);
    EXPECT_EQ(configuration.message, e.message);
    EXPECT_EQ(configuration.isDisplayActive, e.isDisplayActive);
    EXPECT_EQ(configuration.isRainbow, e.isRainbow);
    // Exact comparison works for these floating-point fields because the expected tints come from
    // the same colour function or are plain -1 values, and the other numbers are expected to pass
    // through without arithmetic.
    EXPECT_EQ(configuration.boardTint, e.boardTint);
    EXPECT_EQ(configuration.playbackMode, e.playbackMode);
    EXPECT_EQ(configuration.scrollAxis, e.scrollAxis);
    EXPECT_EQ(configuration.scrollSpeedMultiplier, e.scrollSpeedMultiplier);
    EXPECT_EQ(configuration.textScale, e.textScale);
    EXPECT_EQ(configuration.ledPitch, e.ledPitch);
    EXPECT_EQ(configuration.materialStyle, e.materialStyle);
    EXPECT_EQ(configuration.timestamp, kTimestamp);
    EXPECT_EQ(configuration.liveTextEffect, e.liveTextEffect);
    // Derived from the expected effect rather than listed per case: true for the blinking message,
    // false for the other four.
    EXPECT_EQ(configuration.textEffectNeedsClock, e.liveTextEffect != DanmakuTextEffect::none);
    EXPECT_EQ(configuration.textEffectUniform, e.textEffectUniform);
    // The last two fields are compared with the surface itself, as they should pass through
    // unchanged; the preview case carries 1/15 of a second as its interval.
    EXPECT_EQ(configuration.liveShaderClock, c.surface.liveShaderClock);
    EXPECT_EQ(configuration.ambientFrameInterval, c.surface.ambientFrameInterval);
  }
}

}  // namespace
}  // namespace lumivane
