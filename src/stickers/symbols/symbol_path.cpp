#include "stickers/symbols/symbol_path.h"

#include "stickers/decimal_number.h"
#include "stickers/unicode_text.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace lumivane {
namespace {

using unicode_text::isWhiteSpaceOrNewline;
using unicode_text::scalarAt;

bool isSign(char32_t c) { return c == U'+' || c == U'-'; }
bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool isPoint(char32_t c) { return c == U'.'; }
bool isExponentMark(char32_t c) { return c == U'e' || c == U'E'; }

// Reads path data the way a text scanner that skips white space does: every scan first passes
// over separators, and a scan that finds nothing leaves the position where it was. So a
// separator inside a number ("1. 5", "- 5") becomes part of the number's text and spoils it.
class PathDataScanner {
 public:
  explicit PathDataScanner(std::string_view text) : text_(text) {}

  std::size_t position() const { return position_; }
  void rewind(std::size_t position) { position_ = position; }
  bool atEnd() const { return position_ >= text_.size(); }
  char32_t next() const { return scalarAt(text_, position_).value; }
  void advance() { position_ += scalarAt(text_, position_).length; }

  void skipSeparators() {
    while (!atEnd() && isWhiteSpaceOrNewline(next())) advance();
  }

  // Past separators, a run of scalars matching `belongs`; false, with the position unchanged,
  // when the run is empty.
  bool consumeRun(bool (*belongs)(char32_t)) {
    const std::size_t start = position_;
    skipSeparators();
    if (atEnd() || !belongs(next())) {
      position_ = start;
      return false;
    }
    while (!atEnd() && belongs(next())) advance();
    return true;
  }

  // One number; a comma may stand before it when `allowLeadingComma`. A sign begins a new
  // number ("10-5" is 10 and -5), and so does a second point (".5.5" is .5 and .5).
  std::optional<double> scanNumber(bool allowLeadingComma) {
    skipSeparators();
    if (allowLeadingComma && !atEnd() && next() == U',') {
      advance();
      skipSeparators();
    }
    const std::size_t start = position_;
    consumeRun(isSign);
    const bool integerDigits = consumeRun(isDigit);
    if (consumeRun(isPoint)) {
      const bool fractionDigits = consumeRun(isDigit);
      if (!integerDigits && !fractionDigits) return std::nullopt;
    } else if (!integerDigits) {
      return std::nullopt;
    }
    if (consumeRun(isExponentMark)) {
      consumeRun(isSign);
      if (!consumeRun(isDigit)) return std::nullopt;
    }
    return finiteDecimalNumber(text_.substr(start, position_ - start));
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

using Numbers = std::array<double, 6>;

// The numbers of one argument group, or false with the scanner back where the group began.
bool scanGroup(PathDataScanner& scanner, std::size_t count, bool allowLeadingComma, Numbers& numbers) {
  const std::size_t start = scanner.position();
  for (std::size_t i = 0; i < count; ++i) {
    const auto number = scanner.scanNumber(i == 0 ? allowLeadingComma : true);
    if (!number) {
      scanner.rewind(start);
      return false;
    }
    numbers[i] = *number;
  }
  return true;
}

std::size_t groupSize(char command) {
  switch (command) {
    case 'm':
    case 'l':
      return 2;
    case 'h':
    case 'v':
      return 1;
    case 'c':
      return 6;
    case 'q':
      return 4;
    default:
      return 0;
  }
}

struct Point {
  double x = 0, y = 0;
};

class PathBuilder {
 public:
  std::vector<SymbolPath::Op> ops;

  void close() {
    ops.emplace_back(SymbolPath::Close{});
    current_ = subpathStart_;
  }

  // Appends the op of one argument group; false when a coordinate it makes is not finite (each
  // number is finite, but relative ones can add up beyond the range of a double).
  bool appendGroup(char command, bool relative, bool firstGroup, const Numbers& n) {
    const auto at = [&](double x, double y) { return relative ? Point{current_.x + x, current_.y + y} : Point{x, y}; };
    switch (command) {
      case 'm':
      case 'l': {
        const Point p = at(n[0], n[1]);
        if (command == 'm' && firstGroup) {
          ops.emplace_back(SymbolPath::Move{p.x, p.y});
          subpathStart_ = p;
        } else {
          ops.emplace_back(SymbolPath::Line{p.x, p.y});
        }
        return moveTo(p);
      }
      case 'h': {
        const Point p{relative ? current_.x + n[0] : n[0], current_.y};
        ops.emplace_back(SymbolPath::Line{p.x, p.y});
        return moveTo(p);
      }
      case 'v': {
        const Point p{current_.x, relative ? current_.y + n[0] : n[0]};
        ops.emplace_back(SymbolPath::Line{p.x, p.y});
        return moveTo(p);
      }
      case 'c': {
        const Point c1 = at(n[0], n[1]), c2 = at(n[2], n[3]), p = at(n[4], n[5]);
        ops.emplace_back(SymbolPath::Cubic{c1.x, c1.y, c2.x, c2.y, p.x, p.y});
        return isFinite(c1) && isFinite(c2) && moveTo(p);
      }
      case 'q': {
        const Point c = at(n[0], n[1]), p = at(n[2], n[3]);
        ops.emplace_back(SymbolPath::Quad{c.x, c.y, p.x, p.y});
        return isFinite(c) && moveTo(p);
      }
      default:
        return false;
    }
  }

 private:
  static bool isFinite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

  bool moveTo(Point p) {
    current_ = p;
    return isFinite(p);
  }

  Point current_;
  Point subpathStart_;
};

// The command of a letter: lower case, and whether the letter was upper case (absolute).
struct Command {
  char name = 0;
  bool relative = false;
};

std::optional<Command> commandOf(char32_t letter) {
  if (letter >= U'A' && letter <= U'Z') {
    const char lower = static_cast<char>(letter - U'A' + U'a');
    return Command{lower, false};
  }
  if (letter >= U'a' && letter <= U'z') return Command{static_cast<char>(letter), true};
  return std::nullopt;
}

}  // namespace

std::optional<SymbolPath> SymbolPath::fromSVGPathData(std::string_view data) {
  if (data.size() > kMaxDataBytes) return std::nullopt;
  PathDataScanner scanner(data);
  PathBuilder builder;
  for (;;) {
    if (builder.ops.size() > kMaxOps) return std::nullopt;
    scanner.skipSeparators();
    if (scanner.atEnd()) break;
    // Only the letters of the supported commands go on; any other letter (the arc and smooth
    // curve commands among them) or any other character is refused here or just below.
    const auto command = commandOf(scanner.next());
    if (!command) break;
    if (command->name == 'z') {
      scanner.advance();
      builder.close();
      continue;
    }
    const std::size_t count = groupSize(command->name);
    if (count == 0) return std::nullopt;
    scanner.advance();
    Numbers numbers{};
    if (!scanGroup(scanner, count, false, numbers)) return std::nullopt;
    if (!builder.appendGroup(command->name, command->relative, true, numbers)) return std::nullopt;
    // Implicit repetition: further groups of the same command, each allowed a leading comma.
    while (scanGroup(scanner, count, true, numbers)) {
      if (builder.ops.size() >= kMaxOps) return std::nullopt;
      if (!builder.appendGroup(command->name, command->relative, false, numbers)) return std::nullopt;
    }
  }
  scanner.skipSeparators();
  if (!scanner.atEnd() || builder.ops.empty() || builder.ops.size() > kMaxOps ||
      !std::holds_alternative<Move>(builder.ops.front())) {
    return std::nullopt;
  }
  return SymbolPath{std::move(builder.ops)};
}

QPainterPath SymbolPath::makePainterPath() const {
  QPainterPath path;
  for (const Op& op : ops) {
    if (const auto* move = std::get_if<Move>(&op)) {
      path.moveTo(move->x, move->y);
    } else if (const auto* line = std::get_if<Line>(&op)) {
      path.lineTo(line->x, line->y);
    } else if (const auto* quad = std::get_if<Quad>(&op)) {
      path.quadTo(quad->cx, quad->cy, quad->x, quad->y);
    } else if (const auto* cubic = std::get_if<Cubic>(&op)) {
      path.cubicTo(cubic->c1x, cubic->c1y, cubic->c2x, cubic->c2y, cubic->x, cubic->y);
    } else {
      path.closeSubpath();
    }
  }
  return path;
}

}  // namespace lumivane
