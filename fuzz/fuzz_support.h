// What every fuzzer shares: its input as bytes or JSON, and how it reports a finding.
#pragma once

#include "platform/json.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace lumivane::fuzz {

// The input without a copy. It is not followed by a NUL byte, so a reader that runs past its
// end is caught by AddressSanitizer.
inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
  return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The input as one JSON value; none when it is not valid JSON.
inline std::optional<Json> jsonOf(const std::uint8_t* data, std::size_t size) {
  Json json = Json::parse(data, data + size, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

// A property of the code under test does not hold: says which and aborts, so libFuzzer keeps
// the input as a crash.
[[noreturn]] void finding(const char* what);

}  // namespace lumivane::fuzz
