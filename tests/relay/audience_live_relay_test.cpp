/*
 * Runs the relay client through whole sessions against a fake service: creating a room, watching
 * it over a web socket, catching up through the inbox after a drop, and ending it. The client's
 * waits go to a fake that lists their lengths in seconds and fires them on demand, so backoff and
 * keep-alive are checked without real delays. Comments end up in the fixture's feed, while the
 * room and the password are kept in a secret store over the settings, which lets a test start a
 * second client that remembers the first. Network steps need the event loop, hence the QTRY
 * comparisons.
 */
#include "relay/audience_live_relay.h"

#include "audience/audience_feed_fixture.h"
#include "fake_relay_service.h"
#include "platform/defaults.h"
#include "platform/secret_store.h"

#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace lumivane {
namespace {

using Phase = AudienceLiveRelay::Phase;
// The secret store entry that holds the room's code and key as JSON.
const QString kRoom = QString::fromLatin1(AudienceLiveRelay::kRoomKey);

// A relay client talking to the fake service over 127.0.0.1, its waits fired by the test, its
// comments going into a feed with made-up masks.
class AudienceLiveRelayTest : public testing::AudienceFeedTest {
 protected:
  void SetUp() override {
    AudienceFeedTest::SetUp();
    defaults = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    defaults->set(QString::fromLatin1(AudienceLiveRelay::kServiceKey), service.baseAddress());
    secrets = std::make_shared<SecretStore>(*defaults, nullptr);
    makeFeed();
  }
  // The client holds a plain pointer to the feed, so it must be gone before the base fixture tears
  // down.
  void TearDown() override {
    relay_.reset();
    AudienceFeedTest::TearDown();
  }

  // Built on first use, so that a test can still change settings, secrets or prepared replies
  // before the client reads them.
  AudienceLiveRelay& relay() {
    if (!relay_) {
      AudienceLiveRelay::Environment environment;
      environment.wait = waits.function();
      environment.secrets = secrets;
      relay_ = std::make_unique<AudienceLiveRelay>(*defaults, false, environment);
      relay_->feed = feed_.get();
    }
    return *relay_;
  }
  // The client quits and a new one starts over the same settings.
  AudienceLiveRelay& relaunch() {
    // The old client must end before the new one starts. The new secret store shares no memory
    // with the old one, so what it returns comes from the settings.
    relay_.reset();
    secrets = std::make_shared<SecretStore>(*defaults, nullptr);
    return relay();
  }

  std::vector<QString> shownTexts() {
    settle();
    std::vector<QString> texts;
    for (const auto& comment : feed_->active()) texts.push_back(comment->text);
    return texts;
  }

  static QString queryItem(const QUrl& url, const char* name) {
    return QUrlQuery(url).queryItemValue(QString::fromLatin1(name));
  }

  testing::FakeRelayService service;
  testing::FakeRelayWaits waits;
  std::unique_ptr<Defaults> defaults;
  std::shared_ptr<SecretStore> secrets;
  std::unique_ptr<AudienceLiveRelay> relay_;
};

TEST_F(AudienceLiveRelayTest, CreatesARoomWatchesItAndShowsEachNewCommentOnceInNumberOrder) {
  AudienceLiveRelay& r = relay();
  r.start();
  r.start();  // a second start while the loop runs changes nothing
  EXPECT_EQ(r.phase(), Phase::connecting);
  QTRY_COMPARE(service.openWatchers(), 1);
  EXPECT_EQ(r.phase(), Phase::live);

  // Watching does not count here: the fake lists web-socket addresses apart from plain requests.
  ASSERT_EQ(service.requests.size(), 1U) << "one room, no password or inbox request";
  const auto& create = service.requests.front();
  EXPECT_EQ(create.method, "POST");
  EXPECT_EQ(create.path, "/c");
  EXPECT_EQ(create.query, "");
  EXPECT_EQ(create.headers.value("content-type"), "application/json");
  EXPECT_EQ(create.body, R"({"password":""})");
  ASSERT_TRUE(r.room());
  EXPECT_EQ(r.room()->code, QStringLiteral("room1"));
  EXPECT_EQ(secrets->password(kRoom), QStringLiteral(R"({"code":"room1","key":"key1"})")) << "kept for the next launch";
  EXPECT_EQ(r.audiencePageURL(), service.baseAddress() + QStringLiteral("/c/room1"));

  ASSERT_EQ(service.watchAddresses.size(), 1U);
  const QUrl watch = service.watchAddresses.front();
  EXPECT_EQ(watch.path(), QStringLiteral("/c/room1/watch"));
  EXPECT_EQ(watch.query(), QStringLiteral("key=key1&since=0"));

  // A comment is shown only if its number is above the highest so far. 1 is taken, the second 1 is
  // dropped, 3 is taken although 2 has not been seen, and the late 2 is then dropped because it is
  // below 3.
  service.push(R"({"seq":1,"text":"first"})");
  service.push(R"({"seq":1,"text":"repeated"})");
  service.push("not json");
  service.push(R"({"text":"no number"})");
  service.push(R"({"seq":3,"text":"third"})", /*binary=*/true);
  service.push(R"({"seq":2,"text":"late"})");
  QTRY_COMPARE(r.lastSeq(), 3);
  // lastSeq reaches 3 before the final message has to arrive; this pause gives that message time
  // to be wrongly shown.
  QTest::qWait(50);
  EXPECT_EQ(shownTexts(), (std::vector<QString>{QStringLiteral("first"), QStringLiteral("third")}));
  EXPECT_EQ(service.openWatchers(), 1) << "messages that are not comments leave the socket open";
}

TEST_F(AudienceLiveRelayTest, AfterADroppedSocketItCatchesUpThroughTheInboxAndReconnects) {
  AudienceLiveRelay& r = relay();
  r.start();
  QTRY_COMPARE(service.openWatchers(), 1);
  service.push(R"({"seq":4,"text":"four"})");
  QTRY_COMPARE(r.lastSeq(), 4);

  // The client last saw 4. It takes 5 and 7 in the order listed and drops 6, which follows 7, so
  // the order of the reply matters.
  service.inboxReplies.push_back(
      {200, R"({"seq":7,"comments":[{"seq":5,"text":"five"},{"seq":7,"text":"seven"},{"seq":6,"text":"six"}]})"});
  service.dropWatchers();
  // The list holds nothing but the backoff, so the keep-alive wait of the dropped socket must have
  // been cancelled too.
  QTRY_COMPARE(waits.live(), (std::vector<double>{1.6}));
  EXPECT_EQ(r.phase(), Phase::connecting);
  const auto inbox = service.requestsTo("/inbox");
  ASSERT_EQ(inbox.size(), 1U);
  EXPECT_EQ(inbox.front().method, "GET");
  EXPECT_EQ(inbox.front().path, "/c/room1/inbox");
  EXPECT_EQ(inbox.front().query, "key=key1&since=4");
  EXPECT_TRUE(inbox.front().body.isEmpty());
  EXPECT_EQ(r.lastSeq(), 7);
  EXPECT_EQ(shownTexts(),
            (std::vector<QString>{QStringLiteral("four"), QStringLiteral("five"), QStringLiteral("seven")}));

  ASSERT_TRUE(waits.fire(1.6));
  QTRY_COMPARE(service.watchAddresses.size(), 2U);
  // Reconnecting asks from 7, the number reached through the inbox, so those comments are not sent
  // again.
  EXPECT_EQ(queryItem(service.watchAddresses.back(), "since"), QStringLiteral("7"));
  QTRY_COMPARE(r.phase(), Phase::live);

  // A second drop waits longer: a working socket does not reset the backoff.
  service.dropWatchers();
  QTRY_COMPARE(waits.live(), (std::vector<double>{3.2}));
}

// A 404 from the inbox means the room is gone: it is forgotten in memory and in the secret store.
// The wait is then the base of 0.8 seconds and not a doubled one.
TEST_F(AudienceLiveRelayTest, ARoomTheServiceNoLongerKnowsIsReplacedAfterAShortWait) {
  AudienceLiveRelay& r = relay();
  r.start();
  QTRY_COMPARE(service.openWatchers(), 1);

  service.inboxReplies.push_back({404, "{}"});
  service.dropWatchers();
  QTRY_COMPARE(waits.live(), (std::vector<double>{0.8}));
  EXPECT_FALSE(r.room());
  EXPECT_FALSE(secrets->password(kRoom));
  EXPECT_EQ(r.phase(), Phase::live) << "the phase stays until the next room's socket opens";

  ASSERT_TRUE(waits.fire(0.8));
  QTRY_COMPARE(service.openWatchers(), 1);
  ASSERT_TRUE(r.room());
  EXPECT_EQ(r.room()->code, QStringLiteral("room2"));

  // Another error status is no sign of a lost room: it is kept, and the client backs off.
  service.inboxReplies.push_back({410, "{}"});
  service.dropWatchers();
  QTRY_COMPARE(waits.live(), (std::vector<double>{1.6}));
  // A failed inbox request gives `unreachable`, where a successful one after a drop leaves
  // `connecting`.
  EXPECT_EQ(r.phase(), Phase::unreachable);
  ASSERT_TRUE(r.room());
  EXPECT_EQ(r.room()->code, QStringLiteral("room2"));
}

TEST_F(AudienceLiveRelayTest, FailedRoomCreationsBackOffAndASuccessResetsTheBackoff) {
  for (int i = 0; i < 3; ++i) service.createReplies.push_back({500, "{}"});
  service.createReplies.push_back({201, R"({"code":"x","key":"y"})"});  // only 200 creates a room
  AudienceLiveRelay& r = relay();
  r.start();
  for (const double expected : {1.6, 3.2, 6.4, 12.8}) {
    QTRY_COMPARE(waits.live(), (std::vector<double>{expected}));
    EXPECT_EQ(r.phase(), Phase::unreachable);
    EXPECT_FALSE(r.room());
    ASSERT_TRUE(waits.fire(expected));
  }
  QTRY_COMPARE(service.openWatchers(), 1);
  service.dropWatchers();
  // A new room starts the backoff again.
  QTRY_COMPARE(waits.live(), (std::vector<double>{1.6}));
}

// On the first pass with a restored room the inbox serves only to find the current number: 9
// becomes the starting point for the watch and its comment is not shown.
TEST_F(AudienceLiveRelayTest, ARestoredRoomSkipsWhatWasPostedBeforeThisLaunch) {
  secrets->setPassword(kRoom, QStringLiteral(R"({"code":"saved","key":"secret"})"));
  service.inboxReplies.push_back({200, R"({"seq":9,"comments":[{"seq":9,"text":"yesterday"}]})"});
  AudienceLiveRelay& r = relaunch();
  ASSERT_TRUE(r.room());
  r.start();
  QTRY_COMPARE(service.openWatchers(), 1);
  ASSERT_EQ(service.requests.size(), 1U) << "no new room";
  EXPECT_EQ(service.requests.front().query, "key=secret&since=0");
  EXPECT_EQ(r.lastSeq(), 9);
  EXPECT_EQ(queryItem(service.watchAddresses.front(), "since"), QStringLiteral("9"));
  EXPECT_TRUE(shownTexts().empty());
}

TEST_F(AudienceLiveRelayTest, APasswordChangeReachesTheRoomEvenAcrossARelaunch) {
  AudienceLiveRelay& r = relay();
  // Surrounding white space is trimmed before the password is stored or sent.
  r.setRoomPassword(QStringLiteral("  1234\n"));
  EXPECT_EQ(r.roomPassword(), QStringLiteral("1234"));
  EXPECT_EQ(secrets->password(QString::fromLatin1(AudienceLiveRelay::kPasswordKey)), QStringLiteral("1234"));
  EXPECT_FALSE(r.passwordSyncPending()) << "no room: nothing to send";
  r.start();
  QTRY_COMPARE(service.openWatchers(), 1);
  EXPECT_EQ(service.requests.front().body, R"({"password":"1234"})") << "the new room gets it";
  EXPECT_TRUE(service.requestsTo("/passwd").empty());

  service.passwordReplies.push_back({500, "{}"});
  r.setRoomPassword(QStringLiteral("5678"));
  QTRY_COMPARE(service.requestsTo("/passwd").size(), 1U);
  const auto sent = service.requestsTo("/passwd").front();
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.path, "/c/room1/passwd");
  EXPECT_EQ(sent.query, "key=key1");
  EXPECT_EQ(sent.headers.value("content-type"), "application/json");
  EXPECT_EQ(sent.body, R"({"password":"5678"})");
  // The request has been seen, but its reply may still be on the way. The pause lets the 500
  // arrive, so the check shows that a refusal leaves the change pending.
  QTest::qWait(50);
  EXPECT_TRUE(r.passwordSyncPending()) << "the service refused it";

  // The application quits before the next reconnection; the next launch sends it first.
  AudienceLiveRelay& next = relaunch();
  // The pending mark is kept in the settings, so the new client knows of it before it has sent
  // anything. It is removed once the service accepts the password.
  EXPECT_TRUE(next.passwordSyncPending());
  next.start();
  QTRY_COMPARE(service.requestsTo("/passwd").size(), 2U);
  QTRY_COMPARE(service.openWatchers(), 1);
  EXPECT_EQ(service.requestsTo("/passwd").back().body, R"({"password":"5678"})");
  EXPECT_FALSE(next.passwordSyncPending());
  EXPECT_FALSE(defaults->containsStoredValue(QString::fromLatin1(AudienceLiveRelay::kPasswordPendingKey)));
}

TEST_F(AudienceLiveRelayTest, EndingClosesTheSocketAsGoingAwayAndEndsTheRoomOnce) {
  AudienceLiveRelay& r = relay();
  r.start();
  QTRY_COMPARE(service.openWatchers(), 1);
  service.push(R"({"seq":2,"text":"hi"})");
  QTRY_COMPARE(r.lastSeq(), 2);

  // Ending takes effect locally at once: phase, room and stored secret are checked before the
  // event loop runs. Closing the socket and telling the service follow later. The last number is
  // kept.
  r.end();
  EXPECT_EQ(r.phase(), Phase::off);
  EXPECT_FALSE(r.room());
  EXPECT_FALSE(secrets->password(kRoom));
  EXPECT_EQ(r.lastSeq(), 2);
  QTRY_COMPARE(service.closeCodes.size(), 1U);
  EXPECT_EQ(service.closeCodes.front(), 1001);
  QTRY_COMPARE(service.requestsTo("/end").size(), 1U);
  EXPECT_EQ(service.requestsTo("/end").front().method, "POST");
  EXPECT_EQ(service.requestsTo("/end").front().query, "key=key1");

  // The room is already forgotten, so a second end has nothing to report; the pause would let an
  // extra request show up.
  r.end();
  QTest::qWait(100);
  EXPECT_EQ(service.requestsTo("/end").size(), 1U);

  r.start();  // a new loop creates a new room
  QTRY_COMPARE(service.openWatchers(), 1);
  EXPECT_EQ(r.room()->code, QStringLiteral("room2"));
}

TEST_F(AudienceLiveRelayTest, TheKeepAliveGoesOutEveryTenMinutes) {
  AudienceLiveRelay& r = relay();
  r.start();
  QTRY_COMPARE(service.openWatchers(), 1);
  // The wait is 600 seconds, ten minutes. After it fires and "ping" goes out, an equal wait must
  // appear again, which shows that the keep-alive repeats.
  QTRY_COMPARE(waits.live(), (std::vector<double>{600}));
  ASSERT_TRUE(waits.fire(600));
  QTRY_COMPARE(service.received, (std::vector<QString>{QStringLiteral("ping")}));
  QTRY_COMPARE(waits.live(), (std::vector<double>{600}));
  EXPECT_EQ(r.phase(), Phase::live);
}

TEST_F(AudienceLiveRelayTest, WithoutAServiceItStaysOffAndSaysWhy) {
  // Must come before the first relay() call, which builds the client over these settings.
  defaults->remove(QString::fromLatin1(AudienceLiveRelay::kServiceKey));
  AudienceLiveRelay& r = relay();
  r.start();
  EXPECT_EQ(r.phase(), Phase::off);
  EXPECT_FALSE(r.unavailableReason().isEmpty());
  // Gives a request sent by mistake time to reach the service before the list is checked.
  QTest::qWait(50);
  EXPECT_TRUE(service.requests.empty());
  EXPECT_TRUE(r.audiencePageURL().isEmpty());
}

}  // namespace
}  // namespace lumivane
