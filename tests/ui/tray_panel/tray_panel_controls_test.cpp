/*
 * Drives the tray panel's sign controls through their real widgets and checks both directions: a
 * click or a key must change the shared model, and a change made in the model must show in the
 * widget. The fixture makes the defaults first, then the shared objects over them, and the
 * controls only when a test calls build(). State set before build() therefore tests how the
 * controls start, and state set after it tests how they follow. Widgets are found by object name,
 * so those names are part of what is tested.
 */
#include "ui/tray_panel/tray_panel_controls.h"

#include "content/template_messages.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/menus/board_menu.h"
#include "ui/panels/pane_switch.h"
#include "ui/tray_panel/panel_message_field.h"
#include "ui/tray_panel/panel_timer_row.h"

#include "support/accessible_announcements.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace lumivane {
namespace {

class TrayPanelControlsTest : public testing::TempDirTest {
 protected:
  // The base class comes first, because path() is used right after it for the files of this test.
  void SetUp() override {
    TempDirTest::SetUp();
    defaults = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    shared = std::make_unique<testing::SharedObjects>(*defaults, path(QStringLiteral("fonts")));
  }

  // The panel goes before the shared objects its controls were built over; the defaults outlive
  // both.
  void TearDown() override {
    panel.reset();
    shared.reset();
  }

  // The controls as the panel builds them, in a stack of their own.
  QWidget& build() {
    // A second call destroys the earlier panel, and references taken from it with child() end
    // there.
    panel = std::make_unique<QWidget>();
    auto* stack = new QVBoxLayout(panel.get());
    addPanelSignControls(*stack, shared->objects());
    return *panel;
  }

  // Throws instead of returning null, so a missing widget ends the test with its name in the
  // message. It needs build() to have run, as it searches the panel.
  template <class T>
  T& child(const char* name) {
    T* found = panel->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) throw std::runtime_error(name);
    return *found;
  }

  PanelTimerRow& timerRow() { return child<PanelTimerRow>("panelTimerRow"); }
  SignModel& model() { return shared->model; }

  // Declared in order of dependence: the shared objects use the defaults and the panel uses the
  // shared objects, so destruction in reverse order also suits them.
  std::unique_ptr<Defaults> defaults;
  std::unique_ptr<testing::SharedObjects> shared;
  std::unique_ptr<QWidget> panel;
};

TEST_F(TrayPanelControlsTest, RowsStandInOrder) {
  build();
  QStringList names;
  QLayout* stack = panel->layout();
  // widget() is null for a spacer or a nested layout, so this also requires each row to be a
  // single widget.
  for (int index = 0; index < stack->count(); ++index) names << stack->itemAt(index)->widget()->objectName();
  EXPECT_EQ(names, (QStringList{"panelMessageRow", "panelTemplates", "panelSeparator", "panelOverlay", "panelTimerRow",
                                "panelPaused", "panelLook"}));

  // The overlay picker lists every kind by its label; the look picker every style by its
  // upper-case name.
  QComboBox& overlay = child<QComboBox>("panelOverlay");
  QStringList overlayTitles;
  for (int index = 0; index < overlay.count(); ++index) overlayTitles << overlay.itemText(index);
  EXPECT_EQ(overlayTitles, (QStringList{"Off", "Clock", "Number", "Countdown", "Stopwatch"}));
  QComboBox& look = child<QComboBox>("panelLookPicker");
  ASSERT_EQ(look.count(), 10);
  EXPECT_EQ(look.itemText(7), "DOME");
}

TEST_F(TrayPanelControlsTest, TimerRowOnlyWhileTheOverlayUsesTheTimer) {
  struct Case {
    DynamicOverlayKind kind;
    bool shown;
  };
  build();
  // The last case goes back to none after the stopwatch, so the row is seen to hide again and not
  // only to appear.
  for (const Case& c : {Case{DynamicOverlayKind::none, false}, Case{DynamicOverlayKind::clock, false},
                        Case{DynamicOverlayKind::number, false}, Case{DynamicOverlayKind::countdown, true},
                        Case{DynamicOverlayKind::stopwatch, true}, Case{DynamicOverlayKind::none, false}}) {
    model().setOverlayKind(c.kind);
    // Asks isHidden() because the panel itself is never shown here: isVisible() would be false for
    // the row in all cases.
    EXPECT_EQ(!timerRow().isHidden(), c.shown) << label(c.kind).toStdString();
  }

  // Choosing from the picker goes through the model's operation, which starts the timer.
  model().setOverlayKind(DynamicOverlayKind::none);
  QComboBox& overlay = child<QComboBox>("panelOverlay");
  // Index 3 is "Countdown" in the picker's list. Setting the index from code does not emit
  // activated, which Qt keeps for a choice by the user, so the test emits it.
  overlay.setCurrentIndex(3);
  emit overlay.activated(3);
  EXPECT_EQ(model().overlayKind(), DynamicOverlayKind::countdown);
  EXPECT_FALSE(timerRow().isHidden());
  EXPECT_TRUE(model().timer().isRunning());
}

TEST_F(TrayPanelControlsTest, StartPauseAndResetFollowTheTimer) {
  // Set before the controls are built, so the buttons must read the running timer at the start and
  // not wait for a change.
  model().setOverlayKind(DynamicOverlayKind::stopwatch);
  build();
  QPushButton& toggle = *timerRow().startPauseButton();
  QPushButton& reset = *timerRow().resetButton();
  // Entering the stopwatch started it.
  EXPECT_EQ(toggle.text(), "Pause");
  EXPECT_TRUE(reset.isEnabled());

  toggle.click();
  EXPECT_FALSE(model().timer().isRunning());
  EXPECT_EQ(toggle.text(), "Start");
  // Paused with time accumulated: Reset stays available. Exactly zero disables it.
  SignTimer paused = model().timer();
  // The run before the click may have been too short to count on, so a small time above zero is
  // written into a copy and assigned back.
  paused.accumulated = 0.001;
  model().assignTimer(paused);
  EXPECT_TRUE(reset.isEnabled());

  // Resetting a paused timer clears the time without starting it, so the other button still says
  // "Start".
  reset.click();
  EXPECT_EQ(model().timer().accumulated, 0);
  EXPECT_FALSE(reset.isEnabled());
  EXPECT_EQ(toggle.text(), "Start");

  toggle.click();
  EXPECT_TRUE(model().timer().isRunning());
  EXPECT_EQ(toggle.text(), "Pause");
  EXPECT_TRUE(reset.isEnabled());
}

TEST_F(TrayPanelControlsTest, TypingStoresTheDraftWithoutSending) {
  model().submit(QStringLiteral("Shown"));
  // The draft is emptied so that the typed keys alone make it up, while "Shown" stays as the
  // message that typing must not change.
  model().assignDraft(QString());
  build();
  auto& field = child<PanelMessageField>("panelMessage");
  QTest::keyClicks(&field, QStringLiteral("Hi"));
  EXPECT_EQ(model().draft(), "Hi");
  EXPECT_EQ(model().message(), "Shown");
  // Stored with the live state at once: a model restored from the settings has it.
  EXPECT_EQ(SignModel(*defaults).draft(), "Hi");
  // The model's echo neither rewrote the field nor moved the cursor.
  EXPECT_EQ(field.toPlainText(), "Hi");
  EXPECT_EQ(field.textCursor().position(), 2);

  // A draft set elsewhere shows in the field, the cursor kept where the text allows.
  field.moveCursor(QTextCursor::Start);
  // The cursor stands at 0 and the new text is longer, so it can and must stay there.
  model().assignDraft(QStringLiteral("Hello"));
  EXPECT_EQ(field.toPlainText(), "Hello");
  EXPECT_EQ(field.textCursor().position(), 0);

  auto& send = child<QToolButton>("panelSend");
  // click() does nothing on a disabled button, so this is checked first to keep a failure below
  // easy to read.
  ASSERT_TRUE(send.isEnabled());
  send.click();
  EXPECT_EQ(model().message(), "Hello");
}

TEST_F(TrayPanelControlsTest, SendIsDisabledWhileTheDraftCannotBeSubmitted) {
  build();
  auto& send = child<QToolButton>("panelSend");
  model().assignDraft(QStringLiteral("  "));
  // The expected value is asked of the model, so the button has to follow its rule for blank text
  // whatever that rule is.
  EXPECT_EQ(send.isEnabled(), model().canSubmit(QStringLiteral("  ")));
  model().assignDraft(QStringLiteral("Open"));
  EXPECT_TRUE(send.isEnabled());
}

// The application's Send key works in the panel's field as the Send button does, with the
// application's shortcuts made as the app makes them; Return still only breaks the line.
TEST_F(TrayPanelControlsTest, CtrlReturnInTheFieldSendsTheDraftAndReturnBreaksTheLine) {
  QObject owner;
  makeBoardShortcutActions(owner, shared->objects());
  model().submit(QStringLiteral("Shown"));
  model().assignDraft(QString());
  build().show();
  panel->activateWindow();
  // Shortcuts and keyboard focus need an active window; without this wait the keys below could
  // miss the field.
  ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
  auto& field = child<PanelMessageField>("panelMessage");
  field.setFocus();

  QTest::keyClicks(&field, QStringLiteral("Open"));
  QTest::keyClick(&field, Qt::Key_Return);
  QTest::keyClicks(&field, QStringLiteral("late"));
  EXPECT_EQ(model().draft(), "Open\nlate");
  EXPECT_EQ(model().message(), "Shown");

  // The same key as above, now with Ctrl: it must send the draft and not add a second line break.
  QTest::keyClick(&field, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(model().message(), "Open\nlate");
  // Sending leaves the text in the field.
  EXPECT_EQ(field.toPlainText(), "Open\nlate");

  // Ctrl+Enter on the keypad likewise.
  field.selectAll();
  // The first key replaces the selection, so the draft becomes "Shut" alone.
  QTest::keyClicks(&field, QStringLiteral("Shut"));
  // Qt reports the keypad's key as Key_Enter with the keypad modifier, not as Key_Return, so it
  // needs a check of its own.
  QTest::keyClick(&field, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(model().message(), "Shut");
}

TEST_F(TrayPanelControlsTest, FieldGrowsToFourLinesThenScrolls) {
  // With a fixed width and lines of one letter nothing wraps, so the height depends on the line
  // breaks alone.
  build().setFixedWidth(320);
  panel->show();
  auto& field = child<PanelMessageField>("panelMessage");
  const int oneLine = field.heightForLines(1);
  EXPECT_EQ(field.height(), oneLine);
  model().assignDraft(QStringLiteral("a\nb"));
  EXPECT_EQ(field.height(), field.heightForLines(2));
  model().assignDraft(QStringLiteral("a\nb\nc\nd"));
  // Pending layout events are handled before the scroll range is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(field.verticalScrollBar()->maximum(), 0) << "four lines fit without scrolling";
  EXPECT_EQ(field.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  model().assignDraft(QStringLiteral("a\nb\nc\nd\ne"));
  QCoreApplication::processEvents();
  // The fifth line adds no height; it makes the scroll range grow above zero and the bar available
  // instead.
  EXPECT_EQ(field.height(), field.heightForLines(4));
  EXPECT_GT(field.heightForLines(4), oneLine);
  EXPECT_GT(field.verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(field.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

TEST_F(TrayPanelControlsTest, TwoLineTemplateIsSentWhole) {
  build();
  const QStringList templates = templateMessages();
  // Looked up by its line break, so the test does not depend on the wording or place of a
  // template.
  const auto twoLines = std::find_if(templates.begin(), templates.end(),
                                     [](const QString& text) { return text.contains(QLatin1Char('\n')); });
  ASSERT_NE(twoLines, templates.end());
  QMenu* menu = child<QToolButton>("panelTemplates").menu();
  ASSERT_NE(menu, nullptr);
  // Menu entries and templates are matched by index below, which needs one entry for each template
  // and no separators.
  ASSERT_EQ(menu->actions().size(), templates.size());
  menu->actions().at(static_cast<int>(twoLines - templates.begin()))->trigger();
  EXPECT_EQ(model().message(), *twoLines);
  // Exactly one break: the second line was neither dropped nor separated by an extra one.
  EXPECT_EQ(model().message().count(QLatin1Char('\n')), 1);
}

TEST_F(TrayPanelControlsTest, PausedSwitchFlipsTheTransport) {
  // Shown and active, so that an announcement would have somewhere to go.
  QWidget& shown = build();
  shown.show();
  QApplication::setActiveWindow(&shown);
  QCheckBox& box = *child<PaneSwitch>("panelPaused").box();
  box.click();
  EXPECT_TRUE(shared->transport.isPaused());
  EXPECT_TRUE(box.isChecked());
  // The switch itself shows the new state: nothing is announced over it.
  EXPECT_TRUE(testing::showingAnnouncements().isEmpty());
  // Resumed elsewhere, the switch shows it, and its next change resumes.
  shared->transport.setPaused(false);
  // The box follows a change that did not come from it.
  EXPECT_FALSE(box.isChecked());
  // The box is clear again, so this click pauses once more.
  box.click();
  EXPECT_TRUE(shared->transport.isPaused());
}

TEST_F(TrayPanelControlsTest, DomeStoresThroughHole) {
  build();
  QComboBox& look = child<QComboBox>("panelLookPicker");
  const int dome = look.findText(QStringLiteral("DOME"));
  ASSERT_GE(dome, 0);
  // As with the overlay picker, the index is set first and the user's choice is then signalled by
  // hand.
  look.setCurrentIndex(dome);
  emit look.activated(dome);
  // The label and the stored name differ: "DOME" in the picker is kept as "throughHole", in the
  // look and in the defaults alike.
  EXPECT_EQ(shared->look.materialStyle(), MaterialStyle::throughHole);
  EXPECT_EQ(defaults->string(QString::fromLatin1(SignLook::kDefaultsKey)), "throughHole");
}

}  // namespace
}  // namespace lumivane
