/*
 * Runs a real SignServer on the loopback address and reads the labels of a LANConnectionStatus
 * that watches it. Each test picks the address and port, calls refreshListening() to apply them,
 * and waits in the event loop for the listener's new state. The widget exists before those
 * changes, so its texts can only be right if it follows the server.
 */
#include "ui/remote_panels/lan_connection_status.h"

#include "platform/defaults.h"
#include "remote/sign_server.h"
#include "support/temp_dir.h"

#include <QLabel>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

class LANConnectionStatusTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // The server is built on these settings, so they come first here. Being declared first, they
    // also outlive it.
    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    server_ = std::make_unique<SignServer>(*defaults_);
  }

  std::unique_ptr<Defaults> defaults_;
  std::unique_ptr<SignServer> server_;
};

TEST_F(LANConnectionStatusTest, ShowsTheListenerAsTheControlEntranceSeesIt) {
  LANConnectionStatus status(*server_);
  // Checks both labels at once. isHidden() reads the label's own flag, which works although the
  // widget is never shown on screen.
  const auto shows = [&](const char* state, bool message) {
    EXPECT_EQ(status.stateLabel()->text(), QString::fromUtf8(state));
    EXPECT_EQ(!status.messageLabel()->isHidden(), message);
  };
  shows("Off", false);

  // Port 0 lets the system choose a free port, so parallel runs do not collide.
  server_->listenForTesting(QHostAddress::LocalHost, 0);
  server_->refreshListening();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return server_->connectionState().kind == LANConnectionState::Kind::ready; }, 5000));
  shows("On", false);

  // The listener goes on for the audience, but the control entrance is closed.
  server_->setAdministratorEnabled(false);
  server_->refreshListening();
  // Makes sure the listener is still ready, so that the Off below can only come from the closed
  // entrance.
  ASSERT_EQ(server_->connectionState().kind, LANConnectionState::Kind::ready);
  shows("Off", false);
}

TEST_F(LANConnectionStatusTest, AListenerThatCannotRunShowsNotConnectedAndItsOwnMessage) {
  // Keeps its port occupied until the test ends, so the server's attempt to listen there fails.
  QTcpServer taken;
  ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
  server_->listenForTesting(QHostAddress::LocalHost, taken.serverPort());
  LANConnectionStatus status(*server_);
  server_->refreshListening();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return server_->connectionState().kind == LANConnectionState::Kind::unavailable; }, 5000));
  EXPECT_EQ(status.stateLabel()->text(), QStringLiteral("Not Connected"));
  EXPECT_FALSE(status.messageLabel()->isHidden());
  EXPECT_FALSE(server_->connectionState().reason.isEmpty());
  EXPECT_EQ(status.messageLabel()->text(), server_->connectionState().reason);
  // Plain text, so that characters in the reason are not read as markup.
  EXPECT_EQ(status.messageLabel()->textFormat(), Qt::PlainText);
}

// Four kinds map to three titles: starting and unavailable read the same, and the reason does not
// enter the title.
TEST(ConnectionStateTitleTest, NamesEveryState) {
  using Kind = LANConnectionState::Kind;
  EXPECT_EQ(connectionStateTitle({Kind::ready, {}}), QStringLiteral("On"));
  EXPECT_EQ(connectionStateTitle({Kind::off, {}}), QStringLiteral("Off"));
  EXPECT_EQ(connectionStateTitle({Kind::starting, {}}), QStringLiteral("Not Connected"));
  EXPECT_EQ(connectionStateTitle({Kind::unavailable, QStringLiteral("port taken")}), QStringLiteral("Not Connected"));
}

}  // namespace
}  // namespace lumivane
