/*
 * Checks how saving and removing the current board change the list of saved signs, the open edit
 * and the undo stack. Most tests call setBoardSaved directly on the shared objects, with or
 * without a stack; the last goes through the window and its own stack. Signs are compared by id
 * where order and identity matter.
 */
#include "main_window_fixture.h"
#include "shell/saved_board.h"

#include <QUndoStack>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

class SavedBoardTest : public testing::MainWindowTest {
 protected:
  // Ids come in list order, so comparing two results checks position as well as membership.
  std::vector<QUuid> savedIDs() {
    std::vector<QUuid> ids;
    for (const SavedSign& sign : shared().saved.signs()) ids.push_back(sign.id);
    return ids;
  }
};

TEST_F(SavedBoardTest, SavingDuringAnEditSavesTheCommittedMessage) {
  testing::SharedObjects& s = shared();
  s.model.submit(QStringLiteral("Before"));
  s.editing.begin(s.model);
  s.model.setLiveDraft(QStringLiteral("Typed"));

  // The edit is still open here with "Typed" as its draft over "Before"; saving has to commit it
  // first, or the saved sign would hold "Before".
  setBoardSaved(true, s.saved, s.editing, s.model, s.look, s.qr, nullptr);
  EXPECT_FALSE(s.editing.isEditing());
  EXPECT_EQ(s.model.message(), QStringLiteral("Typed"));
  ASSERT_EQ(s.saved.signs().size(), 1u);
  EXPECT_EQ(s.saved.signs().front().message, QStringLiteral("Typed"));
  EXPECT_TRUE(boardIsSaved(s.saved, s.model, s.look));

  // Saving a board that is saved already adds nothing.
  setBoardSaved(true, s.saved, s.editing, s.model, s.look, s.qr, nullptr);
  EXPECT_EQ(s.saved.signs().size(), 1u);
}

// Two saved signs equal to the board, with another between them.
TEST_F(SavedBoardTest, RemovingDeletesEveryMatchAndOneUndoRestoresThemInOrder) {
  {
    // These objects only prepare the settings file and are gone before shared() builds the real
    // ones, which read the message and the list from it.
    SignModel model(*defaults);
    SignLook look(*defaults);
    model.submit(QStringLiteral("Twice"));
    const SavedSign first = SavedSign::fromBoard(model, look);
    const SavedSign other = SavedSign::fromBoard(model, look, QStringLiteral("Other"));
    const SavedSign second = SavedSign::fromBoard(model, look);
    defaults->set(QString::fromLatin1(SavedSigns::kDefaultsKey), *encodeSavedSigns({first, other, second}));
  }
  testing::SharedObjects& s = shared();
  ASSERT_EQ(s.model.message(), QStringLiteral("Twice"));
  const std::vector<QUuid> before = savedIDs();
  ASSERT_EQ(before.size(), 3u);
  ASSERT_TRUE(boardIsSaved(s.saved, s.model, s.look));

  // Being local, the stack and its steps are destroyed before TearDown releases the saved signs.
  QUndoStack undo;
  setBoardSaved(false, s.saved, s.editing, s.model, s.look, s.qr, &undo);
  // From ids {a, b, c} only b is left; undo must give back a and c with their old ids, on either
  // side of b.
  EXPECT_EQ(savedIDs(), std::vector<QUuid>{before[1]});
  EXPECT_FALSE(boardIsSaved(s.saved, s.model, s.look));
  EXPECT_EQ(undo.count(), 1) << "one step removes both";

  undo.undo();
  EXPECT_EQ(savedIDs(), before);
  undo.redo();
  EXPECT_EQ(savedIDs(), std::vector<QUuid>{before[1]});

  // Nothing matches now: nothing is deleted and no step is added.
  setBoardSaved(false, s.saved, s.editing, s.model, s.look, s.qr, &undo);
  // Undo and redo leave the count at 1, so a step pushed by the call above would show as 2.
  EXPECT_EQ(undo.count(), 1);
  EXPECT_EQ(savedIDs(), std::vector<QUuid>{before[1]});
}

TEST_F(SavedBoardTest, WithoutAnUndoStackTheMatchesAreDeletedAllTheSame) {
  testing::SharedObjects& s = shared();
  s.model.submit(QStringLiteral("Once"));
  s.saved.saveCurrent(s.model, s.look);
  setBoardSaved(false, s.saved, s.editing, s.model, s.look, s.qr, nullptr);
  EXPECT_TRUE(s.saved.signs().empty());
}

// The window's toggle removes through the window's undo stack.
TEST_F(SavedBoardTest, TheWindowRemovesThroughItsUndoStack) {
  testing::SharedObjects& s = shared();
  s.model.submit(QStringLiteral("Kept"));
  s.saved.saveCurrent(s.model, s.look);
  window().setBoardSaved(false);
  EXPECT_TRUE(s.saved.signs().empty());
  ASSERT_EQ(window().undoStack()->count(), 1);
  window().undoStack()->undo();
  EXPECT_TRUE(window().isBoardSaved());
}

}  // namespace
}  // namespace lumivane
