#include "ui/main_window/main_window.h"
#include "main_window_fixture.h"

#include "board_view/board_view.h"
#include "board_view/sign_field.h"
#include "board_view/sign_field_qr_overlay.h"
#include "content/sign_content.h"
#include "ui/main_window/board_toolbar.h"
#include "ui/main_window/floating_column.h"
#include "ui/main_window/main_window_board_grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTest>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using testing::settle;
using testing::waitUntil;

class MainWindowShellTest : public testing::MainWindowTest {
 protected:
  // Shows the window with a link's QR code as the card in the board's corner.
  void showQRCardInCorner(bool libraryVisible) {
    shared().navigation.setLibraryVisible(libraryVisible);
    shared().qr.setContent(QStringLiteral("https://example.org/menu"));
    shared().qr.setAsLED(false);
    shared().qr.setPlacement(QRPlacement::corner);
    shared().qr.setIsShowing(true);
    showActive();
  }
};

TEST_F(MainWindowShellTest, IsTheMainSceneWithItsMinimumSizeAndTheBoardFillingIt) {
  MainWindow& w = window();
  EXPECT_EQ(w.objectName(), QStringLiteral("main"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Lumivane"));
  EXPECT_EQ(w.centralWidget(), w.signField());
  w.resize(400, 300);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_GE(w.width(), 880);
  EXPECT_GE(w.height(), 500);
  EXPECT_EQ(w.boardGrid(), mainWindowBoardGrid(shared().model, shared().plane, QSizeF(w.signField()->size())));
}

TEST_F(MainWindowShellTest, SpacePausesAndResumesWithTheBadgeAndAnAnnouncement) {
  showActive();
  MainWindow& w = window();
  EXPECT_FALSE(w.pausedBadge()->isVisible());

  QTest::keyClick(&w, Qt::Key_Space);
  EXPECT_TRUE(shared().transport.isPaused());
  EXPECT_TRUE(w.pausedBadge()->isVisible());
  EXPECT_TRUE(w.pausedBadge()->testAttribute(Qt::WA_TransparentForMouseEvents)) << "clicks reach the board";
  // The badge is centred with its bottom 76 points above the field's bottom edge.
  const QRect badge = w.pausedBadge()->geometry();
  const QRect field = w.signField()->geometry();
  EXPECT_EQ(badge.bottom() + 1, field.bottom() + 1 - 76);
  EXPECT_LE(std::abs(badge.center().x() - field.center().x()), 1);

  QTest::keyClick(&w, Qt::Key_Space);
  EXPECT_FALSE(shared().transport.isPaused());
  EXPECT_FALSE(w.pausedBadge()->isVisible());
  EXPECT_EQ(announcements, (QStringList{QStringLiteral("Paused"), QStringLiteral("Resumed")}));
}

// Reached with Tab, a button takes Space as on any desktop; after a click Space pauses again,
// wherever the focus stayed.
TEST_F(MainWindowShellTest, SpaceWorksAControlReachedByTabAndPausesOtherwise) {
  showActive();
  MainWindow& w = window();
  QAbstractButton* button = nullptr;
  for (int step = 0; step < 80 && button == nullptr; ++step) {
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &w, Qt::Key_Tab);
    auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (focused != nullptr && w.inspectorColumn()->isAncestorOf(focused)) button = focused;
  }
  ASSERT_NE(button, nullptr) << "Tab reaches no button of the inspector";
  int presses = 0;
  QObject::connect(button, &QAbstractButton::clicked, button, [&presses] { ++presses; });

  QTest::keyClick(button, Qt::Key_Space);
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(shared().transport.isPaused());

  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_EQ(presses, 2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(presses, 2);
  EXPECT_TRUE(shared().transport.isPaused());
}

// The board is a native window of its own: the panels must stack over it, not under it.
TEST_F(MainWindowShellTest, ThePanelsShowOverTheBoard) {
  shared().model.submit(QStringLiteral("Hello"));
  shared().transport.setPaused(true);
  showActive();
  MainWindow& w = window();
  BoardView& board = w.signField()->boardView();
  ASSERT_TRUE(waitUntil([&] { return board.boardFrameCount() >= 1; })) << "no first frame";
  settle();
  QTest::qWait(100);
  settle();

  const QImage screen = w.screen()->grabWindow(0).toImage();
  const auto colourAt = [&](QWidget* widget, QPoint point) {
    return screen.pixelColor(widget->mapToGlobal(point) * screen.devicePixelRatio()).toRgb();
  };
  // On screen each panel looks as it paints itself, not like the board beneath it.
  const auto ownColourAt = [](QWidget* panel, QPoint point) {
    const QImage own = panel->grab().toImage();
    return own.pixelColor(point * own.devicePixelRatio()).toRgb();
  };
  // Sampled in the columns' bare margin, beside their content.
  for (QWidget* panel : {static_cast<QWidget*>(w.libraryColumn()), static_cast<QWidget*>(w.inspectorColumn())}) {
    const QPoint centre(4, panel->height() / 2);
    EXPECT_EQ(colourAt(panel, centre).name(), ownColourAt(panel, centre).name()) << panel->geometry().x();
  }
  const QPoint badgePoint(4, w.pausedBadge()->height() / 2);
  EXPECT_EQ(colourAt(w.pausedBadge(), badgePoint).name(), ownColourAt(w.pausedBadge(), badgePoint).name())
      << "the paused badge";
}

// Keeping the panels over the board must settle: a window that restacks its panels for ever
// keeps the processor busy while nothing on it changes.
TEST_F(MainWindowShellTest, StackingThePanelsSettles) {
  shared().transport.setPaused(true);
  showActive();
  MainWindow& w = window();
  ASSERT_TRUE(w.libraryColumn()->isVisible() && w.inspectorColumn()->isVisible() && w.pausedBadge()->isVisible());
  settle();
  QTest::qWait(100);

  struct RestackCounter : QObject {
    int restacks = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::ZOrderChange) ++restacks;
      return false;
    }
  } counter;
  for (QWidget* panel : {static_cast<QWidget*>(w.libraryColumn()), static_cast<QWidget*>(w.inspectorColumn()),
                         static_cast<QWidget*>(w.pausedBadge())}) {
    panel->installEventFilter(&counter);
  }
  QTest::qWait(200);
  EXPECT_EQ(counter.restacks, 0);
}

TEST_F(MainWindowShellTest, SpaceIsLeftToTheEditorWhileAnEditIsOpen) {
  showActive();
  MainWindow& w = window();
  shared().editing.begin(shared().model);
  EXPECT_FALSE(w.spaceShortcut()->isEnabled());
  QTest::keyClick(&w, Qt::Key_Space);
  EXPECT_FALSE(shared().transport.isPaused());
  EXPECT_TRUE(announcements.isEmpty());

  // Done commits the edit, and Space pauses again.
  ASSERT_TRUE(w.doneButton()->isVisible());
  QTest::mouseClick(w.doneButton(), Qt::LeftButton);
  EXPECT_FALSE(shared().editing.isEditing());
  EXPECT_FALSE(w.donePanel()->isVisible());
  QTest::keyClick(&w, Qt::Key_Space);
  EXPECT_TRUE(shared().transport.isPaused());
}

// A left click on the board begins an edit where the click landed on the board as seen: a
// mirrored board's point is mirrored back.
TEST_F(MainWindowShellTest, ALeftClickOnTheBoardBeginsAnEditAtTheSeenPoint) {
  shared().model.setMirrored(true);
  showActive();
  BoardView& board = window().signField()->boardView();
  ASSERT_GT(board.width(), 40);
  QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(40, 30));
  EXPECT_TRUE(shared().editing.isEditing());
  EXPECT_EQ(shared().editing.initialPoint(), QPointF(board.width() - 40, 30));
}

TEST_F(MainWindowShellTest, TheCloseKeyClosesTheWindow) {
  showActive();
  QTest::keySequence(&window(), QKeySequence::Close);
  EXPECT_FALSE(window().isVisible());
}

TEST_F(MainWindowShellTest, EscapeOnlyLeavesPresentationMode) {
  showActive();
  MainWindow& w = window();
  int changes = 0;
  QObject::connect(&shared().presentation, &Presentation::didChange, [&] { ++changes; });

  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_FALSE(shared().presentation.isOn());
  EXPECT_EQ(changes, 0) << "Escape wrote the flag while presentation mode was off";

  shared().presentation.setIsOn(true);
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_FALSE(shared().presentation.isOn());
  EXPECT_EQ(changes, 2);
}

// What each state of presentation mode, editing and content shows over the board.
TEST_F(MainWindowShellTest, PresentationModeShowsTheBoardAndThePausedBadgeAlone) {
  struct Case {
    const char* name;
    bool presenting;
    bool editing;
    bool countdown;
    bool toolbar, library, inspector, done, contentBar;
  };
  const Case cases[] = {
      {"plain", false, false, false, true, true, true, false, false},
      {"an overlay", false, false, true, true, true, true, false, true},
      {"editing over an overlay", false, true, true, true, true, true, true, false},
      {"presenting", true, false, false, false, false, false, false, false},
      {"presenting an overlay", true, false, true, false, false, false, false, false},
      {"editing while presenting", true, true, false, false, false, false, false, false},
  };
  showActive();
  MainWindow& w = window();
  shared().transport.setPaused(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (shared().editing.isEditing()) shared().editing.cancel(shared().model);
    shared().model.setOverlayKind(c.countdown ? DynamicOverlayKind::countdown : DynamicOverlayKind::none);
    if (c.editing) shared().editing.begin(shared().model);
    shared().presentation.setIsOn(c.presenting);

    EXPECT_EQ(w.boardToolbar()->isVisible(), c.toolbar);
    EXPECT_EQ(w.libraryColumn()->isVisible(), c.library);
    EXPECT_EQ(w.inspectorColumn()->isVisible(), c.inspector);
    EXPECT_EQ(w.donePanel()->isVisible(), c.done);
    EXPECT_EQ(w.contentBar()->isVisible(), c.contentBar);
    EXPECT_TRUE(w.pausedBadge()->isVisible());
    EXPECT_EQ(w.escapeShortcut()->isEnabled(), c.presenting);
  }
}

TEST_F(MainWindowShellTest, LeavingPresentationModeBringsTheColumnsBackAsThePaneStateSays) {
  showActive();
  MainWindow& w = window();
  shared().navigation.setLibraryVisible(false);
  shared().presentation.setIsOn(true);
  EXPECT_FALSE(w.inspectorColumn()->isVisible());
  shared().presentation.setIsOn(false);
  EXPECT_FALSE(w.libraryColumn()->isVisible());
  EXPECT_TRUE(w.inspectorColumn()->isVisible());
  EXPECT_FALSE(shared().navigation.libraryVisible());
  EXPECT_TRUE(shared().navigation.inspectorVisible());

  // The inspector column shows the panel of the pane it stands for.
  shared().navigation.setPage(Pane::surfaces);
  EXPECT_NE(w.inspectorColumn()->findChild<QWidget*>(QStringLiteral("SurfacesPanel")), nullptr);
}

TEST_F(MainWindowShellTest, TheContentBarLeadsBackFromACountdownToTheMessage) {
  showActive();
  MainWindow& w = window();
  EXPECT_FALSE(w.contentBar()->isVisible());
  shared().model.setOverlayKind(DynamicOverlayKind::countdown);
  ASSERT_TRUE(w.contentBar()->isVisible());
  EXPECT_EQ(w.contentTitle()->text(), SignContent::overlay(DynamicOverlayKind::countdown).title());
  EXPECT_EQ(w.contentBar()->geometry().top(), w.signField()->geometry().top() + 8);

  QTest::mouseClick(w.backToMessageButton(), Qt::LeftButton);
  EXPECT_EQ(shared().model.overlayKind(), DynamicOverlayKind::none);
  EXPECT_FALSE(w.contentBar()->isVisible());
}

TEST_F(MainWindowShellTest, AFullBoardCodeThatDoesNotFitTheBoardGridLeavesTheMessageShowing) {
  showActive();
  MainWindow& w = window();
  QRBoard& qr = shared().qr;
  qr.setContent(QStringLiteral("https://example.com/") + QString(1200, QLatin1Char('a')));
  qr.setAsLED(true);
  qr.setPlacement(QRPlacement::full);
  qr.setIsShowing(true);
  ASSERT_NE(qr.status(qr.content(), w.boardGrid()), QRBoardStatus::showingCode);
  EXPECT_FALSE(w.contentBar()->isVisible());

  // Drawn as an image the code shows at any size, and then it is what the board shows.
  qr.setAsLED(false);
  ASSERT_TRUE(w.contentBar()->isVisible());
  EXPECT_EQ(w.contentTitle()->text(), SignContent::qrCode().title());
  QTest::mouseClick(w.backToMessageButton(), Qt::LeftButton);
  EXPECT_FALSE(qr.isShowing());
  EXPECT_FALSE(w.contentBar()->isVisible());
}

TEST_F(MainWindowShellTest, TheBoardIsActiveOnlyWhileTheWindowIsVisibleAndNotMinimised) {
  MainWindow& w = window();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // Active once the window system shows the window.
  EXPECT_TRUE(waitUntil([&] { return w.signField()->isActive(); }));
  w.showMinimized();
  EXPECT_FALSE(w.signField()->isActive());
  w.showNormal();
  EXPECT_TRUE(waitUntil([&] { return w.signField()->isActive(); }));
  w.hide();
  EXPECT_FALSE(w.signField()->isActive());
}

TEST_F(MainWindowShellTest, ShowingInstallsTheClosureThatOpensTheWindowAgain) {
  MainWindow& w = window();
  EXPECT_FALSE(shared().appDelegate.openMainWindow) << "installed before the window was shown";
  int shownCount = 0;
  QObject::connect(&w, &MainWindow::shown, [&] { ++shownCount; });
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_TRUE(shared().appDelegate.openMainWindow);
  EXPECT_EQ(shownCount, 1);

  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(shared().appDelegate.applicationShouldHandleReopen(false));
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(shownCount, 2);

  w.showMinimized();
  shared().appDelegate.openMainWindow();
  EXPECT_FALSE(w.isMinimized());
  EXPECT_TRUE(w.isVisible());
}

// The field's QR images are native windows beside the board's: they too must stay over it.
TEST_F(MainWindowShellTest, TheBoardFieldsQRCardShowsOverTheBoard) {
  showQRCardInCorner(false);
  MainWindow& w = window();
  BoardView& board = w.signField()->boardView();
  ASSERT_TRUE(waitUntil([&] { return board.boardFrameCount() >= 1; }));
  settle();
  QTest::qWait(100);
  settle();
  const QWidget& card = w.signField()->cornerQRCard();
  ASSERT_TRUE(card.isVisible());
  const QImage screen = w.screen()->grabWindow(0).toImage();
  const QImage own = const_cast<QWidget&>(card).grab().toImage();
  const QPoint point(card.width() / 2, 6);
  EXPECT_EQ(screen.pixelColor(card.mapToGlobal(point)).name(), own.pixelColor(point).name());
}

// The corner QR card stands clear of the library column, which would otherwise hide it whole,
// and goes back to the corner when the column goes.
TEST_F(MainWindowShellTest, TheCornerQRCardStandsClearOfTheLibraryColumn) {
  showQRCardInCorner(true);
  MainWindow& w = window();
  BoardView& board = w.signField()->boardView();
  ASSERT_TRUE(waitUntil([&] { return board.boardFrameCount() >= 1; }));
  const QWidget& card = w.signField()->cornerQRCard();
  const auto cardInWindow = [&] { return QRect(card.mapTo(&w, QPoint()), card.size()); };
  ASSERT_TRUE(waitUntil([&] { return card.isVisible(); }));
  FloatingColumn& library = *w.libraryColumn();
  ASSERT_TRUE(library.isPresent());
  library.setPresent(true, false);  // its slide, if any, ended
  EXPECT_FALSE(cardInWindow().intersects(library.geometry()))
      << "card " << cardInWindow().x() << "," << cardInWindow().width() << " column " << library.geometry().right();
  EXPECT_GE(cardInWindow().left(), library.geometry().right() + 1);

  shared().navigation.setLibraryVisible(false);
  ASSERT_TRUE(waitUntil([&] { return cardInWindow().left() == w.signField()->mapTo(&w, QPoint()).x() + 12; }));
}

// Right to left, the inspector floats over the left edge, where the card stays (beside the QR
// code drawn in LEDs, which the board puts there too): the card stands clear of the inspector.
TEST_F(MainWindowShellTest, RightToLeftTheCornerQRCardStandsClearOfTheInspector) {
  QApplication::setLayoutDirection(Qt::RightToLeft);
  shared().navigation.setInspectorVisible(true);
  showQRCardInCorner(true);
  MainWindow& w = window();
  const QWidget& card = w.signField()->cornerQRCard();
  ASSERT_TRUE(waitUntil([&] { return card.isVisible(); }));
  FloatingColumn& inspector = *w.inspectorColumn();
  inspector.setPresent(true, false);
  const QRect cardInWindow(card.mapTo(&w, QPoint()), card.size());
  QApplication::setLayoutDirection(Qt::LeftToRight);
  EXPECT_LT(inspector.geometry().left(), w.width() / 2);
  EXPECT_FALSE(cardInWindow.intersects(inspector.geometry()));
  EXPECT_GT(cardInWindow.left(), inspector.geometry().right());
}

}  // namespace
}  // namespace lumivane
