/*
 * Tests the library pane as a whole: which page is open and stored, the history with its expansion
 * and clearing, saving and deleting with undo, and what choosing a sign does to the board. Tests
 * prepare the data behind the pane, open a page with libraryOn(), act on that page's buttons or
 * menus, and read the result from the shown widgets and from the data. A page accessor can give
 * null while another page is open, so a page has to be opened before its helpers are used.
 */
#include "ui/library/sign_library.h"

#include "content/sign_content.h"
#include "library_fixture.h"
#include "ui/library/preset_messages_page.h"
#include "ui/library/recent_messages_page.h"
#include "ui/library/saved_sign_list_model.h"
#include "ui/library/saved_sign_list_view.h"
#include "ui/library/saved_signs_page.h"
#include "ui/panels/pane_tab_header.h"
#include "ui/panels/pane_tabs.h"
#include "ui/thumbnails/board_preview.h"
#include "ui/thumbnails/sign_thumbnail.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using testing::LibraryTest;

class SignLibraryTest : public LibraryTest {
 protected:
  QStringList shownRecents() {
    QStringList shown;
    for (RecentMessageButton* button : library().recentPage()->messageButtons()) shown << button->message();
    return shown;
  }
  // Without an expansion button this is an empty string, which equals the {} in the cases below,
  // so the absence of the button is tested by the same comparison as its text.
  QString expansionTitle() {
    QPushButton* button = library().recentPage()->expansionButton();
    return button ? button->text() : QString();
  }
  // Shows a full-board QR code that fits the library's grid.
  void showQRCodeFullScreen() {
    objects->qr.setContent(QStringLiteral("https://example.com"));
    objects->qr.setPlacement(QRPlacement::full);
    objects->qr.setIsShowing(true);
    ASSERT_EQ(SignContent::current(objects->model, objects->qr, std::nullopt), SignContent::qrCode());
  }
  std::vector<bool> currentRows() {
    std::vector<bool> current;
    SavedSignListModel& model = library().savedPage()->model();
    for (int row = 0; row < model.rowCount(); ++row) {
      current.push_back(model.index(row).data(SavedSignListModel::CurrentRole).toBool());
    }
    return current;
  }
  // Opens the delete confirmation of a saved sign through its row's context menu.
  void deleteThroughMenu(int row) {
    // The menu is owned here and destroyed on return; the confirmation its action opens outlives
    // it and is left for the caller to answer. A failed assertion returns from this helper alone,
    // so the caller goes on.
    std::unique_ptr<QMenu> menu = library().savedPage()->list()->contextMenu(row);
    ASSERT_NE(menu, nullptr);
    menu->actions().front()->trigger();
  }
};

TEST_F(SignLibraryTest, ThePaneShowsTheStoredPageAndStoresTheChosenOne) {
  defaults->set(QString::fromLatin1(PaneState::kLibraryPageKey), QStringLiteral("templates"));
  relaunch();
  SignLibrary& shown = library();
  EXPECT_EQ(shown.tabs()->header()->selectedIndex(), 2);
  EXPECT_NE(shown.presetPage(), nullptr);
  EXPECT_EQ(shown.savedPage(), nullptr);

  // Emitting the header's signal stands for a click on its second segment: index 1 is the recent
  // page, as 2 was the templates.
  emit shown.tabs()->header()->segmentClicked(1);
  settle();
  EXPECT_EQ(defaults->string(QString::fromLatin1(PaneState::kLibraryPageKey)), QStringLiteral("recent"));
  EXPECT_NE(shown.recentPage(), nullptr);
  EXPECT_EQ(shown.presetPage(), nullptr);
}

TEST_F(SignLibraryTest, HistoryShowsFiveMessagesUntilExpandedAndRemembersTheChoice) {
  struct Case {
    const char* name;
    int count;
    bool expanded;
    int shown;
    QString button;
  };
  // The button needs more than five messages. Collapsed, six give five rows and Show More;
  // expanded, six rows and Show Less. Three messages get no button even when expanded, as there is
  // nothing to fold away.
  const Case cases[] = {
      {"five, collapsed", 5, false, 5, {}},
      {"six, collapsed", 6, false, 5, "Show More"},
      {"six, expanded", 6, true, 6, "Show Less"},
      {"three, expanded", 3, true, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    objects->recents.clear();
    // Recorded from the highest number down, because the latest message comes first: Message 1 is
    // recorded last and heads the list.
    for (int index = c.count; index >= 1; --index) objects->recents.record(QStringLiteral("Message %1").arg(index));
    library().setRecentsExpandedAll(c.expanded);
    libraryOn(LibraryPage::recent);
    EXPECT_EQ(shownRecents().size(), c.shown);
    EXPECT_EQ(shownRecents().front(), "Message 1");
    EXPECT_EQ(expansionTitle(), c.button);
    EXPECT_NE(library().recentPage()->clearButton(), nullptr);
  }

  // "Show More" then holds after a relaunch; "Show Less" goes back to five.
  for (int index = 6; index >= 1; --index) objects->recents.record(QStringLiteral("Message %1").arg(index));
  // The last case left Messages 1 to 3 in the history and the list expanded. Recording 6 down to 1
  // on top of them has to give six entries, not nine, since a repeated message adds no second one.
  // The expansion is reset here so that the click below has something to open.
  library().setRecentsExpandedAll(false);
  settle();
  library().recentPage()->expansionButton()->click();
  settle();
  EXPECT_EQ(shownRecents().size(), 6);
  relaunch();
  libraryOn(LibraryPage::recent);
  EXPECT_EQ(shownRecents().size(), 6);
  EXPECT_EQ(expansionTitle(), "Show Less");
  library().recentPage()->expansionButton()->click();
  settle();
  EXPECT_EQ(shownRecents().size(), 5);
  EXPECT_EQ(expansionTitle(), "Show More");
}

TEST_F(SignLibraryTest, ClearingTheHistoryAsksFirst) {
  objects->recents.record(QStringLiteral("Kept"));
  libraryOn(LibraryPage::recent);
  library().recentPage()->clearButton()->click();
  ASSERT_NE(library().confirmation(), nullptr);
  EXPECT_EQ(library().confirmation()->windowTitle(), "Clear all recent messages?");
  EXPECT_EQ(library().confirmation()->windowModality(), Qt::WindowModal);
  answerConfirmation(QStringLiteral("Cancel"));
  EXPECT_EQ(objects->recents.messages(), QStringList({"Kept"}));

  library().recentPage()->clearButton()->click();
  answerConfirmation(QStringLiteral("Clear"));
  EXPECT_TRUE(objects->recents.messages().isEmpty());
  EXPECT_TRUE(shownRecents().isEmpty());
  EXPECT_NE(library().recentPage()->clearButton(), nullptr);
}

TEST_F(SignLibraryTest, SavingARecentMessageWhoseSignIsSavedAddsNothing) {
  objects->model.submit(QStringLiteral("Board"));
  objects->recents.record(QStringLiteral("Older"));
  objects->recents.record(QStringLiteral("Open"));
  libraryOn(LibraryPage::recent);
  RecentMessageButton* open = library().recentPage()->messageButtons().front();

  open->saveAction()->trigger();
  EXPECT_EQ(savedMessages(), QStringList({"Open"}));
  EXPECT_EQ(objects->model.message(), "Board");  // the board stays as it is
  // The button is fetched again instead of reusing the pointer, so the test does not depend on the
  // page keeping its button objects after a save.
  open = library().recentPage()->messageButtons().front();
  open->saveAction()->trigger();
  EXPECT_EQ(savedMessages(), QStringList({"Open"}));

  library().recentPage()->messageButtons().front()->deleteAction()->trigger();
  settle();
  // Board is absent here: submitting a message to the model does not record it, so the history
  // holds just what the test recorded itself.
  EXPECT_EQ(objects->recents.messages(), QStringList({"Older"}));
  EXPECT_EQ(library().recentPage()->messageButtons().size(), 1u);
}

TEST_F(SignLibraryTest, DeletingThroughTheConfirmationCanBeUndoneInPlace) {
  saveMessages({"C", "B", "A"});
  libraryOn(LibraryPage::saved);
  library().apply(objects->saved.signs()[1]);  // B is on the board
  settle();
  EXPECT_EQ(currentRows(), (std::vector<bool>{false, true, false}));

  // Dismissing forgets the pending sign; nothing is deleted.
  deleteThroughMenu(1);
  ASSERT_TRUE(library().pendingDelete());
  EXPECT_EQ(library().confirmation()->windowTitle(), "Delete this saved sign?");
  EXPECT_EQ(library().confirmation()->text(), "Delete this saved sign?");
  EXPECT_EQ(library().confirmation()->informativeText(), "<span>B</span>");
  library().confirmation()->reject();
  settle();
  EXPECT_FALSE(library().pendingDelete());
  EXPECT_EQ(savedMessages(), QStringList({"A", "B", "C"}));

  deleteThroughMenu(1);
  answerConfirmation(QStringLiteral("Delete"));
  EXPECT_FALSE(library().pendingDelete());
  EXPECT_EQ(savedMessages(), QStringList({"A", "C"}));
  EXPECT_EQ(library().savedPage()->model().rowCount(), 2);
  EXPECT_EQ(objects->undo.undoText(), "Delete");

  objects->undo.undo();
  settle();
  // B returns to index 1 and not to the front, where a newly saved sign goes, and it is marked as
  // current again because it was the applied one before the delete.
  EXPECT_EQ(savedMessages(), QStringList({"A", "B", "C"}));
  EXPECT_EQ(currentRows(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(library().savedPage()->model().signAt(1)->message, "B");
}

TEST_F(SignLibraryTest, NothingTheLibraryShowsTakesAFullBoardQRCodeAway) {
  saveMessages({"Saved"});
  objects->recents.record(QStringLiteral("Recent"));
  showQRCodeFullScreen();

  libraryOn(LibraryPage::saved);
  library().show();
  settle();
  EXPECT_TRUE(library().savedPage()->qrNotice()->isVisibleTo(&library()));
  library().savedPage()->qrButton()->click();
  EXPECT_EQ(qrSettingsShown, 1);
  SavedSignListView* list = library().savedPage()->list();
  // A saved sign, a recent message and a preset are chosen in turn, and each does reach the
  // board's message. The QR state is checked after the three clicks, so it shows that they changed
  // the sign without taking the code away.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->rowRect(0).center());
  EXPECT_EQ(objects->model.message(), "Saved");

  libraryOn(LibraryPage::recent);
  library().recentPage()->messageButtons().front()->click();
  EXPECT_EQ(objects->model.message(), "Recent");

  libraryOn(LibraryPage::templates);
  library().presetPage()->thumbnails().front()->click();
  EXPECT_EQ(objects->model.message(), "Welcome!");

  EXPECT_TRUE(objects->qr.isShowingFullScreen());
  libraryOn(LibraryPage::saved);
  EXPECT_TRUE(library().savedPage()->qrNotice()->isVisibleTo(&library()));
  objects->qr.setIsShowing(false);
  settle();
  EXPECT_FALSE(library().savedPage()->qrNotice()->isVisibleTo(&library()));
}

TEST_F(SignLibraryTest, APresetIsSelectedByCanonicalEquivalence) {
  // One string has the accented letter as a single code point, the other an e followed by a
  // combining accent. They are canonically equivalent, so they match although their code units
  // differ.
  EXPECT_EQ(selectedPresetIndex({"Caf\u00e9", "Now open\n10:00 \u2013 19:00"}, QStringLiteral("Cafe\u0301")), 0);
  // The whole text has to match: Now open picks the one-line preset at 0. With the two-line preset
  // alone, an equal first line is not enough and nothing is selected.
  EXPECT_EQ(selectedPresetIndex({"Now open", "Now open\n10:00 \u2013 19:00"}, QStringLiteral("Now open")), 0);
  EXPECT_EQ(selectedPresetIndex({"Now open\n10:00 \u2013 19:00"}, QStringLiteral("Now open")), std::nullopt);

  // The two "Now open" presets: the two-line one only with both lines on the board.
  struct Case {
    QString message;
    std::vector<bool> selected;
  };
  // Each vector has one flag per preset, in page order: the one-line preset is at 1, the two-line
  // one at 2, and a message that is no preset checks none.
  const Case cases[] = {
      {"Now open", {false, true, false, false, false, false, false}},
      {QStringLiteral("Now open\n10:00 \u2013 19:00"), {false, false, true, false, false, false, false}},
      {"Somewhere else", {false, false, false, false, false, false, false}},
  };
  libraryOn(LibraryPage::templates);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    objects->model.submit(c.message);
    settle();
    std::vector<bool> selected;
    for (SignThumbnail* thumbnail : library().presetPage()->thumbnails()) selected.push_back(thumbnail->isChecked());
    EXPECT_EQ(selected, c.selected);
  }
}

TEST_F(SignLibraryTest, TypingIntoTheDraftLeavesTheSavedListAsItIs) {
  saveMessages({"B", "A"});
  libraryOn(LibraryPage::saved);
  // The spy starts once the page is open and filled, so resets from setting it up are not counted
  // against the typing.
  QSignalSpy resets(&library().savedPage()->model(), &QAbstractItemModel::modelReset);
  for (const char* draft : {"H", "He", "Hel"}) objects->model.assignDraft(QString::fromLatin1(draft));
  settle();
  EXPECT_EQ(resets.count(), 0);

  // A change of the list shows at once, and the new sign's row is the current one.
  objects->model.submit(QStringLiteral("C"));
  objects->saved.saveCurrent(objects->model, objects->look);
  settle();
  // C goes to the front, so A moves from row 0 to 1 and B to 2. Row 0 is the current one, as C was
  // on the board when it was saved.
  ASSERT_EQ(library().savedPage()->model().rowCount(), 3);
  EXPECT_EQ(library().savedPage()->model().signAt(1)->message, "A");
  EXPECT_EQ(currentRows(), (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace lumivane
