/*
 * Runs the size-limited HTTP GET against a loopback server with scripted answers. `fetch` starts a
 * request and turns the event loop until its callback has run, and `describe` shortens the result
 * to a text the case table can compare. Servers that hold the connection open show that the client
 * itself gives up. Throughout, the callback must run exactly once, also after cancelling or
 * destroying the request.
 */
#include "platform/network/bounded_http_get.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace lumivane {
namespace {

// Small enough to send whole bodies around it: 1000 bytes pass, 1001 do not.
constexpr qint64 kLimit = 1000;

// A loopback HTTP server that answers every request with fixed bytes. With `keepOpen` it never
// ends the body, so a result can only come from the client giving up; it notes when the
// client drops the connection.
class ScriptedServer {
 public:
  ScriptedServer(QByteArray answer, bool keepOpen) : answer_(std::move(answer)), keepOpen_(keepOpen) {
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      QTcpSocket* socket = server_.nextPendingConnection();
      // This also fires when the server closes the connection, so the flag tells something about
      // the client only with `keepOpen`.
      QObject::connect(socket, &QTcpSocket::disconnected, [this] { clientDisconnected_ = true; });
      QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
        // A request may arrive in pieces, so the bytes are gathered until the blank line that ends
        // its headers; `answered_` prevents a second answer.
        request_ += socket->readAll();
        if (!request_.contains("\r\n\r\n") || answered_) return;
        answered_ = true;
        socket->write(answer_);
        // disconnectFromHost lets pending bytes go out first, so the answer is not cut off.
        if (!keepOpen_) socket->disconnectFromHost();
      });
    });
    // No port is given, so the system picks a free one, which url() then reads back.
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
  }

  QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/sticker").arg(server_.serverPort())); }
  bool clientDisconnected() const { return clientDisconnected_; }
  bool answered() const { return answered_; }

 private:
  QTcpServer server_;
  QByteArray answer_;
  bool keepOpen_;
  QByteArray request_;
  bool answered_ = false;
  bool clientDisconnected_ = false;
};

// Each header must bring its own line end; the "\r\n" added after them is the blank line before
// the body. Empty headers therefore still give a valid response.
QByteArray response(const QByteArray& statusLine, const QByteArray& headers, const QByteArray& body) {
  return "HTTP/1.1 " + statusLine + "\r\n" + headers + "\r\n" + body;
}

QByteArray sized(int status, const QByteArray& body) {
  return response(QByteArray::number(status) + " X", "Content-Length: " + QByteArray::number(body.size()) + "\r\n",
                  body);
}

// A body without a length, delimited by the connection closing (or not, with keepOpen).
QByteArray unsized(const QByteArray& body) { return response("200 OK", "Connection: close\r\n", body); }

// Chunk sizes are written in hexadecimal, so 600 bytes are announced as 258. Without `last` the
// closing zero chunk is left out and the body stays unfinished.
QByteArray chunked(const QList<QByteArray>& chunks, bool last) {
  QByteArray body;
  for (const QByteArray& chunk : chunks) body += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
  if (last) body += "0\r\n\r\n";
  return response("200 OK", "Transfer-Encoding: chunked\r\n", body);
}

// Completions are counted apart from the result, since a second call would otherwise just
// overwrite the first.
struct Outcome {
  std::optional<BoundedHttpGet::Result> result;
  int completions = 0;
};

// Runs one request to its end; the event loop turns until the caller is completed.
Outcome fetch(const QUrl& url, std::set<int> extra = {}) {
  // Declared before the request so that it outlives it.
  QNetworkAccessManager manager;
  BoundedHttpGet request(QNetworkRequest(url), manager, kLimit, std::move(extra));
  Outcome run;
  request.start([&run](BoundedHttpGet::Result result) {
    ++run.completions;
    run.result = std::move(result);
  });
  // The time limit turns a request that never completes into a failure instead of a hang.
  EXPECT_TRUE(QTest::qWaitFor([&] { return run.completions > 0; }, 10000)) << url.toString().toStdString();
  return run;
}

// Gives texts such as "ok 200 1000" for status and body size, "bad 500" for a refused status, or
// "transport" with the error code. The body's content is not part of it, so that has a test of its
// own.
std::string describe(const std::optional<BoundedHttpGet::Result>& result) {
  if (!result) return "none";
  if (const auto* ok = std::get_if<BoundedHttpResponse>(&*result)) {
    return "ok " + std::to_string(ok->status) + " " + std::to_string(ok->body.size());
  }
  if (const auto* error = std::get_if<BoundedHttpGetError>(&*result)) {
    return error->kind == BoundedHttpGetError::Kind::oversized ? "oversized" : "bad " + std::to_string(error->status);
  }
  return "transport " + std::to_string(std::get<TransportError>(*result).code);
}

TEST(BoundedRequestTest, StatusLengthAndBodyLimit) {
  const QByteArray atLimit(kLimit, 'a');
  const QByteArray overLimit(kLimit + 1, 'a');
  struct Case {
    const char* name;
    QByteArray answer;
    bool keepOpen;
    std::set<int> extra;
    std::string outcome;
  };
  const Case cases[] = {
      {"body of exactly the limit", sized(200, atLimit), false, {}, "ok 200 1000"},
      {"unannounced body of the limit", unsized(atLimit), false, {}, "ok 200 1000"},
      // The server never ends this body: only the client's own count can stop it.
      {"unannounced body one byte over", unsized(overLimit), true, {}, "oversized"},
      {"announced length over the limit", response("200 OK", "Content-Length: 1001\r\n", ""), true, {}, "oversized"},
      {"not modified", sized(304, ""), false, {}, "bad 304"},
      {"not modified, accepted", response("304 Not Modified", "", ""), false, {304}, "ok 304 0"},
      {"server error", sized(500, "broken"), false, {}, "bad 500"},
      {"chunked within the limit",
       chunked({QByteArray(600, 'a'), QByteArray(400, 'b')}, true),
       false,
       {},
       "ok 200 1000"},
      {"chunked past the limit", chunked({QByteArray(600, 'a'), QByteArray(401, 'b')}, false), true, {}, "oversized"},
  };
  for (const Case& c : cases) {
    ScriptedServer server(c.answer, c.keepOpen);
    const Outcome run = fetch(server.url(), c.extra);
    EXPECT_EQ(describe(run.result), c.outcome) << c.name;
    // Here the server does not close first, so the disconnect has to come from the client.
    if (c.keepOpen) {
      // The download is abandoned, not left hanging on the server.
      EXPECT_TRUE(QTest::qWaitFor([&] { return server.clientDisconnected(); }, 10000)) << c.name;
    }
    QTest::qWait(20);  // let late signals of the aborted reply arrive
    EXPECT_EQ(run.completions, 1) << c.name;
  }
}

TEST(BoundedRequestTest, BodyKeepsItsBytes) {
  ScriptedServer server(sized(200, "hello"), false);
  const Outcome run = fetch(server.url());
  ASSERT_TRUE(run.result && std::holds_alternative<BoundedHttpResponse>(*run.result));
  EXPECT_EQ(std::get<BoundedHttpResponse>(*run.result).body, "hello");
}

TEST(BoundedRequestTest, NonHTTPAddressesAreNotOpened) {
  QTemporaryDir dir;
  QFile file(dir.filePath("local.json"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("{}");
  file.close();
  // The file exists and can be read, so the refusal is about the scheme. With no HTTP answer the
  // status is -1.
  for (const QUrl& url : {QUrl::fromLocalFile(file.fileName()), QUrl("data:text/plain,hello")}) {
    const Outcome run = fetch(url);
    EXPECT_EQ(describe(run.result), "bad -1") << url.toString().toStdString();
    EXPECT_EQ(run.completions, 1);
  }
}

TEST(BoundedRequestTest, TransportFailuresAndCancellationCompleteOnce) {
  // A port nobody listens on.
  quint16 closedPort = 0;
  {
    // Listening briefly finds a free port; once the probe is destroyed, connections to it are
    // refused.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    closedPort = probe.serverPort();
  }
  const Outcome refused = fetch(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort)));
  EXPECT_EQ(describe(refused.result), "transport " + std::to_string(QNetworkReply::ConnectionRefusedError));

  // A caller that gives up while the server holds the body back.
  ScriptedServer server(response("200 OK", "Content-Length: 10\r\n", "12345"), true);
  QNetworkAccessManager manager;
  Outcome run;
  {
    BoundedHttpGet request(QNetworkRequest(server.url()), manager, kLimit);
    request.start([&run](BoundedHttpGet::Result result) {
      ++run.completions;
      run.result = std::move(result);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.answered(); }, 10000));
    QTest::qWait(20);  // let the headers and the first bytes reach the reply
    EXPECT_EQ(run.completions, 0);
    request.cancel();
    request.cancel();
    // No event loop turn lies between, so cancel completes the caller before it returns, and the
    // second cancel adds nothing.
    EXPECT_EQ(run.completions, 1);
    EXPECT_EQ(describe(run.result), "transport " + std::to_string(QNetworkReply::OperationCanceledError));
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.clientDisconnected(); }, 10000));
  // The request has been destroyed by now, which must not complete the cancelled caller again.
  EXPECT_EQ(run.completions, 1);

  // A request that is destroyed while running completes its caller once, too.
  ScriptedServer silent(response("200 OK", "Content-Length: 10\r\n", ""), true);
  // Lives outside the block because the callback still writes to it when the request is destroyed.
  Outcome dropped;
  {
    BoundedHttpGet request(QNetworkRequest(silent.url()), manager, kLimit);
    request.start([&dropped](BoundedHttpGet::Result) { ++dropped.completions; });
  }
  QTest::qWait(20);
  EXPECT_EQ(dropped.completions, 1);
}

}  // namespace
}  // namespace lumivane
