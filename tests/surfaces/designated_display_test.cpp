/*
 * Fixes the stored form of the designated displays: a compact JSON array of id and name records,
 * written by the encoder and read back by the decoder. Both return optionals, so a valid empty
 * list stays distinct from a failure. The decoder is strict about types and ranges but tolerates
 * reordered and extra keys.
 */
#include "surfaces/designated_display.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace lumivane {
namespace {

TEST(DesignatedDisplayTest, EncodesCompactRecordsInTheGivenOrder) {
  // The id 4000000000 exceeds the signed 32-bit maximum of 2147483647, so passing through a signed
  // int would write -294967296. The accented letter must come out as two UTF-8 bytes and the
  // quotes escaped.
  const auto bytes = encodeDesignatedDisplays(
      {{4, QStringLiteral("Left")}, {4000000000u, QString()}, {9, QStringLiteral("Caf\u00E9 \"TV\"")}});
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->toStdString(),
            "[{\"id\":4,\"name\":\"Left\"},{\"id\":4000000000,\"name\":\"\"},"
            "{\"id\":9,\"name\":\"Caf\xC3\xA9 \\\"TV\\\"\"}]");
  EXPECT_EQ(encodeDesignatedDisplays({}).value_or(QByteArray("x")), QByteArray("[]"));
}

TEST(DesignatedDisplayTest, DecodesOnlyArraysOfCompleteRecords) {
  struct Case {
    const char* stored;
    std::optional<std::vector<DesignatedDisplay>> expected;
  };
  const std::vector<DesignatedDisplay> one{{7, QStringLiteral("Projector")}};
  // Ids must be whole numbers that fit 32 unsigned bits: 7.0 and 4294967295 pass, 7.5 and
  // 4294967296 do not. One incomplete record rejects the whole array, even after a good one.
  const Case cases[] = {
      {"[]", std::vector<DesignatedDisplay>{}},
      {R"([{"id":7,"name":"Projector"}])", one},
      {R"([{"name":"Projector","id":7,"extra":true}])", one},
      {R"([{"id":7.0,"name":"Projector"}])", one},
      {R"([{"id":4294967295,"name":""},{"id":1,"name":"A"}])",
       std::vector<DesignatedDisplay>{{4294967295u, QString()}, {1, QStringLiteral("A")}}},
      {"", std::nullopt},
      {"[", std::nullopt},
      {"not json", std::nullopt},
      {R"({"id":7,"name":"Projector"})", std::nullopt},
      {"[7]", std::nullopt},
      {R"([{"id":7}])", std::nullopt},
      {R"([{"name":"Projector"}])", std::nullopt},
      {R"([{"id":7,"name":null}])", std::nullopt},
      {R"([{"id":7,"name":3}])", std::nullopt},
      {R"([{"id":"7","name":"Projector"}])", std::nullopt},
      {R"([{"id":-1,"name":"Projector"}])", std::nullopt},
      {R"([{"id":4294967296,"name":"Projector"}])", std::nullopt},
      {R"([{"id":7.5,"name":"Projector"}])", std::nullopt},
      {R"([{"id":7,"name":"Projector"},{"id":8}])", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decodeDesignatedDisplays(QByteArray(c.stored)), c.expected) << c.stored;
  }
}

}  // namespace
}  // namespace lumivane
