/*
 * Drives the row widgets of the saved page directly: a test picks a row by index, hands it drag or
 * hover events and compares the order in memory, the stored bytes and the row's own labels, button
 * and badge with what is expected. Four saved signs make rows 0 to 3 read A, B, C, D. A reorder
 * runs from beginDrag() on the library through a row's drag handler to the saved signs, after
 * which rows are looked up again by index.
 */
#include "ui/library/saved_sign_row.h"

#include "library_fixture.h"
#include "ui/library/saved_signs_page.h"
#include "ui/library/sign_reorder.h"
#include "ui/thumbnails/board_preview.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using testing::LibraryTest;

class SavedSignRowTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    saveMessages({"D", "C", "B", "A"});
    libraryOn(LibraryPage::saved);
  }

  // Looks the row up again on each call, because after a reorder or a save the same index can
  // stand for another sign. at() throws when the index has no row.
  SavedSignRow& row(int index) { return *library().savedPage()->rows().at(static_cast<std::size_t>(index)); }

 public:
  QUuid id(int index) const { return objects->saved.signs().at(static_cast<std::size_t>(index)).id; }

  // A drag carrying `text` enters the row at `index`, as the window system would deliver it.
  void dragEnter(int index, const QString& text) {
    QMimeData carried;
    carried.setText(text);
    // The point is in the row's own coordinates and is the same whichever row is meant, so the
    // target of a move has to come from the row that gets the event, not from the position.
    QDragEnterEvent event(QPoint(10, 10), Qt::MoveAction, &carried, Qt::LeftButton, Qt::NoModifier);
    row(index).handleDragEnter(event);
    EXPECT_TRUE(event.isAccepted());
    settle();
  }
  void drop(int index) {
    QMimeData carried;
    carried.setText(QStringLiteral("whatever"));
    QDropEvent event(QPointF(10, 10), Qt::MoveAction, &carried, Qt::LeftButton, Qt::NoModifier);
    row(index).handleDrop(event);
    EXPECT_TRUE(event.isAccepted());
    settle();
  }
  static QString text(const QUuid& id) { return id.toString(QUuid::WithoutBraces); }

 protected:
  QStringList storedMessages() const {
    QStringList result;
    const auto stored = decodeSavedSigns(defaults->bytes(SavedSigns::kDefaultsKey).value_or(QByteArray()));
    // Stored bytes that do not decode give a marker that equals no message in these tests, so the
    // comparison fails and says why.
    if (!stored) return {"<unreadable>"};
    for (const SavedSign& sign : *stored) result << sign.message;
    return result;
  }
};

TEST_F(SavedSignRowTest, ASignDraggedOverRowsMovesThereAndEachOrderIsStored) {
  const QUuid first = id(0);
  library().beginDrag(first);
  EXPECT_EQ(text(first).size(), 36);
  // A is taken out at 0 and put in at index 2 of B, C, D, giving B, C, A, D.
  dragEnter(2, text(first));
  EXPECT_EQ(savedMessages(), QStringList({"B", "C", "A", "D"}));
  EXPECT_EQ(storedMessages(), savedMessages());

  // The rows follow the list: the dragged sign's row now stands third.
  EXPECT_EQ(row(2).sign().id, first);
  dragEnter(0, text(first));
  EXPECT_EQ(savedMessages(), QStringList({"A", "B", "C", "D"}));
  EXPECT_EQ(storedMessages(), savedMessages());

  drop(0);
  EXPECT_EQ(library().draggedSignID(), std::nullopt);
}

TEST_F(SavedSignRowTest, OnlyADragOfAnotherSignOfThisListReorders) {
  struct Case {
    const char* name;
    std::optional<int> dragged;  // the sign whose drag started here, if any
    int over;
    std::function<QString(SavedSignRowTest&)> carried;
  };
  // A move needs both a drag begun in the library and the dragged sign's identifier as the text.
  // The second case has a sign's identifier but no drag, the last two a drag of A but other text.
  const Case cases[] = {
      {"own row", 1, 1, [](SavedSignRowTest& t) { return text(t.id(1)); }},
      {"text from elsewhere", std::nullopt, 2, [](SavedSignRowTest& t) { return text(t.id(0)); }},
      {"other text during a drag", 0, 2, [](SavedSignRowTest&) { return QStringLiteral("Hello"); }},
      {"another sign's identifier", 0, 2, [](SavedSignRowTest& t) { return text(t.id(3)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    library().endDrag();
    if (c.dragged) library().beginDrag(id(*c.dragged));
    dragEnter(c.over, c.carried(*this));
    EXPECT_EQ(savedMessages(), QStringList({"A", "B", "C", "D"}));
  }

  // A sign deleted during its drag moves nothing.
  const QUuid gone = id(0);
  library().beginDrag(gone);
  objects->saved.remove(gone);
  settle();
  dragEnter(1, text(gone));
  EXPECT_EQ(savedMessages(), QStringList({"B", "C", "D"}));
}

TEST_F(SavedSignRowTest, ADragEndedOutsideTheRowsIsForgotten) {
  const QUuid first = id(0);
  library().beginDrag(first);
  dragEnter(1, text(first));
  EXPECT_EQ(savedMessages(), QStringList({"B", "A", "C", "D"}));
  library().endDrag();  // released over the board, say: the moves stay
  EXPECT_EQ(library().draggedSignID(), std::nullopt);

  // Plain text later dragged in carrying that identifier moves nothing.
  dragEnter(3, text(first));
  EXPECT_EQ(savedMessages(), QStringList({"B", "A", "C", "D"}));
  EXPECT_EQ(storedMessages(), savedMessages());
}

TEST_F(SavedSignRowTest, TheDeleteButtonShowsOnHoverAndAsksFirst) {
  SavedSignRow& second = row(1);
  // isHidden() tells whether the button itself was hidden, so the check does not depend on the
  // library being on screen, as isVisible() would.
  EXPECT_TRUE(second.deleteButton()->isHidden());
  EXPECT_EQ(second.deleteButton()->toolTip(), "Delete");
  EXPECT_EQ(second.deleteButton()->accessibleName(), "Delete");

  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(&second, &enter);
  EXPECT_FALSE(second.deleteButton()->isHidden());
  second.deleteButton()->click();
  ASSERT_NE(library().confirmation(), nullptr);
  EXPECT_EQ(library().pendingDelete()->message, "B");
  EXPECT_EQ(savedMessages(), QStringList({"A", "B", "C", "D"}));

  // The question is still unanswered here; leaving the row hides its button all the same.
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&second, &leave);
  EXPECT_TRUE(second.deleteButton()->isHidden());
}

TEST_F(SavedSignRowTest, TheCurrentRowCarriesTheOutlineTheBadgeAndItsDescription) {
  library().apply(objects->saved.signs()[2]);
  settle();
  for (int index = 0; index < 4; ++index) {
    SCOPED_TRACE(index);
    const bool current = index == 2;
    EXPECT_EQ(row(index).isCurrent(), current);
    // isVisibleTo() asks whether the badge would show if its row did, so this too holds without a
    // window on screen.
    EXPECT_EQ(row(index).appliedBadge()->isVisibleTo(&row(index)), current);
    EXPECT_EQ(row(index).accessibleName(), row(index).sign().displayTitle());
    const QString summary = row(index).sign().summary();
    EXPECT_EQ(row(index).accessibleDescription(), current ? summary + ", Applied" : summary);
  }
  EXPECT_EQ(objects->model.message(), "C");
}

TEST_F(SavedSignRowTest, APreviewRunsItsClockOnlyWhenTheSignMovesAndMotionIsNotReduced) {
  struct Case {
    DanmakuPlaybackMode mode;
    DanmakuTextEffect effect;
    bool reduceMotion;
    bool animates;
  };
  // The first four cases are pairs that differ in reduced motion alone: scrolling and blinking
  // each run a clock until motion is reduced. The last has nothing that moves, so its clock is off
  // without that setting.
  const Case cases[] = {
      {DanmakuPlaybackMode::scrolling, DanmakuTextEffect::none, false, true},
      {DanmakuPlaybackMode::scrolling, DanmakuTextEffect::none, true, false},
      {DanmakuPlaybackMode::still, DanmakuTextEffect::blink, false, true},
      {DanmakuPlaybackMode::still, DanmakuTextEffect::blink, true, false},
      {DanmakuPlaybackMode::still, DanmakuTextEffect::none, false, false},
  };
  for (const Case& c : cases) {
    SavedSign sign;
    sign.playbackMode = c.mode;
    sign.textEffect = c.effect;
    EXPECT_EQ(savedSignPreviewAnimates(sign, c.reduceMotion), c.animates)
        << static_cast<int>(c.mode) << " " << static_cast<int>(c.effect) << " " << c.reduceMotion;
  }
}

TEST_F(SavedSignRowTest, AnOverlaySignWithoutTextIsTitledByItsOverlay) {
  objects->model.submit(QString());
  objects->model.setOverlayKind(DynamicOverlayKind::stopwatch);
  objects->saved.saveCurrent(objects->model, objects->look);
  settle();
  // The sign just saved stands first, at row 0. Its message is empty, so a title that merely
  // copied the message would fail the check for not being empty.
  EXPECT_EQ(row(0).titleLabel()->text(), objects->saved.signs().front().displayTitle());
  EXPECT_FALSE(row(0).titleLabel()->text().isEmpty());
}

}  // namespace
}  // namespace lumivane
