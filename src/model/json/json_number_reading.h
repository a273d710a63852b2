#pragma once

#include "model/json/decoding_error.h"
#include "model/json/json_reading.h"
#include "platform/json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace lumivane::json_reading {

// Seeds and packed colours.
inline std::optional<std::uint32_t> optionalUInt32(const Json& object, const char* key) {
  return optionalIntegerOf<std::uint32_t>(object, key);
}

// One JSON number as a 32-bit float. Finite doubles beyond the float range are refused
// here, because converting them would be undefined behaviour.
inline float floatValue(const Json& value, const char* key) {
  if (!value.is_number()) throw DecodingError::typeMismatch(std::string("\"") + key + "\" expects a number");
  const double d = value.get<double>();
  if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
    throw DecodingError::dataCorrupted(std::string("Number for \"") + key + "\" does not fit in a 32-bit float");
  }
  return static_cast<float>(d);
}

inline std::optional<float> optionalFloat(const Json& object, const char* key) {
  const Json* v = member(object, key);
  if (v == nullptr) return std::nullopt;
  return floatValue(*v, key);
}

}  // namespace lumivane::json_reading
