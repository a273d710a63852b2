/*
 * Builds the motion and look parts of a board menu over a live sign model and checks both
 * directions: what the menu shows for a given state, and what choosing an item changes. A built
 * menu is a snapshot, so tests rebuild it after each change before reading its checks again. The
 * helpers that find and trigger items work on the latest build, which means that one of the two
 * build methods has to run first. Titles, checks and enabled states are compared as plain strings
 * and flags.
 */
#include "ui/menus/board_menu_sign_items.h"

#include "ui/main_window/main_window_fixture.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>

#include <memory>

namespace lumivane {
namespace {

// What a menu shows: each item's title, "---" for a divider.
QStringList titles(const QMenu& menu) {
  QStringList result;
  for (const QAction* action : menu.actions())
    result << (action->isSeparator() ? QStringLiteral("---") : action->text());
  return result;
}

// An item that can't be checked reports false, so it never shows up here. Returning a list lets a
// test tell no check, one check and several apart.
QStringList checkedTitles(const QMenu& menu) {
  QStringList result;
  for (const QAction* action : menu.actions()) {
    if (action->isChecked()) result << action->text();
  }
  return result;
}

// Gives null without reporting a failure, so tests can also use it to show that an item is absent.
QAction* item(const QMenu& menu, const QString& title) {
  for (QAction* action : menu.actions()) {
    if (action->text() == title) return action;
  }
  return nullptr;
}

class BoardMenuSignItemsTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    defaults = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    shared = std::make_unique<testing::SharedObjects>(*defaults, path(QStringLiteral("fonts")));
  }

  // The items as the Board menu builds them now, replacing the previous build.
  QMenu& motionItems() {
    // Destroys the previous build, so items and submenus taken from it must not be used
    // afterwards.
    menu = std::make_unique<QMenu>();
    addMotionItems(*menu, shared->objects());
    return *menu;
  }
  QMenu& lookItems() {
    menu = std::make_unique<QMenu>();
    addLookItems(*menu, shared->objects());
    return *menu;
  }

  // The submenu titled `title` of the last build; fails the test when there is none.
  QMenu& submenu(const QString& title) {
    QAction* action = item(*menu, title);
    EXPECT_TRUE(action && action->menu()) << title.toStdString();
    // Stands in when the submenu is missing. The failure has been recorded by then, and the caller
    // gets a valid menu with no items instead of a null reference.
    static QMenu empty;
    return action && action->menu() ? *action->menu() : empty;
  }

  void choose(const QString& submenuTitle, const QString& title) {
    QAction* action = item(submenu(submenuTitle), title);
    // A fatal assertion in a helper ends the helper and not the test, so a missing item is
    // reported and the test carries on with the model unchanged.
    ASSERT_NE(action, nullptr) << title.toStdString();
    action->trigger();
  }

  // For items that sit directly in the menu, such as Mirror; those inside a picker go through
  // choose().
  void chooseItem(const QString& title) {
    QAction* action = item(*menu, title);
    ASSERT_NE(action, nullptr) << title.toStdString();
    action->trigger();
  }

  SignModel& model() { return shared->model; }

  std::unique_ptr<Defaults> defaults;
  std::unique_ptr<testing::SharedObjects> shared;
  std::unique_ptr<QMenu> menu;
};

TEST_F(BoardMenuSignItemsTest, MotionItemsArePickersThenMirrorWithoutDividers) {
  QMenu& items = motionItems();
  EXPECT_EQ(titles(items), (QStringList{"Direction", "Motion", "Speed", "Size", "Effect", "Mirror"}));
  const struct {
    const char* picker;
    QStringList choices;
  } pickers[] = {
      {"Direction", {"Horizontal", "Vertical"}},
      {"Motion", {"Scrolling", "Still"}},
      {"Speed", {"Slow", "Normal", "Fast"}},
      {"Size", {"Small", "Medium", "Large"}},
      {"Effect", {"Off", "Blink", "Fade", "Spark", "Flame", "Wave", "Matrix", "Glitch", "Bouncing Balls"}},
  };
  for (const auto& picker : pickers) {
    SCOPED_TRACE(picker.picker);
    QMenu& choices = submenu(picker.picker);
    EXPECT_EQ(titles(choices), picker.choices);
    for (const QAction* action : choices.actions()) EXPECT_TRUE(action->isCheckable());
    // Exactly one choice is checked even though nothing has been set yet, so each starting value
    // has an item of its own or a nearest one.
    EXPECT_EQ(checkedTitles(choices).size(), 1);
  }
  EXPECT_TRUE(item(items, "Mirror")->isCheckable());
  EXPECT_EQ(item(items, "Mirror")->menu(), nullptr);
}

TEST_F(BoardMenuSignItemsTest, DirectionMotionAndMirrorFollowAndSetTheModel) {
  // Each value is the opposite of the one chosen below, so every choice has to make a real change.
  model().setScrollAxis(ScrollAxis::vertical);
  model().setPlaybackMode(PlaybackMode::still);
  model().setMirrored(false);
  motionItems();
  EXPECT_EQ(checkedTitles(submenu("Direction")), QStringList{"Vertical"});
  EXPECT_EQ(checkedTitles(submenu("Motion")), QStringList{"Still"});
  EXPECT_FALSE(item(*menu, "Mirror")->isChecked());

  choose("Direction", "Horizontal");
  choose("Motion", "Scrolling");
  chooseItem("Mirror");
  EXPECT_EQ(model().scrollAxis(), ScrollAxis::horizontal);
  EXPECT_EQ(model().playbackMode(), PlaybackMode::scrolling);
  EXPECT_TRUE(model().isMirrored());

  // The old build keeps the checks it was made with; a new one has to show what the model holds
  // now.
  motionItems();
  EXPECT_EQ(checkedTitles(submenu("Direction")), QStringList{"Horizontal"});
  EXPECT_EQ(checkedTitles(submenu("Motion")), QStringList{"Scrolling"});
  EXPECT_TRUE(item(*menu, "Mirror")->isChecked());
  chooseItem("Mirror");
  EXPECT_FALSE(model().isMirrored());
}

TEST_F(BoardMenuSignItemsTest, SpeedAndSizeCheckTheNearestPresetTiesGoingLower) {
  const struct {
    double speed;
    const char* speedTitle;
    double scale;
    const char* sizeTitle;
  } cases[] = {
      {2.0, "Slow", 1.6, "Small"},   {2.25, "Slow", 2.6, "Medium"}, {4.5, "Normal", 4.0, "Large"},
      {0.25, "Slow", 0.4, "Small"},  {8.0, "Fast", 2.0, "Medium"},  {4.6, "Fast", 2.61, "Large"},
      {3.0, "Normal", 1.2, "Small"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "speed " << c.speed << ", scale " << c.scale);
    model().setScrollSpeedMultiplier(c.speed);
    model().setTextScale(c.scale);
    motionItems();
    EXPECT_EQ(checkedTitles(submenu("Speed")), QStringList{c.speedTitle});
    EXPECT_EQ(checkedTitles(submenu("Size")), QStringList{c.sizeTitle});
    // Showing the menu leaves the values alone.
    EXPECT_EQ(model().scrollSpeedMultiplier(), c.speed);
    EXPECT_EQ(model().textScale(), c.scale);
  }
}

TEST_F(BoardMenuSignItemsTest, ChoosingAPresetSetsItsExactValue) {
  model().setScrollSpeedMultiplier(2.0);
  model().setTextScale(2.6);
  motionItems();
  choose("Speed", "Normal");
  choose("Size", "Large");
  // These compare doubles exactly, so a choice has to store the preset's own number and not one
  // reached by rounding or stepping from the old value.
  EXPECT_EQ(model().scrollSpeedMultiplier(), 3.0);
  EXPECT_EQ(model().textScale(), 3.2);

  motionItems();
  choose("Speed", "Fast");
  choose("Size", "Small");
  EXPECT_EQ(model().scrollSpeedMultiplier(), 6.0);
  EXPECT_EQ(model().textScale(), 1.2);
}

TEST_F(BoardMenuSignItemsTest, EffectChecksTheBallsOverTheTextEffectAndSwitchesBetweenThem) {
  // The picker merges two separate states, the ball field's switch and the model's text effect.
  // While the balls are on, they take the check whatever the text effect is.
  shared->balls.setEnabled(true);
  motionItems();
  EXPECT_EQ(checkedTitles(submenu("Effect")), QStringList{"Bouncing Balls"});

  choose("Effect", "Glitch");
  // Choosing a text effect has to write both objects: with the balls left on, the next build would
  // still check Bouncing Balls.
  EXPECT_FALSE(shared->balls.enabled());
  EXPECT_EQ(model().textEffect(), TextEffect::glitch);

  motionItems();
  EXPECT_EQ(checkedTitles(submenu("Effect")), QStringList{"Glitch"});
  choose("Effect", "Bouncing Balls");
  EXPECT_TRUE(shared->balls.enabled());
  // Going the other way clears the text effect, so Glitch doesn't come back when the balls are
  // switched off.
  EXPECT_EQ(model().textEffect(), TextEffect::none);
}

TEST_F(BoardMenuSignItemsTest, ChoosingTheCheckedEffectChangesNothing) {
  model().setTextEffect(TextEffect::blink);
  motionItems();
  // The spies are attached after the setup and the build, so they count just the signals that the
  // choice itself sends.
  QSignalSpy ballChanges(&shared->balls, &BallField::willChange);
  QSignalSpy modelChanges(&model(), &SignModel::willChange);
  choose("Effect", "Blink");
  EXPECT_EQ(ballChanges.count(), 0);
  EXPECT_EQ(modelChanges.count(), 0);
  EXPECT_EQ(model().textEffect(), TextEffect::blink);
}

TEST_F(BoardMenuSignItemsTest, ClearingTheMenuForARebuildDeletesThePickers) {
  // The countdown overlay adds a picker of its own. That makes five from the motion items, then
  // Look, Color, Overlay and Countdown Duration, nine in all.
  model().setOverlayKind(DynamicOverlayKind::countdown);
  menu = std::make_unique<QMenu>();
  addMotionItems(*menu, shared->objects());
  addLookItems(*menu, shared->objects());
  // A QPointer turns null when its object is deleted, which is how the deletion shows below.
  QList<QPointer<QMenu>> pickers;
  for (const QAction* action : menu->actions()) {
    if (action->menu()) pickers << action->menu();
  }
  ASSERT_EQ(pickers.size(), 9);
  menu->clear();
  // Objects given to deleteLater() are destroyed when this event is delivered. No event loop is
  // running here, so the test delivers it by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (const QPointer<QMenu>& picker : pickers) EXPECT_TRUE(picker.isNull());
}

// --- Look, colour, overlay, timer and QR code ------------------------------------------------

TEST_F(BoardMenuSignItemsTest, OverlayKindDecidesWhichTimerItemsAppear) {
  const struct {
    DynamicOverlayKind overlay;
    QStringList items;
  } cases[] = {
      {DynamicOverlayKind::none, {"Look", "Color", "Overlay", "QR Code"}},
      {DynamicOverlayKind::clock, {"Look", "Color", "Overlay", "Clock Seconds", "QR Code"}},
      {DynamicOverlayKind::number, {"Look", "Color", "Overlay", "QR Code"}},
      // Entering a timer kind starts the timer, so the command offers to pause it.
      {DynamicOverlayKind::countdown,
       {"Look", "Color", "Overlay", "Countdown Duration", "Pause Timer", "Reset Timer", "QR Code"}},
      {DynamicOverlayKind::stopwatch, {"Look", "Color", "Overlay", "Pause Timer", "Reset Timer", "QR Code"}},
      {DynamicOverlayKind::none, {"Look", "Color", "Overlay", "QR Code"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(rawValue(c.overlay));
    model().setOverlayKind(c.overlay);
    lookItems();
    EXPECT_EQ(titles(*menu), c.items);
    EXPECT_EQ(checkedTitles(submenu("Overlay")), QStringList{label(c.overlay)});
  }
}

TEST_F(BoardMenuSignItemsTest, PickersListLooksColoursAndOverlaysInOrder) {
  lookItems();
  EXPECT_EQ(titles(submenu("Look")),
            (QStringList{"CLASSIC", "SMD", "WS2812B", "TILE", "CIRCLE", "HEART", "STAR", "DOME", "MATRIX", "NIXIE"}));
  // Nothing has chosen a look yet, so SMD is the starting style.
  EXPECT_EQ(checkedTitles(submenu("Look")), QStringList{"SMD"});
  EXPECT_EQ(titles(submenu("Color")), (QStringList{"WHITE", "WARM", "RED", "PINK", "BLUE", "GREEN", "RAINBOW"}));
  EXPECT_EQ(titles(submenu("Overlay")), (QStringList{"Off", "Clock", "Number", "Countdown", "Stopwatch"}));
}

TEST_F(BoardMenuSignItemsTest, ChoosingALookStoresTheMaterialStyle) {
  lookItems();
  choose("Look", "DOME");
  // The title DOME stands for the style called throughHole, and that word is also what gets
  // stored.
  EXPECT_EQ(shared->look.materialStyle(), MaterialStyle::throughHole);
  EXPECT_EQ(defaults->string(QString::fromLatin1(SignLook::kDefaultsKey)), QStringLiteral("throughHole"));
  lookItems();
  EXPECT_EQ(checkedTitles(submenu("Look")), QStringList{"DOME"});
}

TEST_F(BoardMenuSignItemsTest, CustomColourChecksNoColourUntilOneIsChosen) {
  // A free colour matches none of the seven named ones, so the picker shows no check instead of
  // the closest name.
  model().setColorMode(ColorMode::custom(GlyphColor{51, 102, 153}));
  lookItems();
  EXPECT_EQ(checkedTitles(submenu("Color")), QStringList{});

  choose("Color", "RED");
  EXPECT_EQ(model().colorMode(), ColorMode::named(ColorMode::Kind::red));
  lookItems();
  EXPECT_EQ(checkedTitles(submenu("Color")), QStringList{"RED"});
}

TEST_F(BoardMenuSignItemsTest, ChoosingAnOverlaySetsIt) {
  lookItems();
  choose("Overlay", "Stopwatch");
  EXPECT_EQ(model().overlayKind(), DynamicOverlayKind::stopwatch);
  // The second choice is made from a menu that already shows the stopwatch, so Off has something
  // to end.
  lookItems();
  choose("Overlay", "Off");
  EXPECT_EQ(model().overlayKind(), DynamicOverlayKind::none);
}

TEST_F(BoardMenuSignItemsTest, ClockSecondsFollowsAndFlipsTheModel) {
  // The Clock Seconds item is listed only while the clock is the overlay, and the lines below use
  // it without checking for null.
  model().setOverlayKind(DynamicOverlayKind::clock);
  model().setOverlayShowsSeconds(false);
  lookItems();
  EXPECT_TRUE(item(*menu, "Clock Seconds")->isCheckable());
  EXPECT_FALSE(item(*menu, "Clock Seconds")->isChecked());
  chooseItem("Clock Seconds");
  EXPECT_TRUE(model().overlayShowsSeconds());
  lookItems();
  EXPECT_TRUE(item(*menu, "Clock Seconds")->isChecked());
  chooseItem("Clock Seconds");
  EXPECT_FALSE(model().overlayShowsSeconds());
}

TEST_F(BoardMenuSignItemsTest, CountdownDurationsCheckTheExactDurationAndSetTheTimer) {
  model().setOverlayKind(DynamicOverlayKind::countdown);
  // 300 seconds are 5 minutes, so the item titled 5:00 is the one to be checked.
  model().setCountdownDuration(300);
  lookItems();
  EXPECT_EQ(titles(submenu("Countdown Duration")), (QStringList{"1:00", "5:00", "10:00", "20:00", "30:00"}));
  EXPECT_EQ(checkedTitles(submenu("Countdown Duration")), QStringList{"5:00"});

  const struct {
    const char* title;
    double seconds;
  } durations[] = {{"1:00", 60}, {"5:00", 300}, {"10:00", 600}, {"20:00", 1200}, {"30:00", 1800}, {"30:00", 1800}};
  // The last entry repeats 30:00, so the final pass chooses an item that is already checked; the
  // duration must stay at 1800 and the check must stay on.
  for (const auto& d : durations) {
    SCOPED_TRACE(d.title);
    lookItems();
    choose("Countdown Duration", d.title);
    EXPECT_EQ(model().timer().countdownDuration, d.seconds);
    lookItems();
    EXPECT_EQ(checkedTitles(submenu("Countdown Duration")), QStringList{d.title});
  }

  // A duration none of the items stands for checks none of them.
  model().setCountdownDuration(90);
  // 90 seconds lie between 1:00 and the next item. Durations are matched exactly, unlike Speed and
  // Size, which check the nearest preset.
  lookItems();
  EXPECT_EQ(checkedTitles(submenu("Countdown Duration")), QStringList{});
}

TEST_F(BoardMenuSignItemsTest, TimerCommandsPauseStartAndReset) {
  model().setOverlayKind(DynamicOverlayKind::stopwatch);
  // Entering the stopwatch has started the timer, so it is reset before it gets a start time of
  // its own.
  model().resetTimer();
  // A start ten seconds in the past gives the timer elapsed time without making the test wait.
  model().startTimer(Date::now().addingSeconds(-10));
  lookItems();
  EXPECT_TRUE(item(*menu, "Reset Timer")->isEnabled());

  chooseItem("Pause Timer");
  EXPECT_FALSE(model().timer().isRunning());
  // Pausing moves the elapsed time into accumulated. It is at least 10 and not exactly 10, because
  // real time passes between the start and the pause.
  EXPECT_GE(model().timer().accumulated, 10);
  lookItems();
  EXPECT_NE(item(*menu, "Start Timer"), nullptr);
  // Start and Pause are one command under two titles, so the other title must be gone.
  EXPECT_EQ(item(*menu, "Pause Timer"), nullptr);
  // A paused timer still holds time, so there is something to reset.
  EXPECT_TRUE(item(*menu, "Reset Timer")->isEnabled());

  chooseItem("Reset Timer");
  EXPECT_EQ(model().timer().accumulated, 0);
  lookItems();
  // Resetting a paused timer doesn't set it going, so the command still offers to start it.
  EXPECT_NE(item(*menu, "Start Timer"), nullptr);
  // Stopped and at zero, the timer has nothing left to reset.
  EXPECT_FALSE(item(*menu, "Reset Timer")->isEnabled());

  chooseItem("Start Timer");
  EXPECT_TRUE(model().timer().isRunning());
  lookItems();
  EXPECT_NE(item(*menu, "Pause Timer"), nullptr);
  // A running timer can be reset at once, however little time has gathered.
  EXPECT_TRUE(item(*menu, "Reset Timer")->isEnabled());
}

TEST_F(BoardMenuSignItemsTest, QRCodeIsDisabledOnlyForAnEmptyLink) {
  const struct {
    QString link;
    bool enabled;
  } cases[] = {{"", false}, {"  ", true}, {"https://example.com", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link.toStdString());
    shared->qr.setContent(c.link);
    lookItems();
    EXPECT_EQ(item(*menu, "QR Code")->isEnabled(), c.enabled);
  }
}

TEST_F(BoardMenuSignItemsTest, QRCodeFollowsAndFlipsTheQRBoard) {
  // The link comes first, because without one the item is disabled, and a disabled action ignores
  // trigger().
  shared->qr.setContent(QStringLiteral("https://example.com"));
  shared->qr.setIsShowing(false);
  lookItems();
  QAction* qrCode = item(*menu, "QR Code");
  EXPECT_TRUE(qrCode->isCheckable());
  EXPECT_FALSE(qrCode->isChecked());
  // The pointer is good for this build only; after the next lookItems() the item has to be looked
  // up again.
  qrCode->trigger();
  EXPECT_TRUE(shared->qr.isShowing());
  lookItems();
  EXPECT_TRUE(item(*menu, "QR Code")->isChecked());
  chooseItem("QR Code");
  EXPECT_FALSE(shared->qr.isShowing());
}

}  // namespace
}  // namespace lumivane
