#pragma once

#include "model/json/decoding_error.h"
#include "platform/json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace lumivane::json_reading {

// Typed access to one key of a JSON object. A missing key or null gives no value; a value
// of another JSON type is a decoding error. Integers accept only whole numbers that fit their type.

inline const Json* member(const Json& object, const char* key) {
  if (!object.is_object()) throw DecodingError::typeMismatch(std::string("expected an object holding \"") + key + "\"");
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

inline std::optional<double> optionalNumber(const Json& object, const char* key) {
  const Json* v = member(object, key);
  if (v == nullptr) return std::nullopt;
  if (!v->is_number()) throw DecodingError::typeMismatch(std::string("\"") + key + "\" expects a number");
  return v->get<double>();
}

// One JSON number as an integer of type T; no value when it is not a whole number T holds.
// A number written with a fraction or an exponent counts only up to 2^53 in magnitude, where
// every whole double is exact; its range is checked before it is converted.
template <class T>
std::optional<T> integerValue(const Json& value) {
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    if (!std::in_range<T>(u)) return std::nullopt;
    return static_cast<T>(u);
  }
  if (value.is_number_integer()) {
    const auto i = value.get<std::int64_t>();
    if (!std::in_range<T>(i)) return std::nullopt;
    return static_cast<T>(i);
  }
  if (value.is_number_float()) {
    constexpr double kLargestExactWhole = 9007199254740992.0;  // 2^53
    const double d = value.get<double>();
    if (!(std::fabs(d) <= kLargestExactWhole) || d != std::trunc(d)) return std::nullopt;  // also NaN
    const auto i = static_cast<std::int64_t>(d);
    if (!std::in_range<T>(i)) return std::nullopt;
    return static_cast<T>(i);
  }
  return std::nullopt;
}

// An integer that does not fit T is a wrong type, like a fraction or a string.
template <class T>
std::optional<T> optionalIntegerOf(const Json& object, const char* key) {
  const Json* v = member(object, key);
  if (v == nullptr) return std::nullopt;
  if (auto value = integerValue<T>(*v)) return value;
  throw DecodingError::typeMismatch(std::string("\"") + key + "\" expects an integer from " +
                                    std::to_string(std::numeric_limits<T>::min()) + " to " +
                                    std::to_string(std::numeric_limits<T>::max()));
}

inline std::optional<std::int64_t> optionalInteger(const Json& object, const char* key) {
  return optionalIntegerOf<std::int64_t>(object, key);
}

inline std::optional<bool> optionalBool(const Json& object, const char* key) {
  const Json* v = member(object, key);
  if (v == nullptr) return std::nullopt;
  if (!v->is_boolean()) throw DecodingError::typeMismatch(std::string("\"") + key + "\" expects a Boolean");
  return v->get<bool>();
}

inline std::optional<std::string> optionalString(const Json& object, const char* key) {
  const Json* v = member(object, key);
  if (v == nullptr) return std::nullopt;
  if (!v->is_string()) throw DecodingError::typeMismatch(std::string("\"") + key + "\" expects a string");
  return v->get<std::string>();
}

inline const Json& required(const Json& object, const char* key) {
  const Json* v = member(object, key);
  if (v == nullptr) throw DecodingError::keyNotFound(key);
  return *v;
}

template <class T>
T requiredValue(std::optional<T> value, const char* key) {
  if (!value) throw DecodingError::keyNotFound(key);
  return *value;
}

}  // namespace lumivane::json_reading
