/*
 * Drives a LiveBoard with a recording host view and a null device, and checks when it draws,
 * uploads cells, rasterises text and lets the view run. The tests control the time: the board
 * reads mediaTime_ as its media clock and a test moves it by hand. An apply only queues a draw,
 * which reaches the view when finishTurn delivers the posted events, so draw counts are read after
 * that call. The frames of a running view are made by the tests themselves, through drawFrame or
 * advanceLiveClock.
 */
#include "render/recording_host_view.h"

#include "model/board/banner_scroll.h"
#include "platform/gpu/null_device.h"
#include "platform/gpu/submission_gate.h"
#include "render/live/live_board.h"
#include "render/still/video_recording_frame_handle.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

class LiveBoardTest : public ::testing::Test {
 public:
  void SetUp() override {
    gpu::SubmissionGate::shared().markLaunched();
    // The lambda reads the member at every call, so changing mediaTime_ is all it takes to move
    // the board's clock.
    board_.setMediaClock([this] { return mediaTime_; });
  }

  // The main board field's configuration of a message.
  static BoardConfiguration boardField(const QString& message, PlaybackMode mode) {
    BoardConfiguration configuration;
    configuration.message = message;
    configuration.playbackMode = mode;
    // With the live clock and an interval of 1/60 a moving message runs the view at 60 frames per
    // second, while a still one leaves it paused.
    configuration.liveShaderClock = true;
    configuration.ambientFrameInterval = 1.0 / 60;
    // Far from the 50 of the media clock, so a mix-up of the two times would show.
    configuration.timestamp = 1000;
    return configuration;
  }

  // A library thumbnail: calm, previews at 15 frames per second.
  static BoardConfiguration thumbnail(const QString& message) {
    BoardConfiguration configuration = boardField(message, PlaybackMode::still);
    configuration.isCameraSafe = true;
    configuration.ambientFrameInterval = 1.0 / 15;
    return configuration;
  }

  void apply(const BoardConfiguration& configuration) {
    // The configuration goes in first, because apply works from the one hosted last.
    board_.setHostedConfiguration(configuration);
    board_.apply(view_, false);
  }

  // Runs the queued draws of this turn of the main loop.
  void finishTurn() { QCoreApplication::sendPostedEvents(); }

  // Seconds of the media clock; it stands still unless a test changes it.
  double mediaTime_ = 50;
  std::shared_ptr<gpu::NullDevice> device_ = std::make_shared<gpu::NullDevice>();
  LiveBoard board_{device_};
  // Made from the device, so it is declared after it and destroyed before it.
  RecordingHostView view_{*device_};
};

TEST_F(LiveBoardTest, AStillBoardThatNeedsNoClockDrawsOncePerChangeAndStaysPaused) {
  BoardConfiguration configuration = thumbnail(QStringLiteral("Click Me!"));
  apply(configuration);
  finishTurn();
  EXPECT_EQ(view_.drawRequests, 1);
  EXPECT_TRUE(view_.paused);
  EXPECT_TRUE(board_.presentedStaticFrame());

  // The same configuration again (a model that republished): nothing uploaded, nothing drawn.
  const auto uploads = board_.cellUploadCount();
  const auto uniformWrites = board_.uniformWriteCount();
  // Applied three times, since a leak of one draw or one upload per apply would add up and show in
  // the counts.
  for (int i = 0; i < 3; ++i) apply(configuration);
  finishTurn();
  EXPECT_EQ(view_.drawRequests, 1);
  EXPECT_EQ(board_.cellUploadCount(), uploads);
  EXPECT_EQ(board_.uniformWriteCount(), uniformWrites);
  EXPECT_TRUE(view_.paused);

  configuration.boardTint = {1, 0, 0};
  apply(configuration);
  finishTurn();
  EXPECT_EQ(view_.drawRequests, 2);
  EXPECT_TRUE(view_.paused);

  // Mirroring is a change of look: the shaders flip the board and one frame shows it.
  configuration.isMirrored = true;
  apply(configuration);
  finishTurn();
  EXPECT_EQ(view_.drawRequests, 3);
  EXPECT_TRUE(board_.renderer().isMirrored());
  ASSERT_TRUE(board_.renderer().lastUniforms());
  // This is the slot of the uniform block that carries the mirroring; checking it shows that the
  // change got past the configuration and the renderer's flag.
  EXPECT_EQ(board_.renderer().lastUniforms()->camera[1], 1.0f);
}

// A still board handed its configuration by every tick of its surface (a second of ticks at
// 15 a second, the board time moving on) draws its first frame and then nothing at all.
TEST_F(LiveBoardTest, AStillBoardDrawsNothingOverAQuietSecond) {
  struct Case {
    const char* what;
    BoardConfiguration configuration;
  };
  BoardConfiguration framed = boardField(QStringLiteral("OPEN"), PlaybackMode::still);
  framed.ledPitch = 100;  // a 3 × 1 grid
  // One level for each of the three cells. A list of the wrong length would count as all zeros and
  // the case would have no frame to test.
  framed.ledFrameLevels = {0.85, 0.85, 0.85};
  BoardConfiguration red = boardField(QStringLiteral("OPEN"), PlaybackMode::still);
  red.boardTint = {1, 0, 0};
  red.isMirrored = true;
  const Case cases[] = {
      {"a still message on the board field", boardField(QStringLiteral("OPEN"), PlaybackMode::still)},
      {"a still message inside a static LED frame", framed},
      {"a red mirrored still message", red},
      {"a calm thumbnail", thumbnail(QStringLiteral("OPEN"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Board and view are new for each case, so its draw count starts at zero.
    LiveBoard board{device_};
    board.setMediaClock([this] { return mediaTime_; });
    RecordingHostView view{*device_};
    BoardConfiguration configuration = c.configuration;
    board.setHostedConfiguration(configuration);
    board.apply(view, false);
    finishTurn();
    ASSERT_EQ(view.drawRequests, 1) << "the first frame";
    for (int tick = 0; tick < 15; ++tick) {
      mediaTime_ += 1.0 / 15;
      // The board time moves along with the media clock. If a new timestamp alone counted as a
      // change of look, each tick would draw and the count would end at 16 instead of 1.
      configuration.timestamp += 1.0 / 15;
      board.setHostedConfiguration(configuration);
      board.apply(view, false);
      // The turn ends after each tick, because requests made in one turn are merged into a single
      // draw and repeats would stay hidden.
      finishTurn();
    }
    EXPECT_EQ(view.drawRequests, 1) << "frames drawn in the quiet second";
    EXPECT_TRUE(view.paused);
    EXPECT_TRUE(view.drawsOnRequest);
  }
}

TEST_F(LiveBoardTest, SeveralChangesInOneTurnGiveOneDraw) {
  BoardConfiguration configuration = thumbnail(QStringLiteral("A"));
  apply(configuration);
  configuration.message = QStringLiteral("AB");
  apply(configuration);
  configuration.boardTint = {0, 1, 0};
  apply(configuration);
  EXPECT_EQ(view_.drawRequests, 0);  // never inside the apply
  finishTurn();
  EXPECT_EQ(view_.drawRequests, 1);
  // The first turn has used up the request, so ending another one must not draw again.
  finishTurn();
  EXPECT_EQ(view_.drawRequests, 1);
}

TEST_F(LiveBoardTest, ABoardThatMovesWithoutALiveClockIsDrawnOncePerConfiguration) {
  BoardConfiguration configuration = boardField(QStringLiteral("Hello"), PlaybackMode::scrolling);
  configuration.liveShaderClock = false;
  apply(configuration);
  finishTurn();
  // The very same configuration draws a second time. A moving board without a live clock gets its
  // frames from the applies, so an unchanged one cannot be skipped as it is for a still board.
  apply(configuration);
  finishTurn();
  EXPECT_EQ(view_.drawRequests, 2);
  EXPECT_TRUE(view_.paused);
  EXPECT_FALSE(board_.presentedStaticFrame());
}

TEST_F(LiveBoardTest, ScrollingRunsTheViewAtTheRequestedRate) {
  struct Case {
    double interval;
    int framesPerSecond;
  };
  // One board goes through all three rates, so the rate also has to change on a view that already
  // runs. An interval of 0.4 s is 2.5 frames per second and rounds up to 3.
  for (const Case& c : {Case{1.0 / 60, 60}, Case{1.0 / 15, 15}, Case{0.4, 3}}) {
    BoardConfiguration configuration = boardField(QStringLiteral("Hello"), PlaybackMode::scrolling);
    configuration.ambientFrameInterval = c.interval;
    apply(configuration);
    EXPECT_FALSE(view_.paused) << c.interval;
    EXPECT_FALSE(view_.drawsOnRequest) << c.interval;
    EXPECT_EQ(view_.framesPerSecond, c.framesPerSecond) << c.interval;
    EXPECT_TRUE(board_.viewRunsContinuousClock());
  }

  // Nothing moves any more: the view pauses and draws the last frame on demand.
  BoardConfiguration empty = boardField(QString(), PlaybackMode::still);
  // The board still has its live clock; what is gone is the movement, and that alone has to stop
  // the view.
  apply(empty);
  EXPECT_TRUE(view_.paused);
  EXPECT_TRUE(view_.drawsOnRequest);
}

TEST_F(LiveBoardTest, AViewSuspendedForVisibilityStaysPaused) {
  view_.suspended = true;
  apply(boardField(QStringLiteral("Hello"), PlaybackMode::scrolling));
  EXPECT_TRUE(view_.paused);
  // Paused, yet not drawing on request: the board still wants to run and only the suspension holds
  // the view. A still board has both flags true.
  EXPECT_FALSE(view_.drawsOnRequest);
}

TEST_F(LiveBoardTest, TheTextRectangleAdvancesBy96PointsPerSecondTimesTheSpeed) {
  BoardConfiguration configuration = boardField(QStringLiteral("Hello"), PlaybackMode::scrolling);
  // Twice the base speed gives 96 × 2 = 192 points per second.
  configuration.scrollSpeedMultiplier = 2;
  apply(configuration);
  const float startX = board_.renderer().lastUniforms()->textRect[0];
  EXPECT_FLOAT_EQ(startX, 300);  // enters at the right edge

  // The text is drawn where the scroll has taken it, on the nearest cell's edge.
  const auto onWholeCells = [this](double x) {
    return placedOnWholeCells(QPointF(x, 0), board_.renderer().grid().cellSize).x();
  };
  // A second of frames at 60 per second.
  for (int frame = 1; frame <= 60; ++frame) {
    // The second is walked in steps of 1/60 s, since one long step may not count in full, as the
    // stalled frame below shows.
    mediaTime_ = 50 + frame / 60.0;
    board_.advanceLiveClock(mediaTime_);
  }
  EXPECT_NEAR(board_.clock().scrollDistancePoints, 192, 1e-3);
  // The travelled distance is kept exact and only the drawn position is placed on whole cells, so
  // the rounding does not add up over the 60 frames.
  EXPECT_NEAR(board_.renderer().lastUniforms()->textRect[0], onWholeCells(300 - 192), 1e-3);

  // A stalled frame moves the text only a tenth of a second's worth.
  mediaTime_ += 5;
  board_.advanceLiveClock(mediaTime_);
  // 0.1 s × 192 points per second adds 19.2 points, not the 960 that five full seconds would give.
  EXPECT_NEAR(board_.clock().scrollDistancePoints, 192 + 19.2, 1e-3);
  EXPECT_NEAR(board_.renderer().lastUniforms()->textRect[0], onWholeCells(300 - 192 - 19.2), 1e-3);

  // Each frame rewrites only the uniform block.
  EXPECT_EQ(board_.textRebuildCount(), 1);
}

// Scrolling text moves a whole cell at a time: while only it moves, a frame whose text still
// stands on the last committed frame's cells draws nothing, and one on new cells draws. Anything
// else that moves is drawn every frame.
TEST_F(LiveBoardTest, WhileOnlyScrollingTextMovesAFrameIsDrawnOnlyWhenTheTextReachesAnotherCell) {
  struct Case {
    const char* what;
    void (*change)(BoardConfiguration&);
    bool skipsFrames;
  };
  const Case cases[] = {
      {"plain scrolling text", [](BoardConfiguration&) {}, true},
      {"scrolling rainbow text", [](BoardConfiguration& c) { c.isRainbow = true; }, false},
      // The lamps flicker on the shader clock alone: no lane but the time moves.
      {"scrolling text in nixie lamps", [](BoardConfiguration& c) { c.materialStyle = MaterialStyle::nixie; }, false},
      {"scrolling text with an animated effect", [](BoardConfiguration& c) { c.textEffectNeedsClock = true; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mediaTime_ = 50;
    BoardConfiguration configuration = boardField(QStringLiteral("Hello"), PlaybackMode::scrolling);
    c.change(configuration);
    apply(configuration);
    // Text at 96 points per second moves 1.6 points in a frame. On cells of 2 points or less
    // nearly every frame would reach a new cell and there would be hardly a frame to skip.
    ASSERT_GT(board_.renderer().grid().cellSize.width(), 2)
        << "text at 60 frames per second must take a few to cross a cell";
    // The first frame after an apply has to be committed; its text position is what the following
    // frames are measured against.
    ASSERT_EQ(board_.drawFrame(view_), BoardFrameOutcome::committed);
    float committedX = board_.renderer().lastUniforms()->textRect[0];
    int committed = 0, unchanged = 0;
    for (int frame = 1; frame <= 60; ++frame) {
      mediaTime_ = 50 + frame / 60.0;
      const BoardFrameOutcome outcome = board_.drawFrame(view_);
      const float textX = board_.renderer().lastUniforms()->textRect[0];
      if (!c.skipsFrames) {
        // Something other than the text's place moves in these cases, so standing on the same
        // cells is no reason to leave a frame out.
        EXPECT_EQ(outcome, BoardFrameOutcome::committed) << "frame " << frame;
      } else if (textX == committedX) {
        // Exact comparison of the floats is right here: the text is placed on whole cells, so the
        // same cell gives the same number.
        EXPECT_EQ(outcome, BoardFrameOutcome::unchanged) << "frame " << frame;
      } else {
        EXPECT_EQ(outcome, BoardFrameOutcome::committed) << "frame " << frame;
      }
      if (outcome == BoardFrameOutcome::committed) {
        ++committed;
        // The mark follows committed frames only, because the picture on display is the last
        // committed one and not the last one tried.
        committedX = textX;
      }
      if (outcome == BoardFrameOutcome::unchanged) ++unchanged;
    }
    // One second at 96 points per second and the default speed. A skipped draw must still move the
    // clock, or the text would slow down whenever frames are left out.
    EXPECT_NEAR(board_.clock().scrollDistancePoints, 96, 1e-3) << "the scroll keeps its speed";
    if (c.skipsFrames) {
      EXPECT_GT(unchanged, committed) << "the text crosses a cell only every few frames";
      EXPECT_GT(committed, 0);
    }

    // Whatever an apply changes, the next frame draws it, even on the same cells.
    configuration.boardTint = {0, 1, 0};
    apply(configuration);
    // mediaTime_ has not moved since the last frame, so the text stands where it stood and only
    // the apply can cause this draw.
    EXPECT_EQ(board_.drawFrame(view_), BoardFrameOutcome::committed);
    // A new drawable must be drawn into.
    board_.handleDrawableResize(view_, QSize(300, 100));
    EXPECT_EQ(board_.drawFrame(view_), BoardFrameOutcome::committed);
  }
}

TEST_F(LiveBoardTest, TheShaderClockContinuesFromTheConfigurationsTime) {
  BoardConfiguration configuration = boardField(QStringLiteral("Hello"), PlaybackMode::scrolling);
  configuration.isRainbow = true;
  configuration.timestamp = 10;  // hue phase 0.2
  apply(configuration);
  // The hue advances by 0.32 of a turn per second: 10 s make 3.2 turns, which is phase 0.2, and 15
  // s make 4.8, which is phase 0.8.
  board_.advanceLiveClock(mediaTime_);  // the first frame after the apply: t = 10
  EXPECT_NEAR(board_.renderer().lastUniforms()->appearance[0], 0.2f, 1e-5);
  // The time passed in is what counts, while mediaTime_ stays at 50. All five seconds reach the
  // shader clock; the limit of a tenth of a second for a stalled frame concerns the scroll.
  board_.advanceLiveClock(mediaTime_ + 5);  // t = 15: phase 1.8 → 0.8
  EXPECT_NEAR(board_.renderer().lastUniforms()->appearance[0], 0.8f, 1e-5);
  // This slot carries the shader time itself, the starting 10 s plus 5, without the wrap of the
  // hue.
  EXPECT_NEAR(board_.renderer().lastUniforms()->appearance[3], 15, 1e-4);
}

TEST_F(LiveBoardTest, TextIsRasterisedAgainOnlyWhenATextInputChanged) {
  struct Case {
    const char* what;
    void (*change)(BoardConfiguration&);
    bool rasterises;
  };
  const Case cases[] = {
      {"nothing", [](BoardConfiguration&) {}, false},
      {"colour",
       [](BoardConfiguration& c) {
         c.boardTint = {0, 0, 1};
       },
       false},
      {"rainbow", [](BoardConfiguration& c) { c.isRainbow = true; }, false},
      {"material", [](BoardConfiguration& c) { c.materialStyle = MaterialStyle::heart; }, false},
      {"speed", [](BoardConfiguration& c) { c.scrollSpeedMultiplier = 3; }, false},
      {"levels", [](BoardConfiguration& c) { c.legacyLevels.assign(144, 1.0); }, false},
      {"message", [](BoardConfiguration& c) { c.message = QStringLiteral("Other"); }, true},
      {"text scale", [](BoardConfiguration& c) { c.textScale = 2; }, true},
      {"font", [](BoardConfiguration& c) { c.fontSelection = FontSelection::sidebarPreview(); }, true},
      {"pitch", [](BoardConfiguration& c) { c.ledPitch = 7; }, true},
      {"scroll axis", [](BoardConfiguration& c) { c.scrollAxis = ScrollAxis::vertical; }, true},
      {"portrait tate", [](BoardConfiguration& c) { c.allowsPortraitTate = true; }, true},
      {"a ready mask",
       [](BoardConfiguration& c) {
         // A ready mask counts as a text input like the message. At 4 bytes per pixel its 4 × 2
         // pixels make 16 bytes a row and 32 in all, for the text as well as for the emoji.
         TextMask mask;
         mask.size = QSize(4, 2);
         mask.bytesPerRow = 16;
         mask.pixels = QByteArray(32, '\xff');
         mask.emojiPixels = QByteArray(32, '\0');
         c.textMaskOverride = std::make_shared<const TextMask>(mask);
       },
       true},
  };
  for (const Case& c : cases) {
    // A new board for each case makes the first apply bring the count to exactly 1. The view can
    // be shared, as no draws are counted here.
    LiveBoard board(device_);
    board.setMediaClock([this] { return mediaTime_; });
    BoardConfiguration configuration = boardField(QStringLiteral("Hello"), PlaybackMode::scrolling);
    board.setHostedConfiguration(configuration);
    board.apply(view_, false);
    ASSERT_EQ(board.textRebuildCount(), 1) << c.what;

    c.change(configuration);
    board.setHostedConfiguration(configuration);
    board.apply(view_, false);
    // The count must not rise again: after rasterising, the board has to remember the new inputs,
    // or every apply would set the text once more.
    board.apply(view_, false);  // and again unchanged
    EXPECT_EQ(board.textRebuildCount(), c.rasterises ? 2 : 1) << c.what;
  }
}

TEST_F(LiveBoardTest, ADrawableResizeSetsTheTextAgainAndAnEmptyViewDoesNothing) {
  BoardConfiguration configuration = thumbnail(QStringLiteral("Hello"));
  apply(configuration);
  finishTurn();
  board_.handleDrawableResize(view_, QSize(0, 100));  // ignored
  EXPECT_EQ(board_.textRebuildCount(), 1);
  board_.handleDrawableResize(view_, QSize(600, 200));
  EXPECT_EQ(board_.textRebuildCount(), 2);
  // The resize also asks for a draw. The board is still and its view paused, so no other frame
  // would come to fill the new drawable.
  finishTurn();
  EXPECT_EQ(view_.drawRequests, 2);

  // A view without a size ends the apply early: nothing is uploaded, rasterised or drawn.
  view_.bounds = QSizeF(0, 0);
  const auto uploads = board_.cellUploadCount();
  // A real change, so the unchanged counts below can only come from the empty view and not from
  // skipping an equal configuration.
  configuration.message = QStringLiteral("Other");
  apply(configuration);
  finishTurn();
  EXPECT_EQ(board_.cellUploadCount(), uploads);
  EXPECT_EQ(board_.textRebuildCount(), 2);
  EXPECT_EQ(view_.drawRequests, 2);
}

TEST_F(LiveBoardTest, AnInactiveDisplayPausesAndTheNextActiveApplyRedraws) {
  BoardConfiguration configuration = thumbnail(QStringLiteral("Hello"));
  apply(configuration);
  finishTurn();
  configuration.isDisplayActive = false;
  // The still board had already paused the view. Setting it running by hand makes sure that the
  // check below sees the pause made by this apply.
  view_.paused = false;
  apply(configuration);
  finishTurn();
  EXPECT_TRUE(view_.paused);
  EXPECT_EQ(view_.drawRequests, 1);

  // The configuration is now equal to the one drawn first, and still a new draw is due: the frame
  // from before the inactive time does not count as shown.
  configuration.isDisplayActive = true;
  apply(configuration);
  finishTurn();
  EXPECT_EQ(view_.drawRequests, 2);
}

TEST_F(LiveBoardTest, LEDFrameCellsAreClearedWhenTheFrameGoes) {
  BoardConfiguration configuration = thumbnail(QString());
  configuration.ledPitch = 100;  // a 3 × 1 grid
  apply(configuration);
  const auto uploads = board_.cellUploadCount();

  configuration.ledFrameLevels = {1, 0, 1};
  apply(configuration);
  // One upload and no more: the frame changes the primary levels, and the layers that stayed the
  // same are not sent again.
  EXPECT_EQ(board_.cellUploadCount(), uploads + 1);
  const auto& primary = board_.renderer().cellRing(BoardRenderer::CellLayer::primaryLevels).current;
  ASSERT_NE(primary, nullptr);
  const auto* cells = reinterpret_cast<const float*>(primary->contents().data());
  EXPECT_EQ(cells[0], 1.0f);
  EXPECT_EQ(cells[1], 0.0f);
  // A frame alone is no light that moves: the board stays still.
  EXPECT_FALSE(board_.hasLitDisplayLevels());

  configuration.ledFrameLevels = {1, 1};  // the wrong length counts as all zeros
  apply(configuration);
  // The buffer is looked up again because cells points into the one that was current before this
  // apply, and an upload may have moved the ring on to another.
  const auto* cleared = reinterpret_cast<const float*>(
      board_.renderer().cellRing(BoardRenderer::CellLayer::primaryLevels).current->contents().data());
  EXPECT_EQ(cleared[0], 0.0f);
  EXPECT_EQ(cleared[2], 0.0f);
}

TEST_F(LiveBoardTest, ARippleKeepsTheClockFor082Seconds) {
  BoardConfiguration configuration = thumbnail(QString());
  // The id is made once and the whole value is applied twice, which is how the second apply can
  // tell that it is the same ripple.
  configuration.spike = TapRipple{QUuid::createUuid(), QPointF(10, 20)};
  apply(configuration);
  // A calm, empty thumbnail has nothing else that moves, so both this run and the pause below are
  // the ripple's doing.
  EXPECT_FALSE(view_.paused);  // running while the ripple spreads
  EXPECT_EQ(board_.renderer().lastUniforms()->spike, (Float4{10, 20, 0, 1}));

  // Exactly the length of the ripple: at its end it already counts as over, and the board may
  // rest.
  mediaTime_ += 0.82;
  apply(configuration);  // the same spike: no new ripple
  EXPECT_TRUE(view_.paused);
}

TEST_F(LiveBoardTest, AppliesFeedARecordingHandle) {
  auto handle = std::make_shared<VideoRecordingFrameHandle>();
  handle->isRecording = true;
  BoardConfiguration configuration = thumbnail(QStringLiteral("Hello"));
  configuration.recordingFrameHandle = handle;
  apply(configuration);
  // The handle holds the recording frames through a weak pointer, which has to be locked for the
  // comparison and does not keep them alive.
  EXPECT_EQ(handle->renderer.lock(), board_.recordingFrames());
  // The captured size is that of the view's bounds, known right after the apply and before any
  // frame is drawn.
  EXPECT_EQ(board_.recordingFrames()->captureViewportSize(), QSizeF(300, 100));
}

TEST_F(LiveBoardTest, APaintedMessageIsComposedOverTheWholeView) {
  BoardConfiguration configuration = boardField(QString(), PlaybackMode::still);
  configuration.bannerPaint = TextPaint{TextPaint::CharacterRainbow{false}};
  apply(configuration);
  const auto& pending = board_.renderer().pendingObjectSnapshot();
  ASSERT_TRUE(pending) << "an empty painted message still composes its (empty) canvas";
  EXPECT_TRUE(pending->layers.empty());
  EXPECT_EQ(pending->canvasSize, view_.bounds);
  // The composed canvas covers the view, so the clock's text size is the size of the view and not
  // that of the letters.
  EXPECT_EQ(board_.clock().textSize, view_.bounds);

  configuration.message = QStringLiteral("Hello");
  apply(configuration);
  ASSERT_EQ(board_.renderer().pendingObjectSnapshot()->layers.size(), 1u);
  EXPECT_EQ(board_.textRebuildCount(), 0) << "the compositor draws the text, nothing is rasterised for the pass";
  // The count is read here and compared later, so the check covers only what the new colour adds
  // and not how many masks the steps before it needed.
  const auto masks = board_.renderer().bannerMasks().preparationCount();

  // Only the colour changes: the mask stays.
  configuration.boardTint = {1, 0, 0};
  apply(configuration);
  EXPECT_EQ(board_.renderer().bannerMasks().preparationCount(), masks);

  // Choosing a colour ends the paint: the plain text comes back.
  configuration.bannerPaint.reset();
  // The paint was the reason for the canvas. Without it the text goes back to being rasterised for
  // the pass, for the first time in this test, so the count goes from 0 to 1.
  apply(configuration);
  EXPECT_FALSE(board_.renderer().pendingObjectSnapshot());
  EXPECT_EQ(board_.textRebuildCount(), 1);
}

TEST_F(LiveBoardTest, APaintedScrollingMessageMovesEveryFrameAndRestartsForANewMessage) {
  BoardConfiguration configuration = boardField(QStringLiteral("Hello"), PlaybackMode::scrolling);
  configuration.bannerPaint = TextPaint{TextPaint::CharacterRainbow{true}};
  apply(configuration);
  EXPECT_FALSE(view_.paused) << "the view runs";
  // The position is copied as a number, because the next frame replaces the snapshot it is read
  // from.
  const double start = board_.renderer().pendingObjectSnapshot()->layers.front().pose.centerX;

  mediaTime_ += 0.5;
  board_.drawFrame(view_);
  const double moved = board_.renderer().pendingObjectSnapshot()->layers.front().pose.centerX;
  EXPECT_LT(moved, start) << "each frame places the banner anew";
  // Half a second at 96 points per second is 48 points, all of it covered in this one frame.
  EXPECT_NEAR(board_.clock().scrollDistancePoints, 48, 1e-6);

  configuration.message = QStringLiteral("Bye");
  apply(configuration);
  EXPECT_EQ(board_.clock().scrollDistancePoints, 0) << "a new mask scrolls from the start";
  // One mask for each message: the frame drawn in between moved the banner without preparing
  // another.
  EXPECT_EQ(board_.renderer().bannerMasks().preparationCount(), 2);
}

TEST_F(LiveBoardTest, AStageEffectPendsAnEmptyCanvasAndGoingDropsItsLane) {
  BoardConfiguration configuration = boardField(QStringLiteral("Hello"), PlaybackMode::still);
  // The still message needs no clock by itself, so it is the effect that makes the view run.
  configuration.stageEffect = StageEffect::nagaoka();
  apply(configuration);
  const auto& pending = board_.renderer().pendingObjectSnapshot();
  ASSERT_TRUE(pending);
  EXPECT_TRUE(pending->layers.empty()) << "the lane draws the message: no banner layer";
  EXPECT_FALSE(view_.paused) << "the show runs";

  // What remains is a plain still message, which needs neither a composed canvas nor a lane, so
  // the apply has to remove both.
  configuration.stageEffect.reset();
  apply(configuration);
  EXPECT_FALSE(board_.renderer().pendingObjectSnapshot());
  EXPECT_FALSE(board_.renderer().stageEffectLane());
}

}  // namespace
}  // namespace lumivane
