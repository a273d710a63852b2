/*
 * Clicks and types in a RemoteControlPanel over the server and settings of a RemotePanelRig, then
 * checks three sides of each change: the widgets, the stored settings and, for the password, the
 * server's answer to a real HTTP request. The panel is never shown, so visibility is asked with
 * isVisibleTo(). Anything that depends on the listener first needs waitForListener(), which lets
 * the event loop run.
 */
#include "ui/remote_panels/remote_control_panel.h"

#include "remote/lan_base_url.h"
#include "remote_panel_rig.h"
#include "support/temp_dir.h"
#include "ui/panels/pane_switch.h"
#include "ui/panels/remote_qr_code.h"
#include "ui/remote_panels/lan_connection_status.h"
#include "ui/remote_panels/password_status_label.h"
#include "ui/remote_panels/remote_link.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace lumivane {
namespace {

// The names under which the settings are stored, used to read them behind the panel's back.
const QString kSwitchKey = QString::fromLatin1(SignServer::kAdministratorEnabledKey);
const QString kPasswordKey = QString::fromLatin1(SignServer::kPasswordKey);
const QString kPreviewKey = QString::fromLatin1(RemoteControlPanel::kPreviewExpandedKey);

class RemoteControlPanelTest : public testing::TempDirTest {
 protected:
  // The base class comes first, since path() is used for the rig's settings file.
  void SetUp() override {
    TempDirTest::SetUp();
    rig = std::make_unique<testing::RemotePanelRig>(path(QStringLiteral("defaults.json")));
  }

  // The user replaces the field's text by typing.
  static void type(QLineEdit& field, const QString& text) {
    // Selecting and deleting are real key strokes, so the field reports them as user edits, which
    // setText() would not. With an empty text the deletion is the whole edit.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, text);
  }

  std::unique_ptr<testing::RemotePanelRig> rig;
};

TEST_F(RemoteControlPanelTest, AdminControlsStoresTheSwitchBeforeTheListenerStartsAndShowsTheAddressOnceReady) {
  SignServer& server = *rig->server;
  // Both the stored switch and the server's own value start as off, so the click below has to
  // change each of them.
  rig->defaults.set(kSwitchKey, false);
  server.setAdministratorEnabled(false);
  // With the audience entrance closed as well, nothing else asks for the listener, and its start
  // can only come from the click.
  server.setAudienceEnabled(false);
  RemoteControlPanel panel(server);
  EXPECT_FALSE(panel.adminControls()->box()->isChecked());
  EXPECT_EQ(panel.connectionStatus()->stateLabel()->text(), QStringLiteral("Off"));

  // What the settings held each time the listener was asked to start.
  std::optional<bool> storedWhenStarting;
  QObject::connect(&server, &ObservableObject::didChange, &panel, [&] {
    // Only the first start counts. The value stays empty if no start was seen, so the check below
    // fails in that case too instead of passing by default.
    if (server.connectionState().kind == LANConnectionState::Kind::starting && !storedWhenStarting) {
      storedWhenStarting = rig->defaults.boolean(kSwitchKey);
    }
  });
  panel.adminControls()->box()->click();
  EXPECT_TRUE(server.administratorEnabled());
  EXPECT_EQ(rig->defaults.boolean(kSwitchKey), true);
  EXPECT_EQ(storedWhenStarting, true) << "stored before the listener was asked to start";
  // No event loop has run since the click, so this looks at the panel between the request and the
  // ready listener.
  EXPECT_TRUE(panel.addressBlock()->isHidden()) << "no address before the listener is ready";

  ASSERT_TRUE(rig->waitForListener(LANConnectionState::Kind::ready));
  EXPECT_EQ(panel.connectionStatus()->stateLabel()->text(), QStringLiteral("On"));
  EXPECT_TRUE(panel.addressBlock()->isVisibleTo(&panel));
  EXPECT_EQ(panel.link()->address(), lanBaseURL());

  // With the audience entrance open the listener keeps running, but the control page's address goes.
  server.setAudienceEnabled(true);
  // The second click closes the control entrance. Had the audience entrance not been opened first,
  // the listener would have no entrance left to serve.
  panel.adminControls()->box()->click();
  EXPECT_FALSE(server.administratorEnabled());
  EXPECT_EQ(rig->defaults.boolean(kSwitchKey), false);
  EXPECT_EQ(server.connectionState().kind, LANConnectionState::Kind::ready);
  EXPECT_FALSE(panel.addressBlock()->isVisibleTo(&panel));
  EXPECT_EQ(panel.connectionStatus()->stateLabel()->text(), QStringLiteral("Off"));
  EXPECT_FALSE(panel.adminControls()->box()->isChecked());
}

TEST_F(RemoteControlPanelTest, EachEditOfThePasswordIsStoredAsTypedAndGuardsTheNextRequest) {
  SignServer& server = *rig->server;
  // Set before the panel exists, so the field has to pick it up when it is built.
  server.secrets().setPassword(kPasswordKey, QStringLiteral("old"));
  server.refreshListening();
  ASSERT_TRUE(rig->waitForListener(LANConnectionState::Kind::ready));
  RemoteControlPanel panel(server);
  EXPECT_EQ(panel.passwordField()->text(), QStringLiteral("old"));
  EXPECT_EQ(panel.passwordField()->echoMode(), QLineEdit::Password);

  struct Case {
    const char* typed;
    std::optional<QString> stored;
    const char* label;
    const char* icon;
    QByteArray status;
  };
  // The cases run in order on one field, starting from "old", so each is a real change. A single
  // space counts as a password and is stored untrimmed, while an empty field removes the stored
  // value instead of storing an empty one. The last case repeats the first to show that a password
  // can be taken away again.
  const Case cases[] = {
      {"", std::nullopt, "No Password", "changes-allow", "HTTP/1.1 200 OK"},
      {" ", QStringLiteral(" "), "Password Required", "changes-prevent", "HTTP/1.1 401 Unauthorized"},
      {"pw", QStringLiteral("pw"), "Password Required", "changes-prevent", "HTTP/1.1 401 Unauthorized"},
      {"", std::nullopt, "No Password", "changes-allow", "HTTP/1.1 200 OK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    type(*panel.passwordField(), QString::fromLatin1(c.typed));
    EXPECT_EQ(server.secrets().password(kPasswordKey), c.stored);
    EXPECT_EQ(panel.passwordStatus()->textLabel()->text(), QString::fromLatin1(c.label));
    EXPECT_EQ(panel.passwordStatus()->iconName(), QString::fromLatin1(c.icon));
    // The desktop theme may lack the lock; the application's own drawing stands in.
    EXPECT_FALSE(panel.passwordStatus()->iconLabel()->pixmap().isNull());
    // The request carries no password: 401 means the new one already applies, 200 that none is
    // asked for. The listener is not restarted in between.
    EXPECT_EQ(rig->statusOf("/"), c.status);
  }
}

TEST_F(RemoteControlPanelTest, OnlyTheUsersEditsOfThePasswordAreWritten) {
  SignServer& server = *rig->server;
  server.secrets().setPassword(kPasswordKey, QStringLiteral("kept"));
  int writes = 0;
  // Connected after the password was stored, so that write is not counted.
  QObject::connect(&rig->defaults, &Defaults::valueChanged, [&writes](const QString& key) {
    if (key == kPasswordKey) ++writes;
  });
  RemoteControlPanel panel(server);
  server.refreshListening();
  // The listener's changes reach the panel during this wait, which would expose a panel that
  // writes the password back whenever it refreshes.
  ASSERT_TRUE(rig->waitForListener(LANConnectionState::Kind::ready));
  EXPECT_EQ(panel.passwordField()->text(), QStringLiteral("kept"));
  EXPECT_EQ(writes, 0) << "showing the password and following the server write nothing";

  type(*panel.passwordField(), QStringLiteral("new"));
  // Clearing the field and typing each letter are separate edits, so the number of writes is left
  // open; only the final value is fixed.
  EXPECT_GT(writes, 0);
  EXPECT_EQ(server.secrets().password(kPasswordKey), QStringLiteral("new"));
}

TEST_F(RemoteControlPanelTest, ThePreviewDisclosureIsRememberedAcrossPanels) {
  SignServer& server = *rig->server;
  server.refreshListening();
  ASSERT_TRUE(rig->waitForListener(LANConnectionState::Kind::ready));
  {
    // The first panel is destroyed at the end of this block, so the second can know the choice
    // only from the settings.
    RemoteControlPanel panel(server);
    EXPECT_FALSE(panel.previewToggle()->isChecked()) << "closed unless stored open";
    EXPECT_FALSE(panel.previewCode()->isVisibleTo(&panel));
    panel.previewToggle()->click();
    EXPECT_EQ(rig->defaults.boolean(kPreviewKey), true);
    EXPECT_TRUE(panel.previewCode()->isVisibleTo(&panel));
    EXPECT_EQ(panel.previewToggle()->arrowType(), Qt::DownArrow);
  }
  // Built while the listener is already ready: the code must show its address at once, without
  // waiting for a change.
  RemoteControlPanel reopened(server);
  EXPECT_TRUE(reopened.previewToggle()->isChecked());
  ASSERT_TRUE(reopened.previewCode()->isVisibleTo(&reopened));
  EXPECT_EQ(reopened.previewCode()->address(), lanBaseURL());
  EXPECT_EQ(reopened.previewCode()->accessibleName(), QStringLiteral("Control page"));
  reopened.previewToggle()->click();
  // Closing is stored as false, so a remembered choice can be undone as well.
  EXPECT_EQ(rig->defaults.boolean(kPreviewKey), false);
  EXPECT_FALSE(reopened.previewCode()->isVisibleTo(&reopened));
}

}  // namespace
}  // namespace lumivane
