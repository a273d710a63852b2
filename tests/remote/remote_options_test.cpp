/*
 * Feeds posted form bodies and timer actions to the remote's handlers and checks the resulting
 * model, look and settings. An option body is parsed first and then applied to both stores, while
 * a timer post is decoded to an action string and applied with an explicit current time. Table
 * rows start from fresh stores, may prepare a state, and then check either a specific change or
 * that nothing changed. Passing the time in keeps the timer tests independent of the real clock.
 */
#include "remote/remote_options.h"

#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "platform/defaults.h"
#include "platform/fonts/pinned_fonts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

namespace lumivane {
namespace {

// Initialised as the program starts, ahead of the tests, so the set of installed fonts is fixed
// before any of them looks up a face. The result is kept to be asserted in the test that relies on
// it.
const bool kFontsPinned = testing::pinTestFonts().ok;

// A sign model and look store over a settings file of their own; each table case starts from
// a fresh pair.
class RemoteOptionsTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    fresh();
  }

  void fresh() {
    // Model and look go before the settings are replaced, since both were built on the old
    // Defaults object and must not outlive it.
    model_.reset();
    look_.reset();
    // A new file name each time, so values saved by an earlier row cannot be read back as
    // defaults.
    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults-%1.json").arg(++count_)));
    model_ = std::make_unique<SignModel>(*defaults_);
    look_ = std::make_unique<SignLook>(*defaults_);
    // A message is set so that a handler that clears it, as the clock overlay does, can be told
    // from one that leaves it alone.
    model_->submit(QStringLiteral("HELLO"));
  }

  int count_ = 0;
  std::unique_ptr<Defaults> defaults_;
  std::unique_ptr<SignModel> model_;
  std::unique_ptr<SignLook> look_;
};

using ModelCheck = std::function<void(const SignModel&, const SignLook&)>;

TEST_F(RemoteOptionsTest, EachOptionPostSetsItsValueAndIgnoresOthers) {
  // The font rows need the pinned faces; without them, accepted names would look uninstalled.
  ASSERT_TRUE(kFontsPinned);
  struct Case {
    const char* body;
    std::function<void(SignModel&)> prepare;  // may be empty
    ModelCheck check;                         // empty: nothing may change
  };
  const auto red = ColorMode::named(ColorMode::Kind::red);
  // Names are case-sensitive, and an unknown value changes nothing. Of a repeated field the last
  // value counts, so "mirror=0&mirror=1" switches on; for a switch, anything other than "1" means
  // off. In a form body a plus sign is a space: "number=+-5" reads as " -5" and is refused,
  // whereas "number=%2B7" reads as "+7" and gives 7.
  const Case cases[] = {
      {"look=nixie", {}, [](auto&, const SignLook& look) { EXPECT_EQ(look.materialStyle(), MaterialStyle::nixie); }},
      {"look=throughHole",
       {},
       [](auto&, const SignLook& look) { EXPECT_EQ(look.materialStyle(), MaterialStyle::throughHole); }},
      {"look=Nixie", {}, {}},
      {"look=", {}, {}},
      {"color=red", {}, [&](const SignModel& m, auto&) { EXPECT_EQ(m.colorMode(), red); }},
      {"color=rainbow", {}, [](const SignModel& m, auto&) { EXPECT_EQ(m.colorMode().kind, ColorMode::Kind::rainbow); }},
      {"color=custom%3A%2312AB34",
       {},
       [](const SignModel& m, auto&) {
         // The body decodes to "custom:#12AB34", whose three hexadecimal pairs become red, green
         // and blue.
         EXPECT_EQ(m.colorMode(), ColorMode::custom(GlyphColor{0x12, 0xAB, 0x34}));
       }},
      {"color=Red", {}, {}},
      {"color=purple", {}, {}},
      {"mode=still", {}, [](const SignModel& m, auto&) { EXPECT_EQ(m.playbackMode(), PlaybackMode::still); }},
      {"mode=Still", {}, {}},
      {"axis=vertical", {}, [](const SignModel& m, auto&) { EXPECT_EQ(m.scrollAxis(), ScrollAxis::vertical); }},
      {"axis=diagonal", {}, {}},
      {"mirror=0&mirror=1", {}, [](const SignModel& m, auto&) { EXPECT_TRUE(m.isMirrored()); }},
      {"mirror=1&mirror=0", [](SignModel& m) { m.setMirrored(true); },
       [](const SignModel& m, auto&) { EXPECT_FALSE(m.isMirrored()); }},
      {"mirror=true", [](SignModel& m) { m.setMirrored(true); },
       [](const SignModel& m, auto&) { EXPECT_FALSE(m.isMirrored()); }},
      {"speed=slow", {}, [](const SignModel& m, auto&) { EXPECT_EQ(m.scrollSpeedMultiplier(), 1.5); }},
      {"speed=fast", {}, [](const SignModel& m, auto&) { EXPECT_EQ(m.scrollSpeedMultiplier(), 6.0); }},
      {"speed=normal", [](SignModel& m) { m.setScrollSpeedMultiplier(1); },
       [](const SignModel& m, auto&) { EXPECT_EQ(m.scrollSpeedMultiplier(), 3.0); }},
      {"speed=2", {}, {}},
      {"effect=matrixRain", {}, [](const SignModel& m, auto&) { EXPECT_EQ(m.textEffect(), TextEffect::matrixRain); }},
      {"effect=matrix", {}, {}},
      {"size=small", {}, [](const SignModel& m, auto&) { EXPECT_EQ(m.textScale(), 1.2); }},
      {"size=large", {}, [](const SignModel& m, auto&) { EXPECT_EQ(m.textScale(), 3.2); }},
      {"size=huge", {}, {}},
      {"font=system", [](SignModel& m) { m.setFontId(QStringLiteral("device:DejaVuSans")); },
       [](const SignModel& m, auto&) { EXPECT_EQ(m.fontId(), QStringLiteral("system-heavy")); }},
      {"font=system-heavy", [](SignModel& m) { m.setFontId(QStringLiteral("device:DejaVuSans")); },
       [](const SignModel& m, auto&) { EXPECT_EQ(m.fontId(), QStringLiteral("system-heavy")); }},
      {"font=DejaVuSans-Bold",
       {},
       [](const SignModel& m, auto&) { EXPECT_EQ(m.fontId(), QStringLiteral("device:DejaVuSans-Bold")); }},
      // Names match exactly: not the family name, not another case, not an uninstalled face.
      {"font=DejaVu+Sans", {}, {}},
      {"font=dejavusans", {}, {}},
      {"font=NoSuchFace-Regular", {}, {}},
      {"font=", {}, {}},
      {"overlay=clock",
       {},
       [](const SignModel& m, auto&) {
         EXPECT_EQ(m.overlayKind(), DynamicOverlayKind::clock);
         // The clock takes the place of the message, so HELLO is cleared and playback starts.
         EXPECT_EQ(m.message(), QString());
         EXPECT_TRUE(m.isPlaying());
       }},
      {"overlay=number",
       {},
       [](const SignModel& m, auto&) {
         EXPECT_EQ(m.overlayKind(), DynamicOverlayKind::number);
         // Unlike the clock, the number overlay leaves the message in place.
         EXPECT_EQ(m.message(), QStringLiteral("HELLO"));
       }},
      {"overlay=stopwatch",
       {},
       [](const SignModel& m, auto&) { EXPECT_EQ(m.overlayKind(), DynamicOverlayKind::stopwatch); }},
      {"overlay=none", [](SignModel& m) { m.setOverlayKind(DynamicOverlayKind::countdown); },
       [](const SignModel& m, auto&) { EXPECT_EQ(m.overlayKind(), DynamicOverlayKind::none); }},
      {"overlay=Clock", {}, {}},
      {"number=42",
       {},
       [](const SignModel& m, auto&) {
         EXPECT_EQ(m.overlayNumber(), 42);
         // Posting a number also switches to the number overlay; no separate overlay field is
         // needed.
         EXPECT_EQ(m.overlayKind(), DynamicOverlayKind::number);
         EXPECT_EQ(m.message(), QStringLiteral("HELLO"));
       }},
      {"number=%2B7", {}, [](const SignModel& m, auto&) { EXPECT_EQ(m.overlayNumber(), 7); }},
      {"number=12000",
       {},
       [](const SignModel& m, auto&) {
         // Out of range is not an error: 12000 is lowered to 9999, and the overlay still switches.
         EXPECT_EQ(m.overlayNumber(), 9999);
         EXPECT_EQ(m.overlayKind(), DynamicOverlayKind::number);
       }},
      {"number=-5", [](SignModel& m) { m.setOverlayNumber(5); },
       [](const SignModel& m, auto&) {
         // Negative input is raised to 0. The number is set to 5 beforehand, so 0 cannot be a
         // leftover default.
         EXPECT_EQ(m.overlayNumber(), 0);
         EXPECT_EQ(m.overlayKind(), DynamicOverlayKind::number);
       }},
      // The extremes of 64 bits still read; one beyond either is no number.
      {"number=9223372036854775807", {}, [](const SignModel& m, auto&) { EXPECT_EQ(m.overlayNumber(), 9999); }},
      {"number=-9223372036854775808", [](SignModel& m) { m.setOverlayNumber(5); },
       [](const SignModel& m, auto&) { EXPECT_EQ(m.overlayNumber(), 0); }},
      {"number=9223372036854775808", {}, {}},
      {"number=-9223372036854775809", {}, {}},
      {"number=99999999999999999999999", {}, {}},
      {"number=3.5", {}, {}},
      {"number=+", {}, {}},
      {"number=", {}, {}},
      {"number=+-5", {}, {}},
      {"number=%205", {}, {}},
      {"number=5%20", {}, {}},
      {"number=%D9%A5", {}, {}},  // an Arabic-Indic five
      {"number=0x10", {}, {}},
      {"seconds=1", {}, [](const SignModel& m, auto&) { EXPECT_TRUE(m.overlayShowsSeconds()); }},
      {"seconds=yes", [](SignModel& m) { m.setOverlayShowsSeconds(true); },
       [](const SignModel& m, auto&) { EXPECT_FALSE(m.overlayShowsSeconds()); }},
      {"volume=11&Look=nixie&COLOR=red", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    fresh();
    // Runs before the snapshot is taken, so the prepared state belongs to the baseline and not to
    // the change under test.
    if (c.prepare) c.prepare(*model_);
    const BannerSnapshot before = model_->snapshot();
    // Kept separately because the style lives in the look store and not in the model's snapshot.
    const MaterialStyle styleBefore = look_->materialStyle();
    applyRemoteOptions(parseFormEncoded(QString::fromUtf8(c.body)), *model_, *look_);
    if (c.check) {
      c.check(*model_, *look_);
    } else {
      // Comparing the whole snapshot also catches an unexpected side effect, such as a refused
      // number that still switches the overlay.
      EXPECT_TRUE(model_->snapshot() == before);
      EXPECT_EQ(look_->materialStyle(), styleBefore);
    }
  }
}

TEST_F(RemoteOptionsTest, ChangesPersistLikeTheInspectorsAndAreReportedAsEdits) {
  int reports = 0;
  // Set after the fixture has submitted its message, so only edits made by the post are counted.
  model_->onContentEdit = [&](const BannerSnapshot&, EditField) { ++reports; };
  applyRemoteOptions(parseFormEncoded(QStringLiteral("look=heart&color=blue")), *model_, *look_);
  EXPECT_EQ(defaults_->string(QString::fromLatin1(SignLook::kDefaultsKey)), QStringLiteral("heart"));
  // Two options but one report: the callback belongs to the model, and the look is stored outside
  // it.
  EXPECT_EQ(reports, 1);

  // A second model over the same settings sees only what was saved, so this shows that the colour
  // was written and not just held in memory.
  const SignModel restored(*defaults_);
  EXPECT_EQ(restored.colorMode().kind, ColorMode::Kind::blue);
  EXPECT_EQ(SignLook(*defaults_).materialStyle(), MaterialStyle::heart);
}

class TimerActionTest : public RemoteOptionsTest {
 protected:
  // A fixed moment used as "now"; the prepared states are placed before it by negative offsets.
  const Date start = Date::fromUnixSeconds(1.7e9);
};

TEST_F(TimerActionTest, ActionsDriveTheOverlayTimer) {
  struct Case {
    const char* action;
    std::function<void(SignModel&)> prepare;  // may be empty
    DynamicOverlayKind kind;
    double duration;
    bool running;
    double accumulated;
  };
  // Started 100 seconds before the base time and paused 40 seconds before it, so it has 100 - 40 =
  // 60 seconds accumulated of its 120. The explicit restart comes after the kind is set, because
  // entering a timer kind restarts the timer by itself.
  const auto pausedCountdown = [this](SignModel& m) {
    m.setCountdownDuration(120);
    m.setOverlayKind(DynamicOverlayKind::countdown);
    m.restartTimer(start.addingSeconds(-100));
    m.pauseTimer(start.addingSeconds(-40));
  };
  // Has run for 30 seconds at the base time, which is what a pause at that moment must accumulate.
  const auto runningStopwatch = [this](SignModel& m) {
    m.setOverlayKind(DynamicOverlayKind::stopwatch);
    m.restartTimer(start.addingSeconds(-30));
  };
  using K = DynamicOverlayKind;
  // Durations are held between 10 and 359999 seconds, so 5 becomes 10 and infinity becomes the
  // upper bound. Exponent and hexadecimal forms are read as numbers: 0x1p6 is 1 times 2 to the
  // 6th, or 64. Only the part up to a second colon counts, so "60:30" gives 60, but "60s" is no
  // number. Reset clears the accumulated time and stops the timer, while keeping its duration.
  const Case cases[] = {
      {"countdown:90", {}, K::countdown, 90, true, 0},
      {"countdown:5", {}, K::countdown, 10, true, 0},
      {"countdown:1e2", {}, K::countdown, 100, true, 0},
      {"countdown:0x1p6", {}, K::countdown, 64, true, 0},
      {"countdown:+90.5", {}, K::countdown, 90.5, true, 0},
      {"countdown:inf", {}, K::countdown, 359999, true, 0},
      {"countdown:-Infinity", {}, K::countdown, 10, true, 0},
      {"countdown:1e999", {}, K::countdown, 359999, true, 0},
      {"countdown:60:30", {}, K::countdown, 60, true, 0},
      // The duration restarts a countdown that was paused.
      {"countdown:600", pausedCountdown, K::countdown, 600, true, 0},
      // Without a usable number only the kind changes: entering it restarts the timer, and a
      // countdown that already runs (or is paused) keeps its state.
      {"countdown", {}, K::countdown, 300, true, 0},
      {"countdown:", {}, K::countdown, 300, true, 0},
      {"countdown:abc", {}, K::countdown, 300, true, 0},
      {"countdown:nan", {}, K::countdown, 300, true, 0},
      {"countdown: 60", {}, K::countdown, 300, true, 0},
      {"countdown:60s", {}, K::countdown, 300, true, 0},
      {"countdown:60&x=1", {}, K::countdown, 300, true, 0},
      {"countdown", pausedCountdown, K::countdown, 120, false, 60},
      {"countdown:NaN", pausedCountdown, K::countdown, 120, false, 60},
      {"stopwatch", {}, K::stopwatch, 300, true, 0},
      {"pause", runningStopwatch, K::stopwatch, 300, false, 30},
      {"resume", pausedCountdown, K::countdown, 120, true, 60},
      {"reset", pausedCountdown, K::countdown, 120, false, 0},
      {"reset", runningStopwatch, K::stopwatch, 300, false, 0},
      // Timer actions do nothing while no timer is shown.
      {"pause", {}, K::none, 300, false, 0},
      {"Countdown:60", {}, K::none, 300, false, 0},
      {"", {}, K::none, 300, false, 0},
      {":::", {}, K::none, 300, false, 0},
      {"stop", {}, K::none, 300, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    fresh();
    if (c.prepare) c.prepare(*model_);
    applyTimerAction(QString::fromUtf8(c.action), *model_, start);
    // The timer is read after the action, so the reference shows the state the action left behind.
    const SignTimer& timer = model_->timer();
    // Checks the kind in the rows without effect too: an unknown action must not bring up a timer.
    EXPECT_EQ(model_->overlayKind(), c.kind);
    EXPECT_EQ(timer.countdownDuration, c.duration);
    EXPECT_EQ(timer.isRunning(), c.running);
    // Exact comparison works because the table's times are whole or half seconds, which a double
    // holds exactly.
    EXPECT_EQ(timer.accumulated, c.accumulated);
  }
}

TEST_F(TimerActionTest, ADurationStartsTheCountdownAtTheGivenTime) {
  applyTimerAction(QStringLiteral("countdown:90"), *model_, start);
  // Fatal, because the start time is optional and is dereferenced next.
  ASSERT_TRUE(model_->timer().startedAt);
  EXPECT_EQ(*model_->timer().startedAt, start);
  // After 30 of 90 seconds, 60 remain, shown as 1:00.
  EXPECT_EQ(model_->timer().displayText(DynamicOverlayKind::countdown, start.addingSeconds(30)),
            QStringLiteral("1:00"));

  // Pausing at 30 accumulates those 30 seconds. Resuming at 100 sets a new start time and leaves
  // the accumulated value alone, so the 70 seconds of pause are not counted.
  applyTimerAction(QStringLiteral("pause"), *model_, start.addingSeconds(30));
  applyTimerAction(QStringLiteral("resume"), *model_, start.addingSeconds(100));
  EXPECT_EQ(*model_->timer().startedAt, start.addingSeconds(100));
  EXPECT_EQ(model_->timer().accumulated, 30);
}

TEST(TimerBodyTest, DecodesTheActionOfATimerPost) {
  struct Case {
    const char* body;
    const char* action;
  };
  // Surrounding white space is trimmed, then one leading "t=" is removed, in lower case only; a
  // body without it is taken as the action itself. The rest is a single value, so an ampersand
  // stays in it. Plus signs turn into spaces before the escapes are decoded, which is why "%2B"
  // survives as a plus.
  const Case cases[] = {
      {"t=countdown%3A300", "countdown:300"},
      {"t=pause", "pause"},
      {"  t=reset\r\n", "reset"},
      {"countdown:60", "countdown:60"},
      {"t=countdown:60&x=1", "countdown:60&x=1"},
      {"t=t=reset", "t=reset"},
      {"T=reset", "T=reset"},
      {"t=a+b", "a b"},
      {"t=%2B", "+"},
      // A malformed escape leaves everything as posted, plus signs included.
      {"t=50%+off", "50%+off"},
      {"t=%ZZ+x", "%ZZ+x"},
      {"t=%", "%"},
      {"t=%FF", "%FF"},  // not UTF-8
      {"", ""},
      {"t=", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    // Compared as QStrings, so an empty body and a bare "t=" both have to give an empty action.
    EXPECT_EQ(decodeTimerBody(QString::fromUtf8(c.body)), QString::fromUtf8(c.action));
  }
}

}  // namespace
}  // namespace lumivane
