/*
 * Builds the application object on a settings file in a temporary directory and checks how its
 * shared objects are wired, when its lazy ones appear, and how stored settings steer it and are
 * written back. store() leaves a file as an earlier run would, launch() opens it and builds the
 * app, and quit() flushes and tears both down, so one test can walk through several runs on the
 * same file. Two further tests exercise AppDelegate without an app.
 */
#include "app/lumivane_app.h"

#include "audience/audience_comment_feed.h"
#include "content/recent_messages.h"
#include "content/sign_editing.h"
#include "model/sign/sign_model.h"
#include "model/sign/transport.h"
#include "platform/accessibility_settings.h"
#include "platform/defaults.h"
#include "platform/gpu/submission_gate.h"
#include "relay/audience_live_relay.h"
#include "remote/audience_connection.h"
#include "remote/sign_server.h"
#include "support/temp_dir.h"
#include "ui/panels/font_panel_controller.h"
#include "ui/panels/pane_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace lumivane {
namespace {

class LumivaneAppTest : public testing::TempDirTest {
 protected:
  // A settings store as a previous run left it.
  void store(const QString& key, Defaults::Value value) {
    Defaults previous(path(QStringLiteral("defaults.json")));
    previous.set(key, std::move(value));
    ASSERT_TRUE(previous.flush());
  }

  LumivaneApp& launch(bool underTestHarness = true) {
    // An earlier app goes first, because the next line destroys the store that app still refers
    // to.
    app_.reset();
    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    app_ = std::make_unique<LumivaneApp>(
        *defaults_,
        LumivaneApp::Options{.runningUnitTests = underTestHarness, .fontRootDirectory = path(QStringLiteral("fonts"))});
    return *app_;
  }

  // Flushes while the store still exists, so that the next launch() finds the settings on disk,
  // then destroys the app before its store. References returned by launch() dangle afterwards.
  void quit() {
    ASSERT_TRUE(defaults_->flush());
    app_.reset();
    defaults_.reset();
  }

  std::unique_ptr<Defaults> defaults_;
  std::unique_ptr<LumivaneApp> app_;
};

TEST_F(LumivaneAppTest, SharedObjectsAreWiredToOneAnother) {
  LumivaneApp& app = launch();

  // Addresses are compared, so a second instance with equal content would fail.
  EXPECT_EQ(app.server().model, &app.danmaku());
  EXPECT_EQ(app.server().feed, &app.comments());
  EXPECT_EQ(app.server().look, &app.look());
  EXPECT_EQ(app.server().fontManager, &app.fontManager());
  EXPECT_EQ(&app.server().defaults(), defaults_.get());
  EXPECT_EQ(app.relay().feed, &app.comments());
  EXPECT_EQ(&app.audienceConnection().server(), &app.server());
  EXPECT_EQ(&app.audienceConnection().relay(), &app.relay());
  EXPECT_TRUE(app.comments().commentsEnabled());
}

TEST_F(LumivaneAppTest, TheAccessibilitySwitchesLiveInTheAppsSettings) {
  // One switch is read from the file and the other is written through the object, which covers
  // both directions.
  store(QString::fromLatin1(AccessibilitySettings::kReduceMotionKey), true);
  LumivaneApp& app = launch();
  EXPECT_TRUE(app.accessibility().reduceMotion());
  app.accessibility().setDimFlashingLights(true);
  EXPECT_EQ(defaults_->boolean(QString::fromLatin1(AccessibilitySettings::kDimFlashingLightsKey)), true);
}

TEST_F(LumivaneAppTest, LazyObjectsAreBuiltOnceOnFirstRead) {
  LumivaneApp& app = launch();
  // A copy taken before any lazy getter is called, so the reads below cannot change it.
  const LumivaneApp::LazyObjectsBuilt before = app.lazyObjectsBuilt();
  EXPECT_FALSE(before.transport || before.saved || before.plane || before.balls || before.windows || before.editing ||
               before.paneNavigation);

  Transport* transport = &app.transport();
  PaneState* panes = &app.paneNavigation();
  EXPECT_EQ(&app.transport(), transport);
  EXPECT_EQ(&app.paneNavigation(), panes);
  EXPECT_FALSE(transport->isPaused());
  EXPECT_TRUE(app.lazyObjectsBuilt().transport);
  // Each object has its own flag: reading the transport and the pane state must not build this
  // one.
  EXPECT_FALSE(app.lazyObjectsBuilt().saved);
}

TEST_F(LumivaneAppTest, FirstLaunchShowsClickMeAndARestartKeepsTheSign) {
  LumivaneApp& first = launch();
  EXPECT_EQ(first.danmaku().message(), QStringLiteral("Click Me!"));
  first.danmaku().submit(QStringLiteral("Open late"));
  quit();

  // The stored sign has to win over the first-launch text, which would show again if the message
  // had not reached the file.
  LumivaneApp& second = launch();
  EXPECT_EQ(second.danmaku().message(), QStringLiteral("Open late"));
}

TEST_F(LumivaneAppTest, RegistersTheRemoteSwitchesAsDefaultsWithoutStoringThem) {
  launch();
  EXPECT_EQ(defaults_->boolean(QStringLiteral("macLANRemoteEnabled")), true);
  EXPECT_EQ(defaults_->boolean(QStringLiteral("macLiveRelayEnabled")), true);
  // boolean() also answers from registered defaults, so the true values above do not show whether
  // anything is stored; this call tells the two apart.
  EXPECT_FALSE(defaults_->containsStoredValue(QStringLiteral("macLANRemoteEnabled")));
  EXPECT_FALSE(defaults_->containsStoredValue(QStringLiteral("macLiveRelayEnabled")));
}

TEST_F(LumivaneAppTest, AdminControlsStartAsStored) {
  struct Case {
    const char* name;
    // nullopt means that the key is missing from the file, which is not the same as a stored
    // false.
    std::optional<Defaults::Value> stored;
    bool expected;
  };
  const Case cases[] = {
      {"absent", std::nullopt, true},
      {"stored false", Defaults::Value(false), false},
      {"stored true", Defaults::Value(true), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Makes the cases independent of their order: if "absent" ran after "stored false", a leftover
    // file would give it false instead of true.
    QFile::remove(path(QStringLiteral("defaults.json")));
    if (c.stored) store(QStringLiteral("macLANRemoteEnabled"), *c.stored);
    LumivaneApp& app = launch();
    EXPECT_EQ(app.lanEnabled(), c.expected);
    EXPECT_EQ(app.server().administratorEnabled(), c.expected);
    // Closes the store within the loop, so none is open on the file when the next pass removes it.
    quit();
  }
}

TEST_F(LumivaneAppTest, AdminControlsSwitchStoresAndReachesTheServer) {
  LumivaneApp& app = launch();
  // One call has to show in three places: the app's own flag, the running server and the store,
  // where false now overrides the registered true.
  app.setAdminControls(false);
  EXPECT_FALSE(app.lanEnabled());
  EXPECT_FALSE(app.server().administratorEnabled());
  EXPECT_TRUE(defaults_->containsStoredValue(QStringLiteral("macLANRemoteEnabled")));
  EXPECT_EQ(defaults_->boolean(QStringLiteral("macLANRemoteEnabled")), false);
}

TEST_F(LumivaneAppTest, UnderATestHarnessTheAudienceChannelIsResolvedButNotApplied) {
  LumivaneApp& app = launch(/*underTestHarness=*/true);
  // A fresh installation with no comment-room service: the relay counts as unavailable, so the
  // channel resolves to the LAN entrance.
  EXPECT_EQ(app.audienceConnection().mode(), AudienceLinkMode::local);
  EXPECT_TRUE(app.server().audienceEnabled());
  EXPECT_EQ(app.relay().phase(), AudienceLiveRelay::Phase::off);
  EXPECT_TRUE(app.relay().unavailableReason().isEmpty()) << "never asked to start";
  // Working out the channel must not store it as though it had been chosen.
  EXPECT_FALSE(defaults_->containsStoredValue(QStringLiteral("macAudienceLinkMode")));
}

TEST_F(LumivaneAppTest, OutsideATestHarnessTheStoredAudienceChannelIsApplied) {
  store(QStringLiteral("macAudienceLinkMode"), QStringLiteral("local"));
  LumivaneApp& app = launch(/*underTestHarness=*/false);
  EXPECT_EQ(app.audienceConnection().mode(), AudienceLinkMode::local);
  EXPECT_TRUE(app.server().audienceEnabled());
  EXPECT_EQ(app.relay().phase(), AudienceLiveRelay::Phase::off);
  EXPECT_TRUE(app.relay().unavailableReason().isEmpty()) << "never asked to start";
  // Only the channel was stored beforehand and the registered value of this switch is true, so a
  // stored false shows that launching applied the local channel.
  EXPECT_EQ(defaults_->boolean(QStringLiteral("macLiveRelayEnabled")), false);
  EXPECT_TRUE(defaults_->containsStoredValue(QStringLiteral("macLiveRelayEnabled")));

  quit();
  // The second run reads the file as the first one left it, now with the relay switch in it, and
  // must arrive at the same channel.
  LumivaneApp& fresh = launch(/*underTestHarness=*/false);
  EXPECT_EQ(fresh.audienceConnection().mode(), AudienceLinkMode::local);
}

TEST_F(LumivaneAppTest, AFirstLaunchWithoutACommentRoomServiceOpensTheLANEntrance) {
  LumivaneApp& app = launch(/*underTestHarness=*/false);
  // With no comment-room service configured the link shown must answer: the LAN entrance.
  EXPECT_EQ(app.audienceConnection().mode(), AudienceLinkMode::local);
  EXPECT_EQ(app.relay().phase(), AudienceLiveRelay::Phase::off);
  EXPECT_TRUE(app.server().audienceEnabled());
}

TEST_F(LumivaneAppTest, AFacePickedInTheFontDialogBecomesTheSignsFont) {
  LumivaneApp& app = launch();
  // Calls the handler directly, so no dialog has to open; the sign's font id is the face name with
  // "device:" in front.
  app.fontPanel().onPick(QStringLiteral("DejaVuSans-Bold"));
  EXPECT_EQ(app.danmaku().fontId(), QStringLiteral("device:DejaVuSans-Bold"));
}

TEST_F(LumivaneAppTest, ShownMessagesGoToTheRecentMessagesExceptDuringAnEditOrWhenEmpty) {
  LumivaneApp& app = launch();
  EXPECT_TRUE(app.recents().messages().isEmpty()) << "the first-launch message is not recorded";

  app.danmaku().submit(QStringLiteral("Welcome"));
  ASSERT_EQ(app.recents().messages(), QStringList{QStringLiteral("Welcome")});

  app.editing().begin(app.danmaku());
  // Sent between begin() and cancel(), so the list must stay at its single entry, "Welcome".
  app.danmaku().send(QStringLiteral("Shown while editing"));
  EXPECT_EQ(app.recents().messages(), QStringList{QStringLiteral("Welcome")});
  app.editing().cancel(app.danmaku());

  app.danmaku().signOff();
  app.danmaku().submit(QString());
  // Searches for an empty entry instead of comparing the whole list, so the test settles nothing
  // about what else signing off may record.
  EXPECT_FALSE(app.recents().messages().contains(QString()));
}

TEST(AppDelegateTest, ReopenOpensTheMainWindowOnlyWithoutAVisibleWindow) {
  AppDelegate delegate;
  EXPECT_FALSE(delegate.applicationShouldHandleReopen(false)) << "nothing installed yet: nothing happens";

  int opened = 0;
  delegate.openMainWindow = [&opened] { ++opened; };
  // True comes back only when a window is visible. False is returned both with no handler
  // installed and after the handler has run, so the counter is what tells those two apart.
  EXPECT_TRUE(delegate.applicationShouldHandleReopen(true));
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(delegate.applicationShouldHandleReopen(false));
  EXPECT_EQ(opened, 1);
}

TEST(AppDelegateTest, FinishingLaunchingOpensTheGPUGate) {
  AppDelegate delegate;
  delegate.launchFinished();
  EXPECT_TRUE(gpu::SubmissionGate::shared().isApplicationActive());
  // A repeated call must leave the gate open, which a toggle would not. The gate is shared by the
  // whole process, so its state carries over into later tests.
  delegate.launchFinished();
  EXPECT_TRUE(gpu::SubmissionGate::shared().isApplicationActive());
}

}  // namespace
}  // namespace lumivane
