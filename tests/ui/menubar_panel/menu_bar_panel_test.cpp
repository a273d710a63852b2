/*
 * Drives a menu bar panel through its real buttons and its quit key, and checks both what stands
 * in its column and what each control does to the shared sign objects. The fixture builds stored
 * defaults, shared objects, commands and panel in that order, since each is handed the ones before
 * it. Callbacks passed in at construction count main window openings and quits, so a click can be
 * judged by a number. The layout tests walk the stack by position, and the behaviour tests read
 * the model and the pointer plane afterwards.
 */
#include "ui/menubar_panel/menu_bar_panel.h"

#include "ui/main_window/main_window_fixture.h"
#include "ui/menus/app_commands.h"

#include <QAction>
#include <QFrame>
#include <QLayout>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace lumivane {
namespace {

using testing::SharedObjects;

// The panel over fresh shared objects, with a plain stand-in for the board preview (the
// offscreen platform gives no OpenGL views) and the application's commands recorded.
class MenuBarPanelTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    defaults = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    shared = std::make_unique<SharedObjects>(*defaults, path(QStringLiteral("fonts")));
    const MenuServices services{
        .hostName = [] { return QStringLiteral("studio"); },
        .openURL = [](const QUrl&) {},
        .copyText = [](const QString&) {},
    };
    commands = std::make_unique<AppCommands>(shared->objects(), services, BuildLinks{});
    commands->quitApplication = [this] { ++quits; };
    panel = std::make_unique<MenuBarPanel>(
        shared->objects(), services, [this] { ++mainWindowOpens; }, commands->quitAction(), nullptr,
        [this](const MainWindowObjects&, QWidget* parent) {
          previewStandIn = new QWidget(parent);
          previewStandIn->setFixedSize(296, 100);
          return previewStandIn;
        });
  }

  void TearDown() override {
    // The panel was given the quit action by reference and the commands own it, so the panel goes
    // first. The shared objects and the defaults follow as members, in reverse order of
    // declaration.
    panel.reset();
    commands.reset();
  }

  // The stack's children, top to bottom.
  std::vector<QWidget*> rows() const {
    std::vector<QWidget*> widgets;
    QLayout* stack = panel->layout();
    for (int i = 0; i < stack->count(); ++i) {
      // Spacers and nested layouts give a null widget here and are skipped, so positions in the
      // result count widgets only.
      if (QWidget* widget = stack->itemAt(i)->widget()) widgets.push_back(widget);
    }
    return widgets;
  }

  std::unique_ptr<Defaults> defaults;
  std::unique_ptr<SharedObjects> shared;
  std::unique_ptr<AppCommands> commands;
  std::unique_ptr<MenuBarPanel> panel;
  QWidget* previewStandIn = nullptr;
  int quits = 0;
  int mainWindowOpens = 0;
};

TEST_F(MenuBarPanelTest, OpenButtonAndPreviewLeadAndTheBottomRowFollowsASeparator) {
  const std::vector<QWidget*> stack = rows();
  // Open button, preview, separator and bottom row make four, which also keeps the size() - 2
  // below in range.
  ASSERT_GE(stack.size(), 4u);
  EXPECT_EQ(stack[0], &panel->openButton());
  EXPECT_EQ(panel->openButton().text(), "Open Lumivane");
  EXPECT_EQ(stack[1], previewStandIn);
  EXPECT_EQ(panel->preview(), previewStandIn);

  const auto* separator = qobject_cast<QFrame*>(stack[stack.size() - 2]);
  ASSERT_NE(separator, nullptr);
  EXPECT_EQ(separator->frameShape(), QFrame::HLine);
  QWidget* bottomRow = stack.back();
  EXPECT_EQ(panel->stopButton().parentWidget(), bottomRow);
  EXPECT_EQ(panel->clearButton().parentWidget(), bottomRow);
  EXPECT_EQ(panel->quitButton().parentWidget(), bottomRow);
  EXPECT_EQ(panel->stopButton().text(), "Stop Board");
  EXPECT_EQ(panel->clearButton().text(), "Clear Board");
  EXPECT_EQ(panel->quitButton().text(), "Quit");

  // The stop, clear and quit buttons stand in that order, quit pushed to the trailing edge.
  panel->show();
  // The positions compared below are settled only once the window has been laid out and shown.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
  EXPECT_LT(panel->stopButton().x(), panel->clearButton().x());
  EXPECT_LT(panel->clearButton().geometry().right(), panel->quitButton().x());
  // QRect's right edge is its last pixel, x + width - 1, hence the extra 1: a button at x 10 that
  // is 50 wide ends at 59.
  EXPECT_EQ(bottomRow->mapTo(panel.get(), panel->quitButton().geometry().topRight()).x(),
            MenuBarPanel::kWidth - MenuBarPanel::kPadding - 1);
}

TEST_F(MenuBarPanelTest, KeepsItsWidthWhateverItHolds) {
  panel->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
  EXPECT_EQ(panel->width(), MenuBarPanel::kWidth);
  EXPECT_EQ(panel->openButton().width(), MenuBarPanel::kWidth - 2 * MenuBarPanel::kPadding)
      << "the open button spans the column";
  // A message of 300 wide letters would stretch a column that sized itself to its text.
  shared->model.submit(QString(300, QLatin1Char('W')));
  panel->adjustSize();
  EXPECT_EQ(panel->width(), MenuBarPanel::kWidth);
}

TEST_F(MenuBarPanelTest, OpenButtonOpensTheMainWindow) {
  panel->openButton().click();
  EXPECT_EQ(mainWindowOpens, 1);
}

TEST_F(MenuBarPanelTest, StopBoardSignsOffAndLeavesAStoppedSignStopped) {
  shared->model.submit(QStringLiteral("HELLO"));
  ASSERT_TRUE(shared->model.isPlaying());
  panel->stopButton().click();
  EXPECT_FALSE(shared->model.isPlaying());
  EXPECT_EQ(shared->model.message(), "HELLO");
  // The second click finds the sign already stopped; a toggle would start it again here.
  panel->stopButton().click();
  EXPECT_FALSE(shared->model.isPlaying());
}

TEST_F(MenuBarPanelTest, ClearBoardWipesOnlyThePointerDrawing) {
  shared->model.submit(QStringLiteral("HELLO"));
  shared->model.setOverlayKind(DynamicOverlayKind::clock);
  // One full value per cell lights the plane, so the wipe has something to remove.
  shared->plane.assignDraw(std::vector<double>(PointerPlane::kCellCount, 1.0));
  ASSERT_GT(shared->plane.litCellCount(), 0);

  panel->clearButton().click();
  EXPECT_EQ(shared->plane.litCellCount(), 0);
  EXPECT_TRUE(shared->model.isPlaying());
  EXPECT_EQ(shared->model.message(), "HELLO");
  EXPECT_EQ(shared->model.overlayKind(), DynamicOverlayKind::clock);

  // Clearing an already dark plane has to leave it dark.
  panel->clearButton().click();
  EXPECT_EQ(shared->plane.litCellCount(), 0);
}

TEST_F(MenuBarPanelTest, QuitIsTheSharedActionOnTheButtonAndTheKey) {
  panel->quitButton().click();
  EXPECT_EQ(quits, 1);

  EXPECT_TRUE(panel->actions().contains(&commands->quitAction()));
  panel->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
  panel->activateWindow();
  // A window shortcut fires only in the active window, so the key is sent after activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
  QTest::keyClick(panel.get(), Qt::Key_Q, Qt::ControlModifier);
  // One quit came from the button and one from the key, so neither path runs the action twice.
  EXPECT_EQ(quits, 2);
}

}  // namespace
}  // namespace lumivane
