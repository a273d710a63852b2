#include "stickers/catalog/published_at_timestamp.h"

#include "stickers/decimal_number.h"

#include <chrono>
#include <string>

namespace lumivane {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number written by the digits text[offset ..< offset + count], which must all be digits.
int digitsValue(std::string_view text, std::size_t offset, std::size_t count) {
  int value = 0;
  for (std::size_t i = offset; i < offset + count; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

// "dddd-dd-ddTdd:dd:dd" then "Z", or "." with one or more digits and "Z"; nothing around it.
bool matchesPattern(std::string_view text) {
  constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd";
  if (text.size() < kShape.size() + 1) return false;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    if (kShape[i] == 'd' ? !isDigit(text[i]) : text[i] != kShape[i]) return false;
  }
  std::string_view rest = text.substr(kShape.size());
  if (rest == "Z") return true;
  if (rest.size() < 3 || rest.front() != '.' || rest.back() != 'Z') return false;
  for (const char c : rest.substr(1, rest.size() - 2)) {
    if (!isDigit(c)) return false;
  }
  return true;
}

}  // namespace

std::optional<Date> parsePublishedAtTimestamp(std::string_view text) {
  using namespace std::chrono;
  if (!matchesPattern(text)) return std::nullopt;
  const int y = digitsValue(text, 0, 4);
  const year_month_day date{year{y}, month{static_cast<unsigned>(digitsValue(text, 5, 2))},
                            day{static_cast<unsigned>(digitsValue(text, 8, 2))}};
  const int hours = digitsValue(text, 11, 2);
  const int minutes = digitsValue(text, 14, 2);
  const int seconds = digitsValue(text, 17, 2);
  // Year 0 has no place in a calendar of years after Christ, which is how these times are written.
  if (y == 0 || !date.ok() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;

  double fraction = 0;
  if (text[19] == '.') {
    const std::string_view digits = text.substr(20, text.size() - 21);
    fraction = finiteDecimalNumber("0." + std::string(digits)).value_or(0);
  }
  constexpr sys_days kReferenceDay = 2001y / January / 1;
  const double days = static_cast<double>((sys_days(date) - kReferenceDay).count());
  return Date{days * 86400 + hours * 3600 + minutes * 60 + seconds + fraction};
}

}  // namespace lumivane
