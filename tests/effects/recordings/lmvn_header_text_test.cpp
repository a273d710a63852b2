/*
 * Feeds a table of header texts to parseLmvnHeaderText and compares what comes back with an
 * expected Json value. Numbers too large for a double become infinities with their sign kept, the
 * same digits inside strings or keys stay text, and malformed input yields no value.
 */
#include "effects/recordings/lmvn_header_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace lumivane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(LmvnHeaderTextTest, OnlyNumbersBeyondADoubleReadAsInfinities) {
  struct Case {
    std::string text;
    std::optional<Json> expected;
  };
  // A 1 followed by 400 zeros and 0.0001e400, which is 1e396, both exceed the largest double of
  // about 1.8e308. 1e-400 is too small instead and reads as 0.0.
  const std::vector<Case> cases = {
      {R"({"a": "1e400", "b": 1e400})", Json{{"a", "1e400"}, {"b", kInfinity}}},
      {R"({"1e400": -1e400})", Json{{"1e400", -kInfinity}}},
      {R"({"s": "x\"1e999", "n": [1e999, 2, "3", true, null]})",
       Json{{"s", "x\"1e999"}, {"n", Json::array({kInfinity, 2, "3", true, nullptr})}}},
      {R"({"n": 1)" + std::string(400, '0') + "}", Json{{"n", kInfinity}}},
      {R"({"n": 0.0001e400})", Json{{"n", kInfinity}}},
      {R"({"n": 1.5e308, "m": 1e-400, "k": 18446744073709551615})",
       Json{{"n", 1.5e308}, {"m", 0.0}, {"k", 18446744073709551615u}}},
      {R"({"a": 1, "a": 1e400})", Json{{"a", kInfinity}}},
      {R"({"n": 1e400)", std::nullopt},
      {R"([1e400 1])", std::nullopt},
      {R"({"n": 01e400})", std::nullopt},
      {"", std::nullopt},
      // Built, such nesting would overflow the stack.
      {R"({"a": )" + std::string(100'000, '[') + std::string(100'000, ']') + R"(, "b": 1})", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Json> parsed =
        parseLmvnHeaderText(QByteArrayView(c.text.data(), static_cast<qsizetype>(c.text.size())));
    // Stops the test on a mismatch, because the comparison below dereferences both optionals.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
    if (parsed) {
      EXPECT_EQ(*parsed, *c.expected) << c.text << " read as " << parsed->dump();
    }
  }
}

}  // namespace
}  // namespace lumivane
