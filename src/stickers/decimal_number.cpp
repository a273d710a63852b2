#include "stickers/decimal_number.h"

#include <locale.h>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace lumivane {
namespace {

bool isDecimalLiteralCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
}

}  // namespace

std::optional<double> finiteDecimalNumber(std::string_view text) {
  // strtod also reads hexadecimal numbers, "inf", "nan" and leading blanks; none of them is a
  // decimal literal, and none can get past this.
  if (text.empty()) return std::nullopt;
  for (const char c : text) {
    if (!isDecimalLiteralCharacter(c)) return std::nullopt;
  }
  // The "C" locale's decimal point, whatever locale the application set.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  const std::string terminated(text);
  char* end = nullptr;
  const double value = strtod_l(terminated.c_str(), &end, cLocale);
  if (end != terminated.c_str() + terminated.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace lumivane
