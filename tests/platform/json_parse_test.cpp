/*
 * Checks which texts parseJson turns into a value and which give a discarded one. Cases cover
 * malformed text and nesting around the allowed depth, including very deep input that must be
 * turned down without exhausting the stack. Explicit depth limits are tried at the end.
 */
#include "platform/json_parse.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivane {
namespace {

// Puts `depth` arrays around `inner`: nested(2) gives `[[1]]`. With "{\"a\":" in front, the object
// counts as a level of its own.
std::string nested(int depth, const std::string& inner = "1") {
  return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(ParseJsonTest, GivesTheValueOrADiscardedOneForTextThatIsNotJsonOrNestsTooDeep) {
  struct Case {
    const char* name;
    std::string text;
    bool parses;
  };
  const Case cases[] = {
      {"an object", R"({"a": [1, {"b": "c"}], "d": null})", true},
      {"a scalar", "42", true},
      {"not JSON", "{\"a\": ", false},
      {"trailing text", "{} {}", false},
      {"empty", "", false},
      {"arrays at the deepest allowed level", nested(kMaxJsonNestingDepth), true},
      {"one level deeper", nested(kMaxJsonNestingDepth + 1), false},
      {"objects one level deeper", "{\"a\":" + nested(kMaxJsonNestingDepth) + "}", false},
      // Built, these once overflowed the stack: the object's members are copied as they are added.
      {"hostile nesting before another member", "{\"a\": " + nested(100'000) + ", \"b\": 1}", false},
      {"hostile nesting in an array", "[" + nested(100'000) + ", 2]", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Json json = parseJson(c.text);
    EXPECT_EQ(!json.is_discarded(), c.parses);
  }
  EXPECT_EQ(parseJson(std::string(R"({"a": [1, 2]})"))["a"][1], 2);
  // Three levels against a limit of two are discarded, while exactly two, given as a QByteArray,
  // still parse.
  EXPECT_TRUE(parseJson(nested(3), /*maxDepth=*/2).is_discarded());
  EXPECT_FALSE(parseJson(QByteArray("[[1]]"), /*maxDepth=*/2).is_discarded());
}

}  // namespace
}  // namespace lumivane
