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

// Fixed-width numbers of authored records. A number outside the type's range is corrupt
// data rather than a type mismatch: the key holds a number, just not one that fits.

inline std::optional<std::uint32_t> optionalUInt32(const Json& object, const char* key) {
  const auto value = optionalInteger(object, key);
  if (!value) return std::nullopt;
  if (*value < 0 || *value > std::numeric_limits<std::uint32_t>::max()) {
    throw DecodingError::dataCorrupted("Number " + std::to_string(*value) + " for \"" + key +
                                       "\" does not fit in an unsigned 32-bit integer");
  }
  return static_cast<std::uint32_t>(*value);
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
