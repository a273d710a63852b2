#pragma once

#include <cstddef>
#include <string_view>

namespace lumivane::unicode_text {

// One Unicode scalar of UTF-8 text and the bytes it takes. A malformed sequence reads as
// U+FFFD over one byte, so a reader always moves on and never takes it for a separator.
struct Scalar {
  char32_t value = 0;
  std::size_t length = 0;
};

// The scalar starting at byte `offset`, which must lie before the end of `text`.
Scalar scalarAt(std::string_view text, std::size_t offset);

// White space and newlines as sticker texts separate and trim them: the space separators,
// the line and paragraph separators, tab, line feed, vertical tab, form feed, carriage return
// and next line (U+0085).
bool isWhiteSpaceOrNewline(char32_t scalar);

// `text` without the white space and newlines at either end.
std::string_view trimmed(std::string_view text);

}  // namespace lumivane::unicode_text
