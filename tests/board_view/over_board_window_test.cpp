#include "board_view/over_board_window.h"
#include "board_view_test_support.h"

#include "board_view/board_view.h"
#include "board_view/board_view_window.h"
#include "support/native_stacking.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace lumivane {
namespace {

using testing::settle;
using testing::stacksAbove;

// A top-level window whose board fills a plain panel inside it, as the main window's and the
// tray panel's boards do. Overlays are made inside the panel and placed over the board.
struct BoardScene {
  BoardScene() {
    host.resize(400, 300);
    panel = new QWidget(&host);
    panel->setGeometry(30, 20, 300, 200);
    board = new BoardView(panel);
    board->setGeometry(panel->rect());
    // A sibling the board can be raised over, as the frame's chrome is.
    new QWidget(panel);
  }

  QWidget* makeOverlay() {
    auto* overlay = new QWidget(panel);
    makeOverBoardWindow(*overlay);
    overlay->resize(40, 40);
    placeOverBoard(*overlay, *board, QRect(10, 10, 40, 40));
    return overlay;
  }

  bool show() {
    host.show();
    const bool exposed = QTest::qWaitForWindowExposed(&host);
    settle();
    return exposed;
  }

  // The native windows the boards of the host draw in.
  std::vector<WId> boardWindows() const {
    std::vector<WId> windows;
    if (!host.windowHandle()) return windows;
    for (QWindow* window : host.windowHandle()->findChildren<QWindow*>()) {
      if (dynamic_cast<BoardViewWindow*>(window) != nullptr) windows.push_back(window->winId());
    }
    return windows;
  }

  bool aboveEveryBoard(const QWidget& overlay) const {
    const std::vector<WId> boards = boardWindows();
    if (boards.empty()) return false;
    for (const WId each : boards) {
      if (!stacksAbove(host.winId(), overlay.winId(), each)) return false;
    }
    return true;
  }

  QWidget host;
  QWidget* panel = nullptr;
  BoardView* board = nullptr;
};

class OverBoardWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X display";
  }
};

// Whatever put a board's window on top since an overlay was last raised, raising it again puts
// it back over every board, even where Qt's own order of siblings already has it last.
TEST_F(OverBoardWindowTest, RaisingPutsAnOverlayOverEveryBoardWindow) {
  const struct {
    const char* what;
    std::function<void(BoardScene&, QWidget& overlay)> happen;
  } cases[] = {
      {"the overlay was raised before its window showed the board",
       [](BoardScene& scene, QWidget& overlay) {
         overlay.show();
         raiseOverBoard({&overlay});
         ASSERT_TRUE(scene.show());
       }},
      {"the board was raised after the overlay",
       [](BoardScene& scene, QWidget& overlay) {
         ASSERT_TRUE(scene.show());
         overlay.show();
         raiseOverBoard({&overlay});
         scene.board->raise();
       }},
      {"another board appeared after the overlay",
       [](BoardScene& scene, QWidget& overlay) {
         ASSERT_TRUE(scene.show());
         overlay.show();
         raiseOverBoard({&overlay});
         auto* band = new BoardView(scene.panel);
         band->setGeometry(0, 0, 300, 20);
         band->show();
       }},
  };
  for (const auto& each : cases) {
    BoardScene scene;
    QWidget* overlay = scene.makeOverlay();
    each.happen(scene, *overlay);
    settle();
    raiseOverBoard({overlay});
    EXPECT_TRUE(scene.aboveEveryBoard(*overlay)) << each.what;
  }
}

// Overlays raised together keep the order they were given in: later ones over earlier ones.
// Hidden ones are skipped and stay hidden.
TEST_F(OverBoardWindowTest, OverlaysRaisedTogetherStackInTheOrderGiven) {
  BoardScene scene;
  QWidget* first = scene.makeOverlay();
  QWidget* second = scene.makeOverlay();
  QWidget* hidden = scene.makeOverlay();
  hidden->hide();
  first->show();
  second->show();
  ASSERT_TRUE(scene.show());

  raiseOverBoard({second, first, hidden});
  EXPECT_TRUE(stacksAbove(scene.host.winId(), first->winId(), second->winId()));
  EXPECT_TRUE(scene.aboveEveryBoard(*second));
  raiseOverBoard({first, nullptr, second, hidden});
  EXPECT_TRUE(stacksAbove(scene.host.winId(), second->winId(), first->winId()));
  EXPECT_TRUE(scene.aboveEveryBoard(*first));
  EXPECT_TRUE(hidden->isHidden());
}

// An overlay made inside a plain panel lives beside the board's window in the top-level window,
// at the place asked for in the anchor's coordinates, shown or hidden as it was.
TEST_F(OverBoardWindowTest, PlacingMovesTheOverlayIntoTheTopLevelWindowAtTheAnchorsPoint) {
  BoardScene scene;
  auto* shown = new QWidget(scene.panel);
  auto* hidden = new QWidget(scene.panel);
  for (QWidget* overlay : {shown, hidden}) makeOverBoardWindow(*overlay);
  hidden->hide();
  ASSERT_TRUE(scene.show());
  for (QWidget* overlay : {shown, hidden}) placeOverBoard(*overlay, *scene.board, QRect(10, 12, 50, 60));

  for (QWidget* overlay : {shown, hidden}) {
    EXPECT_EQ(overlay->parentWidget(), &scene.host);
    EXPECT_EQ(overlay->geometry(), QRect(40, 32, 50, 60));
  }
  EXPECT_FALSE(shown->isHidden());
  EXPECT_TRUE(hidden->isHidden());
}

}  // namespace
}  // namespace lumivane
