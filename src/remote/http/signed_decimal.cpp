#include "remote/http/signed_decimal.h"

#include <limits>

namespace lumivane {

std::optional<std::int64_t> parseSignedDecimal(const QString& text) {
  qsizetype at = 0;
  const bool negative = text.startsWith(QLatin1Char('-'));
  if (negative || text.startsWith(QLatin1Char('+'))) at = 1;
  if (at == text.size()) return std::nullopt;
  // Accumulated as a negative number, whose range reaches one further than the positive one.
  std::int64_t value = 0;
  constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
  for (; at < text.size(); ++at) {
    const char16_t c = text[at].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    const int digit = c - u'0';
    if (value < (lowest + digit) / 10) return std::nullopt;
    value = value * 10 - digit;
  }
  if (negative) return value;
  if (value == lowest) return std::nullopt;
  return -value;
}

}  // namespace lumivane
