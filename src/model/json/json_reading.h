#pragma once

#include "model/json/decoding_error.h"
#include "platform/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lumivane::json_reading {

// Typed access to one key of a JSON object. A missing key or null gives no value; a value
// of another JSON type is a decoding error. Integers accept only whole numbers.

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

inline std::optional<std::int64_t> optionalInteger(const Json& object, const char* key) {
  const Json* v = member(object, key);
  if (v == nullptr) return std::nullopt;
  if (v->is_number_integer()) return v->get<std::int64_t>();
  if (v->is_number_float()) {
    const double d = v->get<double>();
    if (d == static_cast<double>(static_cast<std::int64_t>(d)) && d > -9.2e18 && d < 9.2e18) {
      return static_cast<std::int64_t>(d);
    }
  }
  throw DecodingError::typeMismatch(std::string("\"") + key + "\" expects an integer");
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
