/*
 * Pins the JSON form of a slot scalar, which holds either a string or a double. Both kinds must
 * survive being written, parsed and read back, while other JSON values raise a typed decoding
 * error and a double without a JSON form is refused on writing.
 */
#include "effects/recipes/recipe_slot_scalar.h"

#include "model/json/decoding_error.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumivane {
namespace {

TEST(LEDRecipeSlotScalarTest, RoundTripsStringsAndNumbers) {
  const RecipeSlotScalar scalars[] = {{std::string("abc")}, {std::string("")}, {1.5}, {-3.0}};
  for (const RecipeSlotScalar& scalar : scalars) {
    EXPECT_EQ(RecipeSlotScalar::fromJson(Json::parse(scalar.toJson().dump())), scalar);
  }
  // An integer literal is read as a double too, so 2 and 2.0 give equal scalars.
  EXPECT_EQ(RecipeSlotScalar::fromJson(Json::parse("2")), RecipeSlotScalar{2.0});
  // A numeric string stays a string.
  EXPECT_EQ(RecipeSlotScalar::fromJson(Json::parse("\"2\"")), RecipeSlotScalar{std::string("2")});
}

TEST(LEDRecipeSlotScalarTest, RejectsEveryOtherJsonValue) {
  for (const char* text : {"true", "null", "[1]", "{\"a\":1}"}) {
    SCOPED_TRACE(text);
    try {
      RecipeSlotScalar::fromJson(Json::parse(text));
      FAIL() << "accepted";
    } catch (const DecodingError& error) {
      EXPECT_EQ(error.kind(), DecodingError::Kind::typeMismatch);
      EXPECT_EQ(error.description(), "Slot values accept only JSON strings and numbers");
    }
  }
}

TEST(LEDRecipeSlotScalarTest, RefusesToWriteANumberJsonCannotHold) {
  const RecipeSlotScalar nan{std::numeric_limits<double>::quiet_NaN()};
  EXPECT_THROW(nan.toJson(), std::invalid_argument);
}

}  // namespace
}  // namespace lumivane
