/*
 * Decodes UTF-8 one scalar at a time from a byte offset, and trims text by walking it with that
 * decoder. No state is kept between calls: a caller steps by the returned length, which is at
 * least 1 even for broken bytes, so its loop ends. The trimmed result is a view into the caller's
 * bytes and must not outlive them.
 */
#include "stickers/unicode_text.h"

namespace lumivane::unicode_text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

Scalar scalarAt(std::string_view text, std::size_t offset) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;  // below it, the sequence is an overlong form
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, smallest = 0x10000;
  } else {
    return {kReplacement, 1};
  }
  // Checked first so that byte(i) stays inside the text; the subtraction cannot wrap, as offset
  // lies before the end.
  if (text.size() - offset < length) return {kReplacement, 1};
  for (std::size_t i = 1; i < length; ++i) {
    if (!isContinuation(byte(i))) return {kReplacement, 1};
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    value = (value << 6) | (byte(i) & 0x3F);
  }
  // C0 80 decodes to 0, below 0x80, and is refused.
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {kReplacement, 1};
  return {value, length};
}

bool isWhiteSpaceOrNewline(char32_t scalar) {
  switch (scalar) {
    case 0x09:  // tab, line feed, vertical tab, form feed, carriage return
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0x2028:  // line separator
    case 0x2029:  // paragraph separator
      return true;
    default:
      return scalar >= 0x2000 && scalar <= 0x200A;  // the typographic spaces
  }
}

std::string_view trimmed(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool seenContent = false;
  for (std::size_t offset = 0; offset < text.size();) {
    const Scalar scalar = scalarAt(text, offset);
    if (!isWhiteSpaceOrNewline(scalar.value)) {
      if (!seenContent) begin = offset;
      seenContent = true;
      // Moves past each non-separator, so inner spaces stay: " a b " gives begin 1 and end 4.
      end = offset + scalar.length;
    }
    offset += scalar.length;
  }
  return seenContent ? text.substr(begin, end - begin) : std::string_view{};
}

}  // namespace lumivane::unicode_text
