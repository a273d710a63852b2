/*
 * Checks the relay client's wire format without a network: the requests and addresses built from a
 * service base and a room, and the values or errors read back from answers and pushed messages.
 * Answers are made by hand with the two helpers at the top and handed straight to the readers.
 * Cases that share a reader sit in tables, where SCOPED_TRACE names the row that broke.
 */
#include "relay/relay_wire.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using Kind = AudienceRelayError::Kind;

// The leading false marks an exchange that got an answer, so a reader has to judge it by status
// and body.
HttpResult answer(int status, const char* body) { return HttpResult{false, status, body, {}}; }
// An exchange that got no answer: the leading true and status 0 are what the tables below expect
// to become Kind::transport.
HttpResult noConnection() { return HttpResult{true, 0, {}, "refused"}; }

TEST(RelayWireTest, TheServiceAddressMustBeAnHttpAddressWithAHost) {
  struct Case {
    const char* setting;
    const char* base;  // nullptr: no service
  };
  const Case cases[] = {
      {"https://relay.example.org", "https://relay.example.org"},
      {" https://relay.example.org/ ", "https://relay.example.org"},
      {"http://127.0.0.1:8080/rooms/", "http://127.0.0.1:8080/rooms"},
      {"", nullptr},
      {"relay.example.org", nullptr},
      {"ftp://relay.example.org", nullptr},
      {"https://relay.example.org/?x=1", nullptr},
      {"https:///nohost", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    const auto base = relayServiceBase(QString::fromUtf8(c.setting));
    if (c.base == nullptr) {
      EXPECT_FALSE(base);
    } else {
      // The next line dereferences base, so a missing one has to end the test here instead of
      // being counted and passed over.
      ASSERT_TRUE(base);
      EXPECT_EQ(base->toString(), QString::fromUtf8(c.base));
    }
  }
}

TEST(RelayWireTest, RequestsCarryTheRoomInThePathAndItsKeyFirstInTheQuery) {
  const QUrl base(QStringLiteral("https://relay.example.org"));
  // Left raw, # would start a fragment and & a second query item. The addresses below must hold
  // "a%20b%23" for the code and "k%26%3D1" for the key.
  const AudienceLiveRoom room{QStringLiteral("a b#"), QStringLiteral("k&=1")};
  const HttpRequest create = createRoomRequest(base, QString());
  EXPECT_EQ(create.url.toString(QUrl::FullyEncoded), QStringLiteral("https://relay.example.org/c"));
  EXPECT_EQ(create.body, QByteArray(R"({"password":""})")) << "an empty password is sent as one";
  EXPECT_EQ(create.timeoutSeconds, 60);
  EXPECT_EQ(inboxRequest(base, room, 42).url.toString(QUrl::FullyEncoded),
            QStringLiteral("https://relay.example.org/c/a%20b%23/inbox?key=k%26%3D1&since=42"));
  EXPECT_EQ(inboxRequest(base, room, 42).method, "GET");
  // No body at all, unlike the create request, which has one even for an empty password.
  EXPECT_FALSE(inboxRequest(base, room, 42).body);
  EXPECT_TRUE(inboxRequest(base, room, 42).headers.empty());
  EXPECT_EQ(endRoomRequest(base, room).method, "POST");
  EXPECT_FALSE(endRoomRequest(base, room).body);
  // The watch address follows the scheme of the base: https gives wss, and plain http gives ws in
  // the next check.
  EXPECT_EQ(watchAddress(base, room, 3).toString(QUrl::FullyEncoded),
            QStringLiteral("wss://relay.example.org/c/a%20b%23/watch?key=k%26%3D1&since=3"));
  EXPECT_EQ(watchAddress(QUrl(QStringLiteral("http://127.0.0.1:9")), room, 0).scheme(), QStringLiteral("ws"));
  // The page address has the room's code but not its key, unlike the inbox and watch addresses.
  EXPECT_EQ(audiencePageAddress(base, room).toString(QUrl::FullyEncoded),
            QStringLiteral("https://relay.example.org/c/a%20b%23"));
}

TEST(RelayWireTest, OnlyA200WithBothStringsCreatesARoom) {
  const auto created = readCreatedRoom(answer(200, R"({"code":"c1","key":"k1","extra":true})"));
  ASSERT_TRUE(std::holds_alternative<AudienceLiveRoom>(created));
  EXPECT_EQ(std::get<AudienceLiveRoom>(created), (AudienceLiveRoom{QStringLiteral("c1"), QStringLiteral("k1")}));
  struct Case {
    const char* what;
    HttpResult answer;
    Kind kind;
    int status;
  };
  // The status survives in the error: a 200 whose JSON can't be used is undecodable with status
  // 200, and a failed connection keeps 0.
  const Case cases[] = {
      {"201 is not success", answer(201, R"({"code":"c1","key":"k1"})"), Kind::http, 201},
      {"404 is an ordinary failure here", answer(404, "{}"), Kind::http, 404},
      {"no key", answer(200, R"({"code":"c1"})"), Kind::undecodable, 200},
      {"a number for a string", answer(200, R"({"code":1,"key":"k"})"), Kind::undecodable, 200},
      {"no connection", noConnection(), Kind::transport, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = readCreatedRoom(c.answer);
    ASSERT_TRUE(std::holds_alternative<AudienceRelayError>(result));
    EXPECT_EQ(std::get<AudienceRelayError>(result).kind, c.kind);
    EXPECT_EQ(std::get<AudienceRelayError>(result).status, c.status);
  }
  // The status alone decides here: 200 with an empty body counts as set, while 204 does not.
  EXPECT_TRUE(passwordWasSet(answer(200, "")));
  EXPECT_FALSE(passwordWasSet(answer(204, "")));
  EXPECT_FALSE(passwordWasSet(noConnection()));
}

TEST(RelayWireTest, OnlyTheInboxTellsOfARoomThatIsGone) {
  const auto inbox = readInbox(answer(200, R"({"seq":7,"comments":[{"seq":5,"text":"hi"},{"seq":7,"text":"yo"}]})"));
  ASSERT_TRUE(std::holds_alternative<AudienceLiveInbox>(inbox));
  EXPECT_EQ(std::get<AudienceLiveInbox>(inbox).seq, 7);
  ASSERT_EQ(std::get<AudienceLiveInbox>(inbox).comments.size(), 2U);
  EXPECT_EQ(std::get<AudienceLiveInbox>(inbox).comments[1].text, QStringLiteral("yo"));
  struct Case {
    const char* what;
    HttpResult answer;
    Kind kind;
  };
  // 403 and 404 mean that the room is gone, although creating a room treats 404 as an ordinary
  // http error; 410 stays http here too. One comment without text makes the whole inbox
  // undecodable instead of being dropped, and 7.5 is refused, not rounded.
  const Case cases[] = {
      {"404", answer(404, ""), Kind::roomGone},
      {"403", answer(403, ""), Kind::roomGone},
      {"410", answer(410, ""), Kind::http},
      {"500", answer(500, ""), Kind::http},
      {"no connection", noConnection(), Kind::transport},
      {"comments missing", answer(200, R"({"seq":7})"), Kind::undecodable},
      {"a comment without text", answer(200, R"({"seq":7,"comments":[{"seq":7}]})"), Kind::undecodable},
      {"a fractional number", answer(200, R"({"seq":7.5,"comments":[]})"), Kind::undecodable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = readInbox(c.answer);
    ASSERT_TRUE(std::holds_alternative<AudienceRelayError>(result));
    EXPECT_EQ(std::get<AudienceRelayError>(result).kind, c.kind);
  }
}

TEST(RelayWireTest, APushIsOneNumberedComment) {
  // The largest 64-bit signed number. A double would round it up to 2^63, so it has to be read as
  // an integer. The extra member "more" is ignored.
  const auto push = readPush(QStringLiteral(R"({"seq":9223372036854775807,"text":"max","more":[]})"));
  ASSERT_TRUE(push);
  EXPECT_EQ(push->seq, INT64_MAX);
  EXPECT_FALSE(readPush(QStringLiteral("pong")));
  EXPECT_FALSE(readPush(QStringLiteral(R"({"text":"no number"})")));
  // This is 2^64 - 1, which doesn't fit a signed 64-bit number and must be refused; wrapped around
  // it would become -1.
  EXPECT_FALSE(readPush(QStringLiteral(R"({"seq":18446744073709551615,"text":"too big"})")));
  EXPECT_FALSE(readPush(QStringLiteral(R"([{"seq":1,"text":"array"}])")));
  EXPECT_FALSE(AudienceLiveRoom::fromJson("{\"code\":\"c\"}"));
  const AudienceLiveRoom room{QStringLiteral("c"), QStringLiteral("k")};
  EXPECT_EQ(AudienceLiveRoom::fromJson(room.toJson()), room);
}

}  // namespace
}  // namespace lumivane
