/*
 * Checks the time panel over a real sign model and QR board, with a grid and a clock that the test
 * sets. The panel catches up with a change when events run, so the tests change the model or click
 * a control, call settle(), and then read the widgets; what a click writes to the model is read at
 * once. Parameterized suites cover what the panel says is showing, which controls each overlay has
 * and where the number stepper stops. The other tests follow the timer buttons, the seconds
 * switch, the tiles and the way back to the message.
 */
#include "ui/inspector/time_panel.h"

#include "content/qr_board.h"
#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "platform/accessibility_settings.h"
#include "platform/defaults.h"
#include "support/temp_dir.h"
#include "ui/inspector/time_panel_tiles.h"
#include "ui/inspector/timer_readout.h"
#include "ui/panels/pane_switch.h"
#include "ui/thumbnails/board_preview.h"
#include "ui/thumbnails/sign_thumbnail.h"
#include "ui/thumbnails/thumbnail_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace lumivane {
namespace {

// A fixed instant from which the tests take offsets, so that elapsed times come out exact.
constexpr Date kNow{800'000'000};
// A board on which a one-character link's code fits, and one too small for any code drawn with
// LEDs.
const GridLayout kRoomyGrid{40, 80, QSizeF(4, 4)};
// The smallest QR code is 21 modules on a side, so none fits in 8 by 8 cells, while 40 by 80
// leaves room for it.
const GridLayout kTinyGrid{8, 8, QSizeF(4, 4)};

// A panel over a sign model, look, QR board and thumbnail renderer of its own, on a board
// whose grid and clock the test sets.
class TimePanelTest : public testing::TempDirTest {
 public:
  // Lets the panel follow the changes of this turn.
  static void settle() { QCoreApplication::processEvents(); }

  // Puts a one-character link on the whole board.
  void showQRFullScreen() {
    // Whether the code then takes over the board depends on the grid and on setAsLED(), which the
    // too-large cases set before calling this.
    qr.setContent(QStringLiteral("A"));
    qr.setPlacement(QRBoard::Placement::full);
    qr.setIsShowing(true);
  }
  // A stopwatch paused with 42 seconds on it.
  void pauseStopwatchAt42() {
    model.setOverlayKind(DynamicOverlayKind::stopwatch);
    // Clears any run or time left from choosing the overlay, so that a start at kNow and a pause
    // 42 seconds later leave exactly 42.
    model.resetTimer();
    model.startTimer(kNow);
    model.pauseTimer(kNow.addingSeconds(42));
  }
  // Leaves a countdown that is stopped with nothing accumulated, which the panel shows as its full
  // 5:00.
  void resetCountdown() {
    model.setOverlayKind(DynamicOverlayKind::countdown);
    model.resetTimer();
  }

  // The panel is never put on screen, so isVisible() would be false for every widget.
  // isVisibleTo() tells whether the widget would appear if the panel did.
  bool isShown(QWidget* widget) const { return widget->isVisibleTo(&panel); }
  // Goes through all the tiles instead of stopping at the first checked one, so that a second
  // selection is reported. Gives none when no tile is checked.
  DynamicOverlayKind selectedTile() const {
    DynamicOverlayKind selected = DynamicOverlayKind::none;
    for (const DynamicOverlayKind kind : TimePanelTiles::kOrder) {
      if (panel.tiles()->tile(kind)->isChecked()) {
        EXPECT_EQ(selected, DynamicOverlayKind::none) << "one tile at most is selected";
        selected = kind;
      }
    }
    return selected;
  }

  Defaults defaults{path(QStringLiteral("defaults.json"))};
  SignModel model{defaults};
  SignLook look{defaults};
  QRBoard qr{defaults};
  AccessibilitySettings accessibility{defaults};
  testing::FakeDrawing drawing;
  // A 4 MiB cache. The fake drawing is declared before the renderer because its function is taken
  // at construction.
  SignThumbnailRenderer thumbnails{1 << 22, drawing.function()};
  GridLayout grid = kRoomyGrid;
  Date now = kNow;
  // Declared last, as it is built from the objects above. Both callbacks read the fixture's
  // members when called, so a test can change grid or now after the panel exists.
  TimePanel panel{model, look, qr, accessibility, thumbnails, [this] { return grid; }, [this] { return now; }};
};

// Nothing is chosen and no events are run first, so the tiles must be complete as soon as the
// panel is built.
TEST_F(TimePanelTest, TheTilesShowTheFourOverlaysInOrderWithTheirSampleTexts) {
  const std::vector<std::pair<QString, QString>> expected = {{QStringLiteral("Clock"), QStringLiteral("12:34")},
                                                             {QStringLiteral("Countdown"), QStringLiteral("5:00")},
                                                             {QStringLiteral("Stopwatch"), QStringLiteral("0:42")},
                                                             {QStringLiteral("Number"), QStringLiteral("42")}};
  for (std::size_t index = 0; index < expected.size(); ++index) {
    const SignThumbnail* tile = panel.tiles()->tile(TimePanelTiles::kOrder[index]);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->text(), expected[index].first);
    // The configuration is optional, so it must be there before the next lines look into it.
    ASSERT_TRUE(tile->preview()->configuration());
    EXPECT_EQ(tile->preview()->configuration()->message, expected[index].second);
    EXPECT_FALSE(tile->preview()->configuration()->liveShaderClock) << "time tiles never animate";
  }
}

// What the panel shows for each state of the board, each set up from the model and QR board.
struct ShownCase {
  // Becomes part of the test's name, so it must be unique in its suite and use only letters,
  // digits and underscores.
  const char* name;
  std::function<void(TimePanelTest&)> setUp;
  QString showing;
  DynamicOverlayKind selectedTile;
  // Whether the way back is offered. It can be true while the board shows the message: a QR code
  // too large to fit is still switched on and can be cleared.
  bool backToMessage;
};

// The setUp functions are lambdas outside the fixture and can reach its members only because they
// are public.
class TimePanelShows : public TimePanelTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(TimePanelShows, WhatTheBoardShowsAndTheWayBack) {
  GetParam().setUp(*this);
  settle();
  EXPECT_EQ(panel.showingValue()->text(), GetParam().showing);
  EXPECT_EQ(selectedTile(), GetParam().selectedTile);
  EXPECT_EQ(isShown(panel.backToMessageButton()), GetParam().backToMessage);
}

// A QR code that fits wins over an overlay, and no tile is selected then. One that does not fit
// gives way to what lies beneath it, the countdown or the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimePanelShows,
    ::testing::Values(
        ShownCase{"Message", [](TimePanelTest&) {}, QStringLiteral("Message"), DynamicOverlayKind::none, false},
        ShownCase{"Clock", [](TimePanelTest& test) { test.model.setOverlayKind(DynamicOverlayKind::clock); },
                  QStringLiteral("Clock"), DynamicOverlayKind::clock, true},
        ShownCase{"QRFullScreen", [](TimePanelTest& test) { test.showQRFullScreen(); }, QStringLiteral("QR Code"),
                  DynamicOverlayKind::none, true},
        ShownCase{"QRFullScreenOverACountdown",
                  [](TimePanelTest& test) {
                    test.model.setOverlayKind(DynamicOverlayKind::countdown);
                    test.showQRFullScreen();
                  },
                  QStringLiteral("QR Code"), DynamicOverlayKind::none, true},
        ShownCase{"QRTooLargeOverACountdown",
                  [](TimePanelTest& test) {
                    // The grid is a plain value behind a callback, so setting it notifies nobody;
                    // the model and QR changes that follow give the panel cause to read it.
                    test.grid = kTinyGrid;
                    test.qr.setAsLED(true);  // drawn with LEDs, the code needs the cells
                    test.model.setOverlayKind(DynamicOverlayKind::countdown);
                    test.showQRFullScreen();
                  },
                  QStringLiteral("Countdown"), DynamicOverlayKind::countdown, true},
        ShownCase{"QRTooLargeOverTheMessage",
                  [](TimePanelTest& test) {
                    test.grid = kTinyGrid;
                    test.qr.setAsLED(true);  // drawn with LEDs, the code needs the cells
                    test.showQRFullScreen();
                  },
                  QStringLiteral("Message"), DynamicOverlayKind::none, true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The controls of each overlay, and the timer's state.
struct TimerShown {
  QString readoutTitle, readoutValue;
  // Also true for a timer that was never started, as in the FreshCountdown case.
  bool paused;
  QString startPause;
  // False for a timer with no time on it, since there is nothing to clear.
  bool resetEnabled;
};
struct ControlsCase {
  const char* name;
  std::function<void(TimePanelTest&)> setUp;
  bool clockSeconds, duration, number;
  // Empty for an overlay that is no timer; the readout and the start button must then be hidden.
  std::optional<TimerShown> timer;
};

class TimePanelControls : public TimePanelTest, public ::testing::WithParamInterface<ControlsCase> {};

TEST_P(TimePanelControls, OnlyTheOverlayInForceHasItsControls) {
  const ControlsCase& c = GetParam();
  c.setUp(*this);
  settle();
  EXPECT_EQ(isShown(panel.clockSeconds()), c.clockSeconds);
  EXPECT_EQ(isShown(panel.durationMenu()), c.duration);
  EXPECT_EQ(isShown(panel.readout()), c.timer.has_value());
  EXPECT_EQ(isShown(panel.startPauseButton()), c.timer.has_value());
  EXPECT_EQ(isShown(panel.numberStepper()), c.number);
  // The remaining checks read the expected timer, so the cases without one end here.
  if (!c.timer) {
    EXPECT_EQ(panel.readout()->refreshTimer(), nullptr) << "a hidden readout does not tick";
    return;
  }
  EXPECT_EQ(panel.readout()->titleLabel()->text(), c.timer->readoutTitle);
  EXPECT_EQ(panel.readout()->valueLabel()->text(), c.timer->readoutValue);
  EXPECT_EQ(isShown(panel.readout()->pausedLabel()), c.timer->paused);
  // The refresh exists exactly while the timer runs; a paused value needs none.
  EXPECT_EQ(panel.readout()->refreshTimer() != nullptr, !c.timer->paused);
  EXPECT_EQ(panel.startPauseButton()->text(), c.timer->startPause);
  EXPECT_EQ(panel.resetButton()->isEnabled(), c.timer->resetEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimePanelControls,
    ::testing::Values(ControlsCase{"Message", [](TimePanelTest&) {}, false, false, false, std::nullopt},
                      ControlsCase{"Clock",
                                   [](TimePanelTest& test) { test.model.setOverlayKind(DynamicOverlayKind::clock); },
                                   true, false, false, std::nullopt},
                      ControlsCase{"Number",
                                   [](TimePanelTest& test) { test.model.setOverlayKind(DynamicOverlayKind::number); },
                                   false, false, true, std::nullopt},
                      ControlsCase{"FreshCountdown", [](TimePanelTest& test) { test.resetCountdown(); }, false, true,
                                   false, TimerShown{"Remaining", "5:00", true, "Start Timer", false}},
                      ControlsCase{"PausedStopwatch", [](TimePanelTest& test) { test.pauseStopwatchAt42(); }, false,
                                   false, false, TimerShown{"Elapsed", "0:42", true, "Start Timer", true}},
                      ControlsCase{"RunningStopwatch",
                                   [](TimePanelTest& test) {
                                     test.pauseStopwatchAt42();
                                     // The panel's clock stays at kNow, so this start lies 60
                                     // seconds back. With the 42 already accumulated that makes
                                     // 102 seconds, shown as 1:42.
                                     test.model.startTimer(kNow.addingSeconds(-60));
                                   },
                                   false, false, false, TimerShown{"Elapsed", "1:42", false, "Pause Timer", true}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The offered lengths are 60, 300, 600, 1200 and 1800 seconds. A duration of 90 matches none of
// them, and the menu must show no selection, which is index -1 in a QComboBox, rather than a
// nearby length.
TEST_F(TimePanelTest, ADurationTheMenuDoesNotOfferSelectsNoItemAndAChoiceSetsItsSeconds) {
  resetCountdown();
  settle();
  EXPECT_EQ(panel.durationMenu()->currentText(), QStringLiteral("5:00"));
  QStringList items;
  for (int index = 0; index < panel.durationMenu()->count(); ++index) items << panel.durationMenu()->itemText(index);
  EXPECT_EQ(items, (QStringList{"1:00", "5:00", "10:00", "20:00", "30:00"}));

  model.setCountdownDuration(90);
  settle();
  EXPECT_EQ(panel.durationMenu()->currentIndex(), -1);

  panel.durationMenu()->setCurrentIndex(0);
  // Setting the index in code does not send activated, so the test sends it as a user's choice
  // would. Item 0, "1:00", must store 60.
  emit panel.durationMenu()->activated(0);
  EXPECT_EQ(model.timer().countdownDuration, 60);
  settle();
  EXPECT_EQ(panel.durationMenu()->currentText(), QStringLiteral("1:00"));
}

// The stepper from a number the model holds, one step up or down.
struct StepCase {
  std::int64_t from;
  bool up;
  std::int64_t to;
};

class TimePanelStepper : public TimePanelTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(TimePanelStepper, StepsWithinZeroTo9999) {
  model.setOverlayKind(DynamicOverlayKind::number);
  model.setOverlayNumber(GetParam().from);
  settle();
  EXPECT_EQ(panel.numberLabel()->text(), QStringLiteral("No. %1").arg(GetParam().from));
  EXPECT_EQ(panel.numberStepper()->value(), GetParam().from);

  // At either end the step must change nothing: 9999 up stays 9999 and 0 down stays 0, without
  // wrapping round.
  GetParam().up ? panel.numberStepper()->stepUp() : panel.numberStepper()->stepDown();
  // Read before settle(), so the step has to reach the model at once; only the label may wait for
  // events.
  EXPECT_EQ(model.overlayNumber(), GetParam().to);
  settle();
  EXPECT_EQ(panel.numberLabel()->text(), QStringLiteral("No. %1").arg(GetParam().to));
}

INSTANTIATE_TEST_SUITE_P(Cases, TimePanelStepper,
                         ::testing::Values(StepCase{7, true, 8}, StepCase{7, false, 6}, StepCase{0, false, 0},
                                           StepCase{9999, true, 9999}),
                         [](const auto& caseInfo) {
                           // Number and direction together keep the names apart, as in 7Up and
                           // 7Down.
                           return std::to_string(caseInfo.param.from) + (caseInfo.param.up ? "Up" : "Down");
                         });

// A QSpinBox reports valueChanged for a value set in code as well as for one set by the user, so
// following the model could write back into it. The last check guards against a different number
// coming back.
TEST_F(TimePanelTest, TheNumberFollowsAChangeMadeElsewhere) {
  model.setOverlayKind(DynamicOverlayKind::number);
  model.setOverlayNumber(7);
  settle();
  model.setOverlayNumber(42);  // as the LAN remote does
  settle();
  EXPECT_EQ(panel.numberLabel()->text(), QStringLiteral("No. 42"));
  EXPECT_EQ(panel.numberStepper()->value(), 42);
  EXPECT_EQ(model.overlayNumber(), 42) << "showing the number writes nothing back";
}

TEST_F(TimePanelTest, TheTimerButtonsRunTheTimerAtThePanelsClock) {
  resetCountdown();
  settle();
  panel.startPauseButton()->click();
  ASSERT_TRUE(model.timer().isRunning());
  // The start is the panel's own clock reading, not the system time, which is what makes the
  // values below exact.
  EXPECT_EQ(*model.timer().startedAt, kNow);
  settle();
  EXPECT_EQ(panel.startPauseButton()->text(), QStringLiteral("Pause Timer"));
  ASSERT_NE(panel.readout()->refreshTimer(), nullptr);

  // The readout falls with the clock while the timer runs.
  now = kNow.addingSeconds(10);
  // Runs the refresh at once instead of waiting for it. QTimer::timeout is a private signal that
  // other code cannot emit, so it is invoked by name. Ten of the 300 seconds are gone, which
  // leaves 290, or 4:50.
  QMetaObject::invokeMethod(panel.readout()->refreshTimer(), "timeout", Qt::DirectConnection);
  EXPECT_EQ(panel.readout()->valueLabel()->text(), QStringLiteral("4:50"));

  panel.startPauseButton()->click();
  EXPECT_FALSE(model.timer().isRunning());
  // Pausing turns the run from kNow to the clock's present reading into 10 stored seconds, which
  // keep the readout at 4:50 and give the reset button something to clear.
  EXPECT_EQ(model.timer().accumulated, 10);
  settle();
  EXPECT_EQ(panel.readout()->refreshTimer(), nullptr);
  EXPECT_EQ(panel.readout()->valueLabel()->text(), QStringLiteral("4:50"));
  EXPECT_TRUE(panel.resetButton()->isEnabled());

  panel.resetButton()->click();
  EXPECT_EQ(model.timer().accumulated, 0);
  settle();
  EXPECT_EQ(panel.readout()->valueLabel()->text(), QStringLiteral("5:00"));
  EXPECT_FALSE(panel.resetButton()->isEnabled());
}

TEST_F(TimePanelTest, TheClockSecondsSwitchWritesAndFollowsTheModel) {
  model.setOverlayKind(DynamicOverlayKind::clock);
  model.setOverlayShowsSeconds(false);
  settle();
  // A click flips what the box shows, so the box must already have followed the model to false.
  // That is why events are run first.
  panel.clockSeconds()->box()->click();
  EXPECT_TRUE(model.overlayShowsSeconds());

  model.setOverlayShowsSeconds(false);
  settle();
  EXPECT_FALSE(panel.clockSeconds()->box()->isChecked());
}

TEST_F(TimePanelTest, ATileHidesTheQRCodeAndShowsItsOverlay) {
  showQRFullScreen();
  settle();
  // One click has two effects: the code is switched off and the overlay is chosen. With the code
  // left on, it would go on covering the stopwatch.
  panel.tiles()->tile(DynamicOverlayKind::stopwatch)->click();
  EXPECT_FALSE(qr.isShowing());
  EXPECT_EQ(model.overlayKind(), DynamicOverlayKind::stopwatch);
  EXPECT_TRUE(model.timer().isRunning()) << "a newly chosen timer overlay starts at once";
  settle();
  EXPECT_EQ(selectedTile(), DynamicOverlayKind::stopwatch);
  EXPECT_EQ(panel.showingValue()->text(), QStringLiteral("Stopwatch"));

  // Choosing the running stopwatch again keeps its time.
  model.pauseTimer(Date::now().addingSeconds(5));
  const SignTimer paused = model.timer();
  panel.tiles()->tile(DynamicOverlayKind::stopwatch)->click();
  // Comparing the whole timer catches a restart as well as a reset.
  EXPECT_EQ(model.timer(), paused);
}

TEST_F(TimePanelTest, BackToMessageClearsTheOverlayAndTheQRCodeInOneClick) {
  model.setOverlayKind(DynamicOverlayKind::countdown);
  showQRFullScreen();
  settle();
  // Both layers have to go: hiding only the code would uncover the countdown beneath it.
  panel.backToMessageButton()->click();
  EXPECT_FALSE(qr.isShowing());
  EXPECT_EQ(model.overlayKind(), DynamicOverlayKind::none);
  settle();
  EXPECT_EQ(panel.showingValue()->text(), QStringLiteral("Message"));
  EXPECT_FALSE(isShown(panel.backToMessageButton()));
  EXPECT_FALSE(isShown(panel.readout()));
}

TEST_F(TimePanelTest, TilesAreRebuiltOnlyWhenTheirPreviewOrSelectionChanges) {
  // Tiles are compared by address: the same pointer means the tile was kept, not built again.
  const SignThumbnail* clock = panel.tiles()->tile(DynamicOverlayKind::clock);
  model.setLiveDraft(QStringLiteral("typing"));
  settle();
  EXPECT_EQ(panel.tiles()->tile(DynamicOverlayKind::clock), clock) << "the draft reaches no tile";

  model.setColorMode(ColorMode::named(ColorMode::Kind::rainbow));
  settle();
  // The color mode is part of every preview, so the tiles are fetched again here instead of using
  // a pointer taken before the change.
  for (const DynamicOverlayKind kind : TimePanelTiles::kOrder) {
    EXPECT_TRUE(panel.tiles()->tile(kind)->preview()->configuration()->isRainbow);
  }

  // Taken after the color change, which may have replaced the tiles. From here on only the
  // selection changes, and that does not concern this tile.
  const SignThumbnail* number = panel.tiles()->tile(DynamicOverlayKind::number);
  model.setOverlayKind(DynamicOverlayKind::clock);
  settle();
  EXPECT_TRUE(panel.tiles()->tile(DynamicOverlayKind::clock)->isChecked());
  EXPECT_EQ(panel.tiles()->tile(DynamicOverlayKind::number), number) << "an unchanged tile stays";
}

}  // namespace
}  // namespace lumivane
