/*
 * Exercises SignServer in two ways: through loopback sockets, where a blocking client runs on its
 * own thread while the test thread pumps Qt events, and through handleRequest directly, where a
 * test can claim any peer address. The fixture builds the objects the server points at and gives
 * it a clock that moves when a test adds to now_. Request limits, comment throttling and picture
 * reuse follow that clock, while connection lifetimes and the waits in the helpers run on real
 * time. Socket tests compare raw response bytes; direct ones compare LANResponse values.
 */
#include "remote/sign_server.h"

#include "audience/audience_comment_feed.h"
#include "content/qr_board.h"
#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "platform/defaults.h"
#include "platform/gpu/submission_gate.h"
#include "platform/secret_backend.h"
#include "platform/secret_store.h"
#include "relay/audience_live_relay.h"
#include "remote/audience_connection.h"
#include "remote/lan_base_url.h"
#include "support/temp_dir.h"
#include "text/installed_fonts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QThreadPool>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace lumivane {
namespace {

// What a client does on one connection.
struct Exchange {
  std::vector<QByteArray> pieces;  // sent one after the other
  bool finishSending = false;      // shut down the sending side after the last piece
};

// The closed flag tells a server that ended the connection from a client whose wait ran out; the
// bytes alone cannot show the difference.
struct Reply {
  QByteArray bytes;
  bool closed = false;  // the server closed the connection (within the wait)
};

// A plain blocking client on a thread of its own, so the server's main thread keeps running.
Reply talk(quint16 port, Exchange exchange, int waitMs) {
  Reply reply;
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A failed connect gives back an empty reply with closed still false, so a test that expects the
  // server to close the connection fails here instead of mistaking this for a silent close.
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return reply;
  }
  for (const QByteArray& piece : exchange.pieces) {
    qsizetype sent = 0;
    while (sent < piece.size()) {
      // The server may answer and close before everything is sent, as with an oversized request.
      // MSG_NOSIGNAL turns the resulting SIGPIPE, which would end the whole test process, into an
      // error return.
      const ssize_t count = ::send(fd, piece.constData() + sent, piece.size() - sent, MSG_NOSIGNAL);
      // Leaves the sending of this piece, not the function: whatever the server answered before it
      // stopped reading is still collected below.
      if (count <= 0) break;
      sent += count;
    }
  }
  // A half close: the server sees the end of the input, yet its answer can still come back on the
  // same socket.
  if (exchange.finishSending) ::shutdown(fd, SHUT_WR);
  // The wait starts after the sending, so it bounds the reading alone.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd poller{fd, POLLIN, 0};
    // Polling in slices of 20 ms brings the loop back to its deadline check; a bare recv on a
    // quiet connection would block past it.
    if (::poll(&poller, 1, 20) <= 0) continue;
    char buffer[65536];
    const ssize_t count = ::recv(fd, buffer, sizeof buffer, 0);
    // Zero is an orderly close and a negative count an error such as a reset; both are taken as
    // the server having ended the connection.
    if (count <= 0) {
      reply.closed = true;
      break;
    }
    reply.bytes.append(buffer, count);
  }
  ::close(fd);
  return reply;
}

// The answer to a request, once it has come (the control page and the board picture are
// answered after work off the main thread).
LANResponse answerTo(SignServer& server, const QString& request, const QHostAddress& peer) {
  std::optional<LANResponse> answer;
  // The callback may run inside this call or later from the event loop, so the answer is kept in
  // an optional and the loop below is skipped when it is already there.
  server.handleRequest(request, peer, [&answer](const LANResponse& response) { answer = response; });
  QElapsedTimer waited;
  waited.start();
  while (!answer && waited.elapsed() < 30'000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_TRUE(answer) << "not answered";
  // EXPECT does not stop the test, so an unanswered request yields a default response for the
  // caller to compare instead of a read from an empty optional.
  return answer.value_or(LANResponse{});
}

// Gives a test one listening server with both entrances open. The server holds plain pointers to
// the model, look, feed and fonts, which the fixture owns, and tests reach these directly to check
// what a request changed.
class SignServerTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // Set before any of the objects below exists, so that whichever reads the variable first
    // already finds it.
    qputenv("LUMIVANE_SECRET_STORE", "file");
    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    model_ = std::make_unique<SignModel>(*defaults_);
    look_ = std::make_unique<SignLook>(*defaults_);
    feed_ = std::make_unique<AudienceCommentFeed>(nullptr);
    fonts_ = std::make_unique<InstalledFonts>();
    server_ = std::make_unique<SignServer>(*defaults_);
    server_->model = model_.get();
    server_->look = look_.get();
    server_->feed = feed_.get();
    server_->fontManager = fonts_.get();
    // Time stands still for the server unless a test adds to now_, which makes the limits exact:
    // requests sent one after the other over real sockets still carry the same instant.
    server_->clock = [this] { return now_; };
    // Port 0 lets the system pick a free port, so test processes running side by side do not
    // collide; listeningPort() tells which one it became.
    server_->listenForTesting(QHostAddress::LocalHost, 0);
    // Ten seconds is well beyond the 3000 ms that exchange() waits by default, so ordinary
    // requests are not cut off by the connection lifetime.
    listen(10'000);
  }

  // (Re)starts the listener with connections cut `lifetimeMs` after acceptance.
  void listen(int lifetimeMs) {
    // With both entrances off, refreshListening() stops the running listener. The new lifetime is
    // set while nothing listens, and the second refresh starts afresh with it.
    server_->setAudienceEnabled(false);
    server_->setAdministratorEnabled(false);
    server_->refreshListening();
    server_->connectionLifetimeMs = lifetimeMs;
    server_->setAudienceEnabled(true);
    server_->setAdministratorEnabled(true);
    server_->refreshListening();
    // The port stays 0 until the listener is up, which takes turns of the event loop; the 5
    // seconds are real time.
    QElapsedTimer waited;
    waited.start();
    while (server_->listeningPort() == 0 && waited.elapsed() < 5000) QCoreApplication::processEvents();
    // A failed ASSERT returns from this helper alone; the calling test records the failure but
    // goes on.
    ASSERT_NE(server_->listeningPort(), 0);
    ASSERT_EQ(server_->connectionState().kind, LANConnectionState::Kind::ready);
  }

  // Runs talk() on another thread and pumps events here until it is done. The server works on this
  // thread, so waiting on the future without pumping would leave the client unanswered until its
  // time ran out. The 1 ms wait also keeps the loop from spinning. The port is read here, before
  // the client thread starts.
  Reply exchange(Exchange exchange, int waitMs = 3000) {
    auto reply = std::async(std::launch::async, talk, server_->listeningPort(), std::move(exchange), waitMs);
    while (reply.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
      QCoreApplication::processEvents();
    }
    return reply.get();
  }
  // Sends the bytes as one piece and leaves the sending side open, so the server has to find the
  // end of the request by itself.
  Reply request(const QByteArray& bytes) { return exchange({{bytes}}); }

  // Built anew at each call because restarting the listener can change the port, and a request
  // naming another host is refused.
  QByteArray host() const { return "Host: 127.0.0.1:" + QByteArray::number(server_->listeningPort()) + "\r\n"; }
  // Extra headers must bring their own line ends: they are placed directly before the blank line
  // that closes the head.
  QByteArray get(const QByteArray& target, const QByteArray& headers = {}) {
    return request("GET " + target + " HTTP/1.1\r\n" + host() + headers + "\r\n").bytes;
  }
  // Content-Length is counted from the body as given, so the body must already be form-encoded.
  QByteArray post(const QByteArray& target, const QByteArray& body, const QByteArray& headers = {}) {
    return request("POST " + target + " HTTP/1.1\r\n" + host() + headers +
                   "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                   QByteArray::number(body.size()) + "\r\n\r\n" + body)
        .bytes;
  }
  // With no line end in the response, indexOf gives -1 and left(-1) is empty, so a missing answer
  // compares unequal to any expected status.
  static QByteArray statusLine(const QByteArray& response) { return response.left(response.indexOf("\r\n")); }
  static QByteArray body(const QByteArray& response) { return response.mid(response.indexOf("\r\n\r\n") + 4); }
  // Looks in the head alone, so text in the body cannot pass for a header. The name must match in
  // case, the first match wins, and a missing header gives an empty array. Splitting at the
  // newline leaves a carriage return at the end of the line, which trimmed() removes.
  static QByteArray headerOf(const QByteArray& response, const QByteArray& name) {
    const QByteArray head = response.left(response.indexOf("\r\n\r\n"));
    for (const QByteArray& line : head.split('\n')) {
      if (line.startsWith(name + ": ")) return line.mid(name.size() + 2).trimmed();
    }
    return {};
  }

  // The server's time in seconds. Tests move it forward to leave a rate window or a frame
  // interval.
  double now_ = 1000.0;
  std::unique_ptr<Defaults> defaults_;
  std::unique_ptr<SignModel> model_;
  std::unique_ptr<SignLook> look_;
  std::unique_ptr<AudienceCommentFeed> feed_;
  std::unique_ptr<InstalledFonts> fonts_;
  // Declared last and so destroyed first, while the objects it points at, and now_ which its clock
  // reads, still exist.
  std::unique_ptr<SignServer> server_;
};

// Compares whole responses byte for byte, so the order of the headers and the exact Content-Length
// are part of what is checked.
TEST_F(SignServerTest, FramesEveryAnswerTheSameWay) {
  // The local hides the member function from its own initializer on, hence the this->.
  const QByteArray host = this->host();
  // Two cases pin down when 413 is sent. One announces 65,537 body bytes and sends none, so the
  // head alone must settle it. The other sends 65,536 bytes of padding on top of its head and no
  // blank line, so the amount received must settle it. The lower-case method is a well-formed line
  // without a route, hence 404, while a single word is not a request line, hence 400.
  const struct {
    const char* name;
    QByteArray request;
    QByteArray response;
  } cases[] = {
      {"no route", "GET /nowhere HTTP/1.1\r\n" + host + "\r\n",
       "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found"},
      {"lower-case method", "get / HTTP/1.1\r\n" + host + "\r\n",
       "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found"},
      {"one-word request line", "HELLO\r\n\r\n",
       "HTTP/1.1 400 Bad Request\r\nContent-Type: text/plain\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
      {"redirect", "POST /msg HTTP/1.1\r\n" + host + "Content-Length: 5\r\n\r\nm=Hey",
       "HTTP/1.1 303 See Other\r\nLocation: /\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
      {"head announcing too much", "POST /msg HTTP/1.1\r\n" + host + "Content-Length: 65537\r\n\r\n",
       "HTTP/1.1 413 Payload Too Large\r\nContent-Type: text/plain\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
      {"more than the limit received", "POST /msg HTTP/1.1\r\n" + host + "X-Padding: " + QByteArray(65'536, 'a'),
       "HTTP/1.1 413 Payload Too Large\r\nContent-Type: text/plain\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
      {"another host",
       "GET / HTTP/1.1\r\nHost: rebound.example:" + QByteArray::number(server_->listeningPort()) + "\r\n\r\n",
       "HTTP/1.1 403 Forbidden\r\nContent-Type: text/plain\r\nContent-Length: 32\r\nConnection: close\r\n\r\n"
       "request for another host refused"},
      {"no host", "GET / HTTP/1.1\r\n\r\n",
       "HTTP/1.1 403 Forbidden\r\nContent-Type: text/plain\r\nContent-Length: 32\r\nConnection: close\r\n\r\n"
       "request for another host refused"},
      {"cross-site post", "POST /opt HTTP/1.1\r\n" + host + "Origin: http://elsewhere.example\r\n\r\n",
       "HTTP/1.1 403 Forbidden\r\nContent-Type: text/plain\r\nContent-Length: 23\r\nConnection: close\r\n\r\n"
       "cross-site post refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Reply reply = request(c.request);
    EXPECT_EQ(reply.bytes, c.response);
    // The client keeps its sending side open, so a close seen here was the server's doing.
    EXPECT_TRUE(reply.closed);
  }
}

TEST_F(SignServerTest, AcceptsARequestOfExactlyTheLimit) {
  // A message post of exactly `total` bytes, head and body together.
  const auto postOfSize = [this](qsizetype total) {
    const QByteArray head = "POST /msg HTTP/1.1\r\n" + host() + "Content-Length: ";
    // The body's length is written in the head, so its digits change the total; the loop tries
    // lengths until the sum fits. With a five-digit length the request is head + 5 + 4 + bodySize
    // bytes: the first try, at total - head - 10, comes out one byte short and the second fits.
    for (qsizetype bodySize = total - head.size() - 10; bodySize < total; ++bodySize) {
      const QByteArray request = head + QByteArray::number(bodySize) + "\r\n\r\nm=" + QByteArray(bodySize - 2, 'x');
      if (request.size() == total) return request;
    }
    // Reached if no length gives the total, as can happen where the number gains a digit; the
    // ASSERTs below catch the empty result.
    return QByteArray();
  };
  // The two requests differ by one byte, which puts the limit at 65,536 for head and body
  // together, not for the body alone.
  const QByteArray limit = postOfSize(65'536);
  const QByteArray over = postOfSize(65'537);
  ASSERT_FALSE(limit.isEmpty());
  ASSERT_FALSE(over.isEmpty());
  EXPECT_EQ(statusLine(request(limit).bytes), "HTTP/1.1 303 See Other");
  EXPECT_EQ(statusLine(request(over).bytes), "HTTP/1.1 413 Payload Too Large");
}

TEST_F(SignServerTest, ClosesWithoutAnswerWhatCannotBeAnswered) {
  // The idle client sends no blank line and keeps its side open, so the connection lifetime is
  // what ends it. At 300 ms that falls well inside the 2000 ms the client waits.
  listen(300);
  // The byte 0xff cannot occur in UTF-8. The third case sends no piece at all and ends its sending
  // side, so the server sees the end of the input before any request.
  const struct {
    const char* name;
    Exchange exchange;
  } cases[] = {
      {"idle client", {{"GET / HTTP/1.1\r\n"}}},
      {"not UTF-8", {{"GET /\xff HTTP/1.1\r\n" + host() + "\r\n"}}},
      {"nothing sent", {{}, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Reply reply = exchange(c.exchange, 2000);
    EXPECT_TRUE(reply.closed);
    EXPECT_TRUE(reply.bytes.isEmpty());
  }
}

TEST_F(SignServerTest, AnswersAPeerThatFinishedSendingEarly) {
  // The head never ends with a blank line; the request is handled as it arrived.
  const Reply reply = exchange({{"GET /nowhere HTTP/1.1\r\n" + host()}, true});
  EXPECT_EQ(statusLine(reply.bytes), "HTTP/1.1 404 Not Found");
  // A body sent after a head without Content-Length is not waited for.
  const Reply early = exchange({{"POST /msg HTTP/1.1\r\n" + host() + "\r\n"}, false});
  EXPECT_EQ(statusLine(early.bytes), "HTTP/1.1 303 See Other");
}

TEST_F(SignServerTest, EachEntranceCanBeSwitchedOff) {
  // The switch is flipped without refreshListening(): the listener stays up for the other
  // entrance, and this one's requests must still be turned away with an answer.
  server_->setAudienceEnabled(false);
  const QByteArray disabled =
      "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\nContent-Length: 26\r\n"
      "Connection: close\r\n\r\nThis entrance is disabled.";
  EXPECT_EQ(get("/audience"), disabled);
  EXPECT_EQ(post("/comment", "c=hi"), disabled);
  const QByteArray pageWithoutAudience = get("/");
  EXPECT_EQ(statusLine(pageWithoutAudience), "HTTP/1.1 200 OK");
  // Comments are posted to the audience entrance: while it is off, the remote page offers no
  // comment form.
  EXPECT_FALSE(pageWithoutAudience.contains("action=\"/comment\""));
  server_->setAudienceEnabled(true);
  server_->setAdministratorEnabled(false);
  server_->refreshListening();
  EXPECT_EQ(get("/"), disabled);
  EXPECT_EQ(get("/frame.png"), disabled);
  EXPECT_EQ(statusLine(get("/audience")), "HTTP/1.1 200 OK");
  // Refused requests are not counted by the rate limit.
  EXPECT_EQ(server_->rateLimits.shared.admitted.size(), 2u);
  server_->setAdministratorEnabled(true);
  server_->refreshListening();
  EXPECT_TRUE(get("/").contains("action=\"/comment\""));
}

TEST_F(SignServerTest, StopsListeningWhenBothEntrancesClose) {
  server_->setAdministratorEnabled(false);
  server_->setAudienceEnabled(false);
  server_->refreshListening();
  // Once both entrances are off the state is compared at once, without pumping events: stopping
  // must show immediately, unlike starting.
  EXPECT_EQ(server_->connectionState(), LANConnectionState::off());
  server_->setAudienceEnabled(true);
  server_->refreshListening();
  QElapsedTimer waited;
  waited.start();
  while (server_->listeningPort() == 0 && waited.elapsed() < 5000) QCoreApplication::processEvents();
  EXPECT_EQ(server_->connectionState().kind, LANConnectionState::Kind::ready);
  EXPECT_EQ(statusLine(get("/audience")), "HTTP/1.1 200 OK");
}

TEST_F(SignServerTest, LimitsRequestsButNotComments) {
  // The clock does not move, so these 120 requests share one instant and fill the window. A
  // request that ends in 404 counts like any other.
  for (int i = 0; i < 120; ++i) ASSERT_EQ(statusLine(get("/nowhere")), "HTTP/1.1 404 Not Found") << i;
  const QByteArray response = get("/");
  EXPECT_EQ(statusLine(response), "HTTP/1.1 429 Too Many Requests");
  EXPECT_EQ(body(response), "slow down");
  // Comments go past this limit, so the post gets its redirect while the page is still being
  // refused.
  EXPECT_EQ(statusLine(post("/comment", "c=still+here")), "HTTP/1.1 303 See Other");
  // A request exactly ten seconds old still counts, so the clock has to go beyond that before
  // there is room again.
  now_ += 10.5;
  EXPECT_EQ(statusLine(get("/nowhere")), "HTTP/1.1 404 Not Found");
}

TEST_F(SignServerTest, ServesOnlyClientsOnTheLocalNetwork) {
  // The Host line stays the loopback one for each peer, so the differing answers come from the
  // peer address alone.
  const QString request = QString::fromLatin1("GET / HTTP/1.1\r\n" + host() + "\r\n");
  // The served peers are private, shared, unique local and link-local addresses. The last refused
  // one is a public IPv4 address in its IPv6-mapped form, which must not pass just for being
  // written as IPv6.
  const struct {
    const char* peer;
    QByteArray status;
  } cases[] = {
      {"192.168.1.20", "200 OK"},       {"10.2.3.4", "200 OK"},
      {"172.31.0.9", "200 OK"},         {"100.100.1.1", "200 OK"},
      {"fd12:3456::1", "200 OK"},       {"fe80::1", "200 OK"},
      {"203.0.113.5", "403 Forbidden"}, {"8.8.8.8", "403 Forbidden"},
      {"2001:db8::1", "403 Forbidden"}, {"::ffff:198.51.100.7", "403 Forbidden"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.peer);
    EXPECT_EQ(answerTo(*server_, request, QHostAddress(QString::fromLatin1(c.peer))).status, c.status);
  }
  // A stranger is refused before anything else: not counted, not asked for a password, whatever
  // the request.
  EXPECT_EQ(server_->rateLimits.shared.admitted.size(), 6u);
  const QHostAddress stranger(QStringLiteral("203.0.113.5"));
  // From a local client this line would be answered with 400, so the 403 shows that the peer is
  // judged before the request is parsed.
  EXPECT_EQ(answerTo(*server_, QStringLiteral("HELLO\r\n\r\n"), stranger),
            LANResponse::plainText("403 Forbidden", "only clients on this network are served"));
  EXPECT_EQ(answerTo(*server_, QStringLiteral("GET /favicon.ico HTTP/1.1\r\n\r\n"), stranger).status, "403 Forbidden");
  EXPECT_EQ(server_->rateLimits.shared.admitted.size(), 6u);

  // On an IPv6 network this machine is on, a phone speaks from a global address of that network.
  server_->localHostNames = [] {
    LocalHostNames names = LocalHostNames::current();
    // A prefix of 64 bits covers the first four groups: 2001:db8:5:6::99 shares them with this
    // address, while 2001:db8:5:7::99 differs in the fourth.
    names.ipv6Networks = {{QHostAddress(QStringLiteral("2001:db8:5:6::20")), 64}};
    return names;
  };
  now_ += 10;  // past the names' refresh time
  EXPECT_EQ(answerTo(*server_, request, QHostAddress(QStringLiteral("2001:db8:5:6::99"))).status, "200 OK");
  EXPECT_EQ(answerTo(*server_, request, QHostAddress(QStringLiteral("2001:db8:5:7::99"))).status, "403 Forbidden");
}

TEST_F(SignServerTest, AStrangerHammeringTheServerLocksOutOnlyItself) {
  server_->secrets().setPassword(QStringLiteral("lanRemotePassword"), QStringLiteral("open sesame"));
  const QString guess = QString::fromLatin1("GET / HTTP/1.1\r\n" + host() + "Authorization: Basic " +
                                            QByteArray("x:guess").toBase64() + "\r\n\r\n");
  const QString owner = QString::fromLatin1("GET / HTTP/1.1\r\n" + host() + "Authorization: Basic " +
                                            QByteArray("me:open sesame").toBase64() + "\r\n\r\n");
  const QHostAddress stranger(QStringLiteral("192.168.1.66"));
  const QHostAddress ownersPhone(QStringLiteral("192.168.1.20"));
  int unauthorized = 0;
  int limited = 0;
  // The guesses run from 1000.01 to 1010.00, a span of 9.99 seconds, so the first is still inside
  // the window at the last and no room opens up on the way.
  for (int i = 0; i < 1000; ++i) {
    now_ += 0.01;
    const QByteArray status = answerTo(*server_, guess, stranger).status;
    unauthorized += status == "401 Unauthorized" ? 1 : 0;
    limited += status == "429 Too Many Requests" ? 1 : 0;
    // Ten times along the way the owner asks from another address with the right password; the
    // stranger's used-up limit must not touch those requests.
    if (i % 100 == 0) {
      EXPECT_EQ(answerTo(*server_, owner, ownersPhone).status, "200 OK") << i;
    }
  }
  // 120 within 10 s: the first 120 guesses; every later one is refused without being counted.
  EXPECT_EQ(unauthorized, 120);
  EXPECT_EQ(limited, 1000 - 120);
  // The icon browsers ask for beside each page is served to the limited client, and counted
  // for nobody.
  const QString favicon = QString::fromLatin1("GET /favicon.ico HTTP/1.1\r\n" + host() + "\r\n");
  // Taken after the guessing and with the clock left alone, so the stranger is still limited while
  // it fetches the icon.
  const std::size_t counted = server_->rateLimits.shared.admitted.size();
  for (int i = 0; i < 5; ++i) {
    const LANResponse icon = answerTo(*server_, favicon, stranger);
    ASSERT_EQ(icon.status, "200 OK");
    EXPECT_EQ(icon.headers.front(), std::pair(QByteArray("Content-Type"), QByteArray("image/png")));
    EXPECT_FALSE(QImage::fromData(icon.body, "PNG").isNull());
  }
  EXPECT_EQ(server_->rateLimits.shared.admitted.size(), counted);
}

TEST_F(SignServerTest, PagesMayNotBeFramedByOtherSites) {
  for (const char* target : {"/", "/audience"}) {
    SCOPED_TRACE(target);
    const QByteArray response = get(target);
    ASSERT_EQ(statusLine(response), "HTTP/1.1 200 OK");
    // Both headers are checked because browsers that do not know frame-ancestors go by
    // X-Frame-Options.
    EXPECT_EQ(headerOf(response, "Content-Security-Policy"), "frame-ancestors 'none'");
    EXPECT_EQ(headerOf(response, "X-Frame-Options"), "DENY");
  }
}

TEST_F(SignServerTest, AFreshInstallationsAudienceLinkAnswers) {
  // As the application registers them, with nothing stored and no relay service set.
  defaults_->registerDefaults(
      {{QStringLiteral("macLANRemoteEnabled"), true}, {QStringLiteral("macLiveRelayEnabled"), true}});
  AudienceLiveRelay relay(*defaults_, /*autoStart=*/false);
  QRBoard qr(*defaults_);
  AudienceConnection connection(*server_, relay, qr, *defaults_);
  connection.applyLinkMode();
  EXPECT_EQ(connection.mode(), AudienceLinkMode::local);

  const QUrl link(lanBaseURL() + QStringLiteral("/audience"));
  // Just the path of the link is used: the test listener is bound to loopback, and get() writes a
  // matching Host line itself.
  const QByteArray response = get(link.path().toUtf8());
  EXPECT_EQ(statusLine(response), "HTTP/1.1 200 OK");
  // The comment room, chosen anyway, says where its service is set.
  connection.setLinkMode(AudienceLinkMode::remote);
  EXPECT_EQ(relay.phase(), AudienceLiveRelay::Phase::off);
  // The reason has to name both the setting and the file it belongs in, so that whoever reads it
  // can act on it.
  EXPECT_TRUE(relay.unavailableReason().contains(QStringLiteral("liveRelayServiceURL")));
  EXPECT_TRUE(relay.unavailableReason().contains(defaults_->filePath()));
}

TEST_F(SignServerTest, ThrottlesCommentsAndRedirectsInTheirLanguage) {
  const QString comment =
      QString::fromLatin1("POST /comment HTTP/1.1\r\n" + host() +
                          "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 7\r\n\r\nc=hello");
  // The throttle tells phones apart by address, so the last number of the address stands for the
  // phone.
  const auto fromPhone = [&](int phone) {
    return answerTo(*server_, comment, QHostAddress(QStringLiteral("192.168.1.%1").arg(phone)));
  };
  // One phone may post five at once, and all phones together twenty.
  for (int i = 0; i < 5; ++i) ASSERT_EQ(fromPhone(1).status, "303 See Other") << i;
  EXPECT_EQ(fromPhone(1),
            LANResponse::plainText("429 Too Many Requests", "comments are coming faster than the sign can read them"));
  // Phones 2 to 16 post 15 comments, which with the first phone's 5 makes 20. They all get through
  // only because the first phone's refused sixth comment took nothing from the shared allowance.
  for (int phone = 2; phone <= 16; ++phone) ASSERT_EQ(fromPhone(phone).status, "303 See Other") << phone;
  // This phone has posted nothing yet, so its refusal comes from the shared limit.
  EXPECT_EQ(fromPhone(17).status, "429 Too Many Requests");
  // At forty a second, 0.025 s gives back exactly one comment, which the next post uses up.
  now_ += 0.025;
  EXPECT_EQ(post("/comment", "r=%2Faudience&lang=de&c=hallo"),
            "HTTP/1.1 303 See Other\r\nLocation: /audience?lang=de\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  // No comment field, or comments off: nothing taken from the bucket.
  EXPECT_EQ(statusLine(post("/comment", "r=%2Faudience&lang=xx")), "HTTP/1.1 303 See Other");
  // An unknown language is dropped from the redirect, while the return path is kept.
  EXPECT_TRUE(post("/comment", "r=%2Faudience&lang=xx").contains("Location: /audience\r\n"));
  feed_->setCommentsEnabled(false);
  // Without a return path the redirect leads to the remote page.
  EXPECT_TRUE(post("/comment", "c=x").contains("Location: /\r\n"));
}

TEST_F(SignServerTest, AsksForThePasswordOnTheRemoteEntranceOnly) {
  server_->secrets().setPassword(QStringLiteral("lanRemotePassword"), QStringLiteral("open sesame"));
  EXPECT_EQ(get("/"),
            "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"Lumivane\", charset=\"UTF-8\"\r\n"
            "Content-Type: text/plain; charset=utf-8\r\nContent-Length: 30\r\nConnection: close\r\n\r\n"
            "This sign requires a password.");
  // The guess is the beginning of the real password: a partial match must not be enough.
  const QByteArray wrong = "Authorization: Basic " + QByteArray("me:open").toBase64() + "\r\n";
  EXPECT_EQ(statusLine(post("/msg", "m=x", wrong)), "HTTP/1.1 401 Unauthorized");
  // The user name differs from the other attempts and has no part in the check; the password keeps
  // its space.
  const QByteArray right = "Authorization: Basic " + QByteArray("anyone:open sesame").toBase64() + "\r\n";
  EXPECT_EQ(statusLine(get("/", right)), "HTTP/1.1 200 OK");
  EXPECT_EQ(statusLine(get("/audience")), "HTTP/1.1 200 OK");
  EXPECT_EQ(statusLine(post("/comment", "c=hi")), "HTTP/1.1 303 See Other");
}

// A keyring that answers but cannot be read, as a locked one does.
class UnreadableKeyring final : public SecretBackend {
 public:
  bool isAvailable() override { return true; }
  // Failed together with no value means the password could not be read, which is not the same as
  // none being set. Taking the two for one would open the remote page to everyone while the
  // keyring is locked.
  SecretLookup lookup(const QString&) override { return {.failed = true, .value = std::nullopt}; }
  bool store(const QString&, const QString&, const QString&) override { return false; }
  bool remove(const QString&) override { return false; }
};

TEST_F(SignServerTest, StaysShutWhenThePasswordCannotBeRead) {
  // This server has no listener; requests are handed to it directly. Its look and fonts stay unset
  // because the page request ends in the refusal.
  SignServer server(*defaults_, std::make_unique<SecretStore>(*defaults_, std::make_unique<UnreadableKeyring>()));
  server.model = model_.get();
  server.feed = feed_.get();
  const QByteArray host = "Host: localhost:7878\r\n";
  const QHostAddress peer(QStringLiteral("192.168.1.20"));
  const LANResponse refused = answerTo(server, QString::fromLatin1("GET / HTTP/1.1\r\n" + host + "\r\n"), peer);
  EXPECT_EQ(refused, LANResponse::plainText("503 Service Unavailable", "password unavailable"));
  // The audience entrance asks for no password, so the failing keyring does not stop comments.
  EXPECT_EQ(answerTo(server, QString::fromLatin1("POST /comment HTTP/1.1\r\n" + host + "\r\nc=hi"), peer).status,
            "303 See Other");
}

TEST_F(SignServerTest, FormsChangeTheSign) {
  // Decodes to <b> & "q", with + standing for a space. The model must hold the plain text, and the
  // page must show it escaped.
  post("/msg", "m=%3Cb%3E+%26+%22q%22");
  EXPECT_EQ(model_->message(), QStringLiteral("<b> & \"q\""));
  const QByteArray page = body(get("/"));
  EXPECT_TRUE(page.contains("&lt;b&gt; &amp; &quot;q&quot;"));
  EXPECT_FALSE(page.contains("<b> & "));
  // A message only in the query is not submitted.
  post("/msg?m=ignored", "");
  EXPECT_EQ(model_->message(), QStringLiteral("<b> & \"q\""));

  // The field comes twice and the last value counts; taking the first would leave the sign
  // unmirrored.
  post("/opt", "mirror=0&mirror=1");
  EXPECT_TRUE(model_->isMirrored());
  post("/opt", "look=nixie");
  EXPECT_EQ(look_->materialStyle(), MaterialStyle::nixie);
  // The value is countdown:300 once decoded, the number being seconds.
  post("/timer", "t=countdown%3A300");
  EXPECT_EQ(model_->overlayKind(), DynamicOverlayKind::countdown);
  EXPECT_EQ(model_->timer().countdownDuration, 300.0);
  // With x=1 beside it, this post leaves the running countdown on show.
  post("/timer", "t=stopwatch&x=1");
  EXPECT_EQ(model_->overlayKind(), DynamicOverlayKind::countdown);
}

TEST_F(SignServerTest, ChoosesTheAudiencePageLanguagePerRequest) {
  const QByteArray arabic = body(get("/audience?lang=ar"));
  // Either spelling of the attributes will do, with or without quotes.
  EXPECT_TRUE(arabic.contains("<html lang=ar dir=\"rtl\"") || arabic.contains("lang=\"ar\" dir=\"rtl\""));
  // The regional de-DE has to lead to the German page, ahead of English with its lower weight.
  const QByteArray german = body(get("/audience", "Accept-Language: de-DE, en;q=0.5\r\n"));
  EXPECT_FALSE(german.contains("dir=\"rtl\""));
  EXPECT_TRUE(german.contains("lang=de"));
}

TEST_F(SignServerTest, ServesThePictureOfTheBoard) {
  gpu::SubmissionGate::shared().markLaunched();
  model_->setPlaybackMode(PlaybackMode::still);
  model_->submit(QStringLiteral("88"));
  // The first picture makes the GL context and its pipelines, which can take seconds on a busy
  // machine with software GL: the client waits longer than for a page.
  const auto getPicture = [this] {
    return exchange({{"GET /frame.png HTTP/1.1\r\n" + host() + "\r\n"}}, 30'000).bytes;
  };
  const QByteArray response = getPicture();
  ASSERT_EQ(statusLine(response), "HTTP/1.1 200 OK");
  EXPECT_TRUE(response.contains("\r\nContent-Type: image/png\r\n"));
  const QImage lit = QImage::fromData(body(response), "PNG");
  ASSERT_EQ(lit.size(), QSize(960, 540));

  // Every request of one frame interval gets the same picture under the same tag; a page that
  // already has it is told so without the bytes.
  const QByteArray tag = headerOf(response, "ETag");
  ASSERT_FALSE(tag.isEmpty());
  // The clock has not moved, so the whole response must be equal, headers and tag included.
  EXPECT_EQ(getPicture(), response);
  // The query does not take part in the comparison: the tag from the plain address also holds for
  // one with t=2.
  const QByteArray unchanged =
      exchange({{"GET /frame.png?t=2 HTTP/1.1\r\n" + host() + "If-None-Match: " + tag + "\r\n\r\n"}}, 30'000).bytes;
  EXPECT_EQ(statusLine(unchanged), "HTTP/1.1 304 Not Modified");
  EXPECT_TRUE(body(unchanged).isEmpty());

  model_->submit(QStringLiteral("."));
  // Without this step the request would fall into the same frame interval and get the earlier
  // picture, despite the new message.
  now_ += 1;
  const QByteArray dotResponse = getPicture();
  EXPECT_NE(headerOf(dotResponse, "ETag"), tag);
  const QImage dot = QImage::fromData(body(dotResponse), "PNG");
  ASSERT_EQ(dot.size(), QSize(960, 540));
  // The wide message lights far more of the board than a dot.
  const auto brightPixels = [](const QImage& image) {
    int count = 0;
    // Looks at every second pixel in both directions, 480 by 270 samples of a full picture, which
    // is plenty for a rough ratio.
    for (int y = 0; y < image.height(); y += 2) {
      for (int x = 0; x < image.width(); x += 2) count += qGray(image.pixel(x, y)) > 128 ? 1 : 0;
    }
    return count;
  };
  // The max keeps the bound meaningful when no sample of the dot is bright: the message must then
  // still show more than ten.
  EXPECT_GT(brightPixels(lit), 10 * std::max(1, brightPixels(dot)));
}

// The control page's font list and the board picture are made off the main thread: their
// requests are answered later, every request for the picture that comes while it is drawn gets
// that same picture, and a server that goes while either is being made answers nothing and
// leaves nothing behind.
TEST_F(SignServerTest, AnswersThePageAndThePictureOnceTheyAreMade) {
  gpu::SubmissionGate::shared().markLaunched();
  model_->setPlaybackMode(PlaybackMode::still);
  model_->submit(QStringLiteral("88"));
  const QString request = QString::fromLatin1("GET /frame.png HTTP/1.1\r\n" + host() + "\r\n");
  const QHostAddress phone(QStringLiteral("192.168.1.20"));
  const QString pageRequest = QString::fromLatin1("GET / HTTP/1.1\r\n" + host() + "\r\n");
  std::vector<LANResponse> answers;
  server_->handleRequest(pageRequest, phone, [&answers](const LANResponse& response) { answers.push_back(response); });
  // No event has been processed since the request, so an answer here would mean the page was made
  // inside the call.
  EXPECT_TRUE(answers.empty());
  QElapsedTimer waitedForPage;
  waitedForPage.start();
  while (answers.empty() && waitedForPage.elapsed() < 30'000) QCoreApplication::processEvents();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].status, "200 OK");
  EXPECT_TRUE(answers[0].body.contains("<select name=\"font\""));
  answers.clear();

  // The three requests go in without events being pumped between them, so all are waiting before
  // the first can be answered.
  for (int i = 0; i < 3; ++i) {
    server_->handleRequest(request, phone, [&answers](const LANResponse& response) { answers.push_back(response); });
  }
  EXPECT_TRUE(answers.empty());
  QElapsedTimer waited;
  waited.start();
  while (answers.size() < 3 && waited.elapsed() < 30'000) QCoreApplication::processEvents();
  ASSERT_EQ(answers.size(), 3u);
  ASSERT_EQ(answers[0].status, "200 OK");
  EXPECT_EQ(QImage::fromData(answers[0].body, "PNG").size(), QSize(960, 540));
  EXPECT_EQ(answers[1], answers[0]);
  EXPECT_EQ(answers[2], answers[0]);

  // A new interval and a new message, so the picture asked for next has to be drawn and cannot be
  // the one just served.
  now_ += 1;
  model_->submit(QStringLiteral("."));
  bool answered = false;
  server_->handleRequest(request, phone, [&answered](const LANResponse&) { answered = true; });
  server_->handleRequest(pageRequest, phone, [&answered](const LANResponse&) { answered = true; });
  // Destroys the server while both requests are open. The flag the callbacks write to outlives it,
  // so a late answer would be seen.
  server_.reset();
  // The font list is still gathered on its pool thread; what it posts back finds no server.
  QThreadPool::globalInstance()->waitForDone();
  // The order matters: first the pool finishes and has posted its result, then the event loop
  // delivers it. Checking the flag any earlier would prove nothing.
  QCoreApplication::processEvents();
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace lumivane
