/*
 * Checks how a sign and the surface it is shown on are turned into the configuration a board
 * draws. Each case edits a fresh model, takes its overlay presentation at a fixed time, builds a
 * board sign from both, and maps that sign together with the surface inputs. The expected fields
 * start from the model's initial values, and a case states only what it changes. A second test
 * checks that the LED frame's levels match the grid derived from the board size.
 */
#include "render/board/board_sign.h"
#include "model/board/grid_layout.h"
#include "model/catalogs/frame_catalog.h"
#include "model/sign/sign_model.h"
#include "platform/date.h"
#include "platform/defaults.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

namespace lumivane {
namespace {

// Half a second into a second: a blinking text is dark then, so the effect lane shows that
// it was evaluated at the surface's time.
constexpr double kTimestamp = 1000.75;

// The temporary directory supplies path(), where each case puts its own defaults file.
class BoardSignTest : public testing::TempDirTest {};

// The fields the mapping fills, as a playing sign with the model's initial values shows them
// on a surface with the default inputs.
struct ExpectedFields {
  QString message;
  bool isDisplayActive = true;
  bool isRainbow = false;
  Float3 boardTint = ColorMode::named(ColorMode::Kind::white).rgb();
  PlaybackMode playbackMode = PlaybackMode::scrolling;
  ScrollAxis scrollAxis = ScrollAxis::horizontal;
  double scrollSpeedMultiplier = 3;
  double textScale = 2;
  double ledPitch = 10;
  bool monospacedDigits = false;
  bool isMirrored = false;
  TextEffect liveTextEffect = TextEffect::none;
  // The value without an effect. Its first lane is 1, where the dark half of a blink has 0.
  Float4 textEffectUniform{1, 0, 0, 0};
};

// Reduce motion is not a setting of the model. It is handed over separately when the board sign is
// built, so it has its own column in the table.
struct SignInputs {
  bool reduceMotion = false;
};

TEST_F(BoardSignTest, TheSignAndTheSurfaceFillTheirFields) {
  const Float3 red = ColorMode::named(ColorMode::Kind::red).rgb();
  // Pitch and text size are both 4, unlike the sign's 10 and 2, so the case can tell which side
  // won. The frame interval is not part of the expected fields; it is compared with the surface
  // directly in the loop.
  BoardSurfaceInputs preview;
  preview.ledPitch = 4;
  preview.textScale = 4;
  preview.ambientFrameInterval = 1.0 / 15;
  BoardSurfaceInputs inactive;
  inactive.isActive = false;
  BoardSurfaceInputs bare;
  bare.mirrors = false;
  // Shared by two cases that differ only in reduce motion, so the missing effect in the second can
  // have no other cause. The still mode is needed because a scrolling sign shows no effect.
  const auto blinking = [](SignModel& model) {
    model.submit(QStringLiteral("BLINK"));
    model.setColorMode(ColorMode::named(ColorMode::Kind::red));
    model.setPlaybackMode(PlaybackMode::still);
    model.setTextEffect(TextEffect::blink);
  };

  struct Case {
    const char* what;
    std::function<void(SignModel&)> edit;
    BoardSurfaceInputs surface;
    SignInputs sign;
    std::function<void(ExpectedFields&)> expect;  // changes from the initial fields
  };
  const Case cases[] = {
      {"an inactive surface is dark",
       [](SignModel&) {},
       inactive,
       {},
       [](ExpectedFields& e) { e.isDisplayActive = false; }},
      {"a playing red message, scrolling up slowly on a coarse grid",
       [](SignModel& model) {
         model.submit(QStringLiteral("HELLO"));
         model.setColorMode(ColorMode::named(ColorMode::Kind::red));
         model.setScrollAxis(ScrollAxis::vertical);
         model.setScrollSpeedMultiplier(0.5);
         model.setTextScale(1.5);
         // Reaches the configuration because this surface sets no pitch of its own. In the next
         // case the surface does, and its value replaces the sign's.
         model.assignLEDPitch(14);
       },
       {},
       {},
       [&red](ExpectedFields& e) {
         e.message = QStringLiteral("HELLO");
         e.boardTint = red;
         e.scrollAxis = ScrollAxis::vertical;
         e.scrollSpeedMultiplier = 0.5;
         e.textScale = 1.5;
         e.ledPitch = 14;
       }},
      {"the surface's pitch and text size win over the sign's",
       [](SignModel& model) { model.submit(QStringLiteral("HI")); },
       preview,
       {},
       [](ExpectedFields& e) {
         e.message = QStringLiteral("HI");
         e.ledPitch = 4;
         e.textScale = 4;
       }},
      {"rainbow text asks the shaders for the per-cell rainbow",
       [](SignModel& model) {
         model.submit(QStringLiteral("RAINBOW"));
         model.setColorMode(ColorMode::named(ColorMode::Kind::rainbow));
       },
       {},
       {},
       [](ExpectedFields& e) {
         e.message = QStringLiteral("RAINBOW");
         e.isRainbow = true;
         // The colour's tint vector: for a rainbow its lanes, scaled by the tint scale, are
         // what dims the rainbow in the shaders.
         e.boardTint = {-1, -1, -1};
       }},
      {"a still blinking message takes its effect lane at the surface's time",
       blinking,
       {},
       {},
       [&red](ExpectedFields& e) {
         e.message = QStringLiteral("BLINK");
         e.boardTint = red;
         e.playbackMode = PlaybackMode::still;
         e.liveTextEffect = TextEffect::blink;
         // Dark half of the blink, effect 1, the full weight of an effect computed for a zero colour
         // (whatever the text's own colour).
         e.textEffectUniform = {0, 1, 1, 0};
       }},
      {"reduce motion shows the still message without its effect",
       blinking,
       {},
       {true},
       [&red](ExpectedFields& e) {
         e.message = QStringLiteral("BLINK");
         e.boardTint = red;
         e.playbackMode = PlaybackMode::still;
       }},
      {"a scrolling sign shows no effect",
       [](SignModel& model) {
         // The playback mode stays at its initial scrolling, which is enough to suppress the
         // blink: both the effect and its uniform keep their neutral values.
         model.submit(QStringLiteral("RUN"));
         model.setTextEffect(TextEffect::blink);
       },
       {},
       {},
       [](ExpectedFields& e) { e.message = QStringLiteral("RUN"); }},
      {"a clock stands still in equal-width digits",
       [](SignModel& model) {
         model.submit(QStringLiteral("CLOCK"));
         // The overlay alone makes the sign stand still. The model's playback mode is never
         // changed here, yet the configuration is expected to say still.
         model.setOverlayKind(DynamicOverlayKind::clock);
       },
       {},
       {},
       [](ExpectedFields& e) {
         e.message = QStringLiteral("CLOCK");  // replaced by the clock text below
         e.playbackMode = PlaybackMode::still;
         e.monospacedDigits = true;
       }},
      {"a mirrored sign is drawn mirrored",
       [](SignModel& model) {
         model.submit(QStringLiteral("MIRROR"));
         model.setMirrored(true);
       },
       {},
       {},
       [](ExpectedFields& e) {
         e.message = QStringLiteral("MIRROR");
         e.isMirrored = true;
       }},
      {"a stopped sign shows no message",
       [](SignModel& model) {
         model.submit(QStringLiteral("OFF"));
         // Signing off after a submit clears the message from the configuration but not the active
         // flag, which follows the surface. That is why this case expects the untouched initial
         // fields.
         model.signOff();
       },
       {},
       {},
       [](ExpectedFields&) {}},
      {"a surface of the bare board leaves it unmirrored",
       [](SignModel& model) {
         model.submit(QStringLiteral("MIRROR"));
         // The sign itself is mirrored here, and the surface's refusal to mirror overrides it.
         model.setMirrored(true);
       },
       bare,
       {},
       [](ExpectedFields& e) { e.message = QStringLiteral("MIRROR"); }},
  };
  int defaultsFile = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A separate file per case, defaults-1.json to defaults-11.json, so settings stored by one
    // model cannot become the starting values of the next.
    Defaults defaults(path(QStringLiteral("defaults-%1.json").arg(++defaultsFile)));
    SignModel model(defaults);
    c.edit(model);
    ExpectedFields e;
    c.expect(e);
    const OverlayPresentation presentation = model.overlayPresentation(Date::fromUnixSeconds(kTimestamp));
    // Applied after the case's own changes, so that it wins over them. The live text is taken from
    // the presentation, because what a clock shows depends on the time and is not spelled out in
    // the table.
    if (presentation.mainIsLiveDigits) e.message = presentation.main;
    BoardSurfaceInputs surface = c.surface;
    // The same time that produced the presentation. With another one, the clock text and the
    // effect lane would describe different moments.
    surface.timestamp = kTimestamp;
    const BoardSign sign = BoardSign::of(model, presentation, MaterialStyle::heart, FontSelection::systemHeavy(),
                                         c.sign.reduceMotion, false);
    const BoardConfiguration configuration = boardConfigurationFromSign(sign, surface);
    EXPECT_EQ(configuration.message, e.message);
    EXPECT_EQ(configuration.isDisplayActive, e.isDisplayActive);
    EXPECT_EQ(configuration.isRainbow, e.isRainbow);
    EXPECT_EQ(configuration.boardTint, e.boardTint);
    EXPECT_EQ(configuration.playbackMode, e.playbackMode);
    EXPECT_EQ(configuration.scrollAxis, e.scrollAxis);
    EXPECT_EQ(configuration.scrollSpeedMultiplier, e.scrollSpeedMultiplier);
    EXPECT_EQ(configuration.textScale, e.textScale);
    EXPECT_EQ(configuration.ledPitch, e.ledPitch);
    // Every case passes in the same font, so this flag can only come from the sign's overlay.
    EXPECT_EQ(configuration.fontSelection.usesMonospacedDigits, e.monospacedDigits);
    EXPECT_EQ(configuration.isMirrored, e.isMirrored);
    EXPECT_EQ(configuration.materialStyle, MaterialStyle::heart);
    EXPECT_EQ(configuration.timestamp, kTimestamp);
    EXPECT_EQ(configuration.liveTextEffect, e.liveTextEffect);
    // A board has to keep its clock running for the effect exactly when one is shown, so this flag
    // is derived from the expected effect and not listed per case.
    EXPECT_EQ(configuration.textEffectNeedsClock, e.liveTextEffect != TextEffect::none);
    EXPECT_EQ(configuration.textEffectUniform, e.textEffectUniform);
    EXPECT_EQ(configuration.liveShaderClock, c.surface.liveShaderClock);
    EXPECT_EQ(configuration.ambientFrameInterval, c.surface.ambientFrameInterval);
  }
}

// The LED frame is laid on the grid of the board size the surface gives, so its levels fit the
// board whatever the size; a surface of the bare board has none.
TEST_F(BoardSignTest, TheLEDFrameFitsTheGridOfTheBoardSize) {
  BoardSign sign;
  sign.ledFrame = FrameCatalog::shared().ledFrameDescriptor(QStringLiteral("ledOutline")).ledFrame;
  // Guards the choice of catalog entry: the corner and centre checks below hold for a static
  // border, not for just any frame.
  ASSERT_EQ(sign.ledFrame.mode, CellFrame::kModeBorderStatic);
  // The first two sizes lie less than two points apart and one has fractions, so a frame that
  // rounded the size differently from the grid could come out with a different number of levels.
  // The third is a very small board.
  for (const QSizeF size : {QSizeF(1186, 492), QSizeF(1184.4, 491.4), QSizeF(95, 61)}) {
    SCOPED_TRACE(size.width());
    BoardSurfaceInputs surface;
    surface.boardSize = size;
    const BoardConfiguration configuration = boardConfigurationFromSign(sign, surface);
    const GridLayout grid = GridLayout::forField(size, sign.ledPitch);
    ASSERT_EQ(static_cast<std::int64_t>(configuration.ledFrameLevels.size()), grid.cellCount());
    // The outline's corners are lit and the centre is not.
    EXPECT_GT(configuration.ledFrameLevels.front(), 0.5);
    EXPECT_GT(configuration.ledFrameLevels.back(), 0.5);
    // Levels are stored row by row. In a grid of 9 columns and 6 rows the centre would be 6 / 2 ×
    // 9 + 9 / 2 = 31, with both divisions rounding down.
    EXPECT_EQ(configuration.ledFrameLevels[static_cast<std::size_t>(grid.rows / 2 * grid.columns + grid.columns / 2)],
              0.0);
    EXPECT_EQ(configuration.ledTextReserve, (Float4{2, 2, 2, 2}));

    // The sign and size stay the same, so the flag alone removes the levels and the space reserved
    // for them.
    surface.showsLEDFrame = false;
    const BoardConfiguration bare = boardConfigurationFromSign(sign, surface);
    EXPECT_TRUE(bare.ledFrameLevels.empty());
    EXPECT_EQ(bare.ledTextReserve, Float4{});
  }
}

}  // namespace
}  // namespace lumivane
