/*
 * Checks how the list of saved signs loads, changes and reaches the settings. Tests put encoded
 * bytes into the settings or save boards through a store, act on the list, then compare the signs
 * in memory with those decoded again from the settings. A signal spy on the settings counts writes
 * where an action must cause none. Bytes have to be in place before the store is built, because
 * its constructor loads them. Deletion takes an optional undo stack, and the later tests follow
 * signs through undo, redo and the end of the store itself.
 */
#include "content/saved_signs.h"

#include "content_fixture.h"
#include "platform/aside_copies.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace lumivane {
namespace {

class SavedSignsTest : public testing::ContentTest {
 protected:
  // Builds a store over the current settings, so it loads whatever was put there beforehand. The
  // previous store is destroyed, and a reference returned by an earlier call must not be used
  // after that.
  SavedSigns& makeStore() {
    store_ = std::make_unique<SavedSigns>(*defaults_);
    return *store_;
  }

  // Saves one sign per message, each from a board showing it; the last one ends up first.
  std::vector<QUuid> saveMessages(SavedSigns& store, const QStringList& messages) {
    for (const QString& message : messages) {
      model_->submit(message);
      store.saveCurrent(*model_, *look_);
    }
    // The identifiers come back in list order, not in saving order: after saving C, B, A, ids[0]
    // belongs to A. Signs the store already held are included.
    std::vector<QUuid> ids;
    for (const SavedSign& sign : store.signs()) ids.push_back(sign.id);
    return ids;
  }

  // Reads the list in memory through store_, so a store must exist; storedMessages() needs only
  // the settings.
  QStringList messages() const {
    QStringList result;
    for (const SavedSign& sign : store_->signs()) result << sign.message;
    return result;
  }

  // What the stored copy holds now, read as the next launch would.
  QStringList storedMessages() const {
    QStringList result;
    const auto stored = decodeSavedSigns(defaults_->bytes(SavedSigns::kDefaultsKey).value_or(QByteArray()));
    // The marker makes a comparison fail when even one stored sign cannot be read, instead of
    // passing on the signs that could.
    if (!stored || stored->unreadable > 0) return {"<unreadable>"};
    for (const SavedSign& sign : stored->signs) result << sign.message;
    return result;
  }

  QString asidePath() const {
    return QFileInfo(defaults_->filePath()).dir().filePath(QString::fromLatin1(SavedSigns::kAsideName));
  }

  std::unique_ptr<SavedSigns> store_;
};

TEST_F(SavedSignsTest, AnUnreadableStoredListLoadsEmptyIsNotWrittenBackAndIsKeptAside) {
  // This is well-formed JSON, but its only record has nothing beyond an identifier and a message,
  // so it is the reading of the sign that fails.
  const std::string unreadable = R"([{"id":"6F1C2B3A-9D4E-4F5A-8B7C-0A1B2C3D4E5F","message":"Hi"}])";
  storeBytes(SavedSigns::kDefaultsKey, unreadable);
  // The spy starts after the bytes are stored and before the store is built, so it counts only
  // what loading writes.
  QSignalSpy writes(defaults_.get(), &Defaults::valueChanged);
  SavedSigns& store = makeStore();
  EXPECT_TRUE(store.signs().empty());
  EXPECT_EQ(writes.count(), 0);
  EXPECT_EQ(storedBytes(SavedSigns::kDefaultsKey), unreadable);

  // The next change replaces the stored list, but its bytes survive beside the settings file.
  const QStringList aside = asideCopies(asidePath());
  // The test must stop here if there is no copy, since front() below needs an element.
  ASSERT_EQ(aside.size(), 1);
  QFile copy(aside.front());
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll().toStdString(), unreadable);
}

// One sign a newer build wrote with a material this one does not know must not cost the others;
// the list as stored, that sign included, is kept beside the settings file.
TEST_F(SavedSignsTest, AnUnreadableSignIsLeftOutAndTheWholeListKeptAside) {
  SavedSign first, last;
  first.message = "First";
  last.message = "Last";
  Json stored = Json::parse(encodeSavedSigns({first, last})->toStdString());
  // A copy of the first record, identifier included, with only the material and message changed.
  // At index 1 it has a readable sign on either side, and both must survive in order.
  Json newer = stored[0];
  newer["materialStyle"] = "hologram";
  newer["message"] = "Newer";
  stored.insert(stored.begin() + 1, newer);
  storeBytes(SavedSigns::kDefaultsKey, stored.dump());
  QSignalSpy writes(defaults_.get(), &Defaults::valueChanged);

  SavedSigns& store = makeStore();
  EXPECT_EQ(messages(), (QStringList{"First", "Last"}));
  EXPECT_EQ(writes.count(), 0);
  const QStringList aside = asideCopies(asidePath());
  ASSERT_EQ(aside.size(), 1);
  QFile copy(aside.front());
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll().toStdString(), stored.dump());

  // The first change after loading writes back just the signs that were read: the stored list now
  // decodes with nothing unreadable in it.
  store.remove(store.signs().back().id);
  EXPECT_EQ(storedMessages(), QStringList{"First"});
}

TEST_F(SavedSignsTest, AReadableStoredListLoadsInOrderWithoutAWrite) {
  SavedSign first, second;
  first.message = "First";
  second.message = "Second";
  storeBytes(SavedSigns::kDefaultsKey, encodeSavedSigns({first, second})->toStdString());
  QSignalSpy writes(defaults_.get(), &Defaults::valueChanged);
  SavedSigns& store = makeStore();
  // Compares the signs themselves, not just their messages as most checks here do.
  EXPECT_EQ(store.signs(), (std::vector<SavedSign>{first, second}));
  EXPECT_FALSE(store.lastAppliedID());
  EXPECT_EQ(writes.count(), 0);
  EXPECT_TRUE(asideCopies(asidePath()).isEmpty());
}

// A list edited or merged by hand may hold two signs with one identifier; deleting the second
// must not take the first.
TEST_F(SavedSignsTest, SignsSharingAnIdentifierAreToldApartOnLoading) {
  SavedSign first, second, third;
  first.message = "First";
  second.message = "Second";
  second.id = first.id;
  third.message = "Third";
  third.id = first.id;
  storeBytes(SavedSigns::kDefaultsKey, encodeSavedSigns({first, second, third})->toStdString());
  SavedSigns& store = makeStore();
  ASSERT_EQ(store.signs().size(), 3u);
  // The uppermost holder keeps the shared identifier; the two below it get new ones, which must
  // differ from each other too.
  EXPECT_EQ(store.signs()[0].id, first.id);
  EXPECT_NE(store.signs()[1].id, first.id);
  EXPECT_NE(store.signs()[2].id, first.id);
  EXPECT_NE(store.signs()[1].id, store.signs()[2].id);

  store.remove(store.signs()[1].id);
  EXPECT_EQ(messages(), (QStringList{"First", "Third"}));
  EXPECT_EQ(storedMessages(), (QStringList{"First", "Third"}));
}

TEST_F(SavedSignsTest, SavingAddsTheBoardOnceAtTheFront) {
  SavedSigns& store = makeStore();
  saveMessages(store, {"Older", "Newer"});
  EXPECT_EQ(messages(), QStringList({"Newer", "Older"}));
  EXPECT_EQ(storedMessages(), QStringList({"Newer", "Older"}));

  // The board equals a sign further down: nothing is added and nothing moves.
  model_->submit("Older");
  // Created after submit() so that anything the model writes for itself is not counted.
  QSignalSpy writes(defaults_.get(), &Defaults::valueChanged);
  // The result is true although nothing is added: it tells that the board is in the list, not that
  // the list grew.
  EXPECT_TRUE(store.saveCurrent(*model_, *look_));
  EXPECT_TRUE(store.saveCurrent(*model_, *look_));
  EXPECT_EQ(messages(), QStringList({"Newer", "Older"}));
  EXPECT_EQ(writes.count(), 0);

  // An explicit message takes the model's place, in the saved record too.
  EXPECT_TRUE(store.saveCurrent(*model_, *look_, QStringLiteral("Typed")));
  // The model still holds "Older", which is already listed, so the new entry can come only from
  // the explicit message. The material is still taken from the look.
  EXPECT_EQ(messages(), QStringList({"Typed", "Newer", "Older"}));
  EXPECT_EQ(store.signs().front().materialStyle, look_->materialStyle());
  EXPECT_EQ(storedMessages(), messages());
  // Saving a board does not count as applying a sign.
  EXPECT_FALSE(store.lastAppliedID());
}

TEST_F(SavedSignsTest, TheBoardsSignIsTheOneAppliedLastWhileItMatchesElseTheUpperOne) {
  model_->submit("Same");
  SavedSign upper = SavedSign::fromBoard(*model_, *look_);
  SavedSign lower = upper;
  // Without its own identifier the lower sign would get a new one on loading, and lower.id would
  // no longer name it.
  lower.id = QUuid::createUuid();
  storeBytes(SavedSigns::kDefaultsKey, encodeSavedSigns({upper, lower})->toStdString());
  SavedSigns& loaded = makeStore();
  // Both signs equal the board and none has been applied yet, so the upper one wins.
  EXPECT_EQ(loaded.matchingSignID(*model_, *look_), upper.id);

  loaded.apply(lower, *model_, *look_, transport_);
  EXPECT_EQ(loaded.matchingSignID(*model_, *look_), lower.id);
  // Mirroring makes the board differ from both signs. The sign applied last is still remembered,
  // so undoing the change leads back to the lower one, not the upper.
  model_->setMirrored(true);
  EXPECT_EQ(loaded.matchingSignID(*model_, *look_), std::nullopt);
  model_->setMirrored(false);
  EXPECT_EQ(loaded.matchingSignID(*model_, *look_), lower.id);
}

TEST_F(SavedSignsTest, ApplyingSetsTheLookModelAndTransportButNotTheList) {
  SavedSign sign;
  // The model collapses these spaces to "Open late" and limits the speed of 20 to its maximum. The
  // saved sign must keep both as given, which the last check of the list confirms.
  sign.message = "  Open   late ";
  sign.materialStyle = MaterialStyle::nixie;
  sign.colorMode = ColorMode::named(ColorMode::Kind::green);
  sign.scrollSpeedMultiplier = 20;  // the model keeps its own range
  sign.overlayKind = DynamicOverlayKind::countdown;
  sign.countdownDuration = 120;
  storeBytes(SavedSigns::kDefaultsKey, encodeSavedSigns({sign})->toStdString());
  SavedSigns& store = makeStore();
  // The board is stopped and the transport paused first, so that playing and unpaused afterwards
  // can only be the work of apply().
  model_->signOff();
  transport_.setPaused(true);
  QSignalSpy writes(defaults_.get(), &Defaults::valueChanged);

  store.apply(sign, *model_, *look_, transport_);
  EXPECT_EQ(look_->materialStyle(), MaterialStyle::nixie);
  EXPECT_EQ(model_->message(), "Open late");
  EXPECT_TRUE(model_->isPlaying());
  EXPECT_EQ(model_->colorMode(), sign.colorMode);
  EXPECT_EQ(model_->scrollSpeedMultiplier(), SignModel::kMaxScrollSpeed);
  EXPECT_EQ(model_->overlayKind(), DynamicOverlayKind::countdown);
  EXPECT_TRUE(model_->timer().isRunning());
  EXPECT_EQ(model_->timer().countdownDuration, 120);
  EXPECT_FALSE(transport_.isPaused());
  EXPECT_EQ(store.lastAppliedID(), sign.id);
  // The model and the look may store their own state while a sign is applied, so the keys are
  // checked rather than the number of writes.
  for (const auto& arguments : writes) EXPECT_NE(arguments.at(0).toString(), SavedSigns::kDefaultsKey);
  EXPECT_EQ(store.signs(), std::vector<SavedSign>{sign});
}

TEST_F(SavedSignsTest, UndoPutsADeletedSignBackAndRedoRemovesItAgain) {
  SavedSigns& store = makeStore();
  const auto ids = saveMessages(store, {"C", "B", "A"});  // A, B, C
  // Applies B, the sign deleted next, so that the test also follows the last applied identifier:
  // deletion clears it, undo restores it and redo clears it again.
  store.apply(store.signs()[1], *model_, *look_, transport_);
  QUndoStack undo;

  store.remove(ids[1], &undo);
  EXPECT_EQ(messages(), QStringList({"A", "C"}));
  EXPECT_EQ(storedMessages(), messages());
  EXPECT_FALSE(store.lastAppliedID());
  EXPECT_EQ(undo.undoText(), "Delete");

  undo.undo();
  EXPECT_EQ(messages(), QStringList({"A", "B", "C"}));
  EXPECT_EQ(storedMessages(), messages());
  EXPECT_EQ(store.lastAppliedID(), ids[1]);
  EXPECT_EQ(undo.redoText(), "Delete");

  undo.redo();
  EXPECT_EQ(messages(), QStringList({"A", "C"}));
  EXPECT_EQ(storedMessages(), messages());
  EXPECT_FALSE(store.lastAppliedID());

  // A second undo shows that the command can still restore both the sign and the identifier after
  // a redo.
  undo.undo();
  EXPECT_EQ(messages(), QStringList({"A", "B", "C"}));
  EXPECT_EQ(store.lastAppliedID(), ids[1]);
}

TEST_F(SavedSignsTest, UndoAppendsASignWhosePlaceIsPastTheEnd) {
  SavedSigns& store = makeStore();
  const auto ids = saveMessages(store, {"5", "4", "3", "2", "1"});
  QUndoStack undo;
  // Sign 5 is deleted from index 4. Signs 1 and 2 then go without an undo stack, which leaves 3
  // and 4; index 4 is now past the end of a list of two, so undo puts 5 last.
  store.remove(ids[4], &undo);
  store.remove(ids[0]);
  store.remove(ids[1]);
  EXPECT_EQ(undo.count(), 1);
  undo.undo();
  EXPECT_EQ(messages(), QStringList({"3", "4", "5"}));
  EXPECT_EQ(storedMessages(), messages());
}

TEST_F(SavedSignsTest, OneUndoOfAGroupRestoresEverySignAtItsPlace) {
  SavedSigns& store = makeStore();
  const auto ids = saveMessages(store, {"D", "C", "B", "A"});
  QUndoStack undo;
  undo.beginMacro("Delete");
  // D leaves index 3, then B leaves index 1. The stack undoes a macro in reverse order, so B
  // returns to index 1 first and the list is long enough again for D at index 3.
  store.remove(ids[3], &undo);
  store.remove(ids[1], &undo);
  undo.endMacro();
  EXPECT_EQ(messages(), QStringList({"A", "C"}));
  undo.undo();
  EXPECT_EQ(messages(), QStringList({"A", "B", "C", "D"}));
  EXPECT_EQ(storedMessages(), messages());
}

TEST_F(SavedSignsTest, DeletingAnUnknownSignChangesAndPushesNothing) {
  SavedSigns& store = makeStore();
  saveMessages(store, {"Only"});
  QUndoStack undo;
  QSignalSpy writes(defaults_.get(), &Defaults::valueChanged);
  store.remove(QUuid::createUuid(), &undo);
  store.remove(QUuid::createUuid());
  EXPECT_EQ(undo.count(), 0);
  EXPECT_EQ(writes.count(), 0);
  EXPECT_EQ(messages(), QStringList({"Only"}));
}

TEST_F(SavedSignsTest, MovingLeavesTheSignAtTheTargetIndexAndStoresTheOrder) {
  struct Case {
    std::size_t from, to;
    QStringList order;
  };
  const Case cases[] = {
      {0, 2, {"B", "C", "A", "D"}},  // downwards: the signs passed over move up one place
      {3, 1, {"A", "D", "B", "C"}},  // upwards: they move down one place
      {0, 3, {"B", "C", "D", "A"}}, {2, 0, {"C", "A", "B", "D"}}, {1, 1, {"A", "B", "C", "D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    // Each case starts from empty settings, or the signs saved by the case before would still be
    // in the list.
    freshDefaults();
    SavedSigns& store = makeStore();
    saveMessages(store, {"D", "C", "B", "A"});
    store.move(c.from, c.to);
    EXPECT_EQ(messages(), c.order);
    EXPECT_EQ(storedMessages(), c.order);
  }

  // Indices past the end change nothing.
  SavedSigns& store = *store_;
  // The store is the one left by the last case, 1 -> 1, whose order is still A, B, C, D. With four
  // signs the valid indices are 0 to 3, so 4 is the first bad target and 7 a bad source.
  QSignalSpy writes(defaults_.get(), &Defaults::valueChanged);
  store.move(0, 4);
  store.move(7, 0);
  EXPECT_EQ(messages(), QStringList({"A", "B", "C", "D"}));
  EXPECT_EQ(writes.count(), 0);
}

TEST_F(SavedSignsTest, AnUndoStackThatOutlivesTheStoreDoesNothing) {
  QUndoStack undo;
  {
    SavedSigns& store = makeStore();
    const auto ids = saveMessages(store, {"Gone"});
    store.remove(ids[0], &undo);
    // The command stays on the stack while its store is destroyed, so undo and redo must notice
    // that the store is gone. The final check reads the settings, as messages() would need store_.
    store_.reset();
  }
  undo.undo();
  undo.redo();
  EXPECT_EQ(storedMessages(), QStringList());
}

}  // namespace
}  // namespace lumivane
