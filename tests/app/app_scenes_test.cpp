#include "app/app_scenes.h"

#include "app/application_mover.h"
#include "app/lumivane_app.h"
#include "platform/defaults.h"
#include "support/temp_dir.h"
#include "surfaces/sign_windows.h"
#include "ui/main_window/main_window.h"
#include "ui/menus/app_commands.h"
#include "ui/tray_panel/tray_panel.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace lumivane {
namespace {

class AppScenesTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    defaults = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    app = std::make_unique<LumivaneApp>(
        *defaults, LumivaneApp::Options{.runningUnitTests = true, .fontRootDirectory = path(QStringLiteral("fonts"))});
  }

  std::unique_ptr<Defaults> defaults;
  std::unique_ptr<LumivaneApp> app;
};

// The test platform has no tray, as plain GNOME has none.
TEST_F(AppScenesTest, WithoutATrayTheWindowMenuOpensThePanelAsAToolWindow) {
  AppScenes scenes(*app);
  ASSERT_TRUE(scenes.commands().lacksTray);
  EXPECT_TRUE(scenes.commands().lacksTray());
  ASSERT_TRUE(scenes.commands().openPanel);

  scenes.commands().openPanel();
  QWidget* window = scenes.panelWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowType(), Qt::Tool);
  EXPECT_NE(window->findChild<TrayPanel*>(), nullptr);
  EXPECT_EQ(window->focusWidget(), window->findChild<QWidget*>(QStringLiteral("panelMessage")));
  // Closing the main window still ends the application: the tray's icon cannot bring it back.
  scenes.mainWindow().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&scenes.mainWindow()));
  QTimer::singleShot(0, &scenes.mainWindow(), &QWidget::close);
  QTimer::singleShot(2000, [] { QCoreApplication::exit(1); });  // still running
  EXPECT_EQ(QApplication::exec(), 0);

  window->close();
  scenes.commands().openPanel();
  EXPECT_EQ(scenes.panelWindow(), window);
  EXPECT_TRUE(window->isVisible());

  // Opening the main window from the panel puts the panel away.
  window->findChild<TrayPanel*>()->openButton().click();
  EXPECT_FALSE(window->isVisible());
}

// Outside a test harness, with the shared mover counting the move offers it is asked for
// instead of making any.
class AppScenesLaunchTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    savedTestRunCheck_ = ApplicationMover::shared().isRunningUnitTests;
    ApplicationMover::shared().isRunningUnitTests = [this] {
      ++offers;
      return true;
    };
    defaults = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    app = std::make_unique<LumivaneApp>(
        *defaults, LumivaneApp::Options{.runningUnitTests = false, .fontRootDirectory = path(QStringLiteral("fonts"))});
  }
  void TearDown() override {
    app.reset();
    ApplicationMover::shared().isRunningUnitTests = savedTestRunCheck_;
  }

  std::unique_ptr<Defaults> defaults;
  std::unique_ptr<LumivaneApp> app;
  std::function<bool()> savedTestRunCheck_;
  int offers = 0;
};

TEST_F(AppScenesLaunchTest, TheLaunchTaskRunsOnceAcrossMinimiseRestoreAndReopen) {
  AppScenes scenes(*app);
  MainWindow& window = scenes.mainWindow();
  ASSERT_EQ(offers, 0);

  window.show();
  EXPECT_EQ(offers, 1);
  ASSERT_TRUE(app->windows().screenObserver());

  // Restoring a minimised window shows it again, spontaneously.
  window.showMinimized();
  window.showNormal();
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.isMinimized());
  // Closed and opened again from the tray or a second launch.
  window.close();
  scenes.reopen();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(offers, 1);
}

TEST_F(AppScenesLaunchTest, TheMainWindowOpensCentredTheFirstTimeAndWhereTheUserLeftItAfter) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  QRect moved;
  {
    AppScenes scenes(*app);
    MainWindow& window = scenes.mainWindow();
    // Never below its minimum, which on this test screen, narrower than 880, is the screen's
    // width: the whole window can be seen.
    EXPECT_LT(available.width(), 880);
    EXPECT_EQ(window.minimumSize(), QSize(available.width(), 500));
    EXPECT_GE(window.width(), window.minimumWidth());
    EXPECT_GE(window.height(), window.minimumHeight());
    EXPECT_TRUE(available.contains(window.geometry()));
    EXPECT_EQ(window.geometry().center().x(), available.center().x());
    EXPECT_EQ(window.geometry().center().y(), available.center().y());

    window.show();
    moved = QRect(available.topLeft() + QPoint(0, 40), window.minimumSize() + QSize(0, 13));
    window.setGeometry(moved);
    window.close();
  }
  AppScenes next(*app);
  EXPECT_EQ(next.mainWindow().geometry(), moved);
}

}  // namespace
}  // namespace lumivane
