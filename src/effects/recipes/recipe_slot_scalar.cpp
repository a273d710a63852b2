/*
 * Converts a slot's value between JSON and a two-way variant; reading chooses by the JSON type,
 * writing by the alternative the variant holds.
 */
#include "effects/recipes/recipe_slot_scalar.h"

#include "model/json/decoding_error.h"

#include <cmath>
#include <stdexcept>

namespace lumivane {

RecipeSlotScalar RecipeSlotScalar::fromJson(const Json& json) {
  if (json.is_string()) return {json.get<std::string>()};
  // Integers widen to double as well, so 3 reads as 3.0.
  if (json.is_number()) return {json.get<double>()};
  throw DecodingError::typeMismatch("Slot values accept only JSON strings and numbers");
}

Json RecipeSlotScalar::toJson() const {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  const double number = std::get<double>(value);
  if (!std::isfinite(number)) throw std::invalid_argument("A slot number must be finite to be written as JSON");
  return number;
}

}  // namespace lumivane
