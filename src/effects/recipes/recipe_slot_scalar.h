#pragma once

#include "platform/json.h"

#include <string>
#include <variant>

namespace lumivane {

// A slot value as it travels in JSON: a bare string or a bare number.
struct RecipeSlotScalar {
  std::variant<std::string, double> value;

  // A JSON string gives a string, a JSON number a number; anything else throws the
  // type-mismatch DecodingError "Slot values accept only JSON strings and numbers".
  static RecipeSlotScalar fromJson(const Json& json);
  // The string or the number as a single JSON value. Throws std::invalid_argument for a number
  // that is not finite: JSON has no form for it, and the null it would become does not read back.
  Json toJson() const;

  friend bool operator==(const RecipeSlotScalar&, const RecipeSlotScalar&) = default;
};

}  // namespace lumivane
