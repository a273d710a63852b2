#include "effects/recordings/lmvn_header_text.h"

#include "platform/json_parse.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

namespace lumivane {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNumberChar(char c) { return isDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Whether `token` is one number in JSON's grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJSONNumber(std::string_view token) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < token.size() && isDigit(token[i])) ++i;
    return i > start;
  };
  if (i < token.size() && token[i] == '-') ++i;
  if (i < token.size() && token[i] == '0') {
    ++i;
  } else if (!digits()) {
    return false;
  }
  if (i < token.size() && token[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == token.size();
}

// Whether a JSON number lies beyond the range of a double (rather than below its precision):
// the decimal exponent of its leading non-zero digit is positive.
bool overflowsDouble(std::string_view token) {
  double value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  (void)end;
  if (error != std::errc::result_out_of_range) return false;
  std::size_t i = token.front() == '-' ? 1 : 0;
  std::int64_t leading = 0;  // decimal exponent of the first non-zero digit of the mantissa
  bool seenNonZero = false;
  std::int64_t integerDigits = 0;
  for (; i < token.size() && isDigit(token[i]); ++i) {
    if (seenNonZero || token[i] != '0') {
      seenNonZero = true;
      ++integerDigits;
    }
  }
  if (seenNonZero) {
    leading = integerDigits - 1;
  } else if (i < token.size() && token[i] == '.') {
    for (++i; i < token.size() && isDigit(token[i]); ++i) {
      --leading;
      if (token[i] != '0') break;
    }
  }
  while (i < token.size() && token[i] != 'e' && token[i] != 'E') ++i;
  std::int64_t exponent = 0;
  if (i < token.size()) {
    ++i;
    const bool negative = i < token.size() && token[i] == '-';
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    for (; i < token.size(); ++i) {
      exponent = std::min<std::int64_t>(exponent * 10 + (token[i] - '0'), std::int64_t{1} << 40);
    }
    if (negative) exponent = -exponent;
  }
  return leading + exponent > 0;
}

// Where the plain parser would refuse a number for its size: the index of that scalar among
// all scalar values of the text (keys not counted), and its sign.
struct Infinity {
  std::size_t scalarIndex = 0;
  bool negative = false;
};

// Finds the numbers of `text` beyond a double's range and blanks each in place to "0", so that
// the parser accepts the text exactly when it would accept it with those numbers finite.
std::vector<Infinity> blankHugeNumbers(std::string& text) {
  std::vector<Infinity> found;
  std::size_t scalars = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\') ++i;
      }
      ++i;
      std::size_t next = i;
      while (next < text.size() && isSpace(text[next])) ++next;
      if (next >= text.size() || text[next] != ':') ++scalars;  // a value, not a key
    } else if (c >= 'a' && c <= 'z') {
      while (i < text.size() && text[i] >= 'a' && text[i] <= 'z') ++i;
      ++scalars;
    } else if (isNumberChar(c)) {
      const std::size_t start = i;
      while (i < text.size() && isNumberChar(text[i])) ++i;
      const std::string_view token(text.data() + start, i - start);
      if (isJSONNumber(token) && overflowsDouble(token)) {
        found.push_back({scalars, token.front() == '-'});
        text.replace(start, i - start, std::string(i - start, ' '));
        text[start] = '0';
      }
      ++scalars;
    } else {
      ++i;
    }
  }
  return found;
}

// Builds the value from the parser's events, putting the infinities back where they were.
class HeaderBuilder {
 public:
  explicit HeaderBuilder(std::vector<Infinity> infinities) : infinities_(std::move(infinities)) {}

  Json take() { return std::move(root_); }

  bool null() { return scalar(Json(nullptr)); }
  bool boolean(bool value) { return scalar(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return scalar(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return scalar(Json(value)); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return scalar(Json(value)); }
  bool string(Json::string_t& value) { return scalar(Json(std::move(value))); }
  bool binary(Json::binary_t&) { return false; }
  bool start_object(std::size_t) { return open(Json::object()); }
  bool key(Json::string_t& key) {
    key_ = std::move(key);
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(Json::array()); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  bool scalar(Json value) {
    if (next_ < infinities_.size() && infinities_[next_].scalarIndex == scalars_) {
      const double infinity = std::numeric_limits<double>::infinity();
      value = infinities_[next_].negative ? -infinity : infinity;
      ++next_;
    }
    ++scalars_;
    place(std::move(value));
    return true;
  }
  bool open(Json container) {
    // Deeper than any header, and building it would recurse once per level.
    if (open_.size() >= static_cast<std::size_t>(kMaxJsonNestingDepth)) return false;
    open_.push_back(place(std::move(container)));
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }
  // Puts `value` into the innermost open container (or at the root); where it landed.
  Json* place(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Json& container = *open_.back();
    if (container.is_array()) {
      container.push_back(std::move(value));
      return &container.back();
    }
    Json& slot = container[key_];
    slot = std::move(value);
    return &slot;
  }

  std::vector<Infinity> infinities_;
  std::size_t next_ = 0;
  std::size_t scalars_ = 0;
  Json root_;
  std::vector<Json*> open_;
  Json::string_t key_;
};

}  // namespace

std::optional<Json> parseLmvnHeaderText(QByteArrayView text) {
  std::string copy(text.data(), static_cast<std::size_t>(text.size()));
  HeaderBuilder builder(blankHugeNumbers(copy));
  if (!Json::sax_parse(copy, &builder)) return std::nullopt;
  return builder.take();
}

}  // namespace lumivane
