#include "app/app_scenes.h"
#include "app/app_tray_icon.h"
#include "app/lumivane_app.h"
#include "app/tray_panel_popup.h"

#include "board_view/board_widget.h"
#include "board_view/sign_field.h"
#include "model/sign/sign_model.h"
#include "platform/gpu/submission_gate.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/menus/app_commands.h"
#include "ui/tray_panel/tray_panel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace lumivane {
namespace {

// Pixels of `image` bright enough to be a lit cell.
int brightPixels(const QImage& image) {
  int bright = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor colour = image.pixelColor(x, y);
      if (std::max({colour.red(), colour.green(), colour.blue()}) > 120) ++bright;
    }
  }
  return bright;
}

// The application's tray icon in Debian's trayer, a tray host started on this test's own X
// display, along the top edge of the screen.
class TrayPanelInTrayHostTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    gpu::SubmissionGate::shared().markLaunched();
    startHost();
    ASSERT_TRUE(host_.waitForStarted()) << "trayer is missing (scripts/setup-dependencies installs it)";
    ASSERT_TRUE(QTest::qWaitFor([&] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 10000));

    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    shared_ = std::make_unique<testing::SharedObjects>(*defaults_, path(QStringLiteral("fonts")));
    commands_ = std::make_unique<AppCommands>(shared_->objects(), services_, BuildLinks{});
    tray_ = std::make_unique<AppTrayIcon>([] {}, commands_->quitAction(),
                                          [this] {
                                            return new TrayPanel(
                                                shared_->objects(), services_, [] {}, commands_->quitAction());
                                          });
  }

  void TearDown() override {
    tray_.reset();
    commands_.reset();
    shared_.reset();
    host_.kill();
    host_.waitForFinished();
  }

  void startHost() {
    host_.start(
        QStringLiteral("trayer"),
        {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"), QStringLiteral("right"),
         QStringLiteral("--widthtype"), QStringLiteral("request"), QStringLiteral("--height"), QStringLiteral("24")});
  }

  // The window the icon is drawn in, inside the tray host.
  static QWidget* iconWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (QByteArray(widget->metaObject()->className()) == "QSystemTrayIconSys") return widget;
    }
    return nullptr;
  }

  const MenuServices services_{
      .hostName = [] { return QStringLiteral("studio"); },
      .openURL = [](const QUrl&) {},
      .copyText = [](const QString&) {},
  };
  QProcess host_;
  std::unique_ptr<Defaults> defaults_;
  std::unique_ptr<testing::SharedObjects> shared_;
  std::unique_ptr<AppCommands> commands_;
  std::unique_ptr<AppTrayIcon> tray_;
};

TEST_F(TrayPanelInTrayHostTest, AClickOnTheIconOpensThePanelBesideItAndItsPreviewDrawsUntilClosed) {
  shared_->model.submit(QStringLiteral("HELLO"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return iconWindow() != nullptr && iconWindow()->isVisible(); }, 10000));
  // The host sits at the screen's top right once it has placed itself.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const QRect geometry = tray_->trayIcon().geometry();
        return geometry.isValid() && geometry.left() > screen.center().x();
      },
      10000))
      << "icon at " << tray_->trayIcon().geometry().x() << "," << tray_->trayIcon().geometry().y();
  const QRect iconGeometry = tray_->trayIcon().geometry();
  // Looked up only now: the icon's window is made anew whenever a tray host appears.
  QWidget* icon = iconWindow();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(iconGeometry.topLeft(), icon->mapToGlobal(QPoint(0, 0)));

  QTest::mouseClick(icon, Qt::LeftButton, Qt::NoModifier, icon->rect().center());
  TrayPanelPopup* popup = tray_->panelPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 5000));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
  // Under the icon in the top bar, pulled in from the screen's right edge.
  const QRect opened = popup->frameGeometry();
  EXPECT_EQ(opened.top(), iconGeometry.bottom() + 1);
  EXPECT_EQ(opened.right(), screen.right());
  EXPECT_LE(opened.left(), iconGeometry.left());

  auto* field = popup->findChild<SignField*>();
  auto* board = popup->findChild<BoardWidget*>();
  ASSERT_NE(field, nullptr);
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return field->isActive(); }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return brightPixels(board->grabFramebuffer()) > 50; }, 10000));

  popup->hide();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !field->isActive(); }, 5000));
}

// Opened while another window of the application is active, the panel takes the keys in its
// message field: a user types the message straight away, and nothing reaches the window behind.
TEST_F(TrayPanelInTrayHostTest, TheOpenedPanelTakesTheKeysInItsMessageField) {
  shared_->model.assignDraft(QStringLiteral("Open"));
  QWidget behind;
  behind.show();
  behind.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&behind));

  emit tray_->trayIcon().activated(QSystemTrayIcon::Trigger);
  TrayPanelPopup* popup = tray_->panelPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
  EXPECT_EQ(QApplication::focusWidget(), popup->findChild<QWidget*>(QStringLiteral("panelMessage")));

  // As the window system hands them over: to the window that was active.
  // Typing goes on from the end of the draft.
  for (const char key : std::string(" now")) QTest::keyClick(behind.windowHandle(), key);
  EXPECT_EQ(shared_->model.draft(), "Open now");
}

// While the tray shows the icon, closing the last window leaves the application running in it;
// once the tray has gone there is no way back, and closing the last window quits.
TEST_F(TrayPanelInTrayHostTest, ClosingTheLastWindowQuitsOnlyOnceTheTrayHasGone) {
  QApplication::setQuitOnLastWindowClosed(false);
  const auto closeTheWindowInTheEventLoop = [] {
    QWidget window;
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTimer::singleShot(0, &window, &QWidget::close);
    QTimer::singleShot(2000, [] { QCoreApplication::exit(1); });  // still running
    return QApplication::exec();
  };
  EXPECT_EQ(closeTheWindowInTheEventLoop(), 1);

  host_.kill();
  host_.waitForFinished();
  ASSERT_TRUE(QTest::qWaitFor([] { return !QSystemTrayIcon::isSystemTrayAvailable(); }, 10000));
  EXPECT_EQ(closeTheWindowInTheEventLoop(), 0);
}

// The Window menu offers the panel as a window once the tray it opened from has gone.
TEST_F(TrayPanelInTrayHostTest, OnceTheTrayHasGoneThePanelOpensAsAWindow) {
  LumivaneApp app(*defaults_, LumivaneApp::Options{.runningUnitTests = true,
                                                   .fontRootDirectory = path(QStringLiteral("app-fonts"))});
  AppScenes scenes(app);
  ASSERT_TRUE(scenes.commands().lacksTray);
  EXPECT_FALSE(scenes.commands().lacksTray());

  host_.kill();
  host_.waitForFinished();
  ASSERT_TRUE(QTest::qWaitFor([] { return !QSystemTrayIcon::isSystemTrayAvailable(); }, 10000));
  EXPECT_TRUE(scenes.commands().lacksTray());
  scenes.commands().openPanel();
  ASSERT_NE(scenes.panelWindow(), nullptr);
  EXPECT_TRUE(scenes.panelWindow()->isVisible());
  EXPECT_NE(scenes.panelWindow()->findChild<TrayPanel*>(), nullptr);
}

// A tray that starts after the application (a desktop panel that comes up late) shows its icon,
// and the Window menu stops offering the panel as a window.
TEST_F(TrayPanelInTrayHostTest, ATrayThatStartsLaterShowsTheIcon) {
  host_.kill();
  host_.waitForFinished();
  ASSERT_TRUE(QTest::qWaitFor([] { return !QSystemTrayIcon::isSystemTrayAvailable(); }, 10000));
  LumivaneApp app(*defaults_, LumivaneApp::Options{.runningUnitTests = true,
                                                   .fontRootDirectory = path(QStringLiteral("app-fonts"))});
  AppScenes scenes(app);
  EXPECT_TRUE(scenes.commands().lacksTray());

  startHost();
  ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 10000));
  EXPECT_FALSE(scenes.commands().lacksTray());
  ASSERT_TRUE(QTest::qWaitFor([&] { return scenes.trayIcon().trayIcon().geometry().isValid(); }, 10000))
      << "no icon in the tray";
}

}  // namespace
}  // namespace lumivane
