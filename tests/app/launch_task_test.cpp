/*
 * Runs the launch task on an application object built over a temporary settings file and font
 * folder, and checks what it leaves on the windows, share and comment surfaces. The fixture swaps
 * the check in the process-wide mover for one that counts, and puts the old one back afterwards.
 * launch() creates the settings store, then the app on top of it, and the tests read back
 * dependencies and screen observers. The last test stops before the task and looks only at a
 * stored flag.
 */
#include "app/launch_task.h"

#include "app/application_mover.h"
#include "app/lumivane_app.h"
#include "platform/defaults.h"
#include "support/temp_dir.h"
#include "surfaces/comment_overlay.h"
#include "surfaces/share_window.h"
#include "surfaces/sign_windows.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

class LaunchTaskTest : public testing::TempDirTest {
 protected:
  // The shared mover counts the launch offers it is asked for and makes none.
  void SetUp() override {
    TempDirTest::SetUp();
    savedTestRunCheck_ = ApplicationMover::shared().isRunningUnitTests;
    ApplicationMover::shared().isRunningUnitTests = [this] {
      ++offers_;
      return true;
    };
  }
  // The mover outlives the fixture and the installed check captures `this`, so leaving it there
  // would let a later call write to a destroyed counter.
  void TearDown() override { ApplicationMover::shared().isRunningUnitTests = savedTestRunCheck_; }

  LumivaneApp& launch(bool underTestHarness) {
    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    app_ = std::make_unique<LumivaneApp>(
        *defaults_,
        LumivaneApp::Options{.runningUnitTests = underTestHarness, .fontRootDirectory = path(QStringLiteral("fonts"))});
    return *app_;
  }

  // Declared before app_, so it is destroyed after the app that was built on it.
  std::unique_ptr<Defaults> defaults_;
  std::unique_ptr<LumivaneApp> app_;
  std::function<bool()> savedTestRunCheck_;
  int offers_ = 0;
};

TEST_F(LaunchTaskTest, UnderATestHarnessItChangesNothing) {
  LumivaneApp& app = launch(/*underTestHarness=*/true);

  runLaunchTask(app);

  EXPECT_EQ(offers_, 0);
  // Asked through the flags, since calling windows() would itself build the object.
  EXPECT_FALSE(app.lazyObjectsBuilt().windows);
  EXPECT_FALSE(app.share().dependencies());
  EXPECT_FALSE(app.commentOverlay().dependencies());
  EXPECT_EQ(app.commentOverlay().screenObserver(), nullptr);
}

TEST_F(LaunchTaskTest, HandsTheSurfacesTheirObjectsAndObservesDisplaysOnceAcrossReopenings) {
  LumivaneApp& app = launch(/*underTestHarness=*/false);
  app.commentOverlay().setEnabled(true);
  ASSERT_TRUE(app.commentOverlay().unavailableReason().isEmpty()) << "not attached yet: nothing to say";

  runLaunchTask(app);

  // The app's own option is false, so the task gets as far as the mover, whose replaced check
  // counts the question.
  EXPECT_EQ(offers_, 1);
  ASSERT_TRUE(app.windows().dependencies());
  EXPECT_EQ(app.windows().dependencies()->model, &app.danmaku());
  EXPECT_EQ(app.windows().dependencies()->fontManager, &app.fontManager());
  ASSERT_TRUE(app.share().dependencies());
  EXPECT_EQ(app.share().dependencies()->qr, &app.qr());
  ASSERT_TRUE(app.commentOverlay().dependencies());
  EXPECT_EQ(app.commentOverlay().dependencies()->feed, &app.comments());
  // The first layout pass lists every connected display.
  EXPECT_EQ(std::ssize(app.windows().screenRows()), QGuiApplication::screens().size());
  // Attached and synchronised: the offscreen window system has no compositing manager.
  EXPECT_FALSE(app.commentOverlay().unavailableReason().isEmpty());
  EXPECT_TRUE(app.commentOverlay().surfaces().empty());
  QObject* windowsObserver = app.windows().screenObserver();
  QObject* overlayObserver = app.commentOverlay().screenObserver();
  ASSERT_NE(windowsObserver, nullptr);
  ASSERT_NE(overlayObserver, nullptr);

  // The main window closed and opened again.
  runLaunchTask(app);
  // Equal pointers show that the second run kept both observers; with one display the rows must
  // stay at 1, not grow to 2.
  EXPECT_EQ(app.windows().screenObserver(), windowsObserver);
  EXPECT_EQ(app.commentOverlay().screenObserver(), overlayObserver);
  EXPECT_EQ(std::ssize(app.windows().screenRows()), QGuiApplication::screens().size());
  EXPECT_FALSE(app.commentOverlay().unavailableReason().isEmpty());
}

TEST_F(LaunchTaskTest, TheShareWindowsStoredOpenFlagIsLeftForTheLaunchToRead) {
  {
    // The scope ends this store before launch() opens the same file.
    Defaults previous(path(QStringLiteral("defaults.json")));
    previous.set(QString::fromLatin1(ShareWindow::kOpenKey), true);
    ASSERT_TRUE(previous.flush());
  }
  LumivaneApp& app = launch(/*underTestHarness=*/false);
  EXPECT_TRUE(app.share().wasOpenAtLastQuit());
  EXPECT_FALSE(app.share().isOpen());
}

}  // namespace
}  // namespace lumivane
