// Symbol path data on any bytes: the parser gives ops or nothing. A parsed path keeps the byte
// and op limits, begins with a move, holds only finite coordinates, builds a painter path, and
// written out again as absolute path data (every number in its shortest exact form) reads back
// to the same ops.
#include "fuzz_support.h"
#include "stickers/symbols/symbol_path.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

namespace {

using lumivane::SymbolPath;

void append(std::string& text, char command, std::initializer_list<double> numbers) {
  text += command;
  for (const double number : numbers) {
    if (!std::isfinite(number)) lumivane::fuzz::finding("a parsed path holds a coordinate that is not finite");
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    text += ' ';
    text.append(buffer, end);
  }
  text += ' ';
}

std::string absolutePathData(const SymbolPath& path) {
  std::string text;
  for (const auto& op : path.ops) {
    if (const auto* move = std::get_if<SymbolPath::Move>(&op)) {
      append(text, 'M', {move->x, move->y});
    } else if (const auto* line = std::get_if<SymbolPath::Line>(&op)) {
      append(text, 'L', {line->x, line->y});
    } else if (const auto* quad = std::get_if<SymbolPath::Quad>(&op)) {
      append(text, 'Q', {quad->cx, quad->cy, quad->x, quad->y});
    } else if (const auto* cubic = std::get_if<SymbolPath::Cubic>(&op)) {
      append(text, 'C', {cubic->c1x, cubic->c1y, cubic->c2x, cubic->c2y, cubic->x, cubic->y});
    } else {
      append(text, 'Z', {});
    }
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto path = SymbolPath::fromSVGPathData(text);
  if (!path) return 0;
  if (path->ops.empty() || !std::holds_alternative<SymbolPath::Move>(path->ops.front())) {
    lumivane::fuzz::finding("a parsed path does not begin with a move");
  }
  if (size > SymbolPath::kMaxDataBytes || path->ops.size() > SymbolPath::kMaxOps) {
    lumivane::fuzz::finding("a path beyond the limits was read");
  }
  const std::string written = absolutePathData(*path);
  (void)path->makePainterPath();
  // Relative steps can add up to numbers longer than they were written, past the byte limit.
  if (written.size() > SymbolPath::kMaxDataBytes) return 0;
  const auto reread = SymbolPath::fromSVGPathData(written);
  if (!reread || reread->ops != path->ops)
    lumivane::fuzz::finding("a path written as absolute data reads back otherwise");
  return 0;
}
