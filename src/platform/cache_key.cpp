/*
 * Builds the length-prefixed pieces of cache keys and the number texts that go into them.
 */
#include "platform/cache_key.h"

#include <charconv>

namespace lumivane {

// "ab" then "c" gives "2:ab1:c", while "a" then "bc" gives "1:a2:bc".
void appendKeyPart(std::string& key, std::string_view part) {
  key += std::to_string(part.size());
  key += ':';
  key += part;
}

std::string keyNumberText(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  // Exponents, "inf" and "nan" contain one of these letters and stay as they are.
  if (text.find_first_of(".eEin") == std::string::npos) text += ".0";
  return text;
}

}  // namespace lumivane
