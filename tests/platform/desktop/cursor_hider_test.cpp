/*
 * Tests a hider that blanks the pointer through Qt's stack of override cursors and shows it again
 * on a mouse move. The whole application shares that stack, so each test has to start with it
 * empty, and the fixture empties it afterwards. The depth of the stack tells what the hider did:
 * it reveals a cursor pushed twice, left behind, or popped although someone else pushed it.
 */
#include "platform/desktop/cursor_hider.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

namespace lumivane {
namespace {

// The override cursors on Qt's stack, counted by popping them; the stack is put back afterwards.
int overrideDepth() {
  std::vector<QCursor> popped;
  while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
    // Copied before the pop, as the pointer leads into the stack that the next call shrinks.
    popped.push_back(*cursor);
    QGuiApplication::restoreOverrideCursor();
  }
  // Popping yields the newest first, so the copies go back in reverse: A then B pop as B, A and
  // are pushed as A, B.
  for (auto it = popped.rbegin(); it != popped.rend(); ++it) QGuiApplication::setOverrideCursor(*it);
  return static_cast<int>(popped.size());
}

bool showsBlankCursor() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor != nullptr && cursor->shape() == Qt::BlankCursor;
}

class CursorHiderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(overrideDepth(), 0); }
  void TearDown() override {
    while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
  }

  // A move as the window system would deliver it, to any object: the hider watches the application.
  void moveTo(QPoint global) {
    QMouseEvent move(QEvent::MouseMove, QPointF(global), QPointF(global), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget_, &move);
  }

  QWidget widget_;
  // Moves are given as offsets from this position, so a move to resting_ itself counts as no
  // movement.
  const QPoint resting_ = QCursor::pos();
};

TEST_F(CursorHiderTest, AMoveShowsThePointerUntilItIsHiddenAgain) {
  CursorHider hider;
  hider.setHidden(true);
  EXPECT_TRUE(showsBlankCursor());
  EXPECT_EQ(overrideDepth(), 1);

  moveTo(resting_ + QPoint(3, 4));
  EXPECT_FALSE(hider.isHidden());
  EXPECT_EQ(overrideDepth(), 0);
  // Later moves touch nothing: no pointer is popped that the hider did not push.
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  moveTo(resting_ + QPoint(9, 9));
  EXPECT_EQ(overrideDepth(), 1);
  QGuiApplication::restoreOverrideCursor();

  hider.setHidden(true);
  EXPECT_TRUE(showsBlankCursor());
  moveTo(resting_ + QPoint(-1, 0));
  EXPECT_EQ(overrideDepth(), 0);
}

TEST_F(CursorHiderTest, AMoveThatLeavesThePointerWhereItRestsKeepsItHidden) {
  CursorHider hider;
  hider.setHidden(true);
  moveTo(resting_);
  EXPECT_TRUE(hider.isHidden());
  EXPECT_TRUE(showsBlankCursor());
}

TEST_F(CursorHiderTest, RepeatedRequestsDoNotStackCursors) {
  CursorHider hider;
  hider.setHidden(true);
  hider.setHidden(true);
  EXPECT_EQ(overrideDepth(), 1);
  // Two requests to hide pushed one cursor, so one request to show takes the depth from 1 to 0 and
  // the next has nothing left to pop.
  hider.setHidden(false);
  EXPECT_EQ(overrideDepth(), 0);
  hider.setHidden(false);
  EXPECT_EQ(overrideDepth(), 0);
}

TEST_F(CursorHiderTest, ShowingStopsWatchingMoves) {
  CursorHider hider;
  hider.setHidden(true);
  hider.setHidden(false);
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  moveTo(resting_ + QPoint(5, 5));
  // The 1 is the wait cursor; a hider still watching would have popped it and left 0.
  EXPECT_EQ(overrideDepth(), 1);
}

TEST_F(CursorHiderTest, AHiderThatGoesAwayShowsThePointer) {
  {
    CursorHider hider;
    hider.setHidden(true);
  }
  EXPECT_EQ(overrideDepth(), 0);
}

}  // namespace
}  // namespace lumivane
