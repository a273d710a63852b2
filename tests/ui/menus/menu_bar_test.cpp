/*
 * Installs the menu bar on a small main window and checks its menus, their keys and what their
 * items act on. A test calls install(), which builds the commands, the window with two input
 * fields, and the bar; it then reads a menu with items() or picks an entry with item(). Both emit
 * aboutToShow first, because the menus bring themselves up to date when they open. Requests to the
 * desktop, quitting and notices are recorded in the fixture. Tests that send keys or need real
 * focus call showActive() after install().
 */
#include "ui/menus/menu_bar.h"

#include "ui/editor/sign_editor.h"

#include "ui/main_window/main_window_fixture.h"
#include "ui/menus/app_commands.h"
#include "ui/menus/settings_window.h"

#include "support/installed_translation.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QUndoStack>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lumivane {
namespace {

using testing::SharedObjects;

// The main window's menus over fresh shared objects, with the desktop's services recorded.
class MenuBarTest : public testing::TempDirTest {
 protected:
  // The shared objects are made for every test, but the window waits for install(), so a test can
  // choose the links or the language first.
  void SetUp() override {
    TempDirTest::SetUp();
    defaults = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    shared = std::make_unique<SharedObjects>(*defaults, path(QStringLiteral("fonts")));
  }

  // The window goes first because its menus hold the commands' actions, such as Quit. Both go
  // before the undo stack and the shared objects, which are destroyed with the fixture.
  void TearDown() override {
    window.reset();
    commands.reset();
  }

  // Can be called again within a test, which replaces the commands and the window; menus, items
  // and fields fetched earlier are then no longer valid. Without links, the build has neither a
  // release page nor a help address.
  void install(BuildLinks links = {}) {
    const MenuServices services{
        .hostName = [] { return QStringLiteral("studio"); },
        .openURL = [this](const QUrl& url) { openedURLs << url; },
        .copyText = [](const QString&) {},
    };
    commands = std::make_unique<AppCommands>(shared->objects(), services, std::move(links));
    // Counting here lets a test trigger Quit without ending the test program; the next line
    // likewise keeps just the title of a notice and shows no dialog.
    commands->quitApplication = [this] { ++quits; };
    commands->inform = [this](const QString& title, const QString&) { notices << title; };
    window = std::make_unique<QMainWindow>();
    // Belongs to the window, as do the two fields in it, so the raw pointers kept in the fixture
    // last as long as that window.
    auto* content = new QWidget(window.get());
    lineEdit = new QLineEdit(content);
    spinBox = new QSpinBox(content);
    // A QSpinBox ends at 99 by default, which would turn the 1234 used below into 99.
    spinBox->setRange(0, 9999);
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(lineEdit);
    layout->addWidget(spinBox);
    window->setCentralWidget(content);
    installMenuBar(*window, shared->objects(), services, *commands, undoStack);
  }

  // Titles are compared as shown, without the marks for their Alt keys, which have a test of their
  // own.
  QStringList menuTitles() {
    QStringList titles;
    for (QAction* action : window->menuBar()->actions()) titles << shownTitle(*action);
    return titles;
  }

  // An unknown title fails the test but still returns an empty menu, so the caller can go on and
  // the failure names the title.
  QMenu& menu(const QString& title) {
    for (QAction* action : window->menuBar()->actions()) {
      if (shownTitle(*action) == title && action->menu() != nullptr) return *action->menu();
    }
    ADD_FAILURE() << "no menu " << title.toStdString();
    static QMenu none;
    return none;
  }

  // An item's title as the menu shows it ("&&" is a shown "&"; a lone "&" marks the item's key).
  static QString shownTitle(const QAction& action) {
    const QString text = action.text();
    QString shown;
    // An ampersand with a character after it is skipped and that character copied, whatever it is:
    // "&Edit" gives "Edit" and "Clock && QR" gives "Clock & QR". A single ampersand at the very
    // end is kept.
    for (qsizetype index = 0; index < text.size(); ++index) {
      if (text[index] == QLatin1Char('&') && index + 1 < text.size()) ++index;
      shown += text[index];
    }
    return shown;
  }

  // The menu as it would show now: each item's title, shortcut and checkmark; "---" for a divider.
  std::vector<std::string> items(const QString& title) {
    QMenu& shown = menu(title);
    // Emitted by hand, since the menu is not really opened; the rows are read after its handlers
    // have run.
    emit shown.aboutToShow();
    std::vector<std::string> result;
    for (QAction* action : shown.actions()) {
      if (action->isSeparator()) {
        result.emplace_back("---");
        continue;
      }
      std::string item = shownTitle(*action).toStdString();
      // Gives rows such as "Quit [Ctrl+Q]". A toggle that is off reads the same as an ordinary
      // item, as only a set checkmark is written.
      if (!action->shortcut().isEmpty()) item += " [" + action->shortcut().toString().toStdString() + "]";
      if (action->isChecked()) item += " (on)";
      result.push_back(item);
    }
    return result;
  }

  // Opens the menu like items() does, so the enabled state and checkmark are current. Ask again
  // after a change instead of keeping the reference: another opening may update or replace the
  // item.
  QAction& item(const QString& menuTitle, const QString& title) {
    QMenu& shown = menu(menuTitle);
    emit shown.aboutToShow();
    for (QAction* action : shown.actions()) {
      if (shownTitle(*action) == title) return *action;
    }
    ADD_FAILURE() << "no item " << title.toStdString();
    static QAction none;
    return none;
  }

  // The in-place editor over the window's content, as the board field lays it while editing,
  // with the focus.
  SignEditor& openSignEditor(const QString& text) {
    // The editor reads its starting text from the first function and hands each new draft to the
    // second, so editorDraft shows what typing and undo did to the text.
    SignEditorSetup setup;
    setup.readText = [text] { return text; };
    setup.writeText = [this](const QString& t) { editorDraft = t; };
    auto* editor = new SignEditor(std::move(setup), window->centralWidget());
    window->centralWidget()->layout()->addWidget(editor);
    // A layout shows a widget added to a shown parent only on a later turn; focus needs it now.
    editor->show();
    editor->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), editor);
    return *editor;
  }

  // Shortcuts and focus work only in an active window, and both steps finish later in the window
  // system, hence the waits. A failed assertion leaves this helper, not the test that called it.
  void showActive() {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // A saved sign, deleted from the list onto the undo stack.
  QUuid deleteSavedSign() {
    // Afterwards the list of signs is empty and the stack holds the deletion, so a test can see
    // whether an Undo reached the stack or went to a text field.
    shared->model.submit(QStringLiteral("Doors open"));
    EXPECT_TRUE(shared->saved.saveCurrent(shared->model, shared->look));
    const QUuid id = shared->saved.signs().front().id;
    shared->saved.remove(id, &undoStack);
    EXPECT_TRUE(shared->saved.signs().empty());
    return id;
  }

  std::unique_ptr<Defaults> defaults;
  std::unique_ptr<SharedObjects> shared;
  // Declared after the shared objects, so the commands on it are destroyed before the saved signs
  // they act on.
  QUndoStack undoStack;
  std::unique_ptr<AppCommands> commands;
  std::unique_ptr<QMainWindow> window;
  // Owned by the window and set anew by each install().
  QLineEdit* lineEdit = nullptr;
  QSpinBox* spinBox = nullptr;
  QString editorDraft;
  QList<QUrl> openedURLs;
  QStringList notices;
  int quits = 0;
};

TEST_F(MenuBarTest, MenusStandInTheBarInOrder) {
  install();
  EXPECT_EQ(menuTitles(), (QStringList{"Lumivane", "Edit", "View", "Board", "Window", "Help"}));
}

// Alt and a letter opens each menu, a letter no other menu takes.
TEST_F(MenuBarTest, EachMenuOpensWithAltAndALetterOfItsTitle) {
  // Reads the key from the raw title; a title without a marked letter gives an empty string.
  const auto keys = [this] {
    QStringList found;
    for (QAction* action : window->menuBar()->actions()) {
      found << QKeySequence::mnemonic(action->text()).toString(QKeySequence::PortableText);
    }
    return found;
  };
  install();
  EXPECT_EQ(keys(), (QStringList{"Alt+L", "Alt+E", "Alt+V", "Alt+B", "Alt+W", "Alt+H"}));
  struct Case {
    const char* language;
    QStringList keys;
  };
  // German needs other letters: "Bearbeiten" has B, so "Tafel" takes T. In Japanese only the
  // program's own name has a letter to mark, and the other menus have none.
  for (const Case& c : {Case{"de", {"Alt+L", "Alt+B", "Alt+D", "Alt+T", "Alt+F", "Alt+H"}},
                        Case{"ja", {"Alt+L", "", "", "", "", ""}}}) {
    SCOPED_TRACE(c.language);
    // In place before install(), because the bar takes its titles while it is built, and kept
    // until the end of the case.
    const testing::InstalledTranslation translation(c.language);
    install();
    EXPECT_EQ(keys(), c.keys);
  }
}

// The titles are in the desktop's language, as every item under them is.
TEST_F(MenuBarTest, MenuTitlesAreTranslated) {
  struct Case {
    const char* language;
    QStringList titles;
  };
  // The first title is the program's name and is the same in every language here.
  for (const Case& c : {Case{"de", {"Lumivane", "Bearbeiten", "Darstellung", "Tafel", "Fenster", "Hilfe"}},
                        Case{"ja", {"Lumivane", "編集", "表示", "ボード", "ウインドウ", "ヘルプ"}}}) {
    SCOPED_TRACE(c.language);
    const testing::InstalledTranslation translation(c.language);
    install();
    EXPECT_EQ(menuTitles(), c.titles);
  }
}

TEST_F(MenuBarTest, EachMenuListsItsItemsInOrderWithTheirShortcutsAndDividers) {
  install();
  // The usual key for Redo differs between platforms, so it is asked of Qt; the other keys are
  // fixed.
  const std::string redo = "Redo [" + QKeySequence(QKeySequence::Redo).toString().toStdString() + "]";
  // The Board menu is left out here, as its rows depend on the board's state and are checked in
  // the board menu's own tests.
  const struct {
    const char* menu;
    std::vector<std::string> items;
  } cases[] = {
      {"Lumivane", {"About Lumivane", "Check for Updates…", "---", "Settings… [Ctrl+,]", "---", "Quit [Ctrl+Q]"}},
      {"Edit",
       {"Undo [Ctrl+Z]", redo, "---", "Cut [Ctrl+X]", "Copy [Ctrl+C]", "Paste [Ctrl+V]", "Select All [Ctrl+A]"}},
      {"View",
       {"Library (on)", "Inspector (on)", "Format", "Clock & QR", "Display Destinations", "Participation & Remote",
        "---", "Presentation"}},
      {"Window", {"Lumivane"}},
      {"Help", {"Lumivane Help"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.menu);
    EXPECT_EQ(items(QString::fromUtf8(each.menu)), each.items);
  }
}

// Library starts off and Presentation on, the reverse of how the menu lists them by default, so a
// toggle that touched a neighbour's flag would show.
TEST_F(MenuBarTest, ViewTogglesFollowAndSetTheirOwnFlagOnly) {
  install();
  shared->navigation.setLibraryVisible(false);
  shared->presentation.setIsOn(true);
  // Library is the first row of the menu and Presentation the last, which is what front() and
  // back() rely on.
  EXPECT_EQ(items("View").front(), "Library");
  EXPECT_EQ(items("View").back(), "Presentation (on)");

  item("View", "Presentation").trigger();
  EXPECT_FALSE(shared->presentation.isOn());
  EXPECT_FALSE(shared->navigation.libraryVisible());
  EXPECT_TRUE(shared->navigation.inspectorVisible());

  item("View", "Library").trigger();
  EXPECT_TRUE(shared->navigation.libraryVisible());
  item("View", "Inspector").trigger();
  EXPECT_FALSE(shared->navigation.inspectorVisible());
  // The choice is also written to the settings.
  EXPECT_EQ(defaults->boolean(QString::fromLatin1(PaneState::kInspectorVisibleKey)), false);
}

// Each case gives the pane and visibility before the click and the pane expected after it; the
// inspector must be visible in every outcome.
TEST_F(MenuBarTest, PaneItemsShowTheirPaneAndNeverHideTheInspector) {
  install();
  const struct {
    Pane shown;
    bool inspectorVisible;
    const char* item;
    Pane chosen;
  } cases[] = {
      {Pane::appearance, true, "Format", Pane::appearance},   // the pane already shown
      {Pane::appearance, false, "Format", Pane::appearance},  // shown but hidden
      {Pane::appearance, true, "Clock & QR", Pane::content},  // another pane
      {Pane::remote, false, "Display Destinations", Pane::surfaces},
      {Pane::content, true, "Participation & Remote", Pane::remote},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.item);
    shared->navigation.setPage(each.shown);
    shared->navigation.setInspectorVisible(each.inspectorVisible);
    // Chosen twice in a row, since an item that worked as a toggle would pass the first time and
    // hide the inspector the second.
    for (int time = 0; time < 2; ++time) {
      item("View", each.item).trigger();
      EXPECT_EQ(shared->navigation.page(), each.chosen);
      EXPECT_TRUE(shared->navigation.inspectorVisible());
    }
  }
}

// The window is never shown, so no text field has the focus and Undo and Redo fall to the stack.
TEST_F(MenuBarTest, UndoWithoutFocusedTextReachesTheSavedSignsDeletion) {
  install();
  // Nothing has been deleted yet, so there is nothing to undo.
  EXPECT_FALSE(item("Edit", "Undo").isEnabled());
  const QUuid id = deleteSavedSign();

  EXPECT_TRUE(item("Edit", "Undo").isEnabled());
  for (const char* title : {"Cut", "Copy", "Paste", "Select All"}) {
    EXPECT_FALSE(item("Edit", title).isEnabled()) << title;
  }
  item("Edit", "Undo").trigger();
  ASSERT_EQ(shared->saved.signs().size(), 1u);
  // The very same sign comes back, with its old id, and not a new one with equal text.
  EXPECT_EQ(shared->saved.signs().front().id, id);

  item("Edit", "Redo").trigger();
  EXPECT_TRUE(shared->saved.signs().empty());
}

// Neither items() nor item() may be called here: they emit aboutToShow, and the key has to work
// without that.
TEST_F(MenuBarTest, UndoShortcutReachesTheStackWhileTheMenuWasNeverOpened) {
  install();
  showActive();
  // Keeps the focus off the line edit, which would take Ctrl+Z for its own text.
  window->setFocus();
  deleteSavedSign();

  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(shared->saved.signs().size(), 1u);
}

TEST_F(MenuBarTest, EditActsOnTheFocusedLineEditInsteadOfTheStack) {
  install();
  showActive();
  // Puts a deletion on the stack that Undo could wrongly take back; the last two checks show it
  // was not touched.
  deleteSavedSign();
  lineEdit->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), lineEdit);
  QTest::keyClicks(lineEdit, QStringLiteral("Hello"));

  item("Edit", "Select All").trigger();
  EXPECT_EQ(lineEdit->selectedText(), "Hello");
  EXPECT_TRUE(item("Edit", "Copy").isEnabled());
  // Cut acts on the selection made above and empties the field; Undo then restores "Hello" from
  // the field's own history.
  item("Edit", "Cut").trigger();
  EXPECT_EQ(lineEdit->text(), "");
  item("Edit", "Undo").trigger();
  EXPECT_EQ(lineEdit->text(), "Hello");
  EXPECT_TRUE(shared->saved.signs().empty()) << "the deletion stays undone-able, untouched";
  EXPECT_TRUE(undoStack.canUndo());
}

// A number field is a text field too.
TEST_F(MenuBarTest, EditActsOnTheFocusedSpinBoxsText) {
  install();
  showActive();
  spinBox->setValue(1234);
  spinBox->setFocus();
  // The focus is on the spin box itself, not on the line edit inside it that holds the text, so
  // the Edit menu has to look further than the focused widget's type.
  ASSERT_EQ(QApplication::focusWidget(), spinBox);

  item("Edit", "Select All").trigger();
  EXPECT_TRUE(item("Edit", "Copy").isEnabled());
  EXPECT_TRUE(item("Edit", "Cut").isEnabled());
  item("Edit", "Copy").trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "1234");
  QApplication::clipboard()->setText(QStringLiteral("42"));
  // Selected again so that the paste replaces 1234 as a whole and the value becomes 42.
  item("Edit", "Select All").trigger();
  item("Edit", "Paste").trigger();
  EXPECT_EQ(spinBox->value(), 42);
}

TEST_F(MenuBarTest, QuitIsTheCommandsOneActionAndItsShortcutQuitsOnce) {
  install();
  // Compared by address: the menu lists the commands' own action. A second action with the same
  // key would make the shortcut ambiguous, and Qt would then trigger neither.
  EXPECT_EQ(&item("Lumivane", "Quit"), &commands->quitAction());
  showActive();
  QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(quits, 1);
}

TEST_F(MenuBarTest, UpdateCheckAndHelpOpenTheBuildsAddressesOrFallBack) {
  const QUrl releases(QStringLiteral("https://example.org/lumivane/releases"));
  const QUrl help(QStringLiteral("https://example.org/lumivane/help"));
  // Each case sets one link and leaves the other empty, so the item must use its own. Without a
  // release page the update check gives a notice; without a help address, help opens the README.
  const struct {
    const char* name;
    BuildLinks links;
    const char* item;
    const char* menu;
    QString openedURLEnd;  // empty: nothing opened
    QStringList notices;
  } cases[] = {
      {"release page",
       {.releasePage = releases, .help = {}},
       "Check for Updates…",
       "Lumivane",
       releases.toString(),
       {}},
      {"no release page",
       {.releasePage = {}, .help = help},
       "Check for Updates…",
       "Lumivane",
       {},
       {"Check for Updates"}},
      {"help address", {.releasePage = {}, .help = help}, "Lumivane Help", "Help", help.toString(), {}},
      {"bundled README", {.releasePage = releases, .help = {}}, "Lumivane Help", "Help", "/README.md", {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // A new bar for each case, with what the previous one recorded cleared away.
    install(each.links);
    openedURLs.clear();
    notices.clear();
    item(each.menu, each.item).trigger();
    if (each.openedURLEnd.isEmpty()) {
      EXPECT_TRUE(openedURLs.isEmpty());
    } else {
      // Checked with an assertion because front() needs an element. Only the end of the address is
      // compared, as the folder holding the README depends on the installation.
      ASSERT_EQ(openedURLs.size(), 1);
      EXPECT_TRUE(openedURLs.front().toString().endsWith(each.openedURLEnd))
          << openedURLs.front().toString().toStdString();
    }
    EXPECT_EQ(notices, each.notices);
  }
}

TEST_F(MenuBarTest, SettingsOpensOneWindowAndRaisesItAgain) {
  install();
  // The settings window is not made until it is first asked for.
  EXPECT_EQ(commands->settingsWindow(), nullptr);
  item("Lumivane", "Settings…").trigger();
  SettingsWindow* first = commands->settingsWindow();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());

  first->close();
  item("Lumivane", "Settings…").trigger();
  // The same pointer after closing: close() only hid the window, and the second request shows it
  // again.
  EXPECT_EQ(commands->settingsWindow(), first);
  EXPECT_TRUE(first->isVisible());
}

TEST_F(MenuBarTest, WindowItemBringsTheMainWindowBackOnceItCan) {
  install();
  int opened = 0;
  // With no function set, the item does nothing and does not fail, so the count below is 1 and not
  // 2.
  item("Window", "Lumivane").trigger();  // before the main window installed its way back
  shared->appDelegate.openMainWindow = [&opened] { ++opened; };
  item("Window", "Lumivane").trigger();
  EXPECT_EQ(opened, 1);
}

// Asked each time the menu opens: a tray can go away while the application runs.
TEST_F(MenuBarTest, WithoutATrayTheWindowMenuOpensThePanel) {
  install();
  bool lacksTray = false;
  int panels = 0;
  // Set after install(), so the menu has to ask at each opening; an answer kept from when the bar
  // was built would never list the panel.
  commands->lacksTray = [&lacksTray] { return lacksTray; };
  commands->openPanel = [&panels] { ++panels; };
  EXPECT_EQ(items("Window"), (std::vector<std::string>{"Lumivane"}));
  lacksTray = true;
  EXPECT_EQ(items("Window"), (std::vector<std::string>{"Lumivane", "Tray Panel"}));
  item("Window", "Tray Panel").trigger();
  EXPECT_EQ(panels, 1);
}

TEST_F(MenuBarTest, MoveToApplicationsIsListedWhileThePortableCopyCouldMove) {
  install();
  bool movable = false;
  int moves = 0;
  // Like the tray, this is asked again at each opening, so changing movable is enough to make the
  // item appear.
  commands->canMoveToApplications = [&movable] { return movable; };
  commands->moveToApplications = [&moves] { ++moves; };
  EXPECT_EQ(items("Lumivane")[1], "Check for Updates…");
  // The divider directly after the update check shows that the place of the move item is empty.
  EXPECT_EQ(items("Lumivane")[2], "---") << "an installed copy lists no move";

  movable = true;
  EXPECT_EQ(items("Lumivane"),
            (std::vector<std::string>{"About Lumivane", "Check for Updates…", "Move to Applications Folder…", "---",
                                      "Settings… [Ctrl+,]", "---", "Quit [Ctrl+Q]"}));
  item("Lumivane", "Move to Applications Folder…").trigger();
  EXPECT_EQ(moves, 1);
}

// Ctrl+Z while typing in the in-place editor undoes the typing; the saved sign deleted before the
// edit stays deleted until Undo is asked for with no text field focused.
TEST_F(MenuBarTest, UndoInTheSignEditorUndoesTheTypingAndLeavesTheSavedSigns) {
  install();
  showActive();
  // Done before the edit begins, so the stack already has something to undo while the editor has
  // the focus.
  deleteSavedSign();
  SignEditor& editor = openSignEditor(QStringLiteral("Doors"));
  QTest::keyClicks(&editor, QStringLiteral(" open"));
  ASSERT_EQ(editorDraft, QStringLiteral("Doors open"));

  // One key press takes back all five typed characters: the run of typing is a single step, and
  // "Doors open" becomes "Doors".
  QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editorDraft, QStringLiteral("Doors"));
  EXPECT_TRUE(shared->saved.signs().empty());
  EXPECT_TRUE(undoStack.canUndo());

  // The Edit menu's items follow the editor too.
  EXPECT_TRUE(item("Edit", "Redo").isEnabled());
  item("Edit", "Redo").trigger();
  EXPECT_EQ(editorDraft, QStringLiteral("Doors open"));
  item("Edit", "Undo").trigger();
  EXPECT_EQ(editorDraft, QStringLiteral("Doors"));
  EXPECT_TRUE(shared->saved.signs().empty());
  EXPECT_TRUE(item("Edit", "Paste").isEnabled());
  // Nothing is selected after the undo, so there is nothing to copy; Select All then enables Copy
  // and Cut.
  EXPECT_FALSE(item("Edit", "Copy").isEnabled());
  item("Edit", "Select All").trigger();
  EXPECT_TRUE(item("Edit", "Copy").isEnabled());
  EXPECT_TRUE(item("Edit", "Cut").isEnabled());
  // From 0 to 5, the whole of the five characters in "Doors".
  EXPECT_EQ(editor.selection(), (TextRange{0, 5}));

  // With no text field focused, Undo is the saved signs' again.
  window->setFocus();
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(shared->saved.signs().size(), 1u);
}

// A menu of the menu bar opened and closed during an edit, by Escape or by choosing an item:
// the keys typed afterwards, sent where the application now sends keys, reach the editor.
TEST_F(MenuBarTest, TypingGoesOnInTheSignEditorAfterAMenuOpenedAndClosed) {
  install();
  showActive();
  SignEditor& editor = openSignEditor(QStringLiteral("Hi"));
  QMenuBar& bar = *window->menuBar();
  // The cases build on each other in one editor: "Hi" gets a 1, then a 2, and in the last case the
  // 3 replaces the text that Select All selected.
  struct Case {
    const char* menu;
    const char* chosen;  // none: closed with Escape
    QString expected;
  };
  const Case cases[] = {
      {"Edit", nullptr, QStringLiteral("Hi1")},
      {"View", nullptr, QStringLiteral("Hi12")},
      {"Edit", "Select All", QStringLiteral("3")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.menu) + (c.chosen ? " choosing " : " closed") + (c.chosen ? c.chosen : ""));
    QMenu& shown = menu(QString::fromLatin1(c.menu));
    // Opens the menu from the bar for real, instead of only emitting aboutToShow, because the loss
    // and return of the focus is what is tested.
    bar.setActiveAction(shown.menuAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.isVisible(); }));
    if (c.chosen) {
      QAction* chosen = nullptr;
      // Searched in the open menu directly; item() would emit aboutToShow a second time while it
      // is showing.
      for (QAction* action : shown.actions()) {
        if (shownTitle(*action) == QString::fromLatin1(c.chosen)) chosen = action;
      }
      ASSERT_TRUE(chosen);
      // Highlights the item so that Return chooses it, as a user at the keyboard would.
      shown.setActiveAction(chosen);
      QTest::keyClick(&shown, Qt::Key_Return);
    } else {
      QTest::keyClick(&shown, Qt::Key_Escape);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isVisible(); }));
    // The key goes to whatever has the focus now. Sending it straight to the editor would pass
    // even if the focus had not come back.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    // The distance of c from the start of the array is the case's index, so the digits typed are
    // 1, 2 and 3. This needs c to be a reference into the array.
    QTest::keyClick(focus, static_cast<Qt::Key>(Qt::Key_0 + (&c - cases) + 1));
    EXPECT_EQ(editorDraft, c.expected);
    // Losing the focus to a menu must not count as the end of the edit.
    EXPECT_FALSE(editor.isEnding());
  }
}

}  // namespace
}  // namespace lumivane
