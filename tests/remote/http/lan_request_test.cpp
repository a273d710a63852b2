/*
 * Checks the parsing of a request's text into a LANRequest and the questions then asked of it. The
 * parser splits off method, path, query and body; header() searches the head, and the tests for
 * cross-site posts and for the password build requests whose headers decide the answer.
 */
#include "remote/http/lan_request.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace lumivane {
namespace {

// Throws instead of asserting because a fatal ASSERT works only in a function returning void; the
// exception fails the test that called it.
LANRequest parsed(const char* text) {
  const auto request = parseLANRequest(QString::fromUtf8(text));
  if (!request) throw std::runtime_error(std::string("not a request: ") + text);
  return *request;
}

// The target splits at its first question mark, so "/a?b?c" has the query "b?c". The body is all
// that follows the first blank line, later blank lines included, and is not measured against
// Content-Length: the POST case keeps 8 characters under a declared 9.
TEST(ParseLANRequestTest, SplitsTheRequestLineTargetAndBody) {
  const struct {
    const char* text;
    const char* method;
    const char* path;
    const char* query;
    const char* body;
  } cases[] = {
      {"GET / HTTP/1.1\r\nHost: a\r\n\r\n", "GET", "/", "", ""},
      {"GET /audience?lang=de&x=1 HTTP/1.1\r\n\r\n", "GET", "/audience", "lang=de&x=1", ""},
      {"GET /a?b?c HTTP/1.1\r\n\r\n", "GET", "/a", "b?c", ""},
      {"POST /msg HTTP/1.1\r\nContent-Length: 9\r\n\r\nm=a\r\n\r\nb", "POST", "/msg", "", "m=a\r\n\r\nb"},
      // No blank line: all head.
      {"GET  /frame.png", "GET", "/frame.png", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const LANRequest request = parsed(c.text);
    EXPECT_EQ(request.method, QString::fromUtf8(c.method));
    EXPECT_EQ(request.path, QString::fromUtf8(c.path));
    EXPECT_EQ(request.query, QString::fromUtf8(c.query));
    EXPECT_EQ(request.body, QString::fromUtf8(c.body));
  }
  // The first line has to hold the request: an empty line before a valid GET is not skipped.
  for (const char* bad : {"", "HELLO\r\n\r\n", "\r\nGET / HTTP/1.1\r\n\r\n", "   \r\n\r\n"}) {
    EXPECT_EQ(parseLANRequest(QString::fromUtf8(bad)), std::nullopt) << bad;
  }
}

TEST(ParseLANRequestTest, FindsTheFirstHeaderByCaseInsensitiveName) {
  // Of two lines with the same name the first wins, here "de". Tabs and spaces around a value are
  // dropped, and a line without a colon does no harm to the search.
  const LANRequest request = parsed(
      "GET / HTTP/1.1\r\naccept-language: de\r\nAccept-Language: fr\r\nX-Y :  z\r\nHost:\tsign:7878 \r\n"
      "no colon\r\n\r\nHost: body");
  EXPECT_EQ(request.header(QStringLiteral("Accept-Language")), QStringLiteral("de"));
  EXPECT_EQ(request.header(QStringLiteral("host")), QStringLiteral("sign:7878"));
  // A name ending in white space is no header name.
  EXPECT_EQ(request.header(QStringLiteral("X-Y")), std::nullopt);
  EXPECT_EQ(request.header(QStringLiteral("Origin")), std::nullopt);
  // The request line is no header.
  EXPECT_EQ(parsed("host: /x HTTP/1.1\r\n\r\n").header(QStringLiteral("host")), std::nullopt);
}

TEST(LANRequestTest, RefusesPostsFromOtherSites) {
  const struct {
    const char* head;
    bool crossSite;
  } cases[] = {
      {"POST /msg HTTP/1.1", false},
      {"POST /msg HTTP/1.1\r\nHost: studio.local:7878\r\nOrigin: http://studio.local:7878", false},
      {"POST /msg HTTP/1.1\r\nHost: studio.local:7878\r\nOrigin: https://studio.local:7878", true},
      {"POST /msg HTTP/1.1\r\nHost: studio.local:7878\r\nOrigin: http://studio.local", true},
      {"POST /msg HTTP/1.1\r\nHost: studio.local:7878\r\nOrigin: null", true},
      {"POST /msg HTTP/1.1\r\nOrigin: http://elsewhere", false},
      {"POST /msg HTTP/1.1\r\nHost: a\r\nOrigin: http://a\r\nSec-Fetch-Site: same-site", true},
      {"POST /msg HTTP/1.1\r\nHost: a\r\nOrigin: http://b\r\nSec-Fetch-Site: same-origin", true},
      {"POST /msg HTTP/1.1\r\nSec-Fetch-Site: none", false},
      {"POST /msg HTTP/1.1\r\nSec-Fetch-Site: Same-Origin", true},
  };
  for (const auto& c : cases) EXPECT_EQ(parsed(c.head).isCrossSite(), c.crossSite) << c.head;
}

TEST(LANRequestTest, BasicAuthPasswordIsEverythingAfterTheFirstColon) {
  // Credentials are given as bytes and encoded here, so a case can also hold bytes that are not
  // UTF-8.
  const auto password = [](const QByteArray& scheme, const QByteArray& credentials) {
    const QByteArray text = "GET / HTTP/1.1\r\nAuthorization: " + scheme + credentials.toBase64();
    return parsed(text.constData()).basicAuthPassword();
  };
  EXPECT_EQ(password("Basic ", "anyone:secret"), QStringLiteral("secret"));
  EXPECT_EQ(password("BASIC ", ":a:b"), QStringLiteral("a:b"));
  EXPECT_EQ(password("basic ", "user:p\xc3\xa4ss"), QStringLiteral("päss"));
  // Credentials that cannot be read give no value at all, which a caller can tell from an empty
  // password.
  EXPECT_EQ(password("Basic ", "no colon"), std::nullopt);
  EXPECT_EQ(password("Bearer ", "a:b"), std::nullopt);
  EXPECT_EQ(password("Basic ", "user:\xff"), std::nullopt);
  EXPECT_EQ(parsed("GET / HTTP/1.1\r\nAuthorization: Basic").basicAuthPassword(), std::nullopt);
  EXPECT_EQ(parsed("GET / HTTP/1.1").basicAuthPassword(), std::nullopt);
  // Characters outside the alphabet are skipped.
  EXPECT_EQ(parsed("GET / HTTP/1.1\r\nAuthorization: Basic dTpw*").basicAuthPassword(), QStringLiteral("p"));
}

}  // namespace
}  // namespace lumivane
