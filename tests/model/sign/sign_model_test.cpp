/*
 * Exercises the sign model against a real settings file: operations go in, and the tests look at
 * the model's state, the edits it reports and the live state record it leaves in the store. The
 * set operations and submit normalise or clamp, write and report; the assign operations write
 * without reporting. A second model built over the same store, or over a reopened file, stands for
 * a restart. Damaged records are followed from reading to replacement, including the copy kept
 * beside the settings file. Spies are attached after the setup, so they count just the writes of
 * the step under test.
 */
#include "sign_model_fixture.h"

#include "platform/aside_copies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <functional>
#include <limits>

namespace lumivane {
namespace {

using Field = EditField;
using testing::SignModelTest;

// Each case starts from the defaults (speed 3, text scale 2, number 0, countdown 300 s), which
// decides whether an edit is reported. Number -5 clamps to 0, the value already there, so nothing
// is reported; 10000 clamps to 9999 and is. Changing the countdown duration is clamped to 10 to
// 359999 and stored, but not reported.
TEST_F(SignModelTest, OperationsClampPersistAndReportOnlyRealChanges) {
  struct Case {
    const char* name;
    std::function<void(SignModel&)> operation;
    std::function<bool(const SignModel&)> holds;
    std::optional<Field> report;  // none: the snapshot did not change
  };
  // Infinity and NaN part ways in the setters: minus infinity clamps to the lowest text scale,
  // 0.4, while a NaN speed is refused and the old 3 stays.
  const Case cases[] = {
      {"speed 20", [](auto& m) { m.setScrollSpeedMultiplier(20); },
       [](auto& m) { return m.scrollSpeedMultiplier() == 8; }, Field::speed},
      {"speed 0.1", [](auto& m) { m.setScrollSpeedMultiplier(0.1); },
       [](auto& m) { return m.scrollSpeedMultiplier() == 0.25; }, Field::speed},
      {"speed unchanged", [](auto& m) { m.setScrollSpeedMultiplier(3); },
       [](auto& m) { return m.scrollSpeedMultiplier() == 3; }, std::nullopt},
      {"speed NaN", [](auto& m) { m.setScrollSpeedMultiplier(std::nan("")); },
       [](auto& m) { return m.scrollSpeedMultiplier() == 3; }, std::nullopt},
      {"text scale 9", [](auto& m) { m.setTextScale(9); }, [](auto& m) { return m.textScale() == 4; },
       Field::textScale},
      {"text scale -inf", [](auto& m) { m.setTextScale(-std::numeric_limits<double>::infinity()); },
       [](auto& m) { return m.textScale() == 0.4; }, Field::textScale},
      {"number -5", [](auto& m) { m.setOverlayNumber(-5); }, [](auto& m) { return m.overlayNumber() == 0; },
       std::nullopt},
      {"number 10000", [](auto& m) { m.setOverlayNumber(10000); }, [](auto& m) { return m.overlayNumber() == 9999; },
       Field::overlay},
      {"seconds", [](auto& m) { m.setOverlayShowsSeconds(true); }, [](auto& m) { return m.overlayShowsSeconds(); },
       Field::overlay},
      {"playback", [](auto& m) { m.setPlaybackMode(PlaybackMode::still); },
       [](auto& m) { return m.playbackMode() == PlaybackMode::still; }, Field::playback},
      {"axis", [](auto& m) { m.setScrollAxis(ScrollAxis::vertical); },
       [](auto& m) { return m.scrollAxis() == ScrollAxis::vertical; }, Field::axis},
      {"mirror", [](auto& m) { m.setMirrored(true); }, [](auto& m) { return m.isMirrored(); }, Field::mirrored},
      {"effect", [](auto& m) { m.setTextEffect(TextEffect::flame); },
       [](auto& m) { return m.textEffect() == TextEffect::flame; }, Field::textEffect},
      {"font", [](auto& m) { m.setFontId("device:Nowhere-Bold"); },
       [](auto& m) { return m.fontId() == "device:Nowhere-Bold"; }, Field::font},
      {"color", [](auto& m) { m.setColorMode(ColorMode::named(ColorMode::Kind::pink)); },
       [](auto& m) { return m.colorMode().kind == ColorMode::Kind::pink; }, Field::color},
      {"countdown duration 5", [](auto& m) { m.setCountdownDuration(5); },
       [](auto& m) { return m.timer().countdownDuration == 10; }, std::nullopt},
      {"countdown duration 360000", [](auto& m) { m.setCountdownDuration(360000); },
       [](auto& m) { return m.timer().countdownDuration == 359999; }, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    freshDefaults();
    SignModel& model = makeModel();
    // Created after the model and before the operation, so the count belongs to the operation
    // alone.
    QSignalSpy writes(defaults_.get(), &Defaults::valueChanged);
    c.operation(model);
    EXPECT_TRUE(c.holds(model));
    if (c.report) {
      EXPECT_EQ(reportedFields(), std::vector<Field>{*c.report});
    } else {
      EXPECT_TRUE(reports_.empty());
    }
    // Written even when nothing changed, except for a value that was refused outright.
    if (std::string_view(c.name) != "speed NaN") {
      // A lower bound, since one operation may write more than one key: setFontId also stores the
      // default font.
      EXPECT_GE(writes.count(), 1);
      ASSERT_TRUE(stored());
      EXPECT_EQ(stored()->banner, model.snapshot());
    }
  }
}

// Text is trimmed and runs of spaces collapse to one before it becomes both message and draft.
// Blank text with no overlay turns the board off, clears the draft and keeps the last message,
// reported as signOff.
TEST_F(SignModelTest, SubmitShowsOrTurnsTheBoardOff) {
  SignModel& model = makeModel();
  model.submit("  Hello   board ");
  EXPECT_EQ(model.message(), "Hello board");
  EXPECT_EQ(model.draft(), "Hello board");
  EXPECT_TRUE(model.isPlaying());
  EXPECT_EQ(reportedFields(), std::vector<Field>{Field::message});

  model.submit("   ");
  EXPECT_FALSE(model.isPlaying());
  EXPECT_EQ(model.draft(), "");
  EXPECT_EQ(model.message(), "Hello board");
  EXPECT_EQ(reportedFields(), (std::vector<Field>{Field::message, Field::signOff}));

  // With a clock on the board, blank text is a valid submission: the overlay still has something
  // to show, so the message is emptied, the board is on afterwards and the edit counts as a
  // message change, not as signOff.
  model.setOverlayKind(DynamicOverlayKind::clock);
  reports_.clear();
  model.submit("");
  EXPECT_EQ(model.message(), "");
  EXPECT_TRUE(model.isPlaying());
  EXPECT_EQ(reportedFields(), std::vector<Field>{Field::message});
  EXPECT_TRUE(model.canSubmit("   "));
}

// Unlike submit, send does not take blank text as a wish to turn the board off: it returns false
// and leaves store and reports untouched.
TEST_F(SignModelTest, SendRefusesTextWithNothingToShow) {
  SignModel& model = makeModel();
  QSignalSpy writes(defaults_.get(), &Defaults::valueChanged);
  EXPECT_FALSE(model.send(" \n "));
  EXPECT_EQ(writes.count(), 0);
  EXPECT_TRUE(reports_.empty());
}

// The draft keeps the text exactly as typed, while the message gets the normalised form. A blank
// draft turns the board off even under a clock overlay, where a blank submit would keep it on, and
// the earlier message survives until there is text again.
TEST_F(SignModelTest, LiveDraftMirrorsTypingWithoutReports) {
  SignModel& model = makeModel();
  model.setOverlayKind(DynamicOverlayKind::clock);
  model.submit("Before");
  reports_.clear();
  model.setLiveDraft("  ");
  EXPECT_EQ(model.draft(), "  ");
  EXPECT_FALSE(model.isPlaying());
  EXPECT_EQ(model.message(), "Before");
  model.setLiveDraft("  typing  now");
  EXPECT_EQ(model.message(), "typing now");
  EXPECT_EQ(model.draft(), "  typing  now");
  EXPECT_TRUE(model.isPlaying());
  EXPECT_TRUE(reports_.empty());
  EXPECT_EQ(stored()->draft, "  typing  now");
}

// The colour set here is the one already in use, so the reported change comes from the removed
// paint alone. A setter that returned early on an equal colour would leave the paint covering the
// colour just chosen.
TEST_F(SignModelTest, ChoosingAColourAlwaysRemovesTheTextPaint) {
  SignModel& model = makeModel();
  model.assignTextPaint(TextPaint{TextPaint::CharacterRainbow{true}});
  model.setColorMode(model.colorMode());
  EXPECT_FALSE(model.textPaint().has_value());
  EXPECT_EQ(reportedFields(), std::vector<Field>{Field::color});
}

// Entering countdown from clock starts the timer at the current time and keeps the duration set
// earlier. Choosing the same kind again must not touch a running timer, whereas going from
// countdown to stopwatch discards the 7 accumulated seconds and takes a new start date.
TEST_F(SignModelTest, EnteringATimerKindRestartsTheTimer) {
  SignModel& model = makeModel();
  model.setCountdownDuration(120);
  model.setOverlayKind(DynamicOverlayKind::clock);
  const Date before = Date::now();
  model.setOverlayKind(DynamicOverlayKind::countdown);
  ASSERT_TRUE(model.timer().isRunning());
  EXPECT_GE(*model.timer().startedAt, before);
  EXPECT_EQ(model.timer().countdownDuration, 120);

  model.pauseTimer(model.timer().startedAt->addingSeconds(7));
  EXPECT_DOUBLE_EQ(model.timer().accumulated, 7);
  // A start date far from the present lets the last check tell a restart, which uses the current
  // time, from a timer left running.
  model.startTimer(Date{5});
  const SignTimer running = model.timer();
  model.setOverlayKind(DynamicOverlayKind::countdown);  // same kind: left alone
  EXPECT_EQ(model.timer(), running);
  model.setOverlayKind(DynamicOverlayKind::stopwatch);  // switching restarts
  EXPECT_EQ(model.timer().accumulated, 0);
  EXPECT_NE(model.timer().startedAt, running.startedAt);
}

TEST_F(SignModelTest, TimerOperationsActOnlyForTimerKinds) {
  SignModel& model = makeModel();
  for (auto kind : {DynamicOverlayKind::none, DynamicOverlayKind::clock, DynamicOverlayKind::number}) {
    model.assignOverlayKind(kind);
    // Made anew for each kind, after assignOverlayKind, whose own write must not be counted.
    QSignalSpy writes(defaults_.get(), &Defaults::valueChanged);
    model.startTimer(Date{1});
    model.pauseTimer(Date{2});
    model.resetTimer();
    model.restartTimer(Date{3});
    EXPECT_EQ(writes.count(), 0);
    EXPECT_EQ(model.timer(), SignTimer{});
  }
  model.assignOverlayKind(DynamicOverlayKind::stopwatch);
  model.restartTimer(Date{3});
  // The values are start date, accumulated seconds and countdown duration. Pausing at 1 after a
  // start at 3 adds 1 - 3 = -2 and clears the start date.
  EXPECT_EQ(model.timer(), (SignTimer{Date{3}, 0, 300}));
  model.pauseTimer(Date{1});  // a date before the start lowers the time
  EXPECT_EQ(model.timer(), (SignTimer{std::nullopt, -2, 300}));
  model.resetTimer();
  EXPECT_EQ(model.timer(), SignTimer{});
}

// Accumulated time may go negative and has to survive storage, or a restart would change later
// readings. Starting at 100 and pausing at 90 gives -10; the run from 200 to 195 adds -5, making
// -15. Only the displayed text stops at 0:00.
TEST_F(SignModelTest, TimeLoweredBelowZeroIsStoredAndRestored) {
  {
    SignModel& model = makeModel();
    model.assignOverlayKind(DynamicOverlayKind::stopwatch);
    model.restartTimer(Date{100});
    model.pauseTimer(Date{90});
    EXPECT_EQ(model.timer(), (SignTimer{std::nullopt, -10, 300}));
    EXPECT_EQ(model.overlayPresentation(Date{200}).main, "0:00");
    model.startTimer(Date{200});
    model.pauseTimer(Date{195});  // lowered again
    EXPECT_EQ(model.timer().accumulated, -15);
    EXPECT_EQ(stored()->banner.timer, model.timer());
  }
  // The reference named model ended with the block above, so nothing uses it after the model is
  // destroyed.
  model_.reset();
  EXPECT_EQ(makeModel().timer(), (SignTimer{std::nullopt, -15, 300}));
}

// A refused date leaves the whole timer alone: a running one keeps running, a stopped one stays
// stopped, and no write happens, not even of equal bytes.
TEST_F(SignModelTest, TimerOperationsIgnoreDatesThatAreNotFinite) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    SignTimer before;
    std::function<void(SignModel&)> operation;
  };
  const Case cases[] = {
      {"start at NaN", {std::nullopt, 5, 300}, [&](auto& m) { m.startTimer(Date{nan}); }},
      {"start at infinity", {}, [&](auto& m) { m.startTimer(Date{inf}); }},
      {"restart at minus infinity", {Date{10}, 5, 300}, [&](auto& m) { m.restartTimer(Date{-inf}); }},
      {"restart at NaN", {}, [&](auto& m) { m.restartTimer(Date{nan}); }},
      {"pause at infinity", {Date{10}, 5, 300}, [&](auto& m) { m.pauseTimer(Date{inf}); }},
      {"pause at NaN", {Date{10}, 5, 300}, [&](auto& m) { m.pauseTimer(Date{nan}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    freshDefaults();
    SignModel& model = makeModel();
    model.assignOverlayKind(DynamicOverlayKind::stopwatch);
    model.assignTimer(c.before);
    // Read after assignTimer has stored the starting timer, so the comparison shows just what the
    // operation did.
    const auto bytes = defaults_->bytes(LiveState::kDefaultsKey);
    QSignalSpy writes(defaults_.get(), &Defaults::valueChanged);
    c.operation(model);
    EXPECT_EQ(writes.count(), 0);
    EXPECT_EQ(model.timer(), c.before);
    EXPECT_EQ(defaults_->bytes(LiveState::kDefaultsKey), bytes);
  }
}

// The run from -1e308 to 1e308 is 2e308 seconds, beyond the largest double of about 1.8e308, so
// the subtraction yields infinity although both dates are finite. Checking the dates is therefore
// not enough: the timer still stops, with its accumulated time at 0.
TEST_F(SignModelTest, APauseThatOverflowsStillLeavesAStorableTimer) {
  SignModel& model = makeModel();
  model.assignOverlayKind(DynamicOverlayKind::stopwatch);
  model.restartTimer(Date{-1e308});
  model.pauseTimer(Date{1e308});  // the run is longer than a double holds
  EXPECT_EQ(model.timer(), (SignTimer{std::nullopt, 0, 300}));
  EXPECT_EQ(stored()->banner.timer, model.timer());
}

// The flag silences the callback and nothing else. Setting a font writes the live state and also
// the default font key, which a later model falls back to when there is no live state.
TEST_F(SignModelTest, SuppressedReportsStillSetAndWrite) {
  SignModel& model = makeModel();
  model.suppressEditReports = true;
  model.submit("Quiet");
  model.setFontId("device:Quiet");
  EXPECT_TRUE(reports_.empty());
  EXPECT_EQ(stored()->banner.message, "Quiet");
  EXPECT_EQ(defaults_->string(SignModel::kDefaultFontKey), "device:Quiet");
}

// JSON has no number for NaN or infinity, so one such value in the model would spoil the stored
// record. The assign operations ignore them and keep the old value: assignTextScale(-inf) leaves
// 2, where setTextScale would clamp to 0.4.
TEST_F(SignModelTest, NonFiniteNumbersNeverEnterTheModel) {
  SignModel& model = makeModel();
  const double inf = std::numeric_limits<double>::infinity();
  model.assignLEDPitch(std::nan(""));
  model.assignScrollSpeedMultiplier(inf);
  model.assignTextScale(-inf);
  model.setCountdownDuration(std::nan(""));
  EXPECT_EQ(model.ledPitch(), 10);
  EXPECT_EQ(model.scrollSpeedMultiplier(), 3);
  EXPECT_EQ(model.textScale(), 2);
  EXPECT_EQ(model.timer().countdownDuration, 300);
  // Persistence keeps working.
  model.submit("still saved");
  EXPECT_EQ(stored()->banner.message, "still saved");
}

// The assign operations neither clamp nor normalise: a pitch of 100 is kept and stored, although
// restoring a record limits it to 26. Each assignment sends one willChange and one didChange, and
// no edit report.
TEST_F(SignModelTest, DirectAssignmentStoresUnchangedAndNotifies) {
  SignModel& model = makeModel();
  QSignalSpy will(&model, &ObservableObject::willChange);
  QSignalSpy did(&model, &ObservableObject::didChange);
  model.assignLEDPitch(100);
  model.assignMessage("  not   normalised ");
  EXPECT_EQ(model.ledPitch(), 100);
  EXPECT_EQ(model.message(), "  not   normalised ");
  EXPECT_EQ(will.count(), 2);
  EXPECT_EQ(did.count(), 2);
  EXPECT_TRUE(reports_.empty());
  EXPECT_EQ(stored()->banner.ledPitch, 100);
  model.assignIsCameraModeEnabled(true);  // not part of the live state
  EXPECT_EQ(stored()->banner, model.snapshot());
}

// Loading must not write back, or merely opening the sign would replace a record that could not be
// read. The camera flag is stored here as the integer 1 and has to be read as true.
TEST_F(SignModelTest, ConstructionWritesNothing) {
  storeLiveState(R"({"banner":{"message":"kept","isPlaying":true}})");
  defaults_->set(SignModel::kCameraModeKey, std::int64_t{1});
  QSignalSpy writes(defaults_.get(), &Defaults::valueChanged);
  SignModel& model = makeModel();
  EXPECT_EQ(writes.count(), 0);
  EXPECT_TRUE(model.isCameraModeEnabled());
  EXPECT_EQ(model.message(), "kept");
  EXPECT_TRUE(model.isPlaying());
}

TEST_F(SignModelTest, ARestartBringsTheSignBackExactly) {
  {
    SignModel& model = makeModel();
    model.submit("Line one\nLine two");
    model.setColorMode(ColorMode::custom({255, 136, 0}));
    // Comes after setColorMode, which would remove the paint again. The values in this block lie
    // within the restore limits, so clamping on load cannot alter them.
    model.assignTextPaint(
        TextPaint{TextPaint::Gradient{{1, 2, 3}, {4, 5, 6}, TextPaint::Axis::vertical, TextPaint::Scope::text}});
    model.setPlaybackMode(PlaybackMode::still);
    model.setScrollAxis(ScrollAxis::vertical);
    model.setMirrored(true);
    model.setScrollSpeedMultiplier(5.5);
    model.setTextScale(1.25);
    model.assignLEDPitch(14);
    model.setOverlayKind(DynamicOverlayKind::stopwatch);
    model.setOverlayShowsSeconds(true);
    model.setOverlayNumber(77);
    model.setCountdownDuration(90);
    model.setTextEffect(TextEffect::wave);
    // Last on purpose of order: it also sets the message, to the normalised "draft in progress",
    // so draft and message differ and both must come back.
    model.setLiveDraft("draft  in progress");
  }
  const LiveState before = model_->liveState();
  // The model writes through the store it was built on, so it is destroyed before the store.
  model_.reset();
  defaults_.reset();  // a quitting store writes what it holds
  Defaults reopened(defaultsPath_);
  SignModel restored(reopened);
  EXPECT_EQ(restored.liveState(), before);
  EXPECT_EQ(restored.draft(), "draft  in progress");
  EXPECT_TRUE(restored.timer().isRunning());
}

// Restoring applies limits that direct assignment skips: pitch 6 to 26, speed up to 8, text scale
// from 0.4, number up to 9999. A stored isPlaying counts only if there is something to show, so an
// empty message turns the board off unless an overlay such as the clock is present. Unknown frame
// and font ids are kept as they are.
TEST_F(SignModelTest, RestoreClampsAndDecidesWhetherTheBoardIsOn) {
  struct Case {
    const char* banner;
    std::function<bool(const SignModel&)> holds;
  };
  const Case cases[] = {
      {R"({"ledPitch":40})", [](auto& m) { return m.ledPitch() == 26; }},
      {R"({"ledPitch":2})", [](auto& m) { return m.ledPitch() == 6; }},
      {R"({"scrollSpeedMultiplier":100,"textScale":0})",
       [](auto& m) { return m.scrollSpeedMultiplier() == 8 && m.textScale() == 0.4; }},
      {R"({"overlayNumber":123456})", [](auto& m) { return m.overlayNumber() == 9999; }},
      {R"({"message":"  a  b ","isPlaying":true})", [](auto& m) { return m.message() == "a b" && m.isPlaying(); }},
      {R"({"message":"","isPlaying":true})", [](auto& m) { return !m.isPlaying(); }},
      {R"({"message":"","isPlaying":true,"overlayKind":"clock"})", [](auto& m) { return m.isPlaying(); }},
      {R"({"frameId":"no-such-frame","ledFrameId":"x"})",
       [](auto& m) { return m.frameId() == "no-such-frame" && m.ledFrameId() == "x"; }},
      {R"({"fontId":"device:Some-Face"})", [](auto& m) { return m.fontId() == "device:Some-Face"; }},
      {R"({"timer":{"accumulated":1e300,"countdownDuration":-4}})",
       [](auto& m) {
         // 1e300 is finite, so it is cut to the maximum instead of falling back to 0.
         return m.timer().accumulated == SignTimer::kMaxAccumulatedSeconds && m.timer().countdownDuration == 10;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.banner);
    freshDefaults();
    storeLiveState(std::string(R"({"banner":)") + c.banner + "}");
    EXPECT_TRUE(c.holds(makeModel()));
  }
}

// The second model is built over the same store, which now holds both keys, and the font in the
// live state wins.
TEST_F(SignModelTest, StoredDefaultFontCountsOnlyWithoutALiveState) {
  defaults_->set(SignModel::kDefaultFontKey, QStringLiteral("device:Default-Face"));
  EXPECT_EQ(makeModel().fontId(), "device:Default-Face");
  storeLiveState(R"({"banner":{"fontId":"device:Live-Face"}})");
  EXPECT_EQ(makeModel().fontId(), "device:Live-Face");
}

// The stage effect is decoded apart from the rest: one that cannot be read becomes no effect,
// while message, colour and text scale are restored. Were the whole record refused, the next write
// would replace the user's sign with defaults.
TEST_F(SignModelTest, AnUnreadableStageEffectLosesOnlyItself) {
  storeLiveState(R"({"banner":{"message":"kept","isPlaying":true,"colorMode":"blue","textScale":1.5,)"
                 R"("stageEffect":{"version":2,"surround":"christmas","presentation":"single","seed":1}},)"
                 R"("draft":"kept"})");
  SignModel& model = makeModel();
  EXPECT_EQ(model.message(), "kept");
  EXPECT_TRUE(model.isPlaying());
  EXPECT_EQ(model.colorMode(), ColorMode::named(ColorMode::Kind::blue));
  EXPECT_EQ(model.textScale(), 1.5);
  EXPECT_FALSE(model.stageEffect().has_value());
  // The next write keeps the sign rather than the defaults.
  model.setMirrored(true);
  ASSERT_TRUE(stored());
  EXPECT_EQ(stored()->banner.message, "kept");
  EXPECT_EQ(stored()->banner.colorMode, ColorMode::named(ColorMode::Kind::blue));
  EXPECT_TRUE(stored()->banner.isMirrored);
}

// An unknown playback mode, unlike an unknown stage effect, makes the whole record undecodable, so
// even its readable message is not used. The model starts from the defaults, and the stored bytes
// stay until submit writes a new record.
TEST_F(SignModelTest, UndecodableStoredStateStartsFreshAndStaysUntilTheNextChange) {
  storeLiveState(R"({"banner":{"playbackMode":"sideways","message":"lost"}})");
  SignModel& model = makeModel();
  EXPECT_EQ(model.snapshot(), BannerSnapshot{});
  EXPECT_EQ(defaults_->bytes(LiveState::kDefaultsKey),
            QByteArray(R"({"banner":{"playbackMode":"sideways","message":"lost"}})"));
  model.submit("new");
  EXPECT_EQ(stored()->banner.message, "new");
}

TEST_F(SignModelTest, UndecodableStoredStateIsKeptAsideBeforeItIsReplaced) {
  const QByteArray damaged(R"({"banner":{"playbackMode":"sideways","message":"my sign"}})");
  const QString asidePath = QFileInfo(defaultsPath_).dir().filePath(QStringLiteral("danmaku-live-v1.json"));
  // Each launch over a damaged record keeps its own copy; a readable record leaves none.
  for (int launch = 1; launch <= 2; ++launch) {
    storeLiveState(damaged.toStdString());
    makeModel().submit("new");
    const QStringList copies = asideCopies(asidePath);
    // Must be fatal: copies.back() below needs at least one entry. Both launches store the same
    // bytes, so whichever copy comes last has to match.
    ASSERT_EQ(copies.size(), launch);
    QFile copy(copies.back());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), damaged);
    // The copy holds the user's text, so group and others get no read permission.
    EXPECT_EQ(copy.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
  }
  // By now the record is the readable one written by submit, so a third launch adds no copy.
  makeModel();
  EXPECT_EQ(asideCopies(asidePath).size(), 2);
}

// Being restorable in part is not enough: the sign with the newer stage effect keeps its message,
// but the next write would drop the effect, so the full record is copied first. A record stored as
// a JSON string is copied as the text inside the string.
TEST_F(SignModelTest, EveryStoredSignThatCannotBeRestoredWholeIsKeptAsideBeforeItIsReplaced) {
  const QByteArray newerEffect(R"({"banner":{"message":"my sign","stageEffect":)"
                               R"({"version":2,"surround":"christmas","presentation":"single","seed":1}}})");
  const QByteArray readable(R"({"banner":{"message":"my sign"}})");
  struct Case {
    const char* name;
    std::function<void(Defaults&)> store;
    QByteArray expectedCopy;  // empty: no copy
  };
  const Case cases[] = {
      {"a stage effect from a newer build", [&](Defaults& d) { d.set(LiveState::kDefaultsKey, newerEffect); },
       newerEffect},
      {"the record stored as a JSON string",
       [&](Defaults& d) { d.set(LiveState::kDefaultsKey, QString::fromUtf8(readable)); }, readable},
      {"a readable record", [&](Defaults& d) { d.set(LiveState::kDefaultsKey, readable); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    freshDefaults();
    c.store(*defaults_);
    makeModel().submit("new");
    ASSERT_TRUE(defaults_->flush());
    const QStringList copies =
        asideCopies(QFileInfo(defaultsPath_).dir().filePath(QStringLiteral("danmaku-live-v1.json")));
    // The settings files of all cases share one directory and the copies' name does not depend on
    // the case, so a copy left behind would be counted in the next one.
    QByteArray copied;
    for (const QString& name : copies) {
      QFile copy(name);
      if (copy.open(QIODevice::ReadOnly)) copied = copy.readAll();
      copy.remove();  // the next case starts without any
    }
    if (c.expectedCopy.isEmpty()) {
      EXPECT_TRUE(copies.isEmpty());
      continue;
    }
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copied, c.expectedCopy);
    // A second Defaults on the same path reads what flush put on disk, not what the first one
    // holds in memory.
    EXPECT_EQ(Defaults(defaultsPath_).bytes(LiveState::kDefaultsKey), stored()->encoded());
  }
}

TEST_F(SignModelTest, AnUnreadableSignThatCannotBeKeptAsideStaysInTheFileUntilItIs) {
  const QByteArray damaged(R"({"banner":{"playbackMode":"sideways","message":"my sign"}})");
  const QString asidePath = QFileInfo(defaultsPath_).dir().filePath(QStringLiteral("danmaku-live-v1.json"));
  storeLiveState(damaged.toStdString());
  // Puts the damaged record on disk first, so that there is an old sign in the file for the failed
  // write to preserve.
  ASSERT_TRUE(defaults_->flush());
  // A full disk when the sign is read: no copy can be made, then or at the next write.
  bool diskFull = true;
  // Installed before the model is built, since the first attempt at a copy comes with reading the
  // record. An empty path reports that no copy was made; diskFull is captured by reference, so
  // changing it later changes the outcome.
  defaults_->setAsideWriter([&](const QString& path, const QByteArray& bytes) {
    return diskFull ? QString() : keepBytesAside(path, bytes, 5);
  });
  SignModel& model = makeModel();
  model.submit("new");
  // Memory and file differ on purpose here: the model and defaults_ already hold "new", while the
  // file keeps the damaged bytes, because replacing them without a copy would lose the old sign
  // for good.
  EXPECT_FALSE(defaults_->flush()) << "a write that had to leave the new sign out is no success";
  EXPECT_TRUE(defaults_->lastWriteFailed());
  EXPECT_EQ(model.message(), "new");
  EXPECT_EQ(stored()->banner.message, "new") << "reads see the new sign at once";
  EXPECT_EQ(Defaults(defaultsPath_).bytes(LiveState::kDefaultsKey), damaged) << "the file keeps the old one";
  EXPECT_TRUE(asideCopies(asidePath).isEmpty());

  // Space again: the next write keeps the old sign aside first, then replaces it.
  diskFull = false;
  model.submit("newer");
  ASSERT_TRUE(defaults_->flush());
  // The copy has the damaged bytes and not "new", which never reached the file.
  const QStringList copies = asideCopies(asidePath);
  ASSERT_EQ(copies.size(), 1);
  QFile copy(copies.front());
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), damaged);
  EXPECT_EQ(LiveState::load(Defaults(defaultsPath_))->banner.message, "newer");
  // Kept once: later writes make no more copies.
  model.submit("newest");
  ASSERT_TRUE(defaults_->flush());
  EXPECT_EQ(asideCopies(asidePath).size(), 1);
}

// The message itself stays raw after a direct assignment; normalising happens when the
// presentation is made. With the number overlay, the main text is the number instead of the
// message.
TEST_F(SignModelTest, PresentationUsesTheNormalisedMessage) {
  SignModel& model = makeModel();
  model.assignMessage("  raw   text ");
  EXPECT_EQ(model.overlayPresentation(Date::now()).main, "raw text");
  model.setOverlayKind(DynamicOverlayKind::number);
  model.setOverlayNumber(42);
  EXPECT_EQ(model.overlayPresentation(Date::now()).main, "42");
}

}  // namespace
}  // namespace lumivane

namespace lumivane {
namespace {

TEST_F(SignModelTest, FramesResolveThroughTheCatalogue) {
  struct Case {
    const char* frameId;
    const char* ledFrameId;
    const char* resolvedFrame;
    const char* resolvedLEDMode;
  };
  // Ids and modes have separate names: ledChase resolves to the mode borderChase, ledMarquee to
  // railMarquee. An unknown id resolves to "none" here, though the model still keeps the id
  // itself.
  const Case cases[] = {
      {"edgeGlow", "ledChase", "edgeGlow", "borderChase"},
      {"no-such-frame", "ledMarquee", "none", "railMarquee"},
      {"ledOutline", "none", "none", "none"},        // an LED-cell entry is no chrome
      {"neonTube", "ledChase", "neonTube", "none"},  // no LED frame under a neon tube
      {"agedNeonTube", "ledOutline", "agedNeonTube", "none"},
      {"none", "edgeGlow", "none", "none"},  // a chrome entry is no LED frame
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frameId);
    freshDefaults();
    storeLiveState(std::string(R"({"banner":{"frameId":")") + c.frameId + R"(","ledFrameId":")" + c.ledFrameId +
                   "\"}}");
    SignModel& model = makeModel();
    EXPECT_EQ(model.resolvedFrame().id, c.resolvedFrame);
    EXPECT_EQ(model.resolvedLEDFrame().mode, c.resolvedLEDMode);
  }
}

// The stored message is empty and there is no overlay, so the stage effect alone decides whether
// the board stays on. An inactive effect is dropped on restore, and the board goes off with it.
TEST_F(SignModelTest, OnlyAnActiveStageEffectIsRestoredAndKeepsTheBoardOn) {
  StageEffect inactive = StageEffect::nagaoka();
  inactive.surround = StageEffect::Surround::none;
  inactive.presentation = StageEffect::Presentation::single;
  inactive.show.reset();
  // Both assertions secure the premise: if either effect changed its activity, the table below
  // would test something else.
  ASSERT_FALSE(inactive.isActive());
  ASSERT_TRUE(StageEffect::nagaoka().isActive());

  struct Case {
    const StageEffect* effect;
    bool restored;
  };
  // Holds addresses, so both effects must outlive the loop; nagaoka() has to return a reference
  // for this to compile.
  const Case cases[] = {{&inactive, false}, {&StageEffect::nagaoka(), true}};
  for (const auto& c : cases) {
    freshDefaults();
    LiveState state;
    state.banner.isPlaying = true;
    state.banner.stageEffect = *c.effect;
    defaults_->set(LiveState::kDefaultsKey, *state.encoded());
    SignModel& model = makeModel();
    EXPECT_EQ(model.stageEffect().has_value(), c.restored);
    EXPECT_EQ(model.isPlaying(), c.restored);  // the message is empty
  }
}

}  // namespace
}  // namespace lumivane
