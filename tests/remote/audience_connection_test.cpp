/*
 * Checks how the audience link (off, the local LAN page or the remote comment room) is chosen from
 * settings, and what a switch does to the sign server, the relay and the QR board. The first test
 * runs the resolver alone over a table of stored settings. The other two place a server, a relay
 * and a board around one AudienceConnection; they are built from the fixture's Defaults, so a
 * choice made through the connection can be read back there.
 */
#include "remote/audience_connection.h"

#include "content/qr_board.h"
#include "platform/defaults.h"
#include "relay/audience_live_relay.h"
#include "remote/lan_base_url.h"
#include "remote/sign_server.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <map>

namespace lumivane {
namespace {

class AudienceConnectionTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
  }

  // The application registers both switches as on before the channel is resolved.
  void registerApplicationDefaults() {
    // Registered values are fallbacks beneath stored ones, so a row below that stores one switch
    // still finds the other one on.
    defaults_->registerDefaults(
        {{QStringLiteral("macLANRemoteEnabled"), true}, {QStringLiteral("macLiveRelayEnabled"), true}});
  }

  // Outlives the server, relay, board and connection, which are built from it as locals of a test
  // body and go before the fixture does.
  std::unique_ptr<Defaults> defaults_;
};

TEST_F(AudienceConnectionTest, ResolvesTheFirstChannelFromStoredAndOlderSettings) {
  struct Case {
    const char* name;
    std::map<QString, Defaults::Value> stored;
    AudienceLinkMode expected;
  };
  // Added to the rows that need a usable relay service; it changes a fresh installation from local
  // to remote.
  const std::pair<QString, Defaults::Value> service{QStringLiteral("liveRelayServiceURL"),
                                                    QStringLiteral("https://relay.example")};
  // A stored mode decides by itself: "LAN" and the empty string give off instead of falling
  // through to the switches. Without one, a relay that is on and has a service wins over the LAN
  // page, then the LAN switch decides. So LAN off with relay on is remote with a service and off
  // without. The number 0 doesn't count as false, which is why the last row gives local where two
  // Boolean falses give off.
  const Case cases[] = {
      // Without a relay service the comment room cannot open: the LAN page is the only link
      // that answers.
      {"fresh installation", {}, AudienceLinkMode::local},
      {"fresh installation with a relay service", {service}, AudienceLinkMode::remote},
      {"relay service that is no address",
       {{"liveRelayServiceURL", QStringLiteral("not a url")}},
       AudienceLinkMode::local},
      {"stored local wins over everything",
       {{"macAudienceLinkMode", QStringLiteral("local")},
        {"macLANRemoteEnabled", false},
        {"macLiveRelayEnabled", true}},
       AudienceLinkMode::local},
      {"stored remote", {{"macAudienceLinkMode", QStringLiteral("remote")}}, AudienceLinkMode::remote},
      {"unknown stored mode", {{"macAudienceLinkMode", QStringLiteral("LAN")}}, AudienceLinkMode::off},
      {"empty stored mode", {{"macAudienceLinkMode", QString()}}, AudienceLinkMode::off},
      {"LAN off, relay off", {{"macLANRemoteEnabled", false}, {"macLiveRelayEnabled", false}}, AudienceLinkMode::off},
      {"LAN off, relay on",
       {{"macLANRemoteEnabled", false}, {"macLiveRelayEnabled", true}, service},
       AudienceLinkMode::remote},
      {"LAN off, relay on without a service",
       {{"macLANRemoteEnabled", false}, {"macLiveRelayEnabled", true}},
       AudienceLinkMode::off},
      {"older LAN page choice", {{"macAudiencePage", QStringLiteral("lan")}}, AudienceLinkMode::local},
      {"relay off", {{"macLiveRelayEnabled", false}}, AudienceLinkMode::local},
      {"LAN switch stored as a number is not a Boolean false",
       {{"macLANRemoteEnabled", std::int64_t{0}}, {"macLiveRelayEnabled", false}},
       AudienceLinkMode::local},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows must not see what an earlier one stored, as a leftover macAudienceLinkMode would decide
    // the next result. When there is no file yet, remove just returns false.
    QFile::remove(path(QStringLiteral("defaults.json")));
    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    // The fallbacks belong to the Defaults object, so the new one needs them again.
    registerApplicationDefaults();
    for (const auto& [key, value] : c.stored) defaults_->set(key, value);
    EXPECT_EQ(resolveInitialLinkMode(*defaults_), c.expected);
  }
}

TEST_F(AudienceConnectionTest, ApplyingAChannelOpensOnlyItsEntranceAndStoresTheChoice) {
  registerApplicationDefaults();
  // A service nobody answers on: the test's event loop never runs the client's requests.
  defaults_->set(QString::fromLatin1(AudienceLiveRelay::kServiceKey), QStringLiteral("http://127.0.0.1:9"));
  SignServer server(*defaults_);
  AudienceLiveRelay relay(*defaults_, false);
  QRBoard qr(*defaults_);
  AudienceConnection connection(server, relay, qr, *defaults_);
  // Nothing has been stored as a mode, so this comes from the two registered switches and the
  // service set above. The steps below start from remote.
  ASSERT_EQ(connection.mode(), AudienceLinkMode::remote);

  // Puts the resolved mode into effect and stores it, so a mode that was merely worked out becomes
  // an explicit choice.
  connection.applyLinkMode();
  EXPECT_FALSE(server.audienceEnabled());
  EXPECT_EQ(relay.phase(), AudienceLiveRelay::Phase::connecting);
  EXPECT_EQ(defaults_->string(QStringLiteral("macAudienceLinkMode")), QStringLiteral("remote"));

  connection.setLinkMode(AudienceLinkMode::local);
  EXPECT_TRUE(server.audienceEnabled());
  EXPECT_EQ(relay.phase(), AudienceLiveRelay::Phase::off);
  EXPECT_EQ(defaults_->string(QStringLiteral("macAudienceLinkMode")), QStringLiteral("local"));
  // The registered value is true, so false shows that the switch to local also stored the older
  // relay setting.
  EXPECT_EQ(defaults_->boolean(QStringLiteral("macLiveRelayEnabled")), false);

  connection.setLinkMode(AudienceLinkMode::off);
  EXPECT_FALSE(server.audienceEnabled());
  EXPECT_EQ(relay.phase(), AudienceLiveRelay::Phase::off);
  EXPECT_EQ(defaults_->string(QStringLiteral("macAudienceLinkMode")), QStringLiteral("off"));
}

TEST_F(AudienceConnectionTest, LeavingAChannelTakesOnlyItsOwnAudienceLinkOffTheBoard) {
  // The stored mode is enough to start in local; the two switches aren't registered in this test.
  defaults_->set(QStringLiteral("macAudienceLinkMode"), QStringLiteral("local"));
  SignServer server(*defaults_);
  AudienceLiveRelay relay(*defaults_, false);
  QRBoard qr(*defaults_);
  AudienceConnection connection(server, relay, qr, *defaults_);

  // This is not an audience address, so leaving the LAN page must not take it off the board.
  qr.setContent(QStringLiteral("https://example.org/menu"));
  qr.setIsShowing(true);
  connection.setLinkMode(AudienceLinkMode::remote);
  EXPECT_TRUE(qr.isShowing()) << "another link stays";

  // Local has to be the current mode again, so that the last switch is one that leaves it.
  connection.setLinkMode(AudienceLinkMode::local);
  // The LAN page's own address, put together from the same base that the server's link uses, is
  // what must vanish with the channel.
  qr.setContent(lanBaseURL() + QStringLiteral("/audience"));
  qr.setIsShowing(true);
  connection.setLinkMode(AudienceLinkMode::off);
  EXPECT_FALSE(qr.isShowing());
}

}  // namespace
}  // namespace lumivane
