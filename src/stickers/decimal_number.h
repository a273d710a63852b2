#pragma once

#include <optional>
#include <string_view>

namespace lumivane {

// The value of `text` read whole as a decimal floating-point literal: an optional sign, digits
// with at most one point (digits on at least one side of it), an optional exponent with digits.
// A leading "+" is allowed. A value too small for a double reads as 0 or a subnormal; one too
// large for a double gives nothing, so no reader built on it ever holds an infinity.
// Independent of the process's locale.
std::optional<double> finiteDecimalNumber(std::string_view text);

}  // namespace lumivane
