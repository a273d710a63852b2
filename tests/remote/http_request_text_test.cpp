/*
 * Checks free functions that read a request straight from its text, with no parsed object between.
 * The two that judge whether a request has arrived take raw bytes, because they run while data is
 * still coming in; those that look into headers take decoded text. The last test covers the
 * comparison of two texts.
 */
#include "remote/http_request_text.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// Only decodes the literal as UTF-8. The heads passed in need no closing blank line, as the header
// functions below find their lines without one.
QString head(const char* text) { return QString::fromUtf8(text); }

// No value means that the head is still arriving, while 0 means that it is here and declares no
// usable length. If the length is declared twice the last one counts, so 3 followed by 9 gives 9.
// The name matches in any case, and a tab or spaces around the number are ignored.
TEST(RequestContentLengthTest, ReadsTheLastDeclarationOnceTheHeadHasArrived) {
  const struct {
    QByteArray received;
    std::optional<std::int64_t> length;
  } cases[] = {
      {"GET / HTTP/1.1\r\nHost: a\r\n", std::nullopt},
      {"GET / HTTP/1.1\r\n\r\n", 0},
      {"POST /msg HTTP/1.1\r\nContent-Length: 12\r\n\r\n", 12},
      {"POST /msg HTTP/1.1\r\ncontent-LENGTH:\t 7 \r\n\r\n", 7},
      {"POST /msg HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 9\r\n\r\n", 9},
      {"POST /msg HTTP/1.1\r\nContent-Length: ten\r\n\r\n", 0},
      {"POST /msg HTTP/1.1\r\nContent-Length: -4\r\n\r\n", -4},
      {"POST /msg HTTP/1.1\r\nContent-Length: +5\r\n\r\n", 5},
      {"POST /msg HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n", 0},
      {"POST /msg HTTP/1.1\r\nContent-Length : 5\r\n\r\n", 0},
      {"POST /msg HTTP/1.1\r\nX: \xff\r\nContent-Length: 5\r\n\r\n", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(requestContentLength(c.received), c.length) << c.received.toStdString();
  }
}

// The first request already shows its length but lacks the blank line, so it is incomplete
// whatever the number says. A negative length leaves nothing to wait for, just as a missing one
// does.
TEST(IsRequestCompleteTest, WaitsForTheDeclaredBodyOnly) {
  EXPECT_FALSE(isRequestComplete("POST /msg HTTP/1.1\r\nContent-Length: 4\r\n"));
  EXPECT_FALSE(isRequestComplete("POST /msg HTTP/1.1\r\nContent-Length: 4\r\n\r\nm=a"));
  EXPECT_TRUE(isRequestComplete("POST /msg HTTP/1.1\r\nContent-Length: 4\r\n\r\nm=ab"));
  EXPECT_TRUE(isRequestComplete("POST /msg HTTP/1.1\r\n\r\n"));
  EXPECT_TRUE(isRequestComplete("POST /msg HTTP/1.1\r\nContent-Length: -1\r\n\r\n"));
}

// Here the first of two equal names wins, unlike Content-Length above, where the last does. "X-Y "
// with its space before the colon does not count as X-Y, so the lookup finds nothing.
TEST(HeaderValueTest, FindsTheFirstLineByCaseInsensitiveName) {
  const QString request = head("GET / HTTP/1.1\r\naccept-language: de\r\nAccept-Language: fr\r\nX-Y :  z\r\n");
  EXPECT_EQ(headerValue(request, QStringLiteral("Accept-Language")), QStringLiteral("de"));
  EXPECT_EQ(headerValue(request, QStringLiteral("X-Y")), std::nullopt);
  EXPECT_EQ(headerValue(request, QStringLiteral("Host")), std::nullopt);
}

// A request with neither Origin nor Sec-Fetch-Site passes. Once Origin and Host are both there,
// they have to agree in scheme, name and port; the literal text "null" agrees with no host. The
// Sec-Fetch-Site value is taken as written: "Same-Origin" in capitals is refused.
TEST(IsCrossSiteRequestTest, RefusesPostsFromOtherSites) {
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
  for (const auto& c : cases) EXPECT_EQ(isCrossSiteRequest(head(c.head)), c.crossSite) << c.head;
}

TEST(BasicAuthPasswordTest, TakesEverythingAfterTheFirstColon) {
  // Latin-1 is enough for the whole head, since Base64 turns even non-ASCII credentials into
  // ASCII.
  const auto authorization = [](const QByteArray& scheme, const QByteArray& credentials) {
    return QString::fromLatin1("GET / HTTP/1.1\r\nAuthorization: " + scheme + credentials.toBase64());
  };
  // The user name plays no part and may be empty: ":a:b" gives "a:b", because only the first colon
  // separates.
  EXPECT_EQ(basicAuthPassword(authorization("Basic ", "anyone:secret")), QStringLiteral("secret"));
  EXPECT_EQ(basicAuthPassword(authorization("BASIC ", ":a:b")), QStringLiteral("a:b"));
  EXPECT_EQ(basicAuthPassword(authorization("basic ", "user:p\xc3\xa4ss")), QStringLiteral("päss"));
  EXPECT_EQ(basicAuthPassword(authorization("Basic ", "no colon")), std::nullopt);
  EXPECT_EQ(basicAuthPassword(authorization("Bearer ", "a:b")), std::nullopt);
  // The byte FF cannot occur in UTF-8, so there is no password here, not a text with a replacement
  // character.
  EXPECT_EQ(basicAuthPassword(authorization("Basic ", "user:\xff")), std::nullopt);
  EXPECT_EQ(basicAuthPassword(head("GET / HTTP/1.1\r\nAuthorization: Basic")), std::nullopt);
  EXPECT_EQ(basicAuthPassword(head("GET / HTTP/1.1")), std::nullopt);
  // Characters outside the alphabet are skipped.
  EXPECT_EQ(basicAuthPassword(head("GET / HTTP/1.1\r\nAuthorization: Basic dTpw*")), QStringLiteral("p"));
}

// The unequal pairs differ in length, in the case of the last letter, and in one side being empty.
TEST(ConstantTimeEqualsTest, ComparesWholeTexts) {
  EXPECT_TRUE(constantTimeEquals(QStringLiteral("secret"), QStringLiteral("secret")));
  EXPECT_TRUE(constantTimeEquals(QString(), QString()));
  EXPECT_FALSE(constantTimeEquals(QStringLiteral("secret"), QStringLiteral("secret2")));
  EXPECT_FALSE(constantTimeEquals(QStringLiteral("secret"), QStringLiteral("secreT")));
  EXPECT_FALSE(constantTimeEquals(QString(), QStringLiteral("a")));
}

}  // namespace
}  // namespace lumivane
