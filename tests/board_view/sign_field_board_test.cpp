/*
 * The main board's configuration is built from two sources: the sign model, which holds the
 * message, effect, colour and mirroring, and a set of inputs for the moment, such as size, clock
 * time, editing and QR state. The tests change the model first and then take the inputs, because
 * the overlay presentation is a snapshot made at that point. The configuration follows from both:
 * editing shows the draft, a stopped sign shows nothing, and a QR code can displace the text and
 * darken the LED frame.
 */
#include "board_view/sign_field_board.h"

#include "content/qr_board.h"
#include "model/sign/sign_model.h"
#include "platform/defaults.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumivane {
namespace {

const Date kNow = Date::fromUnixSeconds(1'800'000'000.5);
// Unrelated to kNow, so a timestamp taken from the date instead of the clock would show up.
constexpr double kClockTime = 42.5;

class SignFieldBoardTest : public testing::TempDirTest {
 protected:
  // A field of 300 × 100 points at the model's pitch of 10: a 30 × 10 grid.
  SignFieldBoardInputs inputs() const {
    SignFieldBoardInputs in;
    in.materialStyle = MaterialStyle::heart;
    in.contentSize = QSizeF(300, 100);
    // Read from the model at the time of the call. After a change to the message or overlay, the
    // inputs have to be taken again.
    in.presentation = model.overlayPresentation(kNow);
    in.clockTime = kClockTime;
    in.scrollExportClock = scrollClock;
    return in;
  }

  Defaults defaults{path(QStringLiteral("defaults.json"))};
  SignModel model{defaults};
  std::shared_ptr<ScrollExportClock> scrollClock = std::make_shared<ScrollExportClock>();
};

// Also true for an empty list, so the caller checks the size as well.
bool allZero(const std::vector<double>& levels) {
  return std::all_of(levels.begin(), levels.end(), [](double level) { return level == 0; });
}

TEST_F(SignFieldBoardTest, AStillMessageKeepsItsEffect) {
  model.submit(QStringLiteral("OPEN"));
  model.setPlaybackMode(PlaybackMode::still);
  model.setTextEffect(TextEffect::blink);
  model.setColorMode(ColorMode::named(ColorMode::Kind::red));
  SignFieldBoardInputs in = inputs();
  // Pausing stops the live shader clock, yet the effect stays set and still says that it needs a
  // clock.
  in.transportPaused = true;
  const BoardConfiguration board = signFieldBoardConfiguration(model, in);

  EXPECT_EQ(board.message, QStringLiteral("OPEN"));
  EXPECT_EQ(board.playbackMode, PlaybackMode::still);
  EXPECT_EQ(board.liveTextEffect, TextEffect::blink);
  EXPECT_TRUE(board.textEffectNeedsClock);
  EXPECT_EQ(board.materialStyle, MaterialStyle::heart);
  EXPECT_EQ(board.boardTint, ColorMode::named(ColorMode::Kind::red).rgb());
  EXPECT_EQ(board.timestamp, kClockTime);
  EXPECT_FALSE(board.liveShaderClock) << "the transport is paused";
  EXPECT_TRUE(board.isDisplayActive);
  EXPECT_EQ(board.ambientFrameInterval, 1.0 / 15);
  // 300 × 100 points at a pitch of 10 are 30 × 10 cells, with one level for each.
  EXPECT_EQ(board.ledFrameLevels.size(), 300u);
  EXPECT_FALSE(board.directLayout);
  EXPECT_FALSE(board.directSecondaryLevels);
  // No layers were given, so the secondary tint stays all zero. With a QR code shown as LEDs it is
  // white.
  EXPECT_EQ(board.secondaryTint, Float4{});
  EXPECT_EQ(board.scrollExportClock, scrollClock);
  EXPECT_FALSE(board.fontSelection.usesMonospacedDigits);
  EXPECT_FALSE(board.textMaskOverride);
}

TEST_F(SignFieldBoardTest, AScrollingMessageHasNoLiveEffectAndNeitherHasReducedMotion) {
  model.submit(QStringLiteral("WELCOME"));
  model.setTextEffect(TextEffect::glitch);
  model.setScrollSpeedMultiplier(6);
  const BoardConfiguration board = signFieldBoardConfiguration(model, inputs());
  EXPECT_EQ(board.message, QStringLiteral("WELCOME"));
  EXPECT_EQ(board.playbackMode, PlaybackMode::scrolling);
  EXPECT_EQ(board.scrollSpeedMultiplier, 6);
  // The model holds glitch, but the text is scrolling.
  EXPECT_EQ(board.liveTextEffect, TextEffect::none);
  EXPECT_TRUE(board.liveShaderClock);

  // Standing still would bring the effect back, so the none below comes from reduced motion.
  model.setPlaybackMode(PlaybackMode::still);
  SignFieldBoardInputs in = inputs();
  in.reduceMotion = true;
  EXPECT_EQ(signFieldBoardConfiguration(model, in).liveTextEffect, TextEffect::none);
}

TEST_F(SignFieldBoardTest, AClockOverlayStandsStillWithEqualDigitsExceptWhileEditing) {
  model.submit(QStringLiteral("WELCOME"));
  model.setOverlayKind(DynamicOverlayKind::clock);
  // Taken after the overlay is set, or the presentation would not hold the clock's digits.
  SignFieldBoardInputs in = inputs();
  ASSERT_TRUE(in.presentation.mainIsLiveDigits);
  const BoardConfiguration board = signFieldBoardConfiguration(model, in);
  EXPECT_EQ(board.message, in.presentation.main);
  EXPECT_EQ(board.playbackMode, PlaybackMode::still);
  EXPECT_TRUE(board.fontSelection.usesMonospacedDigits);

  // The clock overlay stays on and the inputs still carry its text, so the draft has to win over
  // both.
  model.setLiveDraft(QStringLiteral("WELC"));
  in.editingNow = true;
  in.editMask = std::make_shared<TextMask>();
  const BoardConfiguration editing = signFieldBoardConfiguration(model, in);
  EXPECT_EQ(editing.message, model.draft());
  EXPECT_EQ(editing.playbackMode, PlaybackMode::still);
  EXPECT_FALSE(editing.fontSelection.usesMonospacedDigits);
  // The very mask that was passed in is handed on, not a new one.
  EXPECT_EQ(editing.textMaskOverride, in.editMask);
}

// Stopping wins over the clock overlay, which is still set, but editing wins over stopping.
TEST_F(SignFieldBoardTest, AStoppedSignShowsNoTextUntilItIsSentAgain) {
  model.submit(QStringLiteral("OPEN"));
  model.setOverlayKind(DynamicOverlayKind::clock);
  model.signOff();
  SignFieldBoardInputs in = inputs();
  const BoardConfiguration stopped = signFieldBoardConfiguration(model, in);
  EXPECT_TRUE(stopped.message.isEmpty());
  EXPECT_FALSE(stopped.fontSelection.usesMonospacedDigits);
  EXPECT_EQ(stopped.ambientFrameInterval, 1.0 / 15) << "nothing scrolls";
  EXPECT_EQ(stopped.ledFrameLevels.size(), 300u) << "the LED frame stays";

  // An edit of the stopped sign shows what is typed.
  model.setLiveDraft(QStringLiteral("CLOSED"));
  // The same inputs serve again, because the draft is read from the model and not from the
  // snapshot.
  in.editingNow = true;
  EXPECT_EQ(signFieldBoardConfiguration(model, in).message, QStringLiteral("CLOSED"));

  // With the clock overlay left on, the board would show the time and not the new message.
  model.setOverlayKind(DynamicOverlayKind::none);
  model.submit(QStringLiteral("CLOSED"));
  EXPECT_EQ(signFieldBoardConfiguration(model, inputs()).message, QStringLiteral("CLOSED"));

  // Sending an empty message stops the sign too; the old message does not come back.
  model.submit(QStringLiteral("  "));
  EXPECT_TRUE(signFieldBoardConfiguration(model, inputs()).message.isEmpty());
}

TEST_F(SignFieldBoardTest, AQRCodeDarkensTheLEDFrame) {
  model.submit(QStringLiteral("SCAN ME"));
  // Dereferenced at once, so the text has to be one that makes a code.
  const QRMatrix matrix = *QRBoard::makeMatrix(QStringLiteral("https://example.com"));
  // 60 × 40 cells: room for the code at scale 1.
  const GridLayout grid{40, 60, QSizeF(10, 10)};
  struct Case {
    const char* what;
    bool fillsBoard;
    QRPlacement placement;
    QString message;
    PlaybackMode mode;
  };
  const Case cases[] = {
      {"filling the board", true, QRPlacement::full, QString(), PlaybackMode::still},
      {"as LEDs in the corner", false, QRPlacement::corner, QStringLiteral("SCAN ME"), PlaybackMode::scrolling},
  };
  // A code that fills the board takes the text away and stops the playback, while one in the
  // corner leaves the message scrolling. Both darken the LED frame.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SignFieldBoardInputs in = inputs();
    in.contentSize = QSizeF(600, 400);
    in.qrShown = true;
    in.qrAsLED = true;
    in.qrFillsBoard = c.fillsBoard;
    SignFieldLayerInputs layerInputs;
    layerInputs.boardGrid = grid;
    layerInputs.contentSize = in.contentSize;
    layerInputs.qrMatrix = &matrix;
    layerInputs.qrPlacement = c.placement;
    // The layers and the board each have this flag, and both have to get the same value.
    layerInputs.qrFillsBoard = c.fillsBoard;
    // The layers are made first and passed in; the board configuration hands them on unchanged, as
    // the comparisons below check.
    in.layers = signFieldLayers(layerInputs);
    ASSERT_TRUE(in.layers.secondaryLevels) << "the code fits the grid";
    const BoardConfiguration board = signFieldBoardConfiguration(model, in);
    EXPECT_EQ(board.message, c.message);
    EXPECT_EQ(board.playbackMode, c.mode);
    // 60 × 40 cells. The frame keeps its full size and goes dark, rather than being left out.
    EXPECT_EQ(board.ledFrameLevels.size(), 2400u);
    EXPECT_TRUE(allZero(board.ledFrameLevels));
    EXPECT_FALSE(board.ledFrameNeedsClock);
    EXPECT_EQ(board.ledTextReserve, Float4{});
    EXPECT_EQ(board.directLayout, in.layers.directLayout);
    EXPECT_EQ(board.directSecondaryLevels, in.layers.secondaryLevels);
    EXPECT_EQ(board.directSecondaryCellTints, in.layers.secondaryTints);
    EXPECT_EQ(board.secondaryTint, (Float4{1, 1, 1, 1}));
  }
}

// The sign's mirror setting reaches the main board, which the shaders then flip.
// Moving text is drawn at the display's rate; everything else that moves on its own is smooth
// enough at 15 frames a second, which costs a quarter of the drawing.
TEST_F(SignFieldBoardTest, MovingTextRunsAtTheDisplayRateAndOtherMotionAtFifteenFrames) {
  // The interval depends on whether text moves or the pointer is down. Either asks for 1/60 s, and
  // editing stops the text even when the model is set to scroll.
  struct Case {
    const char* what;
    const char* message;
    PlaybackMode playback;
    bool editing;
    bool pointerIsDown;
    double interval;
  };
  for (const Case& c : {
           Case{"scrolling text", "WELCOME", PlaybackMode::scrolling, false, false, 1.0 / 60},
           Case{"still text", "OPEN", PlaybackMode::still, false, false, 1.0 / 15},
           Case{"still text under the pointer", "OPEN", PlaybackMode::still, false, true, 1.0 / 60},
           Case{"an edited draft stands still", "WELCOME", PlaybackMode::scrolling, true, false, 1.0 / 15},
       }) {
    SCOPED_TRACE(c.what);
    model.submit(QString::fromUtf8(c.message));
    // Set after the submit, so the case's own mode is the one in force.
    model.setPlaybackMode(c.playback);
    SignFieldBoardInputs in = inputs();
    in.presentation = model.overlayPresentation(kNow);
    in.editingNow = c.editing;
    in.pointerIsDown = c.pointerIsDown;
    EXPECT_EQ(signFieldBoardConfiguration(model, in).ambientFrameInterval, c.interval);
  }
}

// Mirroring is read from the model when the configuration is built; no field of the inputs is set
// for it.
TEST_F(SignFieldBoardTest, AMirroredSignMirrorsTheBoard) {
  model.submit(QStringLiteral("MIRROR"));
  EXPECT_FALSE(signFieldBoardConfiguration(model, inputs()).isMirrored);
  model.setMirrored(true);
  EXPECT_TRUE(signFieldBoardConfiguration(model, inputs()).isMirrored);
}

// A size of 0 × 0 would give a grid without cells, so at least one is kept. Its level is 0 because
// the code filling the board darkens the frame.
TEST_F(SignFieldBoardTest, AnEmptyContentRectangleStillHasOneCell) {
  SignFieldBoardInputs in = inputs();
  in.contentSize = QSizeF(0, 0);
  in.qrShown = true;
  in.qrFillsBoard = true;
  EXPECT_EQ(signFieldBoardConfiguration(model, in).ledFrameLevels, std::vector<double>{0.0});
}

}  // namespace
}  // namespace lumivane
