#pragma once

#include "model/json/decoding_error.h"
#include "platform/json.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace lumivane {

// Enumerations stored by raw string specialise this with their cases in declaration
// order (the order pickers list them):
//   template <> struct RawEnumCases<E> { static constexpr std::array cases = {std::pair{E::a, "a"}, ...}; };
template <class E>
struct RawEnumCases;

template <class E>
constexpr auto allCases() {
  constexpr auto& table = RawEnumCases<E>::cases;
  std::array<E, table.size()> result{};
  for (std::size_t i = 0; i < table.size(); ++i) result[i] = table[i].first;
  return result;
}

template <class E>
constexpr std::string_view rawValue(E value) {
  for (const auto& [e, raw] : RawEnumCases<E>::cases) {
    if (e == value) return raw;
  }
  return {};
}

// Exact, case-sensitive match; any other string gives no value.
template <class E>
constexpr std::optional<E> fromRawValue(std::string_view raw) {
  for (const auto& [e, r] : RawEnumCases<E>::cases) {
    if (r == raw) return e;
  }
  return std::nullopt;
}

// Declaration index of a case.
template <class E>
constexpr int caseIndex(E value) {
  const auto& table = RawEnumCases<E>::cases;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].first == value) return static_cast<int>(i);
  }
  return -1;
}

template <class E>
Json rawValueJson(E value) {
  return std::string(rawValue(value));
}

// Decodes a JSON string; a non-string or an unknown string is a decoding error.
template <class E>
E decodeRawEnum(const Json& json, std::string_view typeName) {
  if (!json.is_string()) throw DecodingError::typeMismatch(std::string(typeName) + " expects a string");
  const auto& raw = json.get_ref<const std::string&>();
  if (auto value = fromRawValue<E>(raw)) return *value;
  throw DecodingError::dataCorrupted("Unknown " + std::string(typeName) + " " + raw);
}

}  // namespace lumivane
