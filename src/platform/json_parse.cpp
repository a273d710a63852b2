/*
 * Parses JSON in two passes over the same text: the first follows the parser's events to count
 * nesting, and the second builds the value once the first has passed. A failure in either gives a
 * discarded value, not an exception.
 */
#include "platform/json_parse.h"

#include <cstddef>
#include <string>

namespace lumivane {
namespace {

// Follows the nesting of the events and stops the parse where it goes too deep or the text
// stops being JSON.
class NestingDepthCheck final : public nlohmann::json_sax<Json> {
 public:
  explicit NestingDepthCheck(int maxDepth) : maxDepth_(maxDepth) {}

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool key(string_t&) override { return true; }
  bool start_object(std::size_t) override { return enter(); }
  bool end_object() override { return leave(); }
  bool start_array(std::size_t) override { return enter(); }
  bool end_array() override { return leave(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  // Returning false stops the parser at once. With maxDepth_ 2, "[[1]]" reaches depth 2 and
  // passes, while "[[[1]]]" counts 3 at its third bracket and ends there.
  bool enter() { return ++depth_ <= maxDepth_; }
  bool leave() {
    --depth_;
    return true;
  }

  const int maxDepth_;
  int depth_ = 0;
};

}  // namespace

Json parseJson(std::string_view text, int maxDepth) {
  NestingDepthCheck check(maxDepth);
  if (!Json::sax_parse(text, &check)) return Json(Json::value_t::discarded);
  return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace lumivane
