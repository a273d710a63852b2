#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace lumivane {

// An optional "+" or "-" and ASCII digits, nothing else (no spaces); no value when the text is
// not such a number or does not fit 64 bits.
std::optional<std::int64_t> parseSignedDecimal(const QString& text);

}  // namespace lumivane
