/*
 * Checks how the bytes received so far tell whether a request has fully arrived, and the
 * comparison of two texts. The declared length is unknown until the blank line that ends the head;
 * from then on the body is counted against it.
 */
#include "remote/http/http_request_text.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// A length that cannot be used reads as 0, not as unknown: "ten", a number too large for 64 bits,
// a name with a space before its colon, or a head with a byte that is not UTF-8.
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

// With 4 bytes declared, "m=a" has to wait and "m=ab" is complete.
TEST(IsRequestCompleteTest, WaitsForTheDeclaredBodyOnly) {
  EXPECT_FALSE(isRequestComplete("POST /msg HTTP/1.1\r\nContent-Length: 4\r\n"));
  EXPECT_FALSE(isRequestComplete("POST /msg HTTP/1.1\r\nContent-Length: 4\r\n\r\nm=a"));
  EXPECT_TRUE(isRequestComplete("POST /msg HTTP/1.1\r\nContent-Length: 4\r\n\r\nm=ab"));
  EXPECT_TRUE(isRequestComplete("POST /msg HTTP/1.1\r\n\r\n"));
  EXPECT_TRUE(isRequestComplete("POST /msg HTTP/1.1\r\nContent-Length: -1\r\n\r\n"));
}

// Only the answers are checked here, not the time taken.
TEST(ConstantTimeEqualsTest, ComparesWholeTexts) {
  EXPECT_TRUE(constantTimeEquals(QStringLiteral("secret"), QStringLiteral("secret")));
  EXPECT_TRUE(constantTimeEquals(QString(), QString()));
  EXPECT_FALSE(constantTimeEquals(QStringLiteral("secret"), QStringLiteral("secret2")));
  EXPECT_FALSE(constantTimeEquals(QStringLiteral("secret"), QStringLiteral("secreT")));
  EXPECT_FALSE(constantTimeEquals(QString(), QStringLiteral("a")));
}

}  // namespace
}  // namespace lumivane
