/*
 * Checks the tray icon's menu, its click behaviour and the single Quit action it shares with the
 * application's menus. The fixture builds the menu bar and the tray from one AppCommands, and
 * counters record what the callbacks were asked to do. A derived fixture adds a panel factory,
 * which changes both the menu and what a click does.
 */
#include "app/app_tray_icon.h"

#include "app/tray_panel_popup.h"

#include "ui/main_window/main_window_fixture.h"
#include "ui/menus/app_commands.h"
#include "ui/menus/menu_bar.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>

namespace lumivane {
namespace {

// Holds a window with the real menu bar beside a tray icon without a panel. Nothing really quits
// or opens: the callbacks only raise quits and opens.
class AppTrayIconTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    defaults = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    shared = std::make_unique<testing::SharedObjects>(*defaults, path(QStringLiteral("fonts")));
    commands = std::make_unique<AppCommands>(shared->objects(), services, BuildLinks{});
    commands->quitApplication = [this] { ++quits; };
    window = std::make_unique<QMainWindow>();
    window->setCentralWidget(new QWidget(window.get()));
    installMenuBar(*window, shared->objects(), services, *commands, undoStack);
    tray = std::make_unique<AppTrayIcon>([this] { ++opens; }, commands->quitAction());
  }

  // The tray and the menu bar were built on the commands' actions, so both are destroyed before
  // the commands.
  void TearDown() override {
    tray.reset();
    window.reset();
    commands.reset();
  }

  const MenuServices services{
      .hostName = [] { return QStringLiteral("studio"); },
      .openURL = [](const QUrl&) {},
      .copyText = [](const QString&) {},
  };
  std::unique_ptr<Defaults> defaults;
  std::unique_ptr<testing::SharedObjects> shared;
  QUndoStack undoStack;
  std::unique_ptr<AppCommands> commands;
  std::unique_ptr<QMainWindow> window;
  std::unique_ptr<AppTrayIcon> tray;
  int quits = 0;
  int opens = 0;
};

TEST_F(AppTrayIconTest, MenuOpensTheMainWindowAndEndsWithTheApplicationMenusQuit) {
  const QList<QAction*> items = tray->menu().actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), "Open Lumivane");
  EXPECT_TRUE(items[1]->isSeparator());
  // Compares the action's address, not its text: a second action with the same label would fail
  // here.
  EXPECT_EQ(items[2], &commands->quitAction());

  items[0]->trigger();
  EXPECT_EQ(opens, 1);
  items[2]->trigger();
  EXPECT_EQ(quits, 1);
}

TEST_F(AppTrayIconTest, CtrlQHasOneActionAndQuitsOnce) {
  // Every menu as it shows, then every action of the window, its menus and the tray.
  for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) emit menu->aboutToShow();
  // A set, because the shared Quit action can turn up both under the window and in the tray's
  // menu.
  QSet<QAction*> onQuitKey;
  for (QAction* action : window->findChildren<QAction*>() + tray->menu().actions()) {
    if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Q))) onQuitKey.insert(action);
  }
  // Two actions on the same key in one window would make the shortcut ambiguous, and Qt would then
  // trigger neither.
  EXPECT_EQ(onQuitKey, QSet<QAction*>{&commands->quitAction()});

  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  window->activateWindow();
  // Qt delivers a window's shortcuts only while that window is active, so the key press has to
  // wait for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(quits, 1);
}

// The icon with a panel: a plain widget stands in for it.
class AppTrayIconPanelTest : public AppTrayIconTest {
 protected:
  void SetUp() override {
    AppTrayIconTest::SetUp();
    // Replaces the tray made by the base fixture, which had no panel factory.
    tray = std::make_unique<AppTrayIcon>([this] { ++opens; }, commands->quitAction(),
                                         [this] {
                                           ++panelsMade;
                                           auto* panel = new QWidget;
                                           panel->setFixedSize(320, 200);
                                           return panel;
                                         });
  }

  int panelsMade = 0;
};

TEST_F(AppTrayIconPanelTest, MenuOffersThePanelTheMainWindowAndQuit) {
  const QList<QAction*> items = tray->menu().actions();
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(items[0]->text(), "Open Panel");
  EXPECT_EQ(items[1]->text(), "Open Lumivane");
  EXPECT_TRUE(items[2]->isSeparator());
  EXPECT_EQ(items[3], &commands->quitAction());
  // Opening the menu's actions list must not build the panel; the later count of 1 shows that it
  // is then reused.
  EXPECT_EQ(panelsMade, 0) << "the panel is made when it first opens";

  items[0]->trigger();
  ASSERT_NE(tray->panelPopup(), nullptr);
  EXPECT_TRUE(tray->panelPopup()->isVisible());
  items[0]->trigger();
  EXPECT_TRUE(tray->panelPopup()->isVisible()) << "the menu item opens, it does not toggle";
  EXPECT_EQ(panelsMade, 1);
  items[1]->trigger();
  EXPECT_EQ(opens, 1);
}

TEST_F(AppTrayIconPanelTest, AClickTogglesAFramelessPopupOnScreen) {
  // Emitting the signal stands in for a real click, which the test cannot make on a tray.
  emit tray->trayIcon().activated(QSystemTrayIcon::Trigger);
  TrayPanelPopup* popup = tray->panelPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isVisible());
  EXPECT_TRUE(popup->windowFlags().testFlag(Qt::Popup));
  EXPECT_TRUE(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(popup->screen()->availableGeometry().contains(popup->frameGeometry()));
  EXPECT_EQ(opens, 0) << "with a panel, a click does not ask for the main window";

  emit tray->trayIcon().activated(QSystemTrayIcon::Trigger);
  EXPECT_FALSE(popup->isVisible());
  // A click on the icon closes an open popup as a click outside it before the icon hears of it:
  // that report must not open it again.
  popup->show();
  // Hiding the popup directly plays the part of the click outside it, and the icon's report
  // follows at once.
  popup->hide();
  emit tray->trayIcon().activated(QSystemTrayIcon::Trigger);
  EXPECT_FALSE(popup->isVisible());
  // After a pause of 300 ms the same report counts as a new click and opens the popup again.
  QTest::qWait(300);
  emit tray->trayIcon().activated(QSystemTrayIcon::Trigger);
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(panelsMade, 1);
}

}  // namespace
}  // namespace lumivane
