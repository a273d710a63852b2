#include "app/app_scenes.h"

#include "app/lumivane_app.h"
#include "platform/defaults.h"
#include "support/temp_dir.h"
#include "ui/menubar_panel/menu_bar_panel.h"
#include "ui/menus/app_commands.h"

#include <QApplication>
#include <QPushButton>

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
  ASSERT_EQ(scenes.trayIcon(), nullptr);
  ASSERT_TRUE(scenes.commands().openPanel);

  scenes.commands().openPanel();
  QWidget* window = scenes.panelWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowType(), Qt::Tool);
  EXPECT_NE(window->findChild<MenuBarPanel*>(), nullptr);
  // Closing the main window still ends the application.
  EXPECT_TRUE(QApplication::quitOnLastWindowClosed());

  window->close();
  scenes.commands().openPanel();
  EXPECT_EQ(scenes.panelWindow(), window);
  EXPECT_TRUE(window->isVisible());

  // Opening the main window from the panel puts the panel away.
  window->findChild<MenuBarPanel*>()->openButton().click();
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace lumivane
