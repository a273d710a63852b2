#pragma once

#include <cstddef>

namespace lumivane {

// An index in 0..<count (count above 0), every one equally likely: a 64-bit draw of the system's
// random generator taken modulo count, drawing again when it falls in the incomplete last
// stretch of 2^64 values that would favour low indices.
std::size_t uniformRandomIndex(std::size_t count);

}  // namespace lumivane
