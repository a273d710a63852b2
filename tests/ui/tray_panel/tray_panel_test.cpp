/*
 * Drives the tray panel through its buttons, its quit key and its accessibility actions, and
 * checks what reaches the shared model, pointer plane and transport. For each test the fixture
 * builds defaults, shared objects, commands and panel in that order, because each is constructed
 * from what came before. Opening the main window and quitting only raise counters, so a test reads
 * a click's effect from them or from the shared state. Tests that measure geometry or send keys
 * first show the panel and wait for its window.
 */
#include "ui/tray_panel/tray_panel.h"

#include "support/accessible_walk.h"
#include "support/widget_contrast.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/menus/app_commands.h"

#include <QAction>
#include <QFrame>
#include <QLayout>
#include <QPushButton>
#include <QTest>

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace lumivane {
namespace {

using testing::SharedObjects;

// The panel over fresh shared objects, with a plain stand-in for the board preview (the
// offscreen platform gives no OpenGL views) and the application's commands recorded.
class TrayPanelTest : public testing::TempDirTest {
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
    // Replaces the real quit with a counter before the panel receives the quit action, so
    // triggering it can't end the test process.
    commands->quitApplication = [this] { ++quits; };
    panel = std::make_unique<TrayPanel>(
        shared->objects(), services, [this] { ++mainWindowOpens; }, commands->quitAction(), nullptr,
        [this](const AppObjects&, QWidget* parent) {
          previewStandIn = new QWidget(parent);
          previewStandIn->setFixedSize(296, 100);
          return previewStandIn;
        });
  }

  void TearDown() override {
    // The panel goes before the commands because it carries their quit action. The shared objects
    // and then the defaults follow when the fixture's members are destroyed.
    panel.reset();
    commands.reset();
  }

  // The stack's children, top to bottom.
  std::vector<QWidget*> rows() const {
    std::vector<QWidget*> widgets;
    QLayout* stack = panel->layout();
    for (int i = 0; i < stack->count(); ++i) {
      // Spacers and nested layouts have no widget and are skipped, so indexes into the result
      // count widgets only.
      if (QWidget* widget = stack->itemAt(i)->widget()) widgets.push_back(widget);
    }
    return widgets;
  }

  // Members are destroyed in reverse order, so the defaults must stay declared before the shared
  // objects that are built on them.
  std::unique_ptr<Defaults> defaults;
  std::unique_ptr<SharedObjects> shared;
  std::unique_ptr<AppCommands> commands;
  std::unique_ptr<TrayPanel> panel;
  QWidget* previewStandIn = nullptr;
  int quits = 0;
  int mainWindowOpens = 0;
};

TEST_F(TrayPanelTest, OpenButtonAndPreviewLeadAndTheBottomRowFollowsASeparator) {
  const std::vector<QWidget*> stack = rows();
  // Four rows are the open button, the preview, the separator and the bottom row. Stopping here
  // also keeps the unsigned size() - 2 below from wrapping around on a shorter stack.
  ASSERT_GE(stack.size(), 4u);
  EXPECT_EQ(stack[0], &panel->openButton());
  EXPECT_EQ(panel->openButton().text(), "Open Lumivane");
  EXPECT_EQ(stack[1], previewStandIn);
  EXPECT_EQ(panel->preview(), previewStandIn);

  // Counted from the end, so rows may come and go between the preview and the separator without
  // breaking this test.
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
  // The positions compared below are settled by the layout once the window is shown.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
  EXPECT_LT(panel->stopButton().x(), panel->clearButton().x());
  // Compares the right edge of one button with the left edge of the next, so overlapping buttons
  // fail as well as swapped ones.
  EXPECT_LT(panel->clearButton().geometry().right(), panel->quitButton().x());
  // The button's corner is mapped from the bottom row's coordinates into the panel's. QRect's
  // right edge is the last pixel inside, hence the - 1: a width of 100 with a padding of 10 would
  // end the column at pixel 89.
  EXPECT_EQ(bottomRow->mapTo(panel.get(), panel->quitButton().geometry().topRight()).x(),
            TrayPanel::kWidth - TrayPanel::kPadding - 1);
}

TEST_F(TrayPanelTest, KeepsItsWidthWhateverItHolds) {
  panel->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
  EXPECT_EQ(panel->width(), TrayPanel::kWidth);
  EXPECT_EQ(panel->openButton().width(), TrayPanel::kWidth - 2 * TrayPanel::kPadding)
      << "the open button spans the column";
  // A message of 300 wide letters would stretch the panel if any row let its text set the width;
  // adjustSize() then makes the panel take its preferred size again.
  shared->model.submit(QString(300, QLatin1Char('W')));
  panel->adjustSize();
  EXPECT_EQ(panel->width(), TrayPanel::kWidth);
}

TEST_F(TrayPanelTest, OpenButtonOpensTheMainWindow) {
  panel->openButton().click();
  EXPECT_EQ(mainWindowOpens, 1);
}

TEST_F(TrayPanelTest, StopBoardSignsOffAndLeavesAStoppedSignStopped) {
  shared->model.submit(QStringLiteral("HELLO"));
  ASSERT_TRUE(shared->model.isPlaying());
  panel->stopButton().click();
  EXPECT_FALSE(shared->model.isPlaying());
  EXPECT_EQ(shared->model.message(), "HELLO");
  // The second click tells a stop from a toggle, which would start the sign again here.
  panel->stopButton().click();
  EXPECT_FALSE(shared->model.isPlaying());
}

TEST_F(TrayPanelTest, ClearBoardWipesOnlyThePointerDrawing) {
  shared->model.submit(QStringLiteral("HELLO"));
  shared->model.setOverlayKind(DynamicOverlayKind::clock);
  shared->plane.assignDraw(std::vector<double>(PointerPlane::kCellCount, 1.0));
  // Makes sure there is something to wipe; otherwise the zero count after the click would prove
  // nothing.
  ASSERT_GT(shared->plane.litCellCount(), 0);

  panel->clearButton().click();
  EXPECT_EQ(shared->plane.litCellCount(), 0);
  EXPECT_TRUE(shared->model.isPlaying());
  EXPECT_EQ(shared->model.message(), "HELLO");
  EXPECT_EQ(shared->model.overlayKind(), DynamicOverlayKind::clock);

  // Clearing an already empty plane must be harmless.
  panel->clearButton().click();
  EXPECT_EQ(shared->plane.litCellCount(), 0);
}

TEST_F(TrayPanelTest, QuitIsTheSharedActionOnTheButtonAndTheKey) {
  panel->quitButton().click();
  EXPECT_EQ(quits, 1);

  // Comparing addresses shows that the panel holds the very action the commands own, not a copy.
  // Having it among the panel's actions lets its shortcut work while the panel's window is active.
  EXPECT_TRUE(panel->actions().contains(&commands->quitAction()));
  panel->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
  // Qt delivers shortcuts to the active window only, so being exposed is not enough for the key
  // press.
  panel->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
  QTest::keyClick(panel.get(), Qt::Key_Q, Qt::ControlModifier);
  // The count includes the button click above, so the key adds exactly one.
  EXPECT_EQ(quits, 2);
}

TEST_F(TrayPanelTest, EveryControlHasANameAndIsPressedByItThroughAssistiveTechnology) {
  // A playing sign and lit cells give the stop and clear cases below something to change.
  shared->model.submit(QStringLiteral("HELLO"));
  shared->plane.assignDraw(std::vector<double>(PointerPlane::kCellCount, 1.0));
  panel->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));

  // Nameless controls are collected first, so that one failure describes all of them.
  std::vector<testing::AccessibleControl> nameless;
  for (const auto& control : testing::actingControls(*panel)) {
    if (control.name.trimmed().isEmpty()) nameless.push_back(control);
  }
  EXPECT_TRUE(nameless.empty()) << testing::describe(nameless);

  const QString press = QAccessibleActionInterface::pressAction();
  const QString toggle = QAccessibleActionInterface::toggleAction();
  // Each case names a control, the accessible action to send and the state that shows it worked.
  // All cases act on the same panel in turn, so their effects add up. Paused takes the toggle
  // action, the others take press.
  const struct {
    const char* name;
    QString action;
    std::function<bool()> happened;
  } cases[] = {
      {"Open Lumivane", press, [this] { return mainWindowOpens == 1; }},
      {"Paused", toggle, [this] { return shared->transport.isPaused(); }},
      {"Clear Board", press, [this] { return shared->plane.litCellCount() == 0; }},
      {"Stop Board", press, [this] { return !shared->model.isPlaying(); }},
      {"Quit", press, [this] { return quits == 1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(testing::pressAccessible(*panel, QString::fromUtf8(c.name), c.action))
        << testing::describe(testing::actingControls(*panel));
    // A press clicks the button as the pointer would, after showing it pressed for a moment.
    EXPECT_TRUE(QTest::qWaitFor(c.happened, 10000));
  }
}

TEST_F(TrayPanelTest, EveryTextCanBeReadUnderALightAndADarkDesktopTheme) {
  // The palette belongs to the whole application and would leak into later tests, so it is saved
  // here and put back at the end. The check in the loop is an EXPECT so that a failing theme
  // doesn't skip that restore.
  const QPalette original = QApplication::palette();
  panel->show();
  for (const auto& theme : testing::desktopThemes()) {
    SCOPED_TRACE(theme.name);
    QApplication::setPalette(theme.palette);
    // Lets pending events from the palette change reach the widgets before their contrast is
    // measured.
    QCoreApplication::processEvents();
    const auto findings = testing::lowContrastText(*panel);
    EXPECT_TRUE(findings.empty()) << testing::describe(findings);
  }
  QApplication::setPalette(original);
}

}  // namespace
}  // namespace lumivane
