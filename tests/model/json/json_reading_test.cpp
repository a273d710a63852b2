/*
 * Checks that a JSON number is read as an integer only when it fits the requested type exactly.
 * The first test passes each value to integerValue in three widths and expects no value on
 * refusal. The second uses the readers that take an object and a key, where the same kind of
 * number raises a DecodingError, while a missing or null key simply gives no value.
 */
#include "model/json/json_reading.h"
#include "model/json/json_number_reading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace lumivane {
namespace {

using json_reading::integerValue;

// Every stored integer is read through one of three widths; each must refuse what does not
// fit it instead of wrapping, and must never convert an out-of-range double.
TEST(JsonReadingTest, IntegersFitTheirFieldOrAreRefused) {
  // JSON text has no way to write infinity or NaN, so those cases are built straight from doubles
  // instead of being parsed.
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    Json value;
    std::optional<std::int64_t> int64;
    std::optional<std::uint32_t> uint32;
    std::optional<std::uint8_t> uint8;
  };
  // The parser stores a non-negative integer as unsigned 64-bit, a negative one as signed, and a
  // number with a fraction, an exponent or too many digits as a double, so each form has its own
  // edge cases. Whole doubles are accepted up to 2^53 in size. Beyond that, neighbouring integers
  // share a double: -9223372036854775809 is stored as -2^63, which would look as if it fitted.
  const Case cases[] = {
      {"zero", Json::parse("0"), 0, 0, 0},
      {"largest byte", Json::parse("255"), 255, 255, 255},
      {"beyond a byte", Json::parse("256"), 256, 256, std::nullopt},
      {"negative", Json::parse("-1"), -1, std::nullopt, std::nullopt},
      {"largest 32-bit", Json::parse("4294967295"), 4294967295, 4294967295u, std::nullopt},
      {"2^32", Json::parse("4294967296"), 4294967296, std::nullopt, std::nullopt},
      {"largest 64-bit", Json::parse("9223372036854775807"), std::numeric_limits<std::int64_t>::max(), std::nullopt,
       std::nullopt},
      {"smallest 64-bit", Json::parse("-9223372036854775808"), std::numeric_limits<std::int64_t>::min(), std::nullopt,
       std::nullopt},
      {"2^63 unsigned", Json::parse("9223372036854775808"), std::nullopt, std::nullopt, std::nullopt},
      {"1e19 unsigned", Json::parse("10000000000000000000"), std::nullopt, std::nullopt, std::nullopt},
      {"largest unsigned 64-bit", Json::parse("18446744073709551615"), std::nullopt, std::nullopt, std::nullopt},
      {"below the 64-bit range", Json::parse("-9223372036854775809"), std::nullopt, std::nullopt, std::nullopt},
      {"whole double", Json::parse("3.0"), 3, 3, 3},
      {"negative zero", Json::parse("-0.0"), 0, 0, 0},
      {"exponent", Json::parse("1e3"), 1000, 1000, std::nullopt},
      {"fraction", Json::parse("2.5"), std::nullopt, std::nullopt, std::nullopt},
      {"2^53 double", Json::parse("9007199254740992.0"), 9007199254740992, std::nullopt, std::nullopt},
      {"-2^53 double", Json::parse("-9007199254740992.0"), -9007199254740992, std::nullopt, std::nullopt},
      {"2^53 + 2 double", Json::parse("9007199254740994.0"), std::nullopt, std::nullopt, std::nullopt},
      {"9.2e18 double", Json::parse("9.2e18"), std::nullopt, std::nullopt, std::nullopt},
      {"2^63 double", Json(9223372036854775808.0), std::nullopt, std::nullopt, std::nullopt},
      {"1e19 double", Json(1e19), std::nullopt, std::nullopt, std::nullopt},
      {"1e300 double", Json::parse("1e300"), std::nullopt, std::nullopt, std::nullopt},
      {"-1e300 double", Json::parse("-1e300"), std::nullopt, std::nullopt, std::nullopt},
      {"infinity", Json(inf), std::nullopt, std::nullopt, std::nullopt},
      {"minus infinity", Json(-inf), std::nullopt, std::nullopt, std::nullopt},
      {"not a number", Json(std::numeric_limits<double>::quiet_NaN()), std::nullopt, std::nullopt, std::nullopt},
      {"text", Json("1"), std::nullopt, std::nullopt, std::nullopt},
      {"Boolean", Json(true), std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same value goes through all three widths, so 256 must be read by the two wider ones and
    // refused by the byte.
    EXPECT_EQ(integerValue<std::int64_t>(c.value), c.int64);
    EXPECT_EQ(integerValue<std::uint32_t>(c.value), c.uint32);
    EXPECT_EQ(integerValue<std::uint8_t>(c.value), c.uint8);
  }
}

TEST(JsonReadingTest, AnIntegerThatDoesNotFitIsATypeMismatch) {
  struct Case {
    const char* json;
    std::function<void(const Json&)> read;
  };
  // All these texts parse without error, even 1e300, which is a valid double. The refusal
  // therefore has to come from the reader.
  const Case cases[] = {
      {R"({"n":10000000000000000000})", [](const Json& j) { json_reading::optionalInteger(j, "n"); }},
      {R"({"n":1e300})", [](const Json& j) { json_reading::optionalInteger(j, "n"); }},
      {R"({"n":4294967296})", [](const Json& j) { json_reading::optionalUInt32(j, "n"); }},
      {R"({"n":-1})", [](const Json& j) { json_reading::optionalUInt32(j, "n"); }},
      {R"({"n":256})", [](const Json& j) { json_reading::optionalIntegerOf<std::uint8_t>(j, "n"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      c.read(Json::parse(c.json));
      // Reached only when the reader returned normally. It records a failure without ending the
      // test, so the remaining cases still run.
      ADD_FAILURE() << "expected a decoding error";
    } catch (const DecodingError& error) {
      // The kind is checked as well, so that a number that does not fit is not reported as some
      // other decoding error.
      EXPECT_EQ(error.kind(), DecodingError::Kind::typeMismatch);
    }
  }
  // Missing and null keys are no value, not an error.
  EXPECT_EQ(json_reading::optionalInteger(Json::parse(R"({"n":null})"), "n"), std::nullopt);
  EXPECT_EQ(json_reading::optionalUInt32(Json::object(), "n"), std::nullopt);
}

}  // namespace
}  // namespace lumivane
