/*
 * Builds the board menu over real shared objects and checks its rows, and what its items do to the
 * board. A test arranges state through shared(), has populated() fill the menu, then compares
 * describe() rows or triggers an item found by its exact text. The settings must be in place
 * before the first shared() call, because the objects are built on them then. Items show the state
 * at the moment of building, so a test builds the menu again after each change it wants to see.
 */
#include "ui/menus/board_menu.h"

#include "content/saved_sign.h"
#include "content/template_messages.h"
#include "shell/board_menu_destinations.h"
#include "shell/menu_items.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/menus/board_menu_sign_items.h"

#include "support/accessible_announcements.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QUndoStack>
#include <QWidget>

#include <memory>

namespace lumivane {
namespace {

using testing::SharedObjects;

// What one item of a menu shows: its title, then the keys shown beside it after "\t", " [x]"
// or " [ ]" for a toggle, " >" for a submenu and " (disabled)"; a divider reads "—".
QStringList describe(const QMenu& menu) {
  // Suffixes are added in a fixed order, and the text is taken raw: a tab before the keys stays,
  // and a literal ampersand reads "&&".
  QStringList rows;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      rows << QStringLiteral("—");
      continue;
    }
    QString row = action->text();
    if (action->isCheckable()) row += action->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
    if (action->menu() != nullptr) row += QStringLiteral(" >");
    if (!action->isEnabled()) row += QStringLiteral(" (disabled)");
    rows << row;
  }
  return rows;
}

// The match is on the whole raw text, keys included, so "Saved Board" alone finds nothing while
// "Saved Board\tCtrl+S" does. With no match the test is marked failed and null comes back, which
// trigger() tests for.
QAction* item(const QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text() == text) return action;
  }
  ADD_FAILURE() << "no item " << text.toStdString();
  return nullptr;
}

// The returned menu hangs on an item of the menu passed in. Fetch it again after another
// populated(), which replaces those items.
QMenu& submenu(const QMenu& menu, const QString& title) {
  QAction* action = item(menu, title);
  EXPECT_NE(action, nullptr);
  EXPECT_NE(action->menu(), nullptr);
  return *action->menu();
}

// Holds the settings, the menu and the shared objects of one test. The shared objects are built on
// *defaults, so they must be gone before it is replaced or destroyed; startOver() and TearDown()
// both keep that order.
class BoardMenuTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // Only the settings are made here. The shared objects wait for the first shared() call, so a
    // test can still write settings for them to read.
    defaults = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
  }
  void TearDown() override { shared_.reset(); }

  // Fresh shared objects on a settings file of their own.
  void startOver(const QString& settingsName) {
    // Dropped before the next line destroys the settings these objects were built on.
    shared_.reset();
    defaults = std::make_unique<Defaults>(path(settingsName));
  }

  // Builds the objects on first use and returns the same ones until startOver() or TearDown()
  // drops them, so references taken from it hold through an ordinary test.
  SharedObjects& shared() {
    if (!shared_) shared_ = std::make_unique<SharedObjects>(*defaults, path(QStringLiteral("fonts")));
    return *shared_;
  }

  // The menu as the menu bar builds it on every opening.
  QMenu& populated() {
    // The same QMenu is filled each time, so what an earlier call left in it is part of what the
    // build has to deal with.
    populateBoardMenu(*menu, shared().objects(), services);
    return *menu;
  }

  // Rebuilds first, so the text must be the one the item has now: after "Pause" was triggered, the
  // same item is found only as "Resume".
  void trigger(const QString& text) {
    if (QAction* action = item(populated(), text)) action->trigger();
  }

  // The rows the other groups add around this menu's own, in the menu's order: motion, divider,
  // look, divider, destinations.
  QStringList otherGroups() {
    // The expected rows come from the groups' own functions, run on the current state. Tests using
    // them therefore check where these groups stand in the menu, not what is in them. The last
    // three calls share one menu because their rows follow each other without a divider.
    QMenu motion, look, destinations;
    addMotionItems(motion, shared().objects());
    addLookItems(look, shared().objects());
    addDisplayDestinationsMenu(destinations, shared().objects());
    addMeetingShareMenu(destinations, shared().objects());
    addParticipationMenu(destinations, shared().objects(), services);
    return describe(motion) + QStringList{QStringLiteral("—")} + describe(look) + QStringList{QStringLiteral("—")} +
           describe(destinations);
  }

  // Declared before shared_, so by C++ member order it is also destroyed after it.
  std::unique_ptr<Defaults> defaults;
  // A fixed host name, and no effect for opening an address or copying text, keep the tests
  // independent of the desktop they run on.
  MenuServices services{
      .hostName = [] { return QStringLiteral("studio"); },
      .openURL = [](const QUrl&) {},
      .copyText = [](const QString&) {},
  };
  // Survives startOver(), so a case that follows another starts from a menu still filled by the
  // previous one.
  std::unique_ptr<QMenu> menu = std::make_unique<QMenu>();

 private:
  // Private so that tests go through shared(), which builds it on demand.
  std::unique_ptr<SharedObjects> shared_;
};

// Each case arranges new objects and gives only the rows this menu adds itself; the rest is
// appended from otherGroups().
TEST_F(BoardMenuTest, ItemsFollowTheBoardsState) {
  struct Case {
    const char* name;
    std::function<void(SharedObjects&)> arrange;
    QStringList ownRows;
  };
  // These rows come first in every case. The keys are plain text after the tab, which shows them
  // without giving the item a shortcut.
  const QStringList commands = {
      QStringLiteral("Edit Message…\tCtrl+E"),
      QStringLiteral("Back to Message"),
      QStringLiteral("—"),
      QStringLiteral("Send Message\tCtrl+Return"),
  };
  // Follow "Saved Board" in every case, whatever its checkmark.
  const QStringList stopAndClear = {
      QStringLiteral("Stop Board\tCtrl+Backspace"),
      QStringLiteral("Clear Board\tCtrl+Shift+Backspace"),
  };
  const std::vector<Case> cases = {
      // Without saved signs and recent messages only "Templates" is left, and no divider
      // follows it.
      {"empty library", [](SharedObjects& objects) { objects.model.submit(QStringLiteral("Hello")); },
       commands + QStringList{QStringLiteral("Saved Board\tCtrl+S [ ]")} + stopAndClear +
           QStringList{QStringLiteral("Pause"), QStringLiteral("—"), QStringLiteral("Templates >")}},
      {"saved, recent and paused",
       [](SharedObjects& objects) {
         // The sign is saved from the board as it stands, so the two match and "Saved Board" is
         // checked. The message is recorded as recent by hand: the third case submits twice and
         // still lists no "Recent >".
         objects.model.submit(QStringLiteral("Hello"));
         objects.saved.saveCurrent(objects.model, objects.look);
         objects.recents.record(QStringLiteral("Hello"));
         // Turns the "Pause" row into "Resume".
         objects.transport.setPaused(true);
       },
       commands + QStringList{QStringLiteral("Saved Board\tCtrl+S [x]")} + stopAndClear +
           QStringList{QStringLiteral("Resume"), QStringLiteral("—"), QStringLiteral("Saved >"),
                       QStringLiteral("Templates >"), QStringLiteral("Recent >"), QStringLiteral("—")}},
      {"saved sign no longer shown",
       [](SharedObjects& objects) {
         // Saving "Hello" and then showing "Changed" leaves a sign that no longer equals the
         // board: the checkmark goes, but "Saved >" stays. Here "Templates >" is last without a
         // divider, as the divider comes with "Recent >" and not with "Saved >".
         objects.model.submit(QStringLiteral("Hello"));
         objects.saved.saveCurrent(objects.model, objects.look);
         objects.model.submit(QStringLiteral("Changed"));
       },
       commands + QStringList{QStringLiteral("Saved Board\tCtrl+S [ ]")} + stopAndClear +
           QStringList{QStringLiteral("Pause"), QStringLiteral("—"), QStringLiteral("Saved >"),
                       QStringLiteral("Templates >")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A settings file named after the case, such as "empty library.json", keeps signs saved by one
    // case out of the next.
    startOver(QString::fromLatin1(c.name) + QStringLiteral(".json"));
    c.arrange(shared());
    // Built twice: a rebuild replaces the items instead of adding to them.
    populated();
    EXPECT_EQ(describe(populated()), c.ownRows + otherGroups());
    for (const QAction* action : menu->actions()) {
      // The keys belong to the permanent actions alone; an item owning them too would make
      // every press ambiguous.
      EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
    }
  }
}

// Signs are saved and messages recorded oldest first, so each expected list reads in the reverse
// of the calls here.
TEST_F(BoardMenuTest, LibrarySubmenusListSavedSignsTemplatesAndRecentMessages) {
  SharedObjects& objects = shared();
  // The overlay is what names the blank signs: saved with the clock on, " \n " is listed as
  // "Clock"; saved with no overlay, the empty text is listed as "Off".
  objects.model.setOverlayKind(DynamicOverlayKind::clock);
  objects.saved.saveCurrent(objects.model, objects.look, QStringLiteral(" \n "));
  objects.model.setOverlayKind(DynamicOverlayKind::none);
  objects.saved.saveCurrent(objects.model, objects.look, QString());
  // Listed as "Rock && Roll": the surrounding spaces and the line break are left out of the title,
  // and the ampersand is doubled so that Qt draws it.
  objects.saved.saveCurrent(objects.model, objects.look, QStringLiteral("  Rock & Roll\n"));
  objects.recents.record(QStringLiteral("First"));
  objects.recents.record(QStringLiteral("Second"));
  QMenu& board = populated();

  // Newest first; a blank message is named after its overlay, and an ampersand is no mnemonic.
  EXPECT_EQ(describe(submenu(board, QStringLiteral("Saved"))),
            (QStringList{QStringLiteral("Rock && Roll"), QStringLiteral("Off"), QStringLiteral("Clock")}));
  // The titles equal the templates exactly, line breaks included, so the next test can find an
  // item by its template.
  EXPECT_EQ(describe(submenu(board, QStringLiteral("Templates"))), templateMessages());
  EXPECT_EQ(describe(submenu(board, QStringLiteral("Recent"))),
            (QStringList{QStringLiteral("Second"), QStringLiteral("First"), QStringLiteral("—"),
                         QStringLiteral("Clear Recent Messages")}));
}

TEST_F(BoardMenuTest, TemplateAndRecentItemsSendTheirText) {
  SharedObjects& objects = shared();
  objects.recents.record(QStringLiteral("Earlier"));
  const QStringList templates = templateMessages();
  // A template with a line break shows that the text sent keeps it. The assertion after the search
  // guards the dereference below it.
  const auto twoLines = std::find_if(templates.begin(), templates.end(),
                                     [](const QString& text) { return text.contains(QLatin1Char('\n')); });
  ASSERT_NE(twoLines, templates.end());
  const QString twoLineTemplate = *twoLines;

  item(submenu(populated(), QStringLiteral("Templates")), twoLineTemplate)->trigger();
  EXPECT_EQ(objects.model.message(), twoLineTemplate);
  EXPECT_TRUE(objects.model.isPlaying());

  // Built again after the first send. The recent message must then replace the template on the
  // board.
  item(submenu(populated(), QStringLiteral("Recent")), QStringLiteral("Earlier"))->trigger();
  EXPECT_EQ(objects.model.message(), QStringLiteral("Earlier"));
}

// The title is shortened to a pixel width, while the tooltip and the text sent stay whole. Four
// kinds of text are used because their characters differ in width and direction.
TEST_F(BoardMenuTest, LongRecentMessagesKeepTheMenuNarrowAndAreSentWhole) {
  struct Case {
    const char* name;
    QString message;
  };
  // 18 characters, 200 times "x" and 21 more make 239, so the recognisable words stand only at the
  // two ends, where the last checks look for them.
  const QString latin =
      QStringLiteral("Rock & Roll night ") + QString(200, QLatin1Char('x')) + QStringLiteral(" thank you for coming");
  const std::vector<Case> cases = {
      {"Latin", latin},
      {"lines", QString(120, QLatin1Char('a')) + QLatin1Char('\n') + QString(120, QLatin1Char('b'))},
      {"CJK", QString(30, QChar(0x6B22)) + QString(30, QChar(0x8FCE)) + QString(30, QChar(0x5149)) +
                  QString(30, QChar(0x4E34))},
      {"Arabic", QStringLiteral("\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645 ").repeated(15).trimmed()},
  };
  SharedObjects& objects = shared();
  // Recorded before the long ones, so it comes last among the messages, at index cases.size().
  objects.recents.record(QStringLiteral("Short"));
  for (const Case& c : cases) objects.recents.record(c.message);

  QMenu& recent = submenu(populated(), QStringLiteral("Recent"));
  const QFontMetrics metrics(recent.font());
  // What the style adds around an item's text: its margins, check and icon columns.
  QMenu plain;
  plain.addAction(QStringLiteral("Short"));
  // The width of a one-item menu less the width of its text leaves what the style adds, so the
  // limit holds under any style.
  const int chrome = plain.sizeHint().width() - metrics.horizontalAdvance(QStringLiteral("Short"));
  // The text may take kMessageItemCharacters times the font's average character width. The check
  // is in pixels because a count of characters would not bound wide ones such as CJK.
  const int limit = metrics.averageCharWidth() * kMessageItemCharacters + chrome;
  EXPECT_LE(recent.sizeHint().width(), limit);
  // QMenu shows no tooltips of its actions unless told to, and the tooltip is where the whole
  // message can be read.
  EXPECT_TRUE(recent.toolTipsVisible());

  // Newest first: the cases in reverse order, then "Short".
  const QList<QAction*> actions = recent.actions();
  // With four cases, index 0 is the Arabic one (4 - 1 - 0 = 3) and index 3 the Latin one. The
  // actions are triggered directly and the menu is not rebuilt in the loop, so the list taken
  // above stays valid.
  for (std::size_t index = 0; index < cases.size(); ++index) {
    const Case& c = cases[cases.size() - 1 - index];
    SCOPED_TRACE(c.name);
    QAction* action = actions.at(static_cast<qsizetype>(index));
    // U+2026 is the ellipsis, the sign that the title was cut.
    EXPECT_TRUE(action->text().contains(QChar(0x2026))) << action->text().toStdString();
    EXPECT_FALSE(action->text().contains(QLatin1Char('\n')));
    EXPECT_EQ(action->toolTip(), c.message);
    action->trigger();
    EXPECT_EQ(objects.model.message(), c.message);
  }
  // Its start and end stay, so messages that differ in either are told apart; an ampersand is
  // no mnemonic.
  const QString shownLatin = actions.at(static_cast<qsizetype>(cases.size()) - 1)->text();
  EXPECT_TRUE(shownLatin.startsWith(QStringLiteral("Rock && Roll"))) << shownLatin.toStdString();
  EXPECT_TRUE(shownLatin.endsWith(QStringLiteral("for coming"))) << shownLatin.toStdString();
  // A short message is shown whole.
  EXPECT_EQ(actions.at(static_cast<qsizetype>(cases.size()))->text(), QStringLiteral("Short"));
}

// Clearing goes through the submenu's own last item, then the menu is built again to see the
// change.
TEST_F(BoardMenuTest, ClearingRecentMessagesTakesTheSubmenuAndItsDividerAway) {
  SharedObjects& objects = shared();
  objects.recents.record(QStringLiteral("Earlier"));
  item(submenu(populated(), QStringLiteral("Recent")), QStringLiteral("Clear Recent Messages"))->trigger();

  EXPECT_TRUE(objects.recents.messages().isEmpty());
  const QStringList rows = describe(populated());
  EXPECT_FALSE(rows.contains(QStringLiteral("Recent >")));
  // What follows "Templates >" must start straight with the other groups, so a divider left behind
  // would fail. Were that row not found, indexOf gives -1, mid(0) is the whole list, and the
  // comparison fails as well.
  EXPECT_EQ(rows.mid(rows.indexOf(QStringLiteral("Templates >")) + 1), otherGroups());
}

// The sign is saved at speed 2, then speed, message, pause and balls are all changed, so each
// check below can hold only if recalling the sign put that part back.
TEST_F(BoardMenuTest, RecallingASavedSignResumesTheBoardAndStopsTheBalls) {
  SharedObjects& objects = shared();
  objects.model.setScrollSpeedMultiplier(2);
  objects.model.submit(QStringLiteral("Recalled"));
  objects.saved.saveCurrent(objects.model, objects.look);
  const QUuid recalled = objects.saved.signs().front().id;
  objects.model.setScrollSpeedMultiplier(1);
  objects.model.submit(QStringLiteral("Other"));
  objects.transport.setPaused(true);
  objects.balls.setEnabled(true);

  item(submenu(populated(), QStringLiteral("Saved")), QStringLiteral("Recalled"))->trigger();

  EXPECT_EQ(objects.model.message(), QStringLiteral("Recalled"));
  EXPECT_EQ(objects.model.scrollSpeedMultiplier(), 2);
  EXPECT_TRUE(objects.model.isPlaying());
  EXPECT_FALSE(objects.transport.isPaused());
  EXPECT_FALSE(objects.balls.enabled());
  // The balls must be off in the stored settings too, not only in the running object.
  EXPECT_EQ(defaults->boolean(QString::fromLatin1(BallField::kEnabledKey)), false);
  EXPECT_EQ(objects.saved.lastAppliedID(), recalled);
  // The board equals the sign again, so its checkmark is back.
  EXPECT_TRUE(item(populated(), QStringLiteral("Saved Board\tCtrl+S"))->isChecked());
}

// Saving in the middle of an edit must end the edit and take the live draft "Edited", not the
// "Before" still submitted.
TEST_F(BoardMenuTest, SavedBoardSavesTheEditedTextAndShowsTheCheckmark) {
  SharedObjects& objects = shared();
  objects.model.submit(QStringLiteral("Before"));
  objects.editing.begin(objects.model);
  objects.model.setLiveDraft(QStringLiteral("Edited"));

  trigger(QStringLiteral("Saved Board\tCtrl+S"));

  EXPECT_FALSE(objects.editing.isEditing());
  ASSERT_EQ(objects.saved.signs().size(), 1u);
  EXPECT_EQ(objects.saved.signs().front().message, QStringLiteral("Edited"));
  EXPECT_TRUE(item(populated(), QStringLiteral("Saved Board\tCtrl+S"))->isChecked());
  // Mirroring counts in the comparison with the saved sign, so this change alone removes the
  // checkmark.
  objects.model.setMirrored(true);
  EXPECT_FALSE(item(populated(), QStringLiteral("Saved Board\tCtrl+S"))->isChecked());
}

TEST_F(BoardMenuTest, UncheckingSavedBoardDeletesEveryMatchAsOneUndoStep) {
  // Two signs equal to the board around one that is not, stored before the objects read them.
  std::vector<SavedSign> stored;
  {
    // A model and a look of their own, used only to make the signs. The block ends their life
    // before shared() builds the real ones on the same settings.
    SignModel model(*defaults);
    SignLook look(*defaults);
    model.submit(QStringLiteral("Twice"));
    stored = {SavedSign::fromBoard(model, look), SavedSign::fromBoard(model, look, QStringLiteral("Other")),
              SavedSign::fromBoard(model, look)};
  }
  // Has to come before the first shared() call, which is when the saved signs are read.
  defaults->set(QString::fromLatin1(SavedSigns::kDefaultsKey), *encodeSavedSigns(stored));
  SharedObjects& objects = shared();
  ASSERT_EQ(objects.saved.signs(), stored);

  // The key window's undo stack takes the deletion.
  QWidget keyWindow;
  // Parented to the window, which owns it and through which the menu command has to find it.
  auto* undo = new QUndoStack(&keyWindow);
  keyWindow.show();
  keyWindow.activateWindow();
  // Activation is completed by the window system later, so the trigger waits for it; before that
  // the window would not be the active one.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&keyWindow));

  // Unchecks the item: both matches go, and of three signs only "Other" is left.
  trigger(QStringLiteral("Saved Board\tCtrl+S"));
  ASSERT_EQ(objects.saved.signs().size(), 1u);
  EXPECT_EQ(objects.saved.signs().front().message, QStringLiteral("Other"));
  EXPECT_FALSE(item(populated(), QStringLiteral("Saved Board\tCtrl+S"))->isChecked());

  // Two deletions make one step, and a single undo puts both signs back in their places around
  // "Other".
  EXPECT_EQ(undo->count(), 1);
  undo->undo();
  EXPECT_EQ(objects.saved.signs(), stored);
}

TEST_F(BoardMenuTest, SendMessageShowsTheDraftAndAnEmptyDraftStopsTheBoard) {
  SharedObjects& objects = shared();
  objects.model.submit(QStringLiteral("Shown"));
  objects.model.assignDraft(QStringLiteral("Next"));
  trigger(QStringLiteral("Send Message\tCtrl+Return"));
  EXPECT_EQ(objects.model.message(), QStringLiteral("Next"));
  EXPECT_TRUE(objects.model.isPlaying());

  // Sending an empty draft stops the board but does not erase it: the message is still "Next".
  objects.model.assignDraft(QString());
  trigger(QStringLiteral("Send Message\tCtrl+Return"));
  EXPECT_FALSE(objects.model.isPlaying());
  EXPECT_EQ(objects.model.message(), QStringLiteral("Next"));
}

// Both are turned on first, so one trigger has to take off the two of them.
TEST_F(BoardMenuTest, BackToMessageTakesOffTheQRCodeAndTheOverlay) {
  SharedObjects& objects = shared();
  objects.qr.setContent(QStringLiteral("https://example.com"));
  objects.qr.setIsShowing(true);
  objects.model.setOverlayKind(DynamicOverlayKind::clock);

  trigger(QStringLiteral("Back to Message"));

  EXPECT_FALSE(objects.qr.isShowing());
  EXPECT_EQ(objects.model.overlayKind(), DynamicOverlayKind::none);
}

TEST_F(BoardMenuTest, EditMessageBringsUpTheMainWindowAndOpensAnEdit) {
  SharedObjects& objects = shared();
  int opened = 0;
  // Counts the requests for the main window, so no real one is needed here.
  objects.appDelegate.openMainWindow = [&] { ++opened; };

  trigger(QStringLiteral("Edit Message…\tCtrl+E"));

  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(objects.editing.isEditing());
  // An edit begun from the menu carries no starting point.
  EXPECT_EQ(objects.editing.initialPoint(), std::nullopt);
}

TEST_F(BoardMenuTest, StopAndClearEachLeaveTheOtherAlone) {
  SharedObjects& objects = shared();
  objects.model.submit(QStringLiteral("Playing"));
  // Every cell is lit, so Clear has something to remove while the message goes on playing.
  objects.plane.assignDraw(std::vector<double>(PointerPlane::kCellCount, 1.0));

  trigger(QStringLiteral("Clear Board\tCtrl+Shift+Backspace"));
  EXPECT_EQ(objects.plane.litCellCount(), 0);
  EXPECT_TRUE(objects.model.isPlaying());

  // Lit again because Clear has just emptied the plane; otherwise the last check could not tell
  // whether Stop left the drawing alone.
  objects.plane.assignDraw(std::vector<double>(PointerPlane::kCellCount, 1.0));
  trigger(QStringLiteral("Stop Board\tCtrl+Backspace"));
  EXPECT_FALSE(objects.model.isPlaying());
  EXPECT_EQ(objects.model.message(), QStringLiteral("Playing"));
  EXPECT_GT(objects.plane.litCellCount(), 0);
}

TEST_F(BoardMenuTest, PauseAndResumeFlipTheTransportAndAnnounceIt) {
  SharedObjects& objects = shared();
  QWidget active;
  active.show();
  // Announcements need a window to appear in, and this test has no main window.
  QApplication::setActiveWindow(&active);
  trigger(QStringLiteral("Pause"));
  EXPECT_TRUE(objects.transport.isPaused());
  trigger(QStringLiteral("Resume"));
  EXPECT_FALSE(objects.transport.isPaused());

  // Without a main window the words go to the window the user is in.
  EXPECT_EQ(testing::showingAnnouncements(), QStringList{QStringLiteral("Resumed")});
}

}  // namespace
}  // namespace lumivane
